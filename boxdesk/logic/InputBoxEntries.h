#pragma once
// What the stack-of-drawers screen's two boxes with rules of their own store
// for their text: the count of remaining drawers, and the bottom opening
// height, which is stored once more as its box shows it.

#include <cstdint>
#include <string>
#include <string_view>

namespace trevano {

// A count box's text: its digits, in order, read as a whole number ("2.5"
// gives 25, "-3" gives 3, "3 drawers" gives 3, no digit gives 0). A count
// beyond what the record's 16 bits hold is stored as 32767, which the box
// then shows.
std::int16_t ReadCountEntry(std::string_view text);

struct ShownDimension {
    float value;
    std::string text;
};

// The second pass of the bottom opening box, on the text the box shows after
// its leave rule: a fraction shown is stored as the value of that fraction
// (the typed value cut to sixty-fourths) and keeps its text; a decimal text
// is read back and shown as plain decimal text. A decimal text in exponent
// form (" 1E+07", " 2.5E-05") is read whole: filtered to its digits it
// would read as another number (107, 2.5).
ShownDimension RereadShownDimension(std::string_view shown);

}  // namespace trevano
