/*
 * Checks the fraction text routines against tables of inputs and exact expected outputs.
 * ParseFractionEntry turns an entry made of a whole part, blanks and a numerator/denominator into
 * an optional value, with no value when the entry is incomplete. FormatFraction128 and
 * FormatFraction64 turn a value back into a whole part and a reduced fraction. The two formatters
 * differ in how they reach the fraction: the 128ths one truncates, while the 64ths one first adds
 * half a thousandth. A separate test checks parsing at the limits of the double range.
 */
#include "reckonpad/core/FractionText.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <optional>

namespace reckonpad {
namespace {

// A text and the value parsed from it; optionals of doubles are compared exactly.
struct EntryCase {
    const char* entry;
    std::optional<double> value;  // no value: the entry is incomplete
};

std::ostream& operator<<(std::ostream& out, const EntryCase& c) { return out << "\"" << c.entry << "\""; }

class ParseFractionEntryTest : public ::testing::TestWithParam<EntryCase> {};

TEST_P(ParseFractionEntryTest, TakesTheEntry) {
    EXPECT_EQ(ParseFractionEntry(GetParam().entry), GetParam().value) << GetParam().entry;
}

// The fraction is added to the whole part even when the whole is negative: '-4 1/2' is -4 + 0.5 =
// -3.5. A missing, zero or negative denominator drops the fraction and keeps the whole, so '3 1/0'
// is 3. A blank or empty entry is 0. A whole followed by a bare number, or a bar alone, gives no
// value.
INSTANTIATE_TEST_SUITE_P(
    Entries, ParseFractionEntryTest,
    ::testing::Values(EntryCase{"3 1/2", 3.5}, EntryCase{"12 3/16", 12 + 3.0 / 16}, EntryCase{"1/2", 0.5},
                      EntryCase{"3", 3}, EntryCase{"3 ", 3}, EntryCase{" 3 1/2 ", 3.5},
                      EntryCase{"3 1", std::nullopt}, EntryCase{"/", std::nullopt}, EntryCase{" / ", std::nullopt},
                      EntryCase{"3/", 0}, EntryCase{"3 1/", 3}, EntryCase{"3 1/0", 3}, EntryCase{"3 1/-2", 3},
                      EntryCase{"/2", 0}, EntryCase{"-4 1/2", -3.5}, EntryCase{"", 0}, EntryCase{"   ", 0},
                      EntryCase{"3  1/2", 3.5}, EntryCase{"3 1//2", 3}, EntryCase{"-3 3/4 ", -2.25},
                      EntryCase{"3/4 1", 3}, EntryCase{"1/3", 1.0 / 3}));

TEST(ParseFractionEntry, SaturatesAQuotientBeyondTheRange) {
    // 400 nines lie beyond the double range; the quotient is expected to clamp to DBL_MAX rather
    // than become infinity.
    const std::string huge(400, '9');
    EXPECT_EQ(ParseFractionEntry(huge + "/.5"), DBL_MAX);
    EXPECT_EQ(ParseFractionEntry(huge + " " + huge + "/1"), DBL_MAX);
    EXPECT_EQ(ParseFractionEntry("1/" + std::string("1e-400")), 0);  // the denominator reads as 0
}

struct FormatCase {
    double value;
    const char* text;
};

std::ostream& operator<<(std::ostream& out, const FormatCase& c) { return out << "\"" << c.text << "\""; }

class FormatFraction128Test : public ::testing::TestWithParam<FormatCase> {};

TEST_P(FormatFraction128Test, WritesWholeAndTruncated128ths) {
    EXPECT_EQ(FormatFraction128(GetParam().value), GetParam().text) << GetParam().value;
}

// A negative value is written as the whole part below it plus a positive fraction: -1.25 is -2 +
// 3/4. Non-negative values start with a blank. The fraction is truncated and reduced: 0.999 x 128
// = 127.87 gives 127/128, and 0.75 is 96/128, written 3/4. Very large values fall back to exponent
// notation.
INSTANTIATE_TEST_SUITE_P(
    Values, FormatFraction128Test,
    ::testing::Values(FormatCase{3.5, " 3 1/2"}, FormatCase{0.75, " 3/4 "}, FormatCase{2.25, " 2 1/4 "},
                      FormatCase{-1.25, "-2 3/4 "}, FormatCase{-0.25, "-1 3/4 "}, FormatCase{0.999, " 127/128"},
                      FormatCase{2.99, " 2 63/64"}, FormatCase{5, " 5"}, FormatCase{0, " 0"}, FormatCase{-0.0, " 0"},
                      FormatCase{0.390625, " 25/64"}, FormatCase{3.9375, " 3 15/16 "},
                      FormatCase{-0.390625, "-1 39/64"}, FormatCase{1.0 / 3, " 21/64"},
                      FormatCase{0.125, " 1/8 "}, FormatCase{0.875, " 7/8 "}, FormatCase{0.09375, " 3/32"},
                      FormatCase{1.0 / 128, " 1/128"}, FormatCase{-3, "-3"}, FormatCase{1.5e20, " 1.5E+20"},
                      // closer below 0 than the last bit of 1: carried, never "128/128"
                      FormatCase{-1e-17, " 0"}, FormatCase{-1e-300, " 0"}, FormatCase{-2 - 1e-17, "-2"}));

class FormatFraction64Test : public ::testing::TestWithParam<FormatCase> {};

TEST_P(FormatFraction64Test, WritesWholeAndSixtyFourthsAfterHalfAThousandth) {
    EXPECT_EQ(FormatFraction64(GetParam().value), GetParam().text) << GetParam().value;
}

INSTANTIATE_TEST_SUITE_P(
    Values, FormatFraction64Test,
    ::testing::Values(FormatCase{3.25, " 3 1/4 "}, FormatCase{0.5, " 1/2 "}, FormatCase{0, " 0"},
                      FormatCase{5, " 5"}, FormatCase{2.75, " 2 3/4 "}, FormatCase{2.99, " 2 63/64 "},
                      FormatCase{2.9996, " 3"}, FormatCase{0.3, " 19/64 "}, FormatCase{7.35, " 7 11/32 "},
                      FormatCase{0.125, " 1/8 "}, FormatCase{0.0625, " 1/16 "}, FormatCase{-2.25, "-3 3/4 "},
                      FormatCase{-0.25, "-1 3/4 "}, FormatCase{-3, "-3"}, FormatCase{-0.0005, " 0"},
                      FormatCase{-0.0004, " 0"}, FormatCase{-0.0006, "-1 63/64 "},
                      // the sum with 0.0005 lands a hair below 0: carried into the whole part
                      FormatCase{std::nextafter(-0.0005, -1.0), " 0"}));

}  // namespace
}  // namespace reckonpad
