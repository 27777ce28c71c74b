// The size text of the master lists, and the line and total layouts that
// all three lists share.

#include "tallybook/process/MasterListText.h"

#include "common/TextRules.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace trevano::tallybook {
namespace {

struct TextCase {
    double value;
    std::string text;
};

TEST(FractionText, WritesEachFormOfTheText) {
    const float nearEighth = 0.1245f;  // just below 1/8 less 0.0005
    const float nearOne = 0.9995f;     // just below 1 less 0.0005
    const std::vector<TextCase> cases = {
        {22.375f, " 22 3/8 "},
        {0.5f, " 1/2 "},
        {0.75f, " 3/4 "},
        {1.25f, " 1 1/4 "},
        {0.015625f, " 1/64 "},
        {24.0f, " 24"},
        {24.0f - 0.0004f, " 24"},  // the 0.0005 carries it to the next inch
        {0.01f, " 0"},             // greater than 0 but below 1/64
        {std::nextafter(0.015625f - 0.0005f, 0.0f), " 0"},
        {std::nextafter(0.015625f - 0.0005f, 1.0f), " 1/64 "},
        {600.5f, " 600 1/2 "},     // millimetres are written the same way
        {2.0f, " 2"},              // a quantity
        {12.0f + 0.01f, " 12"},
        {12.5f - 0.0005f, " 12 1/2 "},
        {457.2f, " 457 3/16 "},
        {1164.6875f, " 1164 11/16 "},
        {100.984375f, " 100 63/64 "},
        // The sum stays in double: just below a step stays below it.
        {nearEighth, " 7/64 "},
        {nearOne, " 63/64 "},
        {std::nextafter(5.015625f - 0.0005f, 0.0f), " 5"},
        // No text for 0, less, or no number.
        {0.0, ""},
        {-3.0, ""},
        {std::numeric_limits<double>::quiet_NaN(), ""},
        // The whole part has no 16-bit limit and every digit is written.
        {40000.25f, " 40000 1/4 "},
        {1e20f, " 100000002004087734272"},
    };
    for (const auto& c : cases) EXPECT_EQ(FractionText(c.value), c.text) << "value " << c.value;
    // Where the single-precision sum of the screen rule lands on the step.
    EXPECT_EQ(FormatInchFraction(nearEighth), " 1/8 ");
    EXPECT_EQ(FormatInchFraction(nearOne), " 1");
}

TEST(MasterListText, PartLinePlacesTheXInColumn32AndTheItemInColumn52) {
    const std::string line = PartLine(2, 23.25, 34.5, "Ends");
    EXPECT_EQ(line, std::string(9, ' ') + " 2    " + " 23 1/4    " + "     X     " + " 34 1/2    " + "   Ends");
    ASSERT_EQ(line.size(), 55u);
    EXPECT_EQ(line[31], 'X');
    EXPECT_EQ(line.substr(51), "Ends");
    // A text of exactly 11 characters fills its field; an empty second size
    // leaves its field blank; a wider text is written whole.
    EXPECT_EQ(PartLine(1, 100.984375, 0, "Backs"),
              std::string(9, ' ') + " 1    " + " 100 63/64 " + "     X     " + std::string(11, ' ') + "   Backs");
    EXPECT_EQ(PartLine(123456, 1164.6875, 1, "Ends"),
              std::string(9, ' ') + " 123456" + " 1164 11/16 " + "     X     " + " 1         " + "   Ends");
}

TEST(MasterListText, TotalLinePutsTheDigitsInColumn8AndTheLabelInColumn14) {
    EXPECT_EQ(TotalLine(12, " Square Feet for ENDS"), "       12    Square Feet for ENDS");
    EXPECT_EQ(TotalLine(1, " Square Feet for ENDS"), "       1     Square Feet for ENDS");
    EXPECT_EQ(TotalLine(99999, " Square Feet for ENDS"), "       99999 Square Feet for ENDS");
    EXPECT_EQ(TotalLine(1234567, " Square Feet for ENDS"), "       1234567 Square Feet for ENDS");
}

}  // namespace
}  // namespace trevano::tallybook
