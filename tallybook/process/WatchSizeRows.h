#pragma once
// A list of a master list watched while one cabinet is entered into it
// (common/KeepListFinite.h): every quantity and size of the rows it changed
// finite, and for a list with a square-foot total, that total too, summed
// as the list sums it.

#include "common/KeepListFinite.h"
#include "tallybook/process/SizeRows.h"

#include <memory>

namespace trevano::tallybook {

// Only the rows: a list without a total.
std::unique_ptr<WatchedList> WatchRows(SizeRows<3>& rows);
// The rows and their square inches, each row's product rounded as given.
std::unique_ptr<WatchedList> WatchSquareInches(SizeRows<2>& rows, ProductRounding rounding);

}  // namespace trevano::tallybook
