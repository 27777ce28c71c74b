// Base cut list lines, fractional and decimal, as exact strings.

#include "boxdesk/logic/BaseCutlists.h"
#include "common/CutlistLine.h"
#include "computations/BaseComputations.h"
#include "tests/boxdesk_logic/CutlistChecks.h"
#include "tests/support/ExampleCabinets.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

namespace trevano {
namespace {

using testing::ExampleBaseCabinet;
using testing::Lines;

// Bundles the base computation with both line formatters so that the shared check helpers can
// compute a cabinet's sizes and format them in either form.
const testing::CutlistKind kBase{BaseComputations, FractionalBaseCutlistLines, DecMetBaseCutlistLines};

// Formats in the fractional form whatever the record's units say; BaseCutlistLines is the one
// checked for choosing by units.
Lines FractionalLinesOf(const CabinetRecord& cabinet) {
    return testing::ComputedLines(cabinet, BaseComputations, FractionalBaseCutlistLines);
}

Lines DecMetLinesOf(const CabinetRecord& cabinet) {
    return testing::ComputedLines(cabinet, BaseComputations, DecMetBaseCutlistLines);
}

TEST(BaseCutlists, ExampleFractional) {
    const Lines expected = {
        "       2         23 15/16        X     34 1/2          Ends",
        "       1         23 15/16        X     28 1/2          Floor",
        "",
        "       1         4               X     30              Kick",
        "       1         4               X     28 1/2          Bottom Brace",
        "       1         4               X     28 1/2          Nailer",
        "       1         2 1/2           X     28 1/2          Top Rail",
        "       1         1 1/2           X     28 1/2          Rail",
        "       1         4               X     28 1/2          Top Support",
        "",
        "       1         29 1/4          X     26 1/2          Back",
        "",
        "       2         4 1/2           X     21              Drawer Sides",
        "       2         4 1/2           X     27 3/16         Drawer Ends",
        "       1         27 3/16         X     20 3/4          Drawer Bottom(s)",
        "",
        "       2         14 11/16        X     23 3/8          Door(s)",
        "       1         5 7/8           X     29 5/8          Drawer Front",
        "",
        "       1         23 1/2          X     28 1/4          Shelves",
        "",
    };
    const Lines lines = FractionalLinesOf(ExampleBaseCabinet());
    EXPECT_EQ(lines, expected);
    ASSERT_FALSE(lines.empty());
    // 59 is the 55 characters before the name plus the four letters of "Ends".
    ASSERT_EQ(lines[0].size(), 59u);
    EXPECT_EQ(lines[0][33], 'X');                 // column 34
    EXPECT_EQ(lines[0].substr(55), "Ends");       // from column 56
}

// The same parts as the fractional list, with each sixteenth written as a decimal (23 15/16 as
// 23.9375, 27 3/16 as 27.1875) and no trailing zeros ("4", "34.5", "21").
TEST(BaseCutlists, ExampleDecimal) {
    const Lines expected = {
        "       2         23.9375         X     34.5            Ends",
        "       1         23.9375         X     28.5            Floor",
        "",
        "       1         4               X     30              Kick",
        "       1         4               X     28.5            Bottom Brace",
        "       1         4               X     28.5            Nailer",
        "       1         2.5             X     28.5            Top Rail",
        "       1         1.5             X     28.5            Rail",
        "       1         4               X     28.5            Top Support",
        "",
        "       1         29.25           X     26.5            Back",
        "",
        "       2         4.5             X     21              Drawer Sides",
        "       2         4.5             X     27.1875         Drawer Ends",
        "       1         27.1875         X     20.75           Drawer Bottom(s)",
        "",
        "       2         14.6875         X     23.375          Door(s)",
        "       1         5.875           X     29.625          Drawer Front",
        "",
        "       1         23.5            X     28.25           Shelves",
        "",
    };
    EXPECT_EQ(DecMetLinesOf(ExampleBaseCabinet()), expected);
}

// The two forms must differ for the example; if they were equal, a units check could pass no
// matter which formatter the units chose.
TEST(BaseCutlists, UnitsChooseTheForm) {
    testing::ExpectUnitsChooseTheForm(ExampleBaseCabinet(), kBase, BaseCutlistLines);
    EXPECT_NE(FractionalLinesOf(ExampleBaseCabinet()), DecMetLinesOf(ExampleBaseCabinet()));
}

using testing::ListCase;

// The example's 21 lines reduced to count and name, "" kept for each blank line; the cases below
// compare lists in this form.
const std::vector<std::string> kExampleSummary = {
    "2 Ends", "1 Floor", "", "1 Kick", "1 Bottom Brace", "1 Nailer", "1 Top Rail", "1 Rail",
    "1 Top Support", "", "1 Back", "", "2 Drawer Sides", "2 Drawer Ends", "1 Drawer Bottom(s)", "",
    "2 Door(s)", "1 Drawer Front", "", "1 Shelves", ""};

// Which lines each cabinet lists; the two forms list the same ones.
const std::vector<ListCase> kListCases = {
    {"example", [](CabinetRecord&) {}, kExampleSummary},
    {"B2D2D: short partition, four drawer sides, two fronts",
     [](CabinetRecord& c) { SetText(c.CabinetType, "B2D2D"); },
     {"2 Ends", "1 Short Partition(s)", "1 Floor", "", "1 Kick", "1 Bottom Brace", "1 Nailer", "1 Top Rail",
      "1 Rail", "1 Top Support", "", "1 Back", "", "4 Drawer Sides", "4 Drawer Ends", "2 Drawer Bottom(s)",
      "", "2 Door(s)", "2 Drawer Front(s)", "", "1 Shelves", ""}},
    {"B2D2D without drawer opening keeps the drawer box, drops partition and fronts",
     [](CabinetRecord& c) {
         SetText(c.CabinetType, "B2D2D");
         // With no drawer opening the list also shows two shelves instead of one, as for B2D1D
         // further down.
         c.DrawerOpeningHeight = 0;
     },
     {"2 Ends", "1 Floor", "", "1 Kick", "1 Bottom Brace", "1 Nailer", "1 Top Rail", "1 Rail",
      "1 Top Support", "", "1 Back", "", "4 Drawer Sides", "4 Drawer Ends", "2 Drawer Bottom(s)", "",
      "2 Door(s)", "", "2 Shelves", ""}},
    {"B2D1D without drawer opening drops the front",
     [](CabinetRecord& c) { c.DrawerOpeningHeight = 0; },
     {"2 Ends", "1 Floor", "", "1 Kick", "1 Bottom Brace", "1 Nailer", "1 Top Rail", "1 Rail",
      "1 Top Support", "", "1 Back", "", "2 Drawer Sides", "2 Drawer Ends", "1 Drawer Bottom(s)", "",
      "2 Door(s)", "", "2 Shelves", ""}},
    {"B1D: one door, no rail, no drawer box", [](CabinetRecord& c) { SetText(c.CabinetType, "B1D"); },
     {"2 Ends", "1 Floor", "", "1 Kick", "1 Bottom Brace", "1 Nailer", "1 Top Rail", "1 Top Support", "",
      "1 Back", "", "1 Door(s)", "", "2 Shelves", ""}},
    {"B2D: two doors", [](CabinetRecord& c) { SetText(c.CabinetType, "B2D"); },
     {"2 Ends", "1 Floor", "", "1 Kick", "1 Bottom Brace", "1 Nailer", "1 Top Rail", "1 Top Support", "",
      "1 Back", "", "2 Door(s)", "", "2 Shelves", ""}},
    {"B1D1D: one door under the drawer", [](CabinetRecord& c) { SetText(c.CabinetType, "B1D1D"); },
     {"2 Ends", "1 Floor", "", "1 Kick", "1 Bottom Brace", "1 Nailer", "1 Top Rail", "1 Rail",
      "1 Top Support", "", "1 Back", "", "2 Drawer Sides", "2 Drawer Ends", "1 Drawer Bottom(s)", "",
      "1 Door(s)", "1 Drawer Front", "", "1 Shelves", ""}},
    {"full top replaces top rail and top support", [](CabinetRecord& c) { SetText(c.FullTop, "Y"); },
     {"2 Ends", "1 Top", "1 Floor", "", "1 Kick", "1 Bottom Brace", "1 Nailer", "1 Rail", "", "1 Back", "",
      "2 Drawer Sides", "2 Drawer Ends", "1 Drawer Bottom(s)", "", "2 Door(s)", "1 Drawer Front", "",
      "1 Shelves", ""}},
    {"full top neither Y nor N lists none of the three", [](CabinetRecord& c) { SetText(c.FullTop, "X"); },
     {"2 Ends", "1 Floor", "", "1 Kick", "1 Bottom Brace", "1 Nailer", "1 Rail", "", "1 Back", "",
      "2 Drawer Sides", "2 Drawer Ends", "1 Drawer Bottom(s)", "", "2 Door(s)", "1 Drawer Front", "",
      "1 Shelves", ""}},
    {"no top support width", [](CabinetRecord& c) { c.TopSupportWidth = 0; },
     {"2 Ends", "1 Floor", "", "1 Kick", "1 Bottom Brace", "1 Nailer", "1 Top Rail", "1 Rail", "", "1 Back",
      "", "2 Drawer Sides", "2 Drawer Ends", "1 Drawer Bottom(s)", "", "2 Door(s)", "1 Drawer Front", "",
      "1 Shelves", ""}},
    {"no kick", [](CabinetRecord& c) { c.KickHeight = 0; },
     {"2 Ends", "1 Floor", "1 Nailer", "1 Top Rail", "1 Rail", "1 Top Support", "", "1 Back", "",
      "2 Drawer Sides", "2 Drawer Ends", "1 Drawer Bottom(s)", "", "2 Door(s)", "1 Drawer Front", "",
      "2 Shelves", ""}},
    {"no back", [](CabinetRecord& c) { c.BackThickness = 0; },
     {"2 Ends", "1 Floor", "", "1 Kick", "1 Bottom Brace", "1 Nailer", "1 Top Rail", "1 Rail",
      "1 Top Support", "", "2 Drawer Sides", "2 Drawer Ends", "1 Drawer Bottom(s)", "", "2 Door(s)",
      "1 Drawer Front", "", "1 Shelves", ""}},
    {"B2D2D without a back: the short partition, no back",
     [](CabinetRecord& c) {
         SetText(c.CabinetType, "B2D2D");
         // The Back line and the blank after it both go, while the short partition stays.
         c.BackThickness = 0;
     },
     {"2 Ends", "1 Short Partition(s)", "1 Floor", "", "1 Kick", "1 Bottom Brace", "1 Nailer", "1 Top Rail",
      "1 Rail", "1 Top Support", "", "4 Drawer Sides", "4 Drawer Ends", "2 Drawer Bottom(s)", "", "2 Door(s)",
      "2 Drawer Front(s)", "", "1 Shelves", ""}},
    {"sink box: sink rail, two top supports, no drawer box, front stays",
     [](CabinetRecord& c) { SetText(c.SinkBox, "Y"); },
     {"2 Ends", "1 Floor", "", "1 Kick", "1 Bottom Brace", "1 Nailer", "1 Rail", "2 Top Supports", "",
      "1 Back", "", "2 Door(s)", "1 Drawer Front", "", "1 Shelves", ""}},
    {"a sink code other than N counts as a sink", [](CabinetRecord& c) { SetText(c.SinkBox, "X"); },
     {"2 Ends", "1 Floor", "", "1 Kick", "1 Bottom Brace", "1 Nailer", "1 Rail", "2 Top Supports", "",
      "1 Back", "", "2 Door(s)", "1 Drawer Front", "", "1 Shelves", ""}},
    {"sink box with full top still lists the top",
     [](CabinetRecord& c) {
         SetText(c.SinkBox, "Y");
         // The top joins the first group ahead of the floor, and the sink's rail and two top
         // supports stay.
         SetText(c.FullTop, "Y");
     },
     {"2 Ends", "1 Top", "1 Floor", "", "1 Kick", "1 Bottom Brace", "1 Nailer", "1 Rail", "2 Top Supports",
      "", "1 Back", "", "2 Door(s)", "1 Drawer Front", "", "1 Shelves", ""}},
    {"sink box without top support width",
     [](CabinetRecord& c) {
         SetText(c.SinkBox, "Y");
         // The "2 Top Supports" line goes entirely, and the top rail stays out as for any sink
         // box.
         c.TopSupportWidth = 0;
     },
     {"2 Ends", "1 Floor", "", "1 Kick", "1 Bottom Brace", "1 Nailer", "1 Rail", "", "1 Back", "",
      "2 Door(s)", "1 Drawer Front", "", "1 Shelves", ""}},
    {"B1D sink box has no rail",
     [](CabinetRecord& c) {
         SetText(c.CabinetType, "B1D");
         // Besides the rail, the sink's drawer box goes and the list shows two shelves.
         SetText(c.SinkBox, "Y");
     },
     {"2 Ends", "1 Floor", "", "1 Kick", "1 Bottom Brace", "1 Nailer", "2 Top Supports", "", "1 Back", "",
      "1 Door(s)", "", "2 Shelves", ""}},
    {"no drawer material", [](CabinetRecord& c) { c.DrawerMaterialThickness = 0; },
     {"2 Ends", "1 Floor", "", "1 Kick", "1 Bottom Brace", "1 Nailer", "1 Top Rail", "1 Rail",
      "1 Top Support", "", "1 Back", "", "2 Door(s)", "1 Drawer Front", "", "1 Shelves", ""}},
    {"no door overlay at the ends: no doors or fronts", [](CabinetRecord& c) { c.DoorOverlayEnds = 0; },
     {"2 Ends", "1 Floor", "", "1 Kick", "1 Bottom Brace", "1 Nailer", "1 Top Rail", "1 Rail",
      "1 Top Support", "", "1 Back", "", "2 Drawer Sides", "2 Drawer Ends", "1 Drawer Bottom(s)", "", "",
      "1 Shelves", ""}},
    {"negative door overlay still lists doors and fronts", [](CabinetRecord& c) { c.DoorOverlayEnds = -0.625f; },
     kExampleSummary},
    {"no base shelves", [](CabinetRecord& c) { SetText(c.BaseShelves, "N"); },
     {"2 Ends", "1 Floor", "", "1 Kick", "1 Bottom Brace", "1 Nailer", "1 Top Rail", "1 Rail",
      "1 Top Support", "", "1 Back", "", "2 Drawer Sides", "2 Drawer Ends", "1 Drawer Bottom(s)", "",
      "2 Door(s)", "1 Drawer Front", ""}},
    {"shelf count 0 (spacing 0)", [](CabinetRecord& c) { c.ShelfSpacing = 0; },
     {"2 Ends", "1 Floor", "", "1 Kick", "1 Bottom Brace", "1 Nailer", "1 Top Rail", "1 Rail",
      "1 Top Support", "", "1 Back", "", "2 Drawer Sides", "2 Drawer Ends", "1 Drawer Bottom(s)", "",
      "2 Door(s)", "1 Drawer Front", ""}},
    {"negative shelf count", [](CabinetRecord& c) { c.ShelfSpacing = -12; },
     {"2 Ends", "1 Floor", "", "1 Kick", "1 Bottom Brace", "1 Nailer", "1 Top Rail", "1 Rail",
      "1 Top Support", "", "1 Back", "", "2 Drawer Sides", "2 Drawer Ends", "1 Drawer Bottom(s)", "",
      "2 Door(s)", "1 Drawer Front", ""}},
    {"the smallest list",
     [](CabinetRecord& c) {
         // Each change takes away a group: B1D the rail and drawer box, FullTop "X" the top rail
         // and top support, no kick the kick and bottom brace, no back the Back line, no overlay
         // the doors, and "N" the shelves.
         SetText(c.CabinetType, "B1D");
         SetText(c.FullTop, "X");
         c.KickHeight = 0;
         c.BackThickness = 0;
         c.DoorOverlayEnds = 0;
         // What remains is the ends, floor and nailer in one group, followed by two blank lines.
         SetText(c.BaseShelves, "N");
     },
     {"2 Ends", "1 Floor", "1 Nailer", "", ""}},
};

// Each case starts from a fresh example cabinet changed by its lambda, and its whole list must
// match the summary.
TEST(BaseCutlists, ListsTheLinesEachCabinetHas) {
    testing::ExpectEachListSummary(kListCases, ExampleBaseCabinet(), kBase);
}

using testing::KickNailerAndSupportApart;
using testing::LineCase;

// Lines that only some cabinets list, as exact strings.
const std::vector<LineCase> kLineCases = {
    {"B2D2D", [](CabinetRecord& c) { SetText(c.CabinetType, "B2D2D"); }, false,
     {"       1         5               X     23.25           Short Partition(s)",
      "       4         4.5             X     21              Drawer Sides",
      "       4         4.5             X     12.8125         Drawer Ends",
      "       2         12.8125         X     20.75           Drawer Bottom(s)",
      "       2         14.6875         X     23.375          Door(s)",
      "       2         5.875           X     14.6875         Drawer Front(s)"}},
    // Without a back the partition runs from the front to the nailer, 24 -
    // 3/4, with a sink or without.
    {"B2D2D without a back, decimal",
     [](CabinetRecord& c) {
         // In decimal the partition is 23.25, the same 24 - 3/4 as with a back.
         SetText(c.CabinetType, "B2D2D");
         c.BackThickness = 0;
     },
     false, {"       1         5               X     23.25           Short Partition(s)"}},
    {"B2D2D without a back, fractional",
     [](CabinetRecord& c) {
         SetText(c.CabinetType, "B2D2D");
         c.BackThickness = 0;
     },
     true, {"       1         5               X     23 1/4          Short Partition(s)"}},
    {"B2D2D sink box without a back, fractional",
     [](CabinetRecord& c) {
         // The sink box leaves the partition at 23 1/4, just as in the case without a sink.
         SetText(c.CabinetType, "B2D2D");
         SetText(c.SinkBox, "Y");
         c.BackThickness = 0;
     },
     true, {"       1         5               X     23 1/4          Short Partition(s)"}},
    {"full top, decimal", [](CabinetRecord& c) { SetText(c.FullTop, "Y"); }, false,
     {"       1         23.9375         X     28.5            Top"}},
    {"full top, fractional", [](CabinetRecord& c) { SetText(c.FullTop, "Y"); }, true,
     {"       1         23 15/16        X     28 1/2          Top"}},
    {"sink box, decimal", [](CabinetRecord& c) { SetText(c.SinkBox, "Y"); }, false,
     {"       1         7.25            X     28.5            Rail",
      "       2         4               X     22.4375         Top Supports"}},
    {"sink box, fractional", [](CabinetRecord& c) { SetText(c.SinkBox, "Y"); }, true,
     {"       1         7 1/4           X     28 1/2          Rail",
      "       2         4               X     22 7/16         Top Supports"}},
    {"B1D, decimal", [](CabinetRecord& c) { SetText(c.CabinetType, "B1D"); }, false,
     {"       1         29.625          X     29.875          Door(s)"}},
    {"B1D, fractional", [](CabinetRecord& c) { SetText(c.CabinetType, "B1D"); }, true,
     {"       1         29 5/8          X     29 7/8          Door(s)"}},
    {"two-digit shelf count", [](CabinetRecord& c) { c.ShelfSpacing = 2; }, false,
     {"       11        23.5            X     28.25           Shelves"}},
    {"kick with its extension", [](CabinetRecord& c) { c.KickExtension = 6; }, false,
     {"       1         4               X     36              Kick"}},
    {"negative kick length, decimal", [](CabinetRecord& c) { c.KickExtension = -30.125f; }, false,
     {"       1         4               X     -.125           Kick"}},
    {"negative kick length, fractional", [](CabinetRecord& c) { c.KickExtension = -30.125f; }, true,
     {"       1         4               X     -1 7/8          Kick"}},
    {"kick, nailer and top support apart, fractional", KickNailerAndSupportApart, true,
     {"       1         4 1/2           X     30              Kick",
      "       1         4 1/2           X     28 1/2          Bottom Brace",
      "       1         3 1/2           X     28 1/2          Nailer",
      "       1         3               X     28 1/2          Top Support"}},
    {"kick, nailer and top support apart, decimal", KickNailerAndSupportApart, false,
     {"       1         4.5             X     30              Kick",
      "       1         4.5             X     28.5            Bottom Brace",
      "       1         3.5             X     28.5            Nailer",
      "       1         3               X     28.5            Top Support"}},
};

// The bool chooses the fractional form when true and the decimal one when false; each given line
// must be among the cabinet's lines, and the other lines are not compared.
TEST(BaseCutlists, LinesOfSomeCabinetsOnly) {
    testing::ExpectEachListHoldsItsLines(kLineCases, ExampleBaseCabinet(), kBase);
}

// A kick whose length and extension add up beyond the range of a single is
// listed with length 0, as the computations store such a sum, never as an
// infinite text ("1.#INF"); so is a field of a damaged file that the list
// reads directly.
TEST(BaseCutlists, ValuesThatAreNotFiniteReadZero) {
    // 3e38 + 3e38 = 6e38 lies beyond the largest float (about 3.4e38), so the kick's length plus
    // its extension is infinite.
    CabinetRecord cabinet = ExampleBaseCabinet();
    cabinet.CabinetLength = 3e38f;
    cabinet.KickExtension = 3e38f;
    cabinet.NailerHeight = std::numeric_limits<float>::quiet_NaN();
    PartSizes sizes;
    BaseComputations(cabinet, sizes);
    const Lines decimal = DecMetBaseCutlistLines(cabinet, sizes);
    const Lines fractional = FractionalBaseCutlistLines(cabinet, sizes);
    // Index 3 is the Kick line, as in the example's order: Ends, Floor, "", Kick.
    EXPECT_EQ(decimal[3], "       1         4               X     0               Kick");
    EXPECT_EQ(fractional[3], "       1         4               X     0               Kick");
    // Index 5 is the Nailer line. Only its first 29 characters, the count and the width that hold
    // the NaN height, are compared.
    EXPECT_EQ(decimal[5].substr(0, 29), "       1         0           ");
    EXPECT_EQ(fractional[5].substr(0, 29), "       1         0           ");
}

// A text wider than its column is written whole and pushes the rest of the
// line to the right.
TEST(CutlistLine, WideTextsAreNeverCut) {
    // The 13-character width runs past column 33, and the X lands at index 35, five spaces after
    // it.
    EXPECT_EQ(CutlistLine("2", "-1.234568E+07", "34.5", "Ends"),
              "       2         -1.234568E+07     X     34.5            Ends");
    // The 11-character count fills its ten columns and one more, so the width "4" follows it with
    // no space between them. The 12-character length is followed by five spaces, so the name
    // starts one column late.
    EXPECT_EQ(CutlistLine("12345678901", "4", "-1234567 1/2", "Kick"),
              "       123456789014               X     -1234567 1/2     Kick");
    // A 10-character count fills its field exactly, the 11-character width still leaves the X at
    // column 34, and an empty name leaves the line ending in the five spaces after the length.
    EXPECT_EQ(CutlistLine("1234567890", "12345678901", "12345678901", ""),
              "       123456789012345678901     X     12345678901     ");
}

}  // namespace
}  // namespace trevano
