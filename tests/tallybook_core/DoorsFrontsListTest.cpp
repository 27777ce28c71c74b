// The doors and drawer fronts list: its three lists, its sections and its
// square-foot totals.

#include "tallybook/lists/DFCUTLIST.h"
#include "tests/tallybook_core/JobTablesFixture.h"

#include <gtest/gtest.h>

#include <cmath>

namespace trevano::tallybook {
namespace {

using testing::AddRow;
using testing::B;

// A door line unless another item is named.
std::string DoorLine(const std::string& quantity, const std::string& first, const std::string& second,
                     const char* item = "Doors") {
    return testing::PartLineAt(quantity, first, second, item);
}
namespace DF = DoorsFrontsColumn;
using Lines = std::vector<std::string>;

// Writes a door row into the base or the overhead columns by the first character of the
// orientation: only "B" takes the base columns, and any other orientation goes to the overhead
// ones.
std::size_t AddDoors(JobTables& t, const char* orientation, float count, float width, float height) {
    const std::size_t r = AddRow(t, orientation);
    DoorsFrontsRow& row = t.DoorsFronts[r];
    const bool base = orientation[0] == 'B';
    row[base ? DF::BaseDoorCount : DF::OHDoorCount] = count;
    row[base ? DF::BaseDoorWidth : DF::OHDoorWidth] = width;
    row[base ? DF::BaseDoorHeight : DF::OHDoorHeight] = height;
    // The mark is 1 for "B", 2 for "O" and 0 otherwise, so an orientation such as " " fills the
    // overhead cells but is marked as neither.
    row[DF::OrientationMark] = base ? 1.0f : orientation[0] == 'O' ? 2.0f : 0.0f;
    return r;
}

// A stack of drawers: fronts of groups 1, 2, 3 (count, height), one width.
std::size_t AddStack(JobTables& t, float c1, float h1, float c2, float h2, float c3, float h3, float width) {
    // Each stack is stored as a base row of type "SD", and all three front groups get the same
    // width.
    const std::size_t r = AddRow(t, "B", "SD");
    DoorsFrontsRow& row = t.DoorsFronts[r];
    // Each group sets its count, height and width, so a group of count 0 still keeps the height it
    // is given.
    row[DF::Front1Count] = c1, row[DF::Front1Height] = h1, row[DF::Front1Width] = width;
    row[DF::Front2Count] = c2, row[DF::Front2Height] = h2, row[DF::Front2Width] = width;
    row[DF::Front3Count] = c3, row[DF::Front3Height] = h3, row[DF::Front3Width] = width;
    row[DF::OrientationMark] = 1;
    return r;
}


const Lines kBaseHeading = {"       MASTER CUTLIST FOR BASE DOORS AND DRAWER FRONTS",
                            "       ==============================================="};
const Lines kOverheadHeading = {"       MASTER CUTLIST FOR OVERHEAD DOORS", "       ================================="};
const Lines kTotalsHeading = {"       TOTAL SQUARE FEET OF MATERIAL FOR DOORS AND DRAWER FRONTS",
                              "       ========================================================="};

// Concatenates the parts in order so that a test can write its expected output as heading, rows
// and totals.
Lines Join(std::initializer_list<Lines> parts) {
    Lines all;
    for (const Lines& p : parts) all.insert(all.end(), p.begin(), p.end());
    return all;
}

TEST(DFCUTLIST, TwoCabinetsOfEqualDoorsMakeOneRow) {
    JobTables t;
    AddDoors(t, "B", 2, 14.875f, 30.5f);
    AddDoors(t, "B", 2, 14.875f, 30.5f);
    // The two cabinets merge into one row, so the quantity is 2 + 2 = 4; the "X" sits at index 31
    // and the item starts at index 51.
    const std::string door = B(9) + " 4" + B(4) + " 14 7/8 " + B(3) + "     X     " + " 30 1/2 " + B(3) + B(3) + "Doors";
    EXPECT_EQ(door.find('X'), 31u);
    EXPECT_EQ(door.find("Doors"), 51u);
    // The "**" line closes the lists before the totals heading; the total is written as its whole
    // part, 12.
    EXPECT_EQ(DFCUTLIST(t), Join({kBaseHeading,
                                  {door, "", "", "", "", "**", "", "", ""},
                                  kTotalsHeading,
                                  // 4 x 14 7/8 x 30 1/2 / 144 = 12.6
                                  {"       12    Square Feet for BASE DOORS", "", "", "", ""}}));
    // The counts are of cabinets, not doors: two base cabinets, none overhead.
    EXPECT_EQ(t.BaseCount, 2);
    EXPECT_EQ(t.OverheadCount, 0);
}

TEST(DFCUTLIST, SectionsFollowTheOrientationsOfTheJob) {
    const std::string baseDoor = DoorLine(" 1", " 15", " 30");
    const std::string ohDoor = DoorLine(" 2", " 12", " 24");
    JobTables overheadOnly;
    AddDoors(overheadOnly, "O", 2, 12, 24);
    EXPECT_EQ(DFCUTLIST(overheadOnly),
              Join({kOverheadHeading, {ohDoor, "", "", "**", "", "", ""}, kTotalsHeading,
                    {"", "       4     Square Feet for OVERHEAD DOORS", "", "", ""}}));

    JobTables both;
    AddDoors(both, "O", 2, 12, 24);  // first: the base lists get a row 0 of quantity 0
    AddDoors(both, "B", 1, 15, 30);
    // The "*" line separates the base section from the overhead one. Base: 1 x 15 x 30 = 450,
    // which is 3.1 square feet, so 3. Overhead: 2 x 12 x 24 = 576, exactly 4.
    EXPECT_EQ(DFCUTLIST(both), Join({kBaseHeading, {baseDoor, "", "", "", "", "*"}, kOverheadHeading,
                                     {ohDoor, "", "", "**", "", "", ""}, kTotalsHeading,
                                     {"       3     Square Feet for BASE DOORS", "",
                                      "       4     Square Feet for OVERHEAD DOORS", "", "", ""}}));
    EXPECT_EQ(both.BaseCount, 1);
    EXPECT_EQ(both.OverheadCount, 1);
}

TEST(DFCUTLIST, AJobWithNoCountedCabinetListsOnlyTheTotalsHeading) {
    const Lines expected = Join({{"**", "", "", ""}, kTotalsHeading, {"", "", "", ""}});
    JobTables blank;
    // Orientations " " and "" are neither "B" nor "O", so neither section heading is written.
    AddRow(blank, " ");
    AddRow(blank, "");
    EXPECT_EQ(DFCUTLIST(blank), expected);
    JobTables none;  // every listed file was left out
    EXPECT_EQ(DFCUTLIST(none), expected);
    EXPECT_EQ(none.BaseCount + none.OverheadCount, 0);
}

TEST(DFCUTLIST, FrontGroupsOfTheFirstStackKeepRowsOfTheirOwn) {
    JobTables t;
    AddStack(t, 1, 6, 2, 6, 1, 6, 20);  // three groups of one size: three rows
    AddStack(t, 1, 6, 2, 6, 1, 6, 20);  // all its fronts join row 0
    const DoorLists lists = CollectDoorsFronts(t);
    ASSERT_EQ(lists.DrawerFronts.size(), 3u);
    // Row 0 holds the first stack's top front (1). The second stack's fronts all share height 6
    // and width 20 with it, so they add 1 + 2 + 1 = 4.
    EXPECT_EQ(lists.DrawerFronts.rows()[0].quantity, 1 + 4);
    EXPECT_EQ(lists.DrawerFronts.rows()[1].quantity, 2);
    EXPECT_EQ(lists.DrawerFronts.rows()[2].quantity, 1);
    const Lines lines = DFCUTLIST(t);
    EXPECT_EQ(Lines(lines.begin() + 2, lines.begin() + 7),
              (Lines{"", "", DoorLine(" 5", " 6", " 20", "Drawer Fronts"), DoorLine(" 2", " 6", " 20", "Drawer Fronts"),
                     DoorLine(" 1", " 6", " 20", "Drawer Fronts")}));

    // A first stack with a top and a bottom front but no middle ones: the
    // bottom front takes row 1. A later stack's middle fronts join the row
    // its own top front has just added.
    JobTables u;
    // This first stack has a top of 6, no middle fronts (count 0, height 0) and a bottom of 9.
    AddStack(u, 1, 6, 0, 0, 1, 9, 20);
    AddStack(u, 1, 7, 3, 7, 0, 0, 20);
    const DoorLists more = CollectDoorsFronts(u);
    ASSERT_EQ(more.DrawerFronts.size(), 4u);
    EXPECT_EQ(more.DrawerFronts.rows()[1].sizes[0], 9);
    // The second stack's top of height 7 adds row 2, and its three middle fronts of height 7 join
    // that row.
    EXPECT_EQ(more.DrawerFronts.rows()[2].quantity, 4);  // 1 + 3 of height 7
    EXPECT_EQ(more.DrawerFronts.rows()[3].quantity, 0);  // the empty third group
}

TEST(DFCUTLIST, RowsWithoutAQuantityOrAFirstSizeAreNeitherListedNorCounted) {
    JobTables t;
    AddStack(t, 4, 0, 0, 0, 0, 0, 20);   // height 0: not listed, adds nothing
    AddDoors(t, "B", 2, 0, 30);          // width 0 likewise
    AddStack(t, 1, 6, 0, 0, 0, 0, 6);    // 6 x 6 alone: 0.25 counts as 1
    AddDoors(t, "B", 3, 0.01f, 100.984375f);
    const Lines lines = DFCUTLIST(t);
    // The 0.01 door is listed even though its width is written " 0", because the width is above 0.
    // Its 3.03 square inches and the 36 square inches of the 6 x 6 front are each below one square
    // foot, so each total shows 1.
    EXPECT_EQ(lines, Join({kBaseHeading,
                           {DoorLine(" 3", " 0", " 100 63/64 "), "", "", DoorLine(" 1", " 6", " 6", "Drawer Fronts"),
                            "", "", "**", "", "", ""},
                           kTotalsHeading,
                           // 3 x 0.01 x 100.98 = 3.03 square inches: 1
                           {"       1     Square Feet for BASE DOORS", "", "",
                            "       1     Square Feet for DRAWER FRONTS", "", ""}}));
}

TEST(DFCUTLIST, DoorsRoundEachProductStepAndFrontsOnceAfterBoth) {
    // 3 x (19.2 less a step) x 5: each step rounded gives exactly 288, two
    // square feet; rounded once after both just below 288, one.
    const float a = std::nextafter(19.2f, 0.0f);
    JobTables t;
    AddDoors(t, "B", 3, a, 5);
    AddDoors(t, "O", 3, a, 5);
    AddStack(t, 3, a, 0, 0, 0, 0, 5);
    const Lines lines = DFCUTLIST(t);
    // The last seven lines are the three totals, each followed by a blank line, and one more blank
    // at the end.
    EXPECT_EQ(Lines(lines.end() - 7, lines.end()),
              (Lines{"       2     Square Feet for BASE DOORS", "", "       2     Square Feet for OVERHEAD DOORS", "",
                     "       1     Square Feet for DRAWER FRONTS", "", ""}));
}

TEST(DFCUTLIST, SizesOneStepApartStayTwoRowsAndListsGrowPastAHundred) {
    JobTables t;
    AddDoors(t, "B", 1, 15, 30);
    // One float step above 15 is a different size and gets a row of its own, though both are
    // written " 15".
    AddDoors(t, "B", 1, std::nextafter(15.0f, 16.0f), 30);
    for (int i = 0; i < 120; ++i) AddDoors(t, "B", 1, 10 + i, 30);
    const DoorLists lists = CollectDoorsFronts(t);
    // The loop's widths run from 10 to 129. Width 15 (i = 5) joins row 0, so 2 + 120 - 1 = 121
    // rows.
    EXPECT_EQ(lists.BaseDoors.size(), 2u + 120u - 1u);  // 15 came again among the 120
    const Lines lines = DFCUTLIST(t);
    // Row 0 has quantity 2: the first door and the loop's width 15.
    EXPECT_EQ(lines[2], DoorLine(" 2", " 15", " 30"));
    EXPECT_EQ(lines[3], DoorLine(" 1", " 15", " 30"));
    // Row 120 holds width 129, the last of the 119 loop widths other than 15, so the list has more
    // than a hundred rows.
    EXPECT_EQ(lines[2 + 120], DoorLine(" 1", " 129", " 30"));
}

}  // namespace
}  // namespace trevano::tallybook
