#pragma once
// A line of Stilecraft's parts lists, in fixed-pitch columns: 9 blanks, the
// quantity filled with blanks to 6 characters, the first size filled to 11,
// the separator, the second size filled to 11, 3 blanks and the item name
// (nothing after it). A text wider than its field is written whole with no
// filling, pushing the rest of the line to the right; it is never cut.

#include <string>
#include <string_view>

namespace trevano::stilecraft {

// The per-cabinet list puts its "X" in column 32, the master list in 30.
inline constexpr std::string_view kCabinetDimSep = "     X     ";
inline constexpr std::string_view kMasterDimSep = "   X   ";  // MDimSep

std::string PartsListLine(std::string_view quantity, std::string_view firstSize, std::string_view separator,
                          std::string_view secondSize, std::string_view item);

// The text of a quantity or size: its inch fraction when it is above 0,
// otherwise empty (a field of blanks).
std::string SizeText(float value);

}  // namespace trevano::stilecraft
