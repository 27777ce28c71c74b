// Fractional-inch texts of the calculator: reading an entry and writing a result.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace reckonpad {

// A fractional-inch entry ("3 1/2", "7/8", "12") as a number, or no value when
// the entry is incomplete: a whole part and a numerator without the fraction
// bar ("3 1"), or the bar alone ("/"). A zero, negative or empty denominator
// drops the fraction; the fraction is added whatever the sign of the whole
// number ("-4 1/2" reads as -3.5). The value is always finite.
std::optional<double> ParseFractionEntry(std::string_view text);

// The value of a trimmed text that holds a "/": the whole-number text before
// the first blank plus the fraction after it (all of the text when it has no
// blank). Shared by the operator keys, "=" and the memory keys.
double ReadSlashedFraction(std::string_view trimmed);

// The fractional-inch text of a result of "=": whole part (the floor) and the
// truncated count of 128ths above it, reduced (" 3 1/2", " 3/4 ", "-1 3/4 ").
std::string FormatFraction128(double value);

// The fractional-inch text of the memory total: the value plus 0.0005, whole
// part and truncated sixty-fourths, reduced; every denominator text ends in a
// blank (" 3 1/4 ", " 1/2 ").
std::string FormatFraction64(double value);

}  // namespace reckonpad
