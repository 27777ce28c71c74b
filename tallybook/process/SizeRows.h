#pragma once
// A master list's rows of distinct sizes, and their square-foot sum. Every
// builder merges by one rule: an entry joins the first row whose sizes all
// equal its own exactly as singles (no tolerance; the quantity is not
// compared) and adds its quantity there, or else takes a new row at the end.
// Rows keep the order of first appearance; nothing is sorted. An entry of
// quantity 0 holds a row like any other but is never listed. The lists have
// no fixed number of rows: a job with more distinct sizes than the old 100
// simply has more rows.

#include "common/RowChanges.h"

#include <array>
#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <vector>

namespace trevano::tallybook {

template <std::size_t N>
struct SizeRow {
    float quantity = 0;
    std::array<float, N> sizes{};
};

// The first row of each set of sizes, found without scanning the rows (a
// job of a thousand cabinets has lists of hundreds of rows). Sizes are
// equal as singles are: 0 and -0 are one size, and a size that is no number
// equals nothing, so it is never indexed.
template <std::size_t N>
class FirstRowIndex {
public:
    // The row first given these sizes, or -1.
    std::ptrdiff_t Find(const std::array<float, N>& sizes) const {
        Key key;
        if (slots_.empty() || !KeyOf(sizes, key)) return -1;
        for (std::size_t i = Hash(key) & mask();; i = (i + 1) & mask()) {
            const Slot& slot = slots_[i];
            if (slot.rowPlusOne == 0) return -1;
            if (slot.rowPlusOne != kGone && Same(slot.key, key)) return static_cast<std::ptrdiff_t>(slot.rowPlusOne - 1);
        }
    }
    // Row row has these sizes; an earlier row of the same sizes stays first.
    void Note(const std::array<float, N>& sizes, std::size_t row) {
        Key key;
        if (!KeyOf(sizes, key)) return;
        if ((used_ + 1) * 2 > slots_.size()) Grow();
        Insert(key, row + 1);
    }
    // Row row, which had these sizes, is gone: when it was their first row,
    // no row is first for them now.
    void Forget(const std::array<float, N>& sizes, std::size_t row) {
        Key key;
        if (slots_.empty() || !KeyOf(sizes, key)) return;
        for (std::size_t i = Hash(key) & mask();; i = (i + 1) & mask()) {
            Slot& slot = slots_[i];
            if (slot.rowPlusOne == 0) return;
            if (slot.rowPlusOne == row + 1) {
                // Left in place, so that the rows found past it still are.
                slot.rowPlusOne = kGone;
                return;
            }
        }
    }

private:
    using Key = std::array<std::uint32_t, N>;
    struct Slot {
        Key key{};
        std::size_t rowPlusOne = 0;  // 0: an empty slot; kGone: a forgotten row
    };
    static constexpr std::size_t kGone = std::numeric_limits<std::size_t>::max();

    static bool KeyOf(const std::array<float, N>& sizes, Key& key) {
        for (std::size_t i = 0; i < N; ++i) {
            if (std::isnan(sizes[i])) return false;
            key[i] = std::bit_cast<std::uint32_t>(sizes[i] == 0 ? 0.0f : sizes[i]);
        }
        return true;
    }
    static bool Same(const Key& a, const Key& b) {
        for (std::size_t i = 0; i < N; ++i)
            if (a[i] != b[i]) return false;
        return true;
    }
    // Sizes in sixty-fourths have their low bits all 0: the key's bits are
    // multiplied together and the table takes the top bits of the product,
    // where every bit of the key has reached.
    std::size_t Hash(const Key& key) const {
        std::uint64_t h = 0;
        for (std::uint32_t bits : key) h = (h ^ bits) * 0x9E3779B97F4A7C15ull;
        return static_cast<std::size_t>(h >> shift_);
    }
    std::size_t mask() const { return slots_.size() - 1; }
    void Insert(const Key& key, std::size_t rowPlusOne) {
        for (std::size_t i = Hash(key) & mask();; i = (i + 1) & mask()) {
            Slot& slot = slots_[i];
            if (slot.rowPlusOne == 0) {
                slot = {key, rowPlusOne};
                ++used_;
                return;
            }
            if (slot.rowPlusOne != kGone && Same(slot.key, key)) return;  // the first row keeps its place
        }
    }
    void Grow() {
        std::vector<Slot> old = std::move(slots_);
        // Room for a job's usual hundreds of sizes before the first rehash.
        slots_.assign(old.empty() ? 512 : old.size() * 2, Slot{});
        shift_ = 64 - std::countr_zero(slots_.size());
        used_ = 0;
        for (const Slot& slot : old)
            if (slot.rowPlusOne != 0 && slot.rowPlusOne != kGone) Insert(slot.key, slot.rowPlusOne);
    }

