// MPARTSLIST: the master list's sections and its square-foot totals.

#include "HandJob.h"
#include "stilecraft/partslists/MasterPartsList.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace trevano::stilecraft {
namespace {

using testing::DoorsAndFront;
using testing::HandJob;
using testing::kPanelsAutomatic;
using testing::kSlabs;

using Lines = std::vector<std::string>;

// Two door cabinets and a stack of drawers without a top drawer, all frame
// and panel with automatic centre parts; the fronts are 33 wide, so each
// has a centre stile.
ProcessedJob KitchenJob() {
    return HandJob({{"SINK", "B2D1D", DoorsAndFront(2, 16, 30, 1, 6, 33)},
                    {"END", "B1D", DoorsAndFront(1, 16, 30)},
                    {"DRAWERS", "SD", testing::StackOfFronts(33, {}, {2, 7}, {1, 9})}},
                   kPanelsAutomatic);
}

TEST(MasterPartsList, PanelJobLetterForLetter) {
    EXPECT_EQ(MPARTSLIST(KitchenJob()), (Lines{
        "                         DOOR PARTS MASTER LIST",
        "                         ======================",
        "",
        "          6     2 1/4        X    30           Stiles",
        "",
        "",
        "          3     2 1/4        X    12 1/4       Top Rails",
        "",
        "          3     2 1/4        X    12 1/4       Bottom Rails",
        "",
        "",
        "          3     12 1/8       X    26 1/8       Pannels",
        "",
        "",
        "",
        "                     DRAWER FRONT PARTS MASTER LIST",
        "                     ==============================",
        "",
        "          2     2 1/4        X    6            Stiles",
        "          4     2 1/4        X    7            Stiles",
        "          2     2 1/4        X    9            Stiles",
        "",
        "          1     3            X    2 1/4        Center Stiles",
        "          2     3            X    3 1/4        Center Stiles",
        "          1     3            X    5 1/4        Center Stiles",
        "",
        "          4     2 1/4        X    29 1/4       Top Rails",
        "",
        "          4     2 1/4        X    29 1/4       Bottom Rails",
        "",
        "",
        "          2     2 1/8        X    13 3/8       Pannels",
        "          4     3 1/8        X    13 3/8       Pannels",
        "          2     5 1/8        X    13 3/8       Pannels",
        "",
        "",
        "**",
        "       TOTAL SQUARE FEET OF MATERIAL FOR DOORS",
        "       =======================================",
        "       2     Square Feet for STILES",
        "       1     Square Feet for TOP RAILS",
        "       1     Square Feet for BOTTOM RAILS",
        "       6     Square Feet for PANNELS",
        "",
        "",
        "       TOTAL SQUARE FEET OF MATERIAL FOR DRAWER FRONTS",
        "       ===============================================",
        "       1     Square Feet for STILES",
        "       1     Square Feet for CENTER STILES",
        "       1     Square Feet for TOP RAILS",
        "       1     Square Feet for BOTTOM RAILS",
        "       2     Square Feet for PANNELS",
    }));
}

// The same cabinets as slabs: the slab sizes alone, whatever the panel
// lists hold; four empty lines end the door section and three the fronts.
TEST(MasterPartsList, SlabJobLetterForLetter) {
    ProcessedJob job = KitchenJob();
    job.styles = kSlabs;  // the panel cells stay as computed
    EXPECT_EQ(MPARTSLIST(job), (Lines{
        "                         DOOR PARTS MASTER LIST",
        "                         ======================",
        "",
        "          3     16           X    30           SLAB DOORS",
        "",
        "",
        "",
        "",
        "                     DRAWER FRONT PARTS MASTER LIST",
        "                     ==============================",
        "",
        "          1     6            X    33           SLAB FRONTS",
        "          2     7            X    33           SLAB FRONTS",
        "          1     9            X    33           SLAB FRONTS",
        "",
        "",
        "",
        "**",
        "       TOTAL SQUARE FEET OF MATERIAL FOR DOORS",
        "       =======================================",
        "       10    Square Feet for SLAB DOORS",
        "",
        "",
        "       TOTAL SQUARE FEET OF MATERIAL FOR DRAWER FRONTS",
        "       ===============================================",
        "       6     Square Feet for SLAB FRONTS",
    }));
}

// A master list of a job with no cabinet read: titles, empty lines and the
// totals headings only.
TEST(MasterPartsList, NoCabinetReadGivesTheFrameOfTheList) {
    ProcessedJob job = HandJob({{"A", "B1D", DoorsAndFront(1, 16, 30)}}, kPanelsAutomatic);
    job.tables.Read[0] = false;
    const Lines lines = MPARTSLIST(job);
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(), [](const std::string& l) { return l.find(" X ") != std::string::npos; }), 0);
    EXPECT_EQ(lines.back(), "       ===============================================");
}

