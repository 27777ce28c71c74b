/*
 * Tests the text helpers of the number module. DecimalText writes a double with a blank or minus
 * in front, no zero before the point and at most 15 significant digits. Outside the plain range it
 * switches to E form with a signed exponent of at least two digits. ReadLeadingNumber reads the
 * number at the start of a text, skipping whitespace even between digits, stopping at the first
 * other character and saturating to ±DBL_MAX. Text with no number, inf, nan and hex all read as 0.
 * The round-trip test ties the two helpers together, and neither depends on the global locale.
 */
#include "reckonpad/core/NumberText.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <locale>
#include <string>

namespace reckonpad {
namespace {

struct DecimalCase {
    double value;
    const char* text;
};

std::ostream& operator<<(std::ostream& out, const DecimalCase& c) { return out << c.text; }

class DecimalTextTest : public ::testing::TestWithParam<DecimalCase> {};

TEST_P(DecimalTextTest, WritesPlainOrExponentForm) {
    EXPECT_EQ(DecimalText(GetParam().value), GetParam().text);
}

// 123456789012345 has 15 digits and stays plain, while 1E+15 and .00001 switch to exponent form.
// -0.0 is written like 0.
INSTANTIATE_TEST_SUITE_P(
    Values, DecimalTextTest,
    ::testing::Values(DecimalCase{0.75, " .75"}, DecimalCase{5, " 5"}, DecimalCase{0, " 0"},
                      DecimalCase{-0.0, " 0"}, DecimalCase{-1.5, "-1.5"}, DecimalCase{-0.25, "-.25"},
                      DecimalCase{100, " 100"}, DecimalCase{2.75, " 2.75"}, DecimalCase{0.1 + 0.2, " .3"},
                      DecimalCase{1.0 / 3, " .333333333333333"},
                      DecimalCase{1.0 / 3 * 25.4, " 8.46666666666667"},
                      DecimalCase{123456789012345, " 123456789012345"},
                      DecimalCase{999999999999999.9, " 1E+15"},  // rounds to 15 digits first
                      DecimalCase{1e15, " 1E+15"}, DecimalCase{1.5e20, " 1.5E+20"},
                      DecimalCase{0.0001, " .0001"}, DecimalCase{0.00001, " 1E-05"},
                      DecimalCase{-1e-17, "-1E-17"}, DecimalCase{DBL_MAX, " 1.79769313486232E+308"},
                      DecimalCase{-DBL_MAX, "-1.79769313486232E+308"},
                      DecimalCase{DBL_MIN, " 2.2250738585072E-308"}));

TEST(DecimalText, ReadsBackAsTheValueShown) {
    for (double v : {0.390625, -6.35, 1e-5, 12345.678901234, 1.5e20, 8.334375, DBL_MAX / 25.4}) {
        const std::string text = DecimalText(v);
        // Writing, reading back and writing again must give the same text, so 15 significant
        // digits are enough to pin down the value shown.
        EXPECT_EQ(DecimalText(ReadLeadingNumber(text)), text) << text;
    }
}

struct ReadCase {
    const char* text;
    double value;
};

std::ostream& operator<<(std::ostream& out, const ReadCase& c) { return out << "\"" << c.text << "\""; }

class ReadLeadingNumberTest : public ::testing::TestWithParam<ReadCase> {};

TEST_P(ReadLeadingNumberTest, ReadsTheNumberAtTheStart) {
    EXPECT_EQ(ReadLeadingNumber(GetParam().text), GetParam().value) << GetParam().text;
}

// Only E or e followed by digits marks an exponent, so "5E" and "5D2" both read as 5. The exponent
// applies to the whole mantissa, so 1000e-310 is 1e-307, which is within range.
INSTANTIATE_TEST_SUITE_P(
    Texts, ReadLeadingNumberTest,
    ::testing::Values(ReadCase{"12.5", 12.5}, ReadCase{" -3 ", -3}, ReadCase{"+7", 7}, ReadCase{".5", 0.5},
                      ReadCase{"12.", 12}, ReadCase{"00012", 12}, ReadCase{"3/4", 3}, ReadCase{"1.2.3", 1.2},
                      ReadCase{"1 2", 12}, ReadCase{"\t1\n2", 12}, ReadCase{"5E2", 500}, ReadCase{"5e-2", 0.05},
                      ReadCase{"5E", 5}, ReadCase{"5E+", 5}, ReadCase{"5D2", 5}, ReadCase{" 1E-05", 1e-5},
                      ReadCase{".", 0}, ReadCase{"-", 0}, ReadCase{"/", 0}, ReadCase{"", 0}, ReadCase{"   ", 0},
                      ReadCase{"1,5", 1}, ReadCase{"inf", 0}, ReadCase{"-inf", 0}, ReadCase{"nan", 0},
                      ReadCase{"infinity", 0}, ReadCase{"0x1A", 0}, ReadCase{"0x1p3", 0},
                      // beyond the range of a double: saturated, or 0 below the smallest
                      ReadCase{"1e400", DBL_MAX}, ReadCase{"-1e400", -DBL_MAX},
                      ReadCase{" 1.79769313486232E+308", DBL_MAX}, ReadCase{"1E99999999999999999999", DBL_MAX},
                      ReadCase{"1e-400", 0}, ReadCase{"0e999999", 0}, ReadCase{"0.000001e-400", 0},
                      ReadCase{"1000e-310", 1e-307}));

TEST(ReadLeadingNumber, SaturatesAnEndlessRunOfDigits) {
    EXPECT_EQ(ReadLeadingNumber(std::string(400, '9')), DBL_MAX);
    // With 400 zeros after the point, the 1 falls below the smallest double and the text reads as
    // 0.
    EXPECT_EQ(ReadLeadingNumber("." + std::string(400, '0') + "1"), 0);
    // A minus before zero keeps its sign bit, though DecimalText writes -0 as " 0".
    EXPECT_TRUE(std::signbit(ReadLeadingNumber("-0")));
}

// A program-wide locale with a decimal comma changes neither writing nor reading.
TEST(NumberText, IgnoresTheGlobalLocale) {
    struct CommaPoint : std::numpunct<char> {
        char do_decimal_point() const override { return ','; }
    };
    // The classic locale with a comma facet is made global, and the locale takes ownership of the
    // facet made with new. The previous locale is restored at the end, and that line still runs
    // when an EXPECT fails, since EXPECT does not stop the test.
    const std::locale previous = std::locale::global(std::locale(std::locale::classic(), new CommaPoint));
    EXPECT_EQ(DecimalText(2.5), " 2.5");
    EXPECT_EQ(ReadLeadingNumber("2.5"), 2.5);
    // The comma ends the number even while the global locale uses it as the decimal point.
    EXPECT_EQ(ReadLeadingNumber("2,5"), 2);
    std::locale::global(previous);
}

TEST(TrimBlanks, RemovesOnlySpacesAtBothEnds) {
    EXPECT_EQ(TrimBlanks("  3 1/2 "), "3 1/2");
    EXPECT_EQ(TrimBlanks("   "), "");
    // A tab is not a blank here, so it stays.
    EXPECT_EQ(TrimBlanks("\t3 "), "\t3");
}

}  // namespace
}  // namespace reckonpad
