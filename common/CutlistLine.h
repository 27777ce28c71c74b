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

// A line of the job programs' parts lists (Stilecraft's): 9 blanks, the
// quantity in 6 characters, the first size in 11, the separator, the second
// size in 11, 3 blanks, the item name (nothing after it). With the separator
// "     X     " the "X" stands in column 32 and the item from column 52; with
// "   X   " in 30 and from 48. A wider text is written whole, as above.
std::string PartsListLine(std::string_view quantity, std::string_view firstSize, std::string_view separator,
                          std::string_view secondSize, std::string_view item);

// The text followed by blanks up to width characters; a wider text is
// appended whole with no padding.
void AppendPadded(std::string& line, std::string_view text, std::size_t width);

}  // namespace trevano
