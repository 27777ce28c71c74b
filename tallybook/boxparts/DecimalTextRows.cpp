/*
 * Keeps the base Shelves list as decimal texts. CellOf turns each float into its plain decimal
 * text once and caches the text's double and single read-backs by the float's bit pattern. Add
 * stores texts and doubles side by side and notes the single read-backs in index_. Enter finds a
 * matching row through index_ and rewrites its count text. Every raise goes through changes_, so
 * UndoChanges can restore raised counts and drop rows added since tracking began.
 */
#include "tallybook/boxparts/DecimalTextRows.h"

#include "common/TextRules.h"

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <system_error>

namespace trevano::tallybook {
namespace {

// from_chars reads a leading number and ignores anything after it. A text with no leading number,
// or one out of range, reads as 0.
template <typename T>
T ReadCell(const std::string& text) {
    T value = 0;
    const auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    (void)ptr;
    return ec == std::errc() ? value : T(0);
}

// A double's decimal text with up to fifteen significant digits ("7",
// "12.5"): how a count that a match raised is written back. A whole count
// (the usual case) is written by the shorter integer route, which gives the
// same digits.
std::string DoubleText(double value) {
    char buffer[64];
    // A whole value below 1e15 in magnitude goes through the integer route; for example, 7.0 gives
    // "7". A fractional value, such as 12.5, is written in general form with 15 significant
    // digits, giving "12.5".
    if (value == std::floor(value) && std::fabs(value) < 1e15) {
        const auto [ptr, ec] = std::to_chars(buffer, buffer + sizeof buffer, static_cast<std::int64_t>(value));
        (void)ec;
        return std::string(buffer, ptr);
    }
    const auto [ptr, ec] = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 15);
    (void)ec;  // 64 characters hold every double at 15 digits
    return std::string(buffer, ptr);
}

}  // namespace

double SquareInches(const DecimalTextRows& rows) {
    double sum = 0;
    // Each row's product is added in row order, so the same rows always give the same double.
    for (const std::array<double, 3>& values : rows.values()) sum += SquareInchesOf(values);
    return sum;
}

double DecimalCellValue(const std::string& text) { return ReadCell<double>(text); }
float DecimalCellSingle(const std::string& text) { return ReadCell<float>(text); }

const DecimalTextRows::Cell& DecimalTextRows::CellOf(float value) {
    // The key is the bit pattern, so 0.0 and -0.0 get separate cells. unordered_map keeps
    // references valid across rehashing, so Add can hold three Cell references while later CellOf
    // calls insert.
    const auto [it, added] = cells_.try_emplace(std::bit_cast<std::uint32_t>(value));
    if (added) {
        it->second.text = PlainDecimalText(value);
        it->second.value = DecimalCellValue(it->second.text);
        it->second.single = DecimalCellSingle(it->second.text);
    }
    return it->second;
}

void DecimalTextRows::Add(float quantity, float first, float second) {
    const Cell& q = CellOf(quantity);
    const Cell& a = CellOf(first);
    const Cell& b = CellOf(second);
    // The row number is noted before the push, so it equals the index the new row will have.
    index_.Note({a.single, b.single}, rows_.size());
    values_.push_back({q.value, a.value, b.value});
    rows_.push_back({q.text, a.text, b.text});
}

void DecimalTextRows::Enter(float quantity, float first, float second) {
    const std::ptrdiff_t match = index_.Find({first, second});
    if (match < 0) {
        Add(quantity, first, second);
        return;
    }
    const auto r = static_cast<std::size_t>(match);
    // The count text and value are handed to changes_ before they change, so UndoChanges can put
    // them back.
    changes_.Raising(r, {rows_[r][0], values_[r][0]});
    // The count is added in double precision and written back as text; for example, 4 plus 2 gives
    // "6", and 1.5 plus 0.25 gives "1.75". The value is then read back from the new text, so
    // values_ always matches rows_.
    rows_[r][0] = DoubleText(values_[r][0] + static_cast<double>(quantity));
    values_[r][0] = DecimalCellValue(rows_[r][0]);
}

void DecimalTextRows::UndoChanges() {
    // Raised counts are restored first. Rows at or beyond rowsBefore were added since tracking
    // began, and their index entries are forgotten using the same single read-backs that Add
    // noted. This must happen before the resize, while those rows still exist.
    changes_.TakeBack([this](std::size_t row, const std::pair<std::string, double>& before) {
        rows_[row][0] = before.first;
        values_[row][0] = before.second;
    });
    for (std::size_t row = changes_.rowsBefore(); row < rows_.size(); ++row)
        index_.Forget({DecimalCellSingle(rows_[row][1]), DecimalCellSingle(rows_[row][2])}, row);
    rows_.resize(changes_.rowsBefore());
    values_.resize(changes_.rowsBefore());
    changes_.Stop();
}

}  // namespace trevano::tallybook
