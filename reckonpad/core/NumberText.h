// Number <-> text rules of the calculator, independent of any locale.
#pragma once

#include <string>
#include <string_view>

namespace reckonpad {

// The decimal text of a value: at most 15 significant digits, no zero before
// the decimal point, no trailing zeros, a leading blank when the value is not
// negative ("-" when it is). Magnitudes from 1E+15 up and below 1E-04 take the
// exponent form (" 1.5E+20", "-1E-17"). -0 is written " 0".
std::string DecimalText(double value);

// The value of the decimal number at the start of a text. Blanks, tabs and
// line feeds are skipped wherever they stand; the number is an optional sign,
// digits with at most one "." and an optional exponent (E or e, sign, digits).
// A text without a number reads as 0 ("inf", "nan" and "0x1A" included: the
// last reads as its leading 0). A number beyond the range of a double
// saturates at the largest finite double, so the result is always finite.
double ReadLeadingNumber(std::string_view text);

// A non-finite value held at the largest finite double of its sign.
double Saturate(double value);

// The text without leading and trailing space characters (blanks only).
std::string TrimBlanks(std::string_view text);

}  // namespace reckonpad
