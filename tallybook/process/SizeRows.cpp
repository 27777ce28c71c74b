#include "tallybook/process/SizeRows.h"

namespace trevano::tallybook {

float SquareInches(const std::vector<SizeRow<2>>& rows, ProductRounding rounding) {
    float sum = 0;
    for (const SizeRow<2>& row : rows) {
        float product = 0;
        if (rounding == ProductRounding::EachMultiplication) {
            product = row.quantity * row.sizes[0];
            product = product * row.sizes[1];
        } else {
            product = static_cast<float>(static_cast<double>(row.quantity) * static_cast<double>(row.sizes[0]) *
                                         static_cast<double>(row.sizes[1]));
        }
        sum = sum + product;
    }
    return sum;
}

bool SquareFeetAreFinite(const std::vector<SizeRow<2>>& rows, ProductRounding rounding) {
    return RowsAreFinite(rows) && std::isfinite(SquareInches(rows, rounding));
}

}  // namespace trevano::tallybook
