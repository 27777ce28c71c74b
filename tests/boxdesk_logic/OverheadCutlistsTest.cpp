// Overhead cut list lines, fractional and decimal, as exact strings.

#include "boxdesk/logic/OverheadCutlists.h"
#include "computations/OHComputations.h"
#include "tests/boxdesk_logic/CutlistChecks.h"
#include "tests/support/ExampleCabinets.h"

#include <gtest/gtest.h>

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