// A slab front whose height is 0 is not printed; a slab door without height
// prints an empty second size; a front panel of height 0 prints an empty
// first size.
TEST(MasterPartsList, RowsNeedAQuantityAndAFirstSize) {
    MasterLists m;
    m.MSlabDoors.Rows = {{1, 15, 0}, {0, 15, 30}, {2, 0, 30}};
    m.MSlabFronts.Rows = {{1, 0, 15}, {1, 6, 15}};
    const Lines slab = MasterSectionLines(m, kSlabs, {});
    ASSERT_EQ(slab.size(), 15u);
    EXPECT_EQ(slab[3], "          1     15           X                 SLAB DOORS");
    EXPECT_EQ(slab[11], "          1     6            X    15           SLAB FRONTS");
    m.MFPanels.Rows = {{2, 13.375f, -0.5f}};
    const Lines panel = MasterSectionLines(m, {kSlabStyle, kPanelStyle, false, false}, {});
    ASSERT_GE(panel.size(), 3u);
    EXPECT_EQ(panel[panel.size() - 3], "          2                  X    13 3/8       Pannels");
}

// A total above 0 and below 1 counts as 1, otherwise its whole part; 0 or
// less prints no line. In square inches: 72 gives 1, 144 gives 1, 287 gives
// 1, 288 gives 2.
TEST(SquareFootTotals, Rounding) {
    const struct {
        float squareInches;
        const char* line;
    } cases[] = {{72, "       1     Square Feet for SLAB DOORS"},
                 {144, "       1     Square Feet for SLAB DOORS"},
                 {287, "       1     Square Feet for SLAB DOORS"},
                 {288, "       2     Square Feet for SLAB DOORS"},
                 {1728, "       12    Square Feet for SLAB DOORS"},
                 {14399856, "       99999 Square Feet for SLAB DOORS"},
                 {0, nullptr},
                 {-144, nullptr}};
    for (const auto& c : cases) {
        MasterLists m;
        m.MSlabDoors.Rows = {{1, c.squareInches, 1}};
        const Lines lines = SquareFootTotalLines(m, kSlabs, {});
        const Lines expected = c.line ? Lines{"**", lines[1], lines[2], c.line} : Lines{"**", lines[1], lines[2]};
        ASSERT_GT(lines.size(), expected.size()) << c.squareInches;
        EXPECT_EQ(Lines(lines.begin(), lines.begin() + static_cast<long>(expected.size())), expected) << c.squareInches;
        EXPECT_EQ(lines[expected.size()], "") << c.squareInches;
    }
}

// Single precision step by step: 16777292 + 1 + 1 + 1 + 1 stays 16777292
// as a single, 116508 square feet where exact sums would give 116509. A
// number wider than its 6 columns is written whole.
TEST(SquareFootTotals, SinglePrecisionAsItGoes) {
    MasterLists m;
    m.MSlabFronts.Rows = {{1, 16777292, 1}, {1, 1, 1}, {1, 1, 1}, {1, 1, 1}, {1, 1, 1}};
    EXPECT_EQ(SquareFootTotalLines(m, kSlabs, {}).back(), "       116508 Square Feet for SLAB FRONTS");
}

// Stiles and rails count at their standard widths: 4 stiles 30 long at
// 2 1/4, 8 centre rails 36 long at 4.
TEST(SquareFootTotals, FramePartsAtTheirStandardWidths) {
    MasterLists m;
    m.MStiles.Rows = {{4, 30, 0}, {0, 0, 0}};
    m.MCtrRails.Rows = {{8, 36, 0}};
    PanelDoorStandards s;
    s.DoorStileW = 2.25f;
    s.DoorCtrRailW = 4;
    const Lines lines = SquareFootTotalLines(m, kPanelsAutomatic, s);
    EXPECT_EQ(lines[3], "       1     Square Feet for STILES");        // 270 square inches
    EXPECT_EQ(lines[4], "       8     Square Feet for CENTER RAILS");  // 1152
    EXPECT_EQ(lines[5], "");
}

