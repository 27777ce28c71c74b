/*
 * Makes the watched lists of a master list's rows, with or without their square inches.
 */
#include "tallybook/process/WatchSizeRows.h"

namespace trevano::tallybook {

std::unique_ptr<WatchedList> WatchRows(SizeRows<3>& rows) {
    // The lambdas capture rows by reference, so the rows must outlive the returned list.
    return std::make_unique<WatchedRows<SizeRows<3>>>(rows, [&rows](std::size_t r) { return RowIsFinite(rows.rows()[r]); });
}

std::unique_ptr<WatchedList> WatchSquareInches(SizeRows<2>& rows, ProductRounding rounding) {
    return std::make_unique<WatchedRows<SizeRows<2>>>(
        rows, [&rows](std::size_t r) { return RowIsFinite(rows.rows()[r]); },
        [&rows, rounding](std::size_t r) { return SquareInchesOf(rows.rows()[r], rounding); });
}

}  // namespace trevano::tallybook
