#pragma once
// A master list's rows of distinct sizes, and their square-foot sum. Every
// builder merges by one rule: an entry joins the first row whose sizes all
// equal its own exactly as singles (no tolerance; the quantity is not
// compared) and adds its quantity there, or else takes a new row at the end.
// Rows keep the order of first appearance; nothing is sorted. An entry of
// quantity 0 holds a row like any other but is never listed. The lists have
// no fixed number of rows: a job with more distinct sizes than the old 100
// simply has more rows.

#include <array>
#include <cstddef>
#include <vector>

namespace trevano::tallybook {

template <std::size_t N>
struct SizeRow {
    float quantity = 0;
    std::array<float, N> sizes{};
};

template <std::size_t N>
class SizeRows {
public:
    // A new row, compared with nothing (the seeding cabinet's own rows).
    void Add(float quantity, const std::array<float, N>& sizes) { rows_.push_back({quantity, sizes}); }

    // Merged by the rule above.
    void Enter(float quantity, const std::array<float, N>& sizes) {
        for (SizeRow<N>& row : rows_) {
            if (row.sizes == sizes) {
                row.quantity += quantity;
                return;
            }
        }
        Add(quantity, sizes);
    }

    const std::vector<SizeRow<N>>& rows() const { return rows_; }
    std::vector<SizeRow<N>>& rows() { return rows_; }
    std::size_t size() const { return rows_.size(); }

private:
    std::vector<SizeRow<N>> rows_;
};

// How a row's product quantity x first size x second size is rounded to a
// single: after each of the two multiplications, or once after both (the
// product carried in double). The running sum is a single either way.
enum class ProductRounding { EachMultiplication, OnceAfterBoth };

// The sum over all rows (listed or not) of quantity x first x second.
float SquareInches(const std::vector<SizeRow<2>>& rows, ProductRounding rounding);

}  // namespace trevano::tallybook