// Every kind counts at its own standard width, whatever the style of the
// other section: each list holds 4 parts 36 long (a square foot per inch of
// width), and the ten widths differ, so that no kind can borrow another's.
// Each section follows its own style: slab doors beside frame-and-panel
// fronts, and frame-and-panel doors beside slab fronts.
TEST(SquareFootTotals, EachKindAtItsOwnWidthAndEachSectionByItsOwnStyle) {
    MasterLists m;
    for (MasterList* frame : {&m.MStiles, &m.MCtrStiles, &m.MTopRails, &m.MBotRails, &m.MCtrRails, &m.MFStiles,
                              &m.MFCtrStiles, &m.MFTopRails, &m.MFBotRails, &m.MFCtrRails})
        frame->Rows = {{4, 36, 0}};
    m.MPanels.Rows = {{2, 12, 78}};        // 1872 square inches
    m.MFPanels.Rows = {{1, 12, 168}};      // 2016
    m.MSlabDoors.Rows = {{1, 12, 180}};    // 2160
    m.MSlabFronts.Rows = {{1, 12, 192}};   // 2304
    PanelDoorStandards s;
    s.DoorStileW = 2;
    s.DoorCtrStileW = 3;
    s.DoorTopRailW = 4;
    s.DoorBotRailW = 5;
    s.DoorCtrRailW = 6;
    s.FrontStileW = 7;
    s.FrontCtrStileW = 8;
    s.FrontTopRailW = 9;
    s.FrontBotRailW = 10;
    s.FrontCtrRailW = 11;
    const Lines panelDoors = {
        "       2     Square Feet for STILES",      "       3     Square Feet for CENTER STILES",
        "       4     Square Feet for TOP RAILS",   "       5     Square Feet for BOTTOM RAILS",
        "       6     Square Feet for CENTER RAILS", "       13    Square Feet for PANNELS"};
    const Lines panelFronts = {
        "       7     Square Feet for STILES",       "       8     Square Feet for CENTER STILES",
        "       9     Square Feet for TOP RAILS",    "       10    Square Feet for BOTTOM RAILS",
        "       11    Square Feet for CENTER RAILS", "       14    Square Feet for PANNELS"};
    const Lines slabDoors = {"       15    Square Feet for SLAB DOORS"};
    const Lines slabFronts = {"       16    Square Feet for SLAB FRONTS"};
    const struct {
        StyleFlags styles;
        const Lines& doors;
        const Lines& fronts;
    } cases[] = {{kPanelsAutomatic, panelDoors, panelFronts},
                 {{kSlabStyle, kPanelStyle, false, true}, slabDoors, panelFronts},
                 {{kPanelStyle, kSlabStyle, true, false}, panelDoors, slabFronts},
                 {kSlabs, slabDoors, slabFronts}};
    for (const auto& c : cases) {
        Lines expected = {"**", "       TOTAL SQUARE FEET OF MATERIAL FOR DOORS",
                          "       ======================================="};
        expected.insert(expected.end(), c.doors.begin(), c.doors.end());
        expected.insert(expected.end(), {"", "", "       TOTAL SQUARE FEET OF MATERIAL FOR DRAWER FRONTS",
                                         "       ==============================================="});
        expected.insert(expected.end(), c.fronts.begin(), c.fronts.end());
        EXPECT_EQ(SquareFootTotalLines(m, c.styles, s), expected) << c.styles.DoorStyle << c.styles.FrontStyle;
    }
}

// The lists grow past 36 sizes: 40 cabinets of 40 door heights give 40
// stile lines and 40 slab door lines, in order of first appearance.
TEST(MasterPartsList, FortyDistinctSizes) {
    std::vector<testing::HandCabinet> cabinets;
    for (int i = 0; i < 40; ++i)
        cabinets.push_back({"C", "B1D", DoorsAndFront(1, 16, 20.0f + static_cast<float>(i) / 4)});
    const auto linesOf = [](const Lines& lines, const std::string& item) {
        Lines found;
        for (const std::string& l : lines)
            if (l.size() >= item.size() && l.compare(l.size() - item.size(), item.size(), item) == 0) found.push_back(l);
        return found;
    };
    const Lines panel = linesOf(MPARTSLIST(HandJob(cabinets, kPanelsAutomatic)), "   Stiles");
    ASSERT_EQ(panel.size(), 40u);
    EXPECT_EQ(panel[0], "          2     2 1/4        X    20           Stiles");
    EXPECT_EQ(panel[36], "          2     2 1/4        X    29           Stiles");
    EXPECT_EQ(panel[39], "          2     2 1/4        X    29 3/4       Stiles");
    const Lines slab = linesOf(MPARTSLIST(HandJob(cabinets, kSlabs)), "SLAB DOORS");
    ASSERT_EQ(slab.size(), 41u);  // the 40 sizes and the totals line
    EXPECT_EQ(slab[39], "          1     16           X    29 3/4       SLAB DOORS");
}

TEST(MasterPartsList, BuildingTwiceGivesTheSameLines) {
    const ProcessedJob job = KitchenJob();
    EXPECT_EQ(MPARTSLIST(job), MPARTSLIST(job));
}

}  // namespace
}  // namespace trevano::stilecraft
