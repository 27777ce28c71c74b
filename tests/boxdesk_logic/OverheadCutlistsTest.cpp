// Overhead cut list lines, fractional and decimal, as exact strings.

#include "boxdesk/logic/OverheadCutlists.h"
#include "computations/OHComputations.h"
#include "tests/boxdesk_logic/CutlistChecks.h"
#include "tests/support/ExampleCabinets.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <string>
#include <vector>

namespace trevano {
namespace {

using testing::CutlistSummary;
using testing::Lines;
using testing::ExampleOverheadCabinet;

const testing::CutlistKind kOverhead{OHComputations, FractionalOHCutlistLines, DecMetOHCutlistLines};

Lines FractionalLinesOf(const CabinetRecord& cabinet) {
    return testing::ComputedLines(cabinet, OHComputations, FractionalOHCutlistLines);
}

Lines DecMetLinesOf(const CabinetRecord& cabinet) {
    return testing::ComputedLines(cabinet, OHComputations, DecMetOHCutlistLines);
}

TEST(OverheadCutlists, ExampleFractional) {
    const Lines expected = {
        "       2         11 11/16        X     30              Ends",
        "       1         11 11/16        X     28 1/2          Top",
        "       1         11 11/16        X     28 1/2          Bottom",
        "",
        "       1         2               X     28 1/2          Upper Nailer",
        "       1         3               X     28 1/2          Lower Nailer",
        "",
        "       1         30              X     30              Back",
        "",
        "       2         14 9/16         X     29 3/8          Door(s)",
        "",
        "       2         11 1/2          X     28 3/8          Shelves",
        "",
    };
    const Lines lines = FractionalLinesOf(ExampleOverheadCabinet());
    EXPECT_EQ(lines, expected);
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines[0][33], 'X');            // column 34
    EXPECT_EQ(lines[0].substr(55), "Ends");  // from column 56
}

TEST(OverheadCutlists, ExampleDecimal) {
    const Lines expected = {
        "       2         11.6875         X     30              Ends",
        "       1         11.6875         X     28.5            Top",
        "       1         11.6875         X     28.5            Bottom",
        "",
        "       1         2               X     28.5            Upper Nailer",
        "       1         3               X     28.5            Lower Nailer",
        "",
        "       1         30              X     30              Back",
        "",
        "       2         14.5625         X     29.375          Door(s)",
        "",
        "       2         11.5            X     28.375          Shelves",
        "",
    };
    EXPECT_EQ(DecMetLinesOf(ExampleOverheadCabinet()), expected);
}

// The back in rabbets, and the lower nailer with the bottom exactly as deep
// as its rabbet: the bottom (and the fixed shelf) 12 - 1/4 - 1/16, the top
// and the ends the full 12 - 1/16. Inside 30 - 2 x 5/8 = 28 3/4; back
// 28 3/4 + 2 x 3/8 = 29 1/2 by 30 - 3/4 - 2 + 3 1/2 = 30 3/4; door opening
// 30 - 2 x 1/2 - 3/4 - 15 = 13 1/4, doors 1/2 + 3/8 + 13 1/4 - 1/8 = 14
// high and (28 3/4 + 1/2 - 1/8) / 2 - 1/8 = 14 7/16 wide; one shelf
// 11 1/2 by 28 3/4 - 1/8.
TEST(OverheadCutlists, TopAndBottomEachAtItsOwnDepth) {
    const Lines expected = {
        "       2         11 15/16        X     30              Ends",
        "       1         11 15/16        X     28 3/4          Top",
        "       1         11 11/16        X     28 3/4          Bottom",
        "       1         11 11/16        X     28 3/4          Fixed Shelf",
        "",
        "       1         2               X     28 3/4          Upper Nailer",
        "       1         3               X     28 3/4          Lower Nailer",
        "",
        "       1         29 1/2          X     30 3/4          Back",
        "",
        "       2         14 7/16         X     14              Door(s)",
        "",
        "       1         11 1/2          X     28 5/8          Shelves",
        "",
    };
    EXPECT_EQ(FractionalLinesOf(testing::DistinctMicrowaveCabinet()), expected);
}

// The other way round: the upper nailer with the top (2 + 3/4) exactly as
// deep as its rabbet, the lower one deeper than its 3/8. The top (and the
// fixed shelf) lose the back thickness, the bottom keeps the full depth; the
// back is 3/4 + 30 + 2 - 2 3/4 = 30 high.
TEST(OverheadCutlists, TopInItsRabbetBottomFullDepth) {
    CabinetRecord cabinet = testing::DistinctMicrowaveCabinet();
    cabinet.OHLowerNailerDado = 0.375f;
    cabinet.OHUpperNailerDado = 2.75f;
    const Lines expected = {
        "       2         11.9375         X     30              Ends",
        "       1         11.6875         X     28.75           Top",
        "       1         11.9375         X     28.75           Bottom",
        "       1         11.6875         X     28.75           Fixed Shelf",
        "",
        "       1         2               X     28.75           Upper Nailer",
        "       1         3               X     28.75           Lower Nailer",
        "",
        "       1         29.5            X     30              Back",
        "",
        "       2         14.4375         X     14              Door(s)",
        "",
        "       1         11.5            X     28.625          Shelves",
        "",
    };
    EXPECT_EQ(DecMetLinesOf(cabinet), expected);
}

// A metric door whose height is summed in double and rounded once: top
// overlay 19.1 and bottom 6.4 as singles add to 25.5000004768, plus the
// opening 525.1 - 18 - 15.9 = 491.199981689 (a single) gives 516.699982166,
// which rounds to the single 516.700012207; less 2 x 1.2 edging,
// 514.300012112, stored as 514.299988 and written "514.3". Summed single by
// single, 25.5 + 491.199981689 falls on the midpoint between two singles and
// rounds down, and the door would read 514.2999. Width (762 - 2 x 19 + 2 x
// 9.5 - 3) / 2 - 2.4 = 367.6.
TEST(OverheadCutlists, MetricDoorHeightRoundedOnce) {
    const Lines lines = testing::ComputedLines(testing::MetricDoorCabinet(), OHComputations, OHCutlistLines);
    EXPECT_NE(std::find(lines.begin(), lines.end(),
                        "       2         367.6           X     514.3           Door(s)"),
              lines.end());
}

// Millimetres as stored, no unit sign; only "F" is fractional.
TEST(OverheadCutlists, UnitsChooseTheForm) {
    CabinetRecord cabinet = ExampleOverheadCabinet();
    SetText(cabinet.Units, "M");
    cabinet.OHCabinetHeight = 300;
    PartSizes sizes;
    OHComputations(cabinet, sizes);
    EXPECT_EQ(OHCutlistLines(cabinet, sizes).front(),
              "       2         11.6875         X     300             Ends");
    testing::ExpectUnitsChooseTheForm(cabinet, kOverhead, OHCutlistLines);
}

struct ListCase {
    const char* name;
    void (*change)(CabinetRecord&);
    std::vector<std::string> fractional;
    std::vector<std::string> decimal;  // empty: as the fractional list
};

// Which lines each cabinet lists, and where the two forms put blank lines.
const std::vector<ListCase> kListCases = {
    {"OH2D", [](CabinetRecord&) {},
     {"2 Ends", "1 Top", "1 Bottom", "", "1 Upper Nailer", "1 Lower Nailer", "", "1 Back", "", "2 Door(s)", "",
      "2 Shelves", ""},
     {}},
    {"OH1D", [](CabinetRecord& c) { SetText(c.CabinetType, "OH1D"); },
     {"2 Ends", "1 Top", "1 Bottom", "", "1 Upper Nailer", "1 Lower Nailer", "", "1 Back", "", "1 Door", "",
      "2 Shelves", ""},
     {}},
    {"OHM with two doors: fixed shelf", [](CabinetRecord& c) { SetText(c.CabinetType, "OHM"); },
     {"2 Ends", "1 Top", "1 Bottom", "1 Fixed Shelf", "", "1 Upper Nailer", "1 Lower Nailer", "", "1 Back", "",
      "2 Door(s)", "", "1 Shelves", ""},
     {}},
    {"OHM with one door", [](CabinetRecord& c) {
         SetText(c.CabinetType, "OHM");
         c.OHDoorCount = 1;
     },
     {"2 Ends", "1 Top", "1 Bottom", "1 Fixed Shelf", "", "1 Upper Nailer", "1 Lower Nailer", "", "1 Back", "",
      "1 Door", "", "1 Shelves", ""},
     {}},
    {"a type code that is none of the three: no door",
     [](CabinetRecord& c) { SetText(c.CabinetType, "B1D"); },
     {"2 Ends", "1 Top", "1 Bottom", "", "1 Upper Nailer", "1 Lower Nailer", "", "1 Back", "", "", "2 Shelves",
      ""},
     {}},
    {"no back: no back line and no blank after it", [](CabinetRecord& c) { c.OHBackThickness = 0; },
     {"2 Ends", "1 Top", "1 Bottom", "", "1 Upper Nailer", "1 Lower Nailer", "", "2 Door(s)", "", "2 Shelves",
      ""},
     {}},
    {"shelves but a count of 0", [](CabinetRecord& c) { c.ShelfSpacing = 0; },
     {"2 Ends", "1 Top", "1 Bottom", "", "1 Upper Nailer", "1 Lower Nailer", "", "1 Back", "", "2 Door(s)", ""},
     {}},
    {"no shelves", [](CabinetRecord& c) { SetText(c.OHShelves, "N"); },
     {"2 Ends", "1 Top", "1 Bottom", "", "1 Upper Nailer", "1 Lower Nailer", "", "1 Back", "", "2 Door(s)", ""},
     {}},
    // Doors that do not overlay the ends are not listed; the two forms then
    // place their blank lines apart.
    {"OH1D without door overlay", [](CabinetRecord& c) {
         SetText(c.CabinetType, "OH1D");
         c.OHDoorOverlayEnds = 0;
     },
     {"2 Ends", "1 Top", "1 Bottom", "", "1 Upper Nailer", "1 Lower Nailer", "", "1 Back", "", "2 Shelves", ""},
     {"2 Ends", "1 Top", "1 Bottom", "", "1 Upper Nailer", "1 Lower Nailer", "", "1 Back", "", "", "2 Shelves",
      ""}},
    {"without door overlay or shelves", [](CabinetRecord& c) {
         c.OHDoorOverlayEnds = 0;
         SetText(c.OHShelves, "N");
     },
     {"2 Ends", "1 Top", "1 Bottom", "", "1 Upper Nailer", "1 Lower Nailer", "", "1 Back", ""},
     {"2 Ends", "1 Top", "1 Bottom", "", "1 Upper Nailer", "1 Lower Nailer", "", "1 Back", "", ""}},
    {"without door overlay, shelves or back", [](CabinetRecord& c) {
         c.OHDoorOverlayEnds = 0;
         SetText(c.OHShelves, "N");
         c.OHBackThickness = 0;
     },
     {"2 Ends", "1 Top", "1 Bottom", "", "1 Upper Nailer", "1 Lower Nailer", ""},
     {"2 Ends", "1 Top", "1 Bottom", "", "1 Upper Nailer", "1 Lower Nailer", "", ""}},
    {"negative door overlay still lists the doors", [](CabinetRecord& c) { c.OHDoorOverlayEnds = -0.5f; },
     {"2 Ends", "1 Top", "1 Bottom", "", "1 Upper Nailer", "1 Lower Nailer", "", "1 Back", "", "2 Door(s)", "",
      "2 Shelves", ""},
     {}},
};

TEST(OverheadCutlists, ListsTheLinesEachCabinetHas) {
    for (const ListCase& listCase : kListCases) {
        SCOPED_TRACE(listCase.name);
        CabinetRecord cabinet = ExampleOverheadCabinet();
        listCase.change(cabinet);
        EXPECT_EQ(CutlistSummary(FractionalLinesOf(cabinet)), listCase.fractional);
        EXPECT_EQ(CutlistSummary(DecMetLinesOf(cabinet)),
                  listCase.decimal.empty() ? listCase.fractional : listCase.decimal);
    }
}

using testing::LineCase;

// Lines that only some cabinets list, as exact strings.
const std::vector<LineCase> kLineCases = {
    {"OHM, fractional", [](CabinetRecord& c) { SetText(c.CabinetType, "OHM"); }, true,
     {"       1         11 11/16        X     28 1/2          Fixed Shelf",
      "       2         14 9/16         X     13 5/8          Door(s)",
      "       1         11 1/2          X     28 3/8          Shelves"}},
    {"OH1D, decimal", [](CabinetRecord& c) { SetText(c.CabinetType, "OH1D"); }, false,
     {"       1         29.375          X     29.375          Door"}},
    {"inset back, fractional", [](CabinetRecord& c) { c.OHBackConstruction = 2; }, true,
     {"       1         29 1/4          X     24 1/4          Back",
      "       1         11 15/16        X     28 1/2          Top"}},
    {"two-digit shelf count", [](CabinetRecord& c) { c.ShelfSpacing = 2.375f; }, false,
     {"       12        11.5            X     28.375          Shelves"}},
};

TEST(OverheadCutlists, LinesOfSomeCabinetsOnly) {
    testing::ExpectEachListHoldsItsLines(kLineCases, ExampleOverheadCabinet(), kOverhead);
}

// A value that is not finite (here a field of a damaged file that the list
// reads directly) is written as 0 in both forms.
TEST(OverheadCutlists, ValuesThatAreNotFiniteReadZero) {
    CabinetRecord cabinet = ExampleOverheadCabinet();
    cabinet.OHUpperNailerHeight = std::numeric_limits<float>::infinity();
    cabinet.OHLowerNailerHeight = std::numeric_limits<float>::quiet_NaN();
    PartSizes sizes;
    OHComputations(cabinet, sizes);
    sizes.EndWidth = -std::numeric_limits<float>::infinity();
    const Lines fractional = FractionalOHCutlistLines(cabinet, sizes);
    const Lines decimal = DecMetOHCutlistLines(cabinet, sizes);
    EXPECT_EQ(fractional[0], "       2         0               X     30              Ends");
    EXPECT_EQ(fractional[4], "       1         0               X     28 1/2          Upper Nailer");
    EXPECT_EQ(fractional[5], "       1         0               X     28 1/2          Lower Nailer");
    EXPECT_EQ(decimal[0], "       2         0               X     30              Ends");
    EXPECT_EQ(decimal[4], "       1         0               X     28.5            Upper Nailer");
    EXPECT_EQ(decimal[5], "       1         0               X     28.5            Lower Nailer");
}

}  // namespace
}  // namespace trevano