    std::vector<Slot> slots_;  // open addressing, a power of two in size
    std::size_t used_ = 0;     // forgotten rows included, until the table grows
    int shift_ = 63;           // 64 less the bits of the table's size
};

template <std::size_t N>
class SizeRows {
public:
    // A new row, compared with nothing (the seeding cabinet's own rows).
    void Add(float quantity, const std::array<float, N>& sizes) {
        if (rows_.empty()) rows_.reserve(256);
        index_.Note(sizes, rows_.size());
        rows_.push_back({quantity, sizes});
    }

    // Merged by the rule above.
    void Enter(float quantity, const std::array<float, N>& sizes) {
        const std::ptrdiff_t row = index_.Find(sizes);
        if (row >= 0) AddTo(static_cast<std::size_t>(row), quantity);
        else Add(quantity, sizes);
    }
    // Adds to the quantity of a row, for the seeding rules that add to a row
    // of their own choosing.
    void AddTo(std::size_t row, float quantity) {
        changes_.Raising(row, rows_[row].quantity);
        rows_[row].quantity += quantity;
    }

    const std::vector<SizeRow<N>>& rows() const { return rows_; }
    std::size_t size() const { return rows_.size(); }

    // Taking back one cabinet (common/KeepListFinite.h): while the log is
    // started every quantity raised and row added is noted, until it is
    // stopped (kept) or UndoChanges gives back the rows as they were.
    RowChanges<float>& changes() { return changes_; }
    void UndoChanges() {
        changes_.TakeBack([this](std::size_t row, float before) { rows_[row].quantity = before; });
        for (std::size_t row = changes_.rowsBefore(); row < rows_.size(); ++row) index_.Forget(rows_[row].sizes, row);
        rows_.resize(changes_.rowsBefore());
        changes_.Stop();
    }

private:
    std::vector<SizeRow<N>> rows_;
    FirstRowIndex<N> index_;
    RowChanges<float> changes_;
};

// How a row's product quantity x first size x second size is rounded to a
// single: after each of the two multiplications, or once after both (the
// product carried in double). The running sum is a single either way.
enum class ProductRounding { EachMultiplication, OnceAfterBoth };

// A row's quantity x first size x second size, rounded as asked.
float SquareInchesOf(const SizeRow<2>& row, ProductRounding rounding);
// The sum over all rows (listed or not) of their square inches, in row
// order, in single precision.
float SquareInches(const std::vector<SizeRow<2>>& rows, ProductRounding rounding);

// Whether every quantity and size of a row, or of the rows, is a finite
// number.
template <std::size_t N>
bool RowIsFinite(const SizeRow<N>& row) {
    if (!std::isfinite(row.quantity)) return false;
    for (float size : row.sizes)
        if (!std::isfinite(size)) return false;
    return true;
}
template <std::size_t N>
bool RowsAreFinite(const std::vector<SizeRow<N>>& rows) {
    for (const SizeRow<N>& row : rows)
        if (!RowIsFinite(row)) return false;
    return true;
}

// The same, and the list's square inches too: what a list with a total
// shows is then finite.
bool SquareFeetAreFinite(const std::vector<SizeRow<2>>& rows, ProductRounding rounding);

}  // namespace trevano::tallybook
