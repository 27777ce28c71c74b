// The drawer-box list: gathering the drawer groups of the base cabinets by
// size, and the lines and totals of the list.

#include "tallybook/lists/DBCUTLIST.h"
#include "tallybook/lists/DrawerBoxLists.h"
#include "tests/tallybook_core/JobTablesFixture.h"

#include <gtest/gtest.h>

#include <cmath>

namespace trevano::tallybook {
namespace {

using testing::AddRow;
using testing::B;
namespace DB = DrawerBoxesColumn;

struct Drawers {
    float top, topHeight, middle, middleHeight, bottom, bottomHeight;
    float endLength = 26, sideLength = 21, bottomWidth = 26.375f, bottomLength = 20.625f, boxWidth = 27.5f;
};

std::size_t AddBase(JobTables& t, const Drawers& d) {
    const std::size_t r = AddRow(t, "B", "SD");
    DrawerBoxesRow& row = t.DrawerBoxes[r];
    row[DB::TopBoxCount] = d.top;
    row[DB::TopBoxSideHeight] = d.topHeight;
    row[DB::MiddleBoxCount] = d.middle;
    row[DB::MiddleBoxSideHeight] = d.middleHeight;
    row[DB::BottomBoxCount] = d.bottom;
    row[DB::BottomBoxSideHeight] = d.bottomHeight;
    row[DB::DrawerEndLength] = d.endLength;
    row[DB::DrawerSideLength] = d.sideLength;
    row[DB::DrawerBottomWidth] = d.bottomWidth;
    row[DB::DrawerBottomLength] = d.bottomLength;
    row[DB::DrawerBoxWidth] = d.boxWidth;
    return r;
}

// Quantity and first size of each row of a list.
template <std::size_t N>
std::vector<std::pair<float, float>> Rows(const SizeRows<N>& list) {
    std::vector<std::pair<float, float>> rows;
    for (const auto& row : list.rows()) rows.push_back({row.quantity, row.sizes[0]});
    return rows;
}
using Pairs = std::vector<std::pair<float, float>>;

TEST(DrawerBoxLists, SeedingJoinsTheFirstCabinetsGroupsBySideHeight) {
    struct Case {
        const char* what;
        Drawers seed;
        Pairs boxes;  // the sides and ends hold twice these quantities
    };
    const std::vector<Case> cases = {
        {"three heights", {1, 4, 2, 6, 1, 9}, {{1, 4}, {2, 6}, {1, 9}}},
        {"middle as top", {1, 4, 2, 4, 1, 9}, {{3, 4}, {1, 9}}},
        {"bottom as middle", {1, 4, 2, 6, 1, 6}, {{1, 4}, {3, 6}}},
        {"bottom as top", {1, 4, 2, 6, 1, 4}, {{2, 4}, {2, 6}}},
        {"one top box", {1, 4, 0, 6, 0, 9}, {{1, 4}}},
        {"no drawer box", {0, 0, 0, 0, 0, 0}, {{0, 0}}},
        // A bottom box whose height equals a middle group that joined the top.
        {"all one height", {1, 4, 2, 4, 1, 4}, {{4, 4}}},
    };
    for (const Case& c : cases) {
        JobTables t;
        AddRow(t, "O", "OH1D");  // passed over: the base cabinet after it seeds
        AddBase(t, c.seed);
        const DrawerBoxLists lists = CollectDrawerBoxes(t);
        EXPECT_EQ(Rows(lists.DrawerBoxRows), c.boxes) << c.what;
        Pairs twice = c.boxes;
        for (auto& [q, h] : twice) q *= 2;
        EXPECT_EQ(Rows(lists.DrawerSideRows), twice) << c.what;
        EXPECT_EQ(Rows(lists.DrawerEndRows), twice) << c.what;
        ASSERT_EQ(lists.DrawerBottomRows.size(), 1u) << c.what;
        EXPECT_EQ(lists.DrawerBottomRows.rows()[0].quantity, c.seed.top + c.seed.middle + c.seed.bottom) << c.what;
    }
}

TEST(DrawerBoxLists, LaterCabinetsMergeByExactSize) {
    JobTables t;
    AddBase(t, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});  // a door-only base: the row of zeros
    AddBase(t, {1, 4, 0, 0, 0, 0});
    AddBase(t, {1, 4, 0, 0, 0, 0});
    AddBase(t, {1, std::nextafter(4.0f, 5.0f), 0, 0, 0, 0});  // one step apart: a row of its own
    AddBase(t, {1, 4, 2, 6, 1, 4});  // its bottom joins the row its top just raised
    AddRow(t, " O ", "OHM");
    const DrawerBoxLists lists = CollectDrawerBoxes(t);
    // The door-only seed keeps row 0; a middle group of 0 boxes makes one row
    // of quantity 0 (height 0), which the later ones join.
    EXPECT_EQ(Rows(lists.DrawerBoxRows), (Pairs{{0, 0}, {1 + 1 + 1 + 1, 4}, {0, 0}, {1, std::nextafter(4.0f, 5.0f)}, {2, 6}}))
        << "boxes";
    ASSERT_EQ(lists.DrawerBoxRows.size(), 5u);
    // Row 2 differs from row 0 by its width and depth: the door-only seed has none.
    EXPECT_EQ(lists.DrawerBoxRows.rows()[2].sizes, (std::array<float, 3>{0, 27.5f, 21}));
    EXPECT_EQ(Rows(lists.DrawerSideRows), (Pairs{{0, 0}, {8, 4}, {0, 0}, {2, std::nextafter(4.0f, 5.0f)}, {4, 6}}));
    // One row of bottoms for a whole cabinet (1 + 2 + 1 boxes gives 4).
    EXPECT_EQ(Rows(lists.DrawerBottomRows), (Pairs{{0, 0}, {1 + 1 + 1 + 4, 26.375f}}));
}

TEST(DrawerBoxLists, AJobWithoutBaseCabinetsHasEmptyLists) {
    JobTables t;
    AddRow(t, "O", "OH2D");
    AddRow(t, "", "");
    const DrawerBoxLists lists = CollectDrawerBoxes(t);
    EXPECT_EQ(lists.DrawerBoxRows.size() + lists.DrawerSideRows.size() + lists.DrawerEndRows.size() +
                  lists.DrawerBottomRows.size(),
              0u);
}

const std::vector<std::string> kEmptyList = {
    "       MASTER CUTLIST FOR DRAWER BOXES",
    "       ===============================",
    "", "", "", "", "", "", "",
    "**",
    "", "",
    "       TOTAL SQUARE FEET OF MATERIAL FOR DRAWER BOXES",
    "       =============================================",
    "", "",
};

TEST(DBCUTLIST, AJobWithoutDrawerBoxesListsOnlyItsHeadings) {
    JobTables overheadOnly;
    AddRow(overheadOnly, "O", "OH1D");
    EXPECT_EQ(DBCUTLIST(overheadOnly), kEmptyList);
    JobTables doorOnly;
    AddBase(doorOnly, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
    EXPECT_EQ(DBCUTLIST(doorOnly), kEmptyList);
    EXPECT_EQ(DBCUTLIST(JobTables{}), kEmptyList);
}

TEST(DBCUTLIST, WritesEveryLineOfAJob) {
    JobTables t;
    // Two B2D2D-like cabinets and a stack: boxes 14 1/2 wide.
    AddBase(t, {2, 4.5f, 0, 0, 0, 0, 12.375f, 21, 12.75f, 20.625f, 13.5f});
    AddBase(t, {2, 4.5f, 0, 0, 0, 0, 12.375f, 21, 12.75f, 20.625f, 13.5f});
    AddBase(t, {1, 4.5f, 3, 6.25f, 1, 9.75f, 26, 21, 26.375f, 20.625f, 27.5f});
    const std::vector<std::string> expected = {
        "       MASTER CUTLIST FOR DRAWER BOXES",
        "       ===============================",
        B(9) + " 4  " + " 4 1/2    " + " X " + " 13 1/2   " + " X " + " 21       " + "  BOXES",
        B(9) + " 1  " + " 4 1/2    " + " X " + " 27 1/2   " + " X " + " 21       " + "  BOXES",
        B(9) + " 3  " + " 6 1/4    " + " X " + " 27 1/2   " + " X " + " 21       " + "  BOXES",
        B(9) + " 1  " + " 9 3/4    " + " X " + " 27 1/2   " + " X " + " 21       " + "  BOXES",
        "", "", "",
        B(9) + " 10   " + " 4 1/2     " + "     X     " + " 21        " + "   Sides",
        B(9) + " 6    " + " 6 1/4     " + "     X     " + " 21        " + "   Sides",
        B(9) + " 2    " + " 9 3/4     " + "     X     " + " 21        " + "   Sides",
        "",
        B(9) + " 8    " + " 4 1/2     " + "     X     " + " 12 3/8    " + "   Ends",
        B(9) + " 2    " + " 4 1/2     " + "     X     " + " 26        " + "   Ends",
        B(9) + " 6    " + " 6 1/4     " + "     X     " + " 26        " + "   Ends",
        B(9) + " 2    " + " 9 3/4     " + "     X     " + " 26        " + "   Ends",
        "",
        B(9) + " 4    " + " 12 3/4    " + "     X     " + " 20 5/8    " + "   Bottoms",
        B(9) + " 5    " + " 26 3/8    " + "     X     " + " 20 5/8    " + "   Bottoms",
        "", "",
        "**",
        "", "",
        "       TOTAL SQUARE FEET OF MATERIAL FOR DRAWER BOXES",
        "       =============================================",
        // sides 10 x 4.5 x 21 + 6 x 6.25 x 21 + 2 x 9.75 x 21 = 2152.5: 14.9
        "       14    Square Feet for SIDES",
        // ends 8 x 4.5 x 12.375 + (2 x 4.5 + 6 x 6.25 + 2 x 9.75) x 26 = 2164.5: 15.03
        "       15    Square Feet for ENDS",
        // bottoms 4 x 12.75 x 20.625 + 5 x 26.375 x 20.625 = 3771.8: 26.2
        "       26    Square Feet for BOTTOMS",
        "", "",
    };
    EXPECT_EQ(DBCUTLIST(t), expected);
    EXPECT_EQ(expected[2].size(), 56u);
}

TEST(DBCUTLIST, RowsWithoutAQuantityOrAFirstSizeAreNotListedButSizedIntoTheTotals) {
    JobTables t;
    // A box without depth is listed with blanks; bottoms of height 0 are
    // not listed, yet their area counts.
    AddBase(t, {2, 4, 0, 0, 0, 0, 20, 0, 0, 72, 20});
    const std::vector<std::string> lines = DBCUTLIST(t);
    EXPECT_EQ(lines[2], B(9) + " 2  " + " 4        " + " X " + " 20       " + " X " + B(10) + "  BOXES");
    EXPECT_EQ(lines[6], B(9) + " 4    " + " 4         " + "     X     " + B(11) + "   Sides");
    EXPECT_EQ(lines[8], B(9) + " 4    " + " 4         " + "     X     " + " 20        " + "   Ends");
    EXPECT_EQ(lines[9], "");  // no bottom line: its width is 0
    // Sides 4 x 4 x 0 = 0: no line; ends 4 x 4 x 20 = 320: 2.2; bottoms 2 x 0 x 72 = 0.
    EXPECT_EQ(std::vector<std::string>(lines.end() - 3, lines.end()),
              (std::vector<std::string>{"       2     Square Feet for ENDS", "", ""}));
}

TEST(DBCUTLIST, SquareFeetCountAsOneBelowOneAndOtherwiseTheirWholePart) {
    struct Case {
        float sideHeight, sideLength;  // two sides of one box
        const char* total;             // "" for no line
    };
    // A product of each multiplication rounded: 6 sides of 9.6 less a step
    // by 5 make exactly 288 (2), where one rounding after both gives 1.
    const float justBelow96 = std::nextafter(9.6f, 0.0f);
    const std::vector<Case> cases = {
        {3, 7.2f, "       1     Square Feet for SIDES"},    // 0.3
        {8, 18, "       2     Square Feet for SIDES"},      // exactly 2
        {8, 26.91f, "       2     Square Feet for SIDES"},  // 2.99
        {-8, 18, ""},                                       // negative: no line
    };
    for (const Case& c : cases) {
        JobTables t;
        AddBase(t, {1, c.sideHeight, 0, 0, 0, 0, 0, c.sideLength, 0, 0, 0});
        const std::vector<std::string> lines = DBCUTLIST(t);
        const std::string line = lines[lines.size() - 3];
        EXPECT_EQ(line, c.total[0] ? c.total : "       =============================================") << c.total;
    }
    JobTables t;
    AddBase(t, {3, justBelow96, 0, 0, 0, 0, 0, 5, 0, 0, 0});
    const std::vector<std::string> lines = DBCUTLIST(t);
    EXPECT_EQ(lines[lines.size() - 3], "       2     Square Feet for SIDES");
}

TEST(DBCUTLIST, GrowsPastAHundredSizes) {
    JobTables t;
    for (int i = 0; i < 150; ++i) AddBase(t, {1, 4.0f + i / 64.0f, 0, 0, 0, 0});
    const DrawerBoxLists lists = CollectDrawerBoxes(t);
    // 150 heights and the one row of quantity 0 that the empty middle and
    // bottom groups make.
    EXPECT_EQ(lists.DrawerBoxRows.size(), 151u);
    const std::vector<std::string> lines = DBCUTLIST(t);
    // 150 lines each of boxes, sides and ends, one of bottoms, 16 others and
    // three totals.
    ASSERT_EQ(lines.size(), 150u * 3 + 1 + 16 + 3);
    EXPECT_EQ(lines[2 + 149], B(9) + " 1  " + " 6 21/64  " + " X " + " 27 1/2   " + " X " + " 21       " + "  BOXES");
}

}  // namespace
}  // namespace trevano::tallybook
