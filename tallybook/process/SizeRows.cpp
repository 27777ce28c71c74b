/*
 * Sums a two-size list's square inches as a running single, each row's product rounded as the
 * ProductRounding asks, and checks that the rows and that sum are finite.
 */
#include "tallybook/process/SizeRows.h"

namespace trevano::tallybook {

float SquareInchesOf(const SizeRow<2>& row, ProductRounding rounding) {
    if (rounding == ProductRounding::EachMultiplication) {
        const float product = row.quantity * row.sizes[0];
        return product * row.sizes[1];
    }
    // Carried in double, so the product is rounded to a single only once.
    return static_cast<float>(static_cast<double>(row.quantity) * static_cast<double>(row.sizes[0]) *
                              static_cast<double>(row.sizes[1]));
}

float SquareInches(const std::vector<SizeRow<2>>& rows, ProductRounding rounding) {
    float sum = 0;
    for (const SizeRow<2>& row : rows) sum = sum + SquareInchesOf(row, rounding);
    return sum;
}

bool SquareFeetAreFinite(const std::vector<SizeRow<2>>& rows, ProductRounding rounding) {
    return RowsAreFinite(rows) && std::isfinite(SquareInches(rows, rounding));
}

}  // namespace trevano::tallybook
