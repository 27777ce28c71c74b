#pragma once
// One line of a Boxdesk cut list, in fixed-pitch columns (counted from 1):
//   1-7    blanks
//   8-17   quantity, left-aligned
//   18-28  first dimension, left-aligned
//   29-39  "     X     "
//   40-50  second dimension, left-aligned
//   51-55  blanks
//   56-    item name, nothing after it
// A text wider than its column is written whole and pushes the rest of the
// line to the right; it is never cut.

#include <string>
#include <string_view>

namespace trevano {

std::string CutlistLine(std::string_view quantity, std::string_view firstDimension,
                        std::string_view secondDimension, std::string_view itemName);

}  // namespace trevano
