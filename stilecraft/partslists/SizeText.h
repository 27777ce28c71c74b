#pragma once
// What Stilecraft's parts lists put into the line of common/CutlistLine.h
// (PartsListLine): the text of a quantity or size, and the two separators.

#include "common/CutlistLine.h"

#include <string>
#include <string_view>

namespace trevano::stilecraft {

// The per-cabinet list puts its "X" in column 32, the master list in 30.
inline constexpr std::string_view kCabinetDimSep = "     X     ";
inline constexpr std::string_view kMasterDimSep = "   X   ";  // MDimSep

// The text of a quantity or size: its inch fraction when it is above 0,
// otherwise empty (a field of blanks).
std::string SizeText(float value);

}  // namespace trevano::stilecraft
