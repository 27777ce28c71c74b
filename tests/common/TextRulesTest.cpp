// The text rules (and the dimension leave rule): every edge case
// with a definite result, as tables, plus the suite-wide answers.

#include "common/TextRules.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace trevano {
namespace {

struct FormatCase {
    float value;
    std::string text;
};

TEST(InchFraction, FormatsThePartsExamples) {
    const std::vector<FormatCase> cases = {
        {0.0f, " 0"},
        {0.5f, " 1/2 "},
        {2.75f, " 2 3/4 "},
        {23.9375f, " 23 15/16 "},
        {0.015625f, " 1/64 "},
        {0.984375f, " 63/64 "},
        {36.0f, " 36"},
        // a hair below a step is carried up by the added 0.0005
        {35.9996f, " 36"},
        {0.9995f, " 1"},
        // between steps: truncated, not rounded
        {0.33333f, " 21/64 "},
        {1.0f / 3.0f, " 21/64 "},
        {0.0078f, " 0"},
        // negative values: a negative whole part and a positive fraction
        {-1.25f, "-2 3/4 "},
        {-0.25f, "-1 3/4 "},
        {-2.0f, "-2"},
    };
    for (const auto& c : cases) EXPECT_EQ(FormatInchFraction(c.value), c.text) << "value " << c.value;
}

TEST(InchFraction, FormatsEveryDenominator) {
    const std::vector<FormatCase> cases = {
        {1.25f, " 1 1/4 "},      {1.75f, " 1 3/4 "},   {0.125f, " 1/8 "},    {0.875f, " 7/8 "},
        {0.0625f, " 1/16 "},     {0.9375f, " 15/16 "}, {0.03125f, " 1/32 "}, {0.96875f, " 31/32 "},
        {0.046875f, " 3/64 "},   {12.0625f, " 12 1/16 "},
    };
    for (const auto& c : cases) EXPECT_EQ(FormatInchFraction(c.value), c.text) << "value " << c.value;
}

TEST(InchFraction, WholePartIsWideAndOddValuesDoNotFail) {
    // A 16-bit whole part would overflow here.
    EXPECT_EQ(FormatInchFraction(40000.0f), " 40000");
    EXPECT_EQ(FormatInchFraction(40000.5f), " 40000 1/2 ");
    EXPECT_EQ(FormatInchFraction(-40000.5f), "-40001 1/2 ");
    EXPECT_EQ(FormatInchFraction(32767.75f), " 32767 3/4 ");
    EXPECT_EQ(FormatInchFraction(-32768.0f), "-32768");
    EXPECT_EQ(FormatInchFraction(1e10f), " 10000000000");
    EXPECT_EQ(FormatInchFraction(1e20f), " 1E+20");
    EXPECT_EQ(FormatInchFraction(-1e20f), "-1E+20");
    EXPECT_EQ(FormatInchFraction(std::numeric_limits<float>::max()), " 3.402823E+38");
    EXPECT_EQ(FormatInchFraction(std::numeric_limits<float>::infinity()), " 1.#INF");
    EXPECT_EQ(FormatInchFraction(-std::numeric_limits<float>::infinity()), "-1.#INF");
    EXPECT_EQ(FormatInchFraction(std::numeric_limits<float>::quiet_NaN()), " 1.#QNAN");
    EXPECT_EQ(FormatInchFraction(std::numeric_limits<float>::denorm_min()), " 0");
}

struct ParseCase {
    std::string text;
    float value;
};

TEST(InchFraction, ParsesThePartsExamples) {
    const std::vector<ParseCase> cases = {
        {"1 1/2", 1.5f},
        {"  3/8 ", 0.375f},
        {"12 1/16", 12.0625f},
        {"1 /2", 1.0f},  // the numerator piece "/" reads 0
        {" 36", 36.0f},  // no "/"
        {"23 15/16", 23.9375f},
        {"3/4", 0.75f},
        {"-1 1/2", -0.5f},  // the fraction is added to a negative whole part
        {"1 2 3/4", 6.75f},  // blanks inside the numerator are skipped: 1 + 23/4
        {"1/2/3", 0.5f},     // a second "/" ends the denominator
        {"/4", 0.0f},        // an empty numerator reads 0
    };
    for (const auto& c : cases) {
        const std::optional<float> v = ParseInchFraction(c.text);
        ASSERT_TRUE(v.has_value()) << '"' << c.text << '"';
        EXPECT_EQ(*v, c.value) << '"' << c.text << '"';
    }
}

TEST(InchFraction, ParsesOtherReadableTexts) {
    const std::vector<ParseCase> cases = {
        // Without "/", the whole text is converted as a number, as BASIC's
        // CSng converts a text: an exponent is allowed there.
        {"1e5", 100000.0f},
        {"1E5", 100000.0f},
        {"2.5e-1", 0.25f},
        {"1.5", 1.5f},
        {"-.5", -0.5f},
        {"+5", 5.0f},
        {"5.", 5.0f},
        {"0", 0.0f},
        {"1e-400", 0.0f},  // too small to tell from 0
        {"0.1", 0.1f},
        // With "/": pieces take digits and a point only.
        {"-3/4", -0.75f},
        {"1.5/2", 0.75f},
        {"1e5/2", 0.5f},  // the numerator piece stops at "e"
        {"3/4x", 0.75f},
        {"- 3/4", 0.75f},  // the whole part "- " reads 0; the numerator 3 is positive
        {"1 1/3", 1.33333337f},
        // the quotient is not rounded to single precision before the sum
        // (that would give 1.66666675)
        {"1 2/3", 1.66666663f},
        {"0 0/5", 0.0f},
    };
    for (const auto& c : cases) {
        const std::optional<float> v = ParseInchFraction(c.text);
        ASSERT_TRUE(v.has_value()) << '"' << c.text << '"';
        EXPECT_EQ(*v, c.value) << '"' << c.text << '"';
    }
}

TEST(InchFraction, UnreadableTextHasNoValue) {
    const std::vector<std::string> texts = {
        "3/4 1",  // first blank after the "/"
        "1/0", "3/", "0/0", "1 1/0", "1/ 0",  // denominator reads 0
        "", "   ", "-", "+", ".", "e5", "1e", "1e+",  // not a number
        "inf", "-inf", "nan", "NaN", "infinity",
        "0x10", "&H10",  // hex
        "1,5",           // decimal comma
        "1e400", "-1e400", "3.5e38",  // too large for a float
        "99999999999999999999999999999999999999999/1",
        "300000000000000000000000000000000000000/0.1",  // the quotient overflows
        "abc", "12abc", "1 2", "1..5", "--5", "1-",
    };
    for (const auto& t : texts) EXPECT_FALSE(ParseInchFraction(t).has_value()) << '"' << t << '"';
}

TEST(InchFraction, HasFractionSlash) {
    EXPECT_TRUE(HasFractionSlash("1 1/2"));
    EXPECT_FALSE(HasFractionSlash("1.5"));
    EXPECT_FALSE(HasFractionSlash(""));
    EXPECT_TRUE(HasFractionSlash("/"));
}

TEST(InputFilter, KeepAllowedChars) {
    EXPECT_EQ(KeepAllowedChars("1a 1/2", kFractionChars), "1 1/2");
    EXPECT_EQ(KeepAllowedChars("1,5 in", kDecimalChars), "15");
    EXPECT_EQ(KeepAllowedChars("", kDecimalChars), "");
    EXPECT_EQ(KeepAllowedChars("ABC abc", "abc"), "abc");  // case-sensitive
    EXPECT_EQ(KeepAllowedChars("12\xBD/4", kFractionChars), "12/4");
}

TEST(DecimalText, Examples) {
    const std::vector<FormatCase> cases = {
        // the worked examples
        {36.0f, " 36"},
        {0.75f, " .75"},
        {1.0625f, " 1.0625"},
        {23.9375f, " 23.9375"},
        {1.0f / 3.0f, " .3333333"},
        {-2.5f, "-2.5"},
        {0.0f, " 0"},
        // seven significant digits of the float, as BASIC's Str$ prints it
        {-0.0f, " 0"},
        {66.9f, " 66.9"},
        {0.1f, " .1"},
        {-0.5f, "-.5"},
        {100.0f, " 100"},
        {123456.7f, " 123456.7"},
        {1234567.5f, " 1234568"},
        {2.0f / 3.0f, " .6666667"},
        {9999999.0f, " 9999999"},
        {0.0001f, " .0001"},
        {0.00012345f, " .00012345"},
        // exponent form from 1E+07 up and below 1E-04
        {1e7f, " 1E+07"},
        {-1e7f, "-1E+07"},
        {16777216.0f, " 1.677722E+07"},
        {0.00001f, " 1E-05"},
        {-0.000025f, "-2.5E-05"},
        {0.00009999f, " 9.999E-05"},
        {1e20f, " 1E+20"},
        {std::numeric_limits<float>::max(), " 3.402823E+38"},
        {std::numeric_limits<float>::denorm_min(), " 1.401298E-45"},
        {std::numeric_limits<float>::infinity(), " 1.#INF"},
        {std::numeric_limits<float>::quiet_NaN(), " 1.#QNAN"},
    };
    for (const auto& c : cases) EXPECT_EQ(DecimalText(c.value), c.text) << "value " << c.value;
}

TEST(DecimalText, WholeNumbers) {
    EXPECT_EQ(DecimalText(15), " 15");
    EXPECT_EQ(DecimalText(-2), "-2");
    EXPECT_EQ(DecimalText(0), " 0");
    EXPECT_EQ(DecimalText(static_cast<std::int16_t>(-32768)), "-32768");
}

TEST(DecimalText, PlainForm) {
    const std::vector<FormatCase> cases = {
        {36.0f, "36"}, {0.25f, "0.25"}, {1.0625f, "1.0625"}, {-0.5f, "-0.5"},
        {-2.5f, "-2.5"}, {0.0f, "0"}, {66.9f, "66.9"}, {1e7f, "1E+07"}, {0.00001f, "1E-05"},
    };
    for (const auto& c : cases) EXPECT_EQ(PlainDecimalText(c.value), c.text) << "value " << c.value;
}

TEST(PlainNumber, LongestLeadingNumber) {
    const std::vector<ParseCase> cases = {
        {"15", 15.0f},   {"1.2.3", 1.2f}, {"5-3", 5.0f},  {"-", 0.0f},     {"--5", 0.0f},
        {"", 0.0f},      {"-.5", -0.5f},  {".", 0.0f},    {"007", 7.0f},   {"66.9", 66.9f},
        {"-12.5", -12.5f},
        // too large for a float: no value, read as 0 so nothing infinite is stored
        {"99999999999999999999999999999999999999999", 0.0f},
        {"340282356779733661637539395458142568448", 0.0f},
        {"340282346638528859811704183484516925440", std::numeric_limits<float>::max()},
    };
    for (const auto& c : cases) EXPECT_EQ(ReadPlainNumber(c.text), c.value) << '"' << c.text << '"';
}

TEST(DimensionEntry, LeaveRuleOfADimensionBox) {
    const std::vector<ParseCase> cases = {
        {"  12 1/2 ", 12.5f},
        {"23 15/16", 23.9375f},
        {"1a 1/2", 1.5f},
        {" 36", 36.0f},
        {"34.5", 34.5f},
        // the second filter works on the trimmed typed text, so the point stays
        {"1.5", 1.5f},
        {"-2.5", -2.5f},
        {"1,5 in", 15.0f},
        {"1e5", 15.0f},
        {"1e400", 1400.0f},
        // with a "/" the fraction filter drops the point first
        {"1.5/2", 7.5f},
        // no value stores 0
        {"3/4 1", 0.0f},
        {"1/0", 0.0f},
        {"3/", 0.0f},
        {"", 0.0f},
        {"-", 0.0f},
        {"abc", 0.0f},
        {"99999999999999999999999999999999999999999", 0.0f},
        {"99999999999999999999999999999999999999999/1", 0.0f},
    };
    for (const auto& c : cases) EXPECT_EQ(ReadDimensionEntry(c.text), c.value) << '"' << c.text << '"';
}

TEST(DimensionEntry, ShownByTheUnitsLetter) {
    EXPECT_EQ(DimensionText(2.75f, 'F'), " 2 3/4 ");
    EXPECT_EQ(DimensionText(2.75f, 'D'), " 2.75");
    EXPECT_EQ(DimensionText(600.0f, 'M'), " 600");
    // anything but "F" shows decimal text
    EXPECT_EQ(DimensionText(0.75f, ' '), " .75");
    EXPECT_EQ(DimensionText(0.75f, 'f'), " .75");
    EXPECT_EQ(DimensionText(0.75f, '\0'), " .75");
}

}  // namespace
}  // namespace trevano
