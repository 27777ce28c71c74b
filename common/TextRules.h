#pragma once
// Dimension text: inch fractions to the sixty-fourth, the two decimal forms,
// reading typed text back into a value, and the input character filter.
// Locale-independent throughout ('.' is always the decimal point).

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace trevano {

// " 23 15/16 ", " 1/2 ", " 36", "-2 3/4 " (for -1.25).
std::string FormatInchFraction(float value);
// Whether FormatInchFraction writes the value as an inch fraction, its whole
// part in digits (" 40000", " 10000000000"): true for every finite value
// whose whole part lies below 2^62. Otherwise it writes the value's decimal
// text instead (" 1E+20", " 1.#INF").
bool IsInchFraction(float value);

// The text both inch-fraction rules end in, from a whole part (a whole
// number, written with all its digits) and a count of sixty-fourths (0 to
// 63), the fraction reduced: (23, 60) -> " 23 15/16 ", (0, 32) -> " 1/2 ",
// (36, 0) -> " 36", (0, 0) -> " 0", (-2, 48) -> "-2 3/4 ".
std::string InchFractionText(double whole, int sixtyFourths);
// The same text appended to out, or written at out (which has room for
// kInchFractionTextRoom characters: a blank or sign, the 309 digits of the
// largest double and a fraction); the end of what was written.
void AppendInchFractionText(std::string& out, double whole, int sixtyFourths);
inline constexpr std::size_t kInchFractionTextRoom = 330;
char* WriteInchFractionText(char* out, double whole, int sixtyFourths);

// The blanks (only ' ') trimmed from both ends of a text, as a view into it.
std::string_view TrimmedBlanks(std::string_view text);

// "1 1/2" -> 1.5, "3/4" -> 0.75, " 36" -> 36. No value for text that cannot
// be read ("3/4 1", "1/0", "3/", "", "-", "inf", hex, a decimal comma).
// Without "/" the whole text must be one number, as BASIC's CSng converts
// it (an exponent is allowed: "1e5" -> 100000; "12abc", "1 2" -> no value);
// a number too large for a float ("1e400") has no value. With "/" each piece
// takes blanks, a sign, digits and one point only ("1e5/2" -> 0.5).
std::optional<float> ParseInchFraction(std::string_view text);

bool HasFractionSlash(std::string_view text);

// The characters of text, in order, that occur in allowed.
std::string KeepAllowedChars(std::string_view text, std::string_view allowed);

inline constexpr std::string_view kFractionChars = "0123456789/- ";
inline constexpr std::string_view kDecimalChars = "0123456789.-";

// Decimal text of a single: leading blank when not negative, no zero before
// the point, up to seven significant digits: " 36", " .75", "-2.5".
// From 1E+07 up and below 1E-04 the exponent form of BASIC's Str$:
// " 1E+07", " 1.677722E+07", "-2.5E-05". Not finite: " 1.#INF", " 1.#QNAN".
std::string DecimalText(float value);
// The same for a 16-bit whole number: " 15", "-2".
std::string DecimalText(int value);
// The plain form used when a record's value is put into a box directly:
// no leading blank, "0" before the point: "36", "0.25".
std::string PlainDecimalText(float value);

// A plain number filtered with kDecimalChars read as a value: the longest
// leading number ("1.2.3" -> 1.2, "5-3" -> 5); text that reads as no number
// gives 0, and so does a number too large for a float.
float ReadPlainNumber(std::string_view filtered);

// What a dimension box stores when it is left: trim, filter, then a fraction
// when a "/" is left, else the *trimmed typed text* filtered with
// kDecimalChars read as a plain number ("1.5" -> 1.5, "1e5" -> 15); no
// value reads as 0.
float ReadDimensionEntry(std::string_view typed);

// The text a box shows for a stored value: fraction text for units "F",
// decimal text otherwise.
std::string DimensionText(float value, char units);

}  // namespace trevano
