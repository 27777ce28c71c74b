// The fixed-pitch line of the parts lists and the texts of its sizes.

#include "stilecraft/partslists/SizeText.h"

#include <gtest/gtest.h>

namespace trevano::stilecraft {
namespace {

// Two doors 14 7/8 wide and 22 1/2 high: 56 characters, "X" in column 32,
// the item in column 52.
TEST(PartsListLine, CabinetListDoorLine) {
    const std::string line = PartsListLine(SizeText(2), SizeText(14.875f), kCabinetDimSep, SizeText(22.5f), "DOORS");
    EXPECT_EQ(line, "          2     14 7/8         X      22 1/2       DOORS");
    ASSERT_EQ(line.size(), 56u);
    EXPECT_EQ(line[31], 'X');
    EXPECT_EQ(line.substr(51), "DOORS");
}

// 4 stiles 2 1/4 by 30 1/2 in the master list: 53 characters, the quantity
// in columns 10-11, the width from 16, "X" in 30, the length from 34, the
// item from 48.
TEST(PartsListLine, MasterListStileLine) {
    const std::string line = PartsListLine(SizeText(4), SizeText(2.25f), kMasterDimSep, SizeText(30.5f), "Stiles");
    EXPECT_EQ(line, "          4     2 1/4        X    30 1/2       Stiles");
    ASSERT_EQ(line.size(), 53u);
    EXPECT_EQ(line.substr(9, 2), " 4");
    EXPECT_EQ(line.substr(15, 7), " 2 1/4 ");
    EXPECT_EQ(line[29], 'X');
    EXPECT_EQ(line.substr(33, 8), " 30 1/2 ");
    EXPECT_EQ(line.substr(47), "Stiles");
}

TEST(PartsListLine, FieldsFillExactlyAndWiderTextsPushOn) {
    // " 999 63/64 " is 11 characters: it fills its field with nothing added.
    EXPECT_EQ(PartsListLine(" 1", " 999 63/64 ", kMasterDimSep, "", "Pannels"),
              "          1     999 63/64    X                 Pannels");
    // From 1000 inches a size is wider than its field: written whole, the
    // rest of the line moves right; so does a quantity of 100000.
    EXPECT_EQ(PartsListLine(" 100000", " 1000 15/16 ", kMasterDimSep, " 2", "Stiles"),
              "          100000 1000 15/16    X    2            Stiles");
    // Empty texts are fields of blanks.
    EXPECT_EQ(PartsListLine("", " 2 1/4 ", kCabinetDimSep, "", "Stiles"),
              "                2 1/4          X                   Stiles");
}

TEST(PartsListLine, SizeTexts) {
    const struct {
        float value;
        const char* text;
    } cases[] = {{0.75f, " 3/4 "},        {30.5f, " 30 1/2 "},   {2, " 2"},
                 {0.0004f, " 0"},         {2.9996f, " 3"},       {12.015625f, " 12 1/64 "},
                 {15.984375f, " 15 63/64 "}, {0, ""},            {-1.5f, ""}};
    for (const auto& c : cases) EXPECT_EQ(SizeText(c.value), c.text) << c.value;
}

}  // namespace
}  // namespace trevano::stilecraft
