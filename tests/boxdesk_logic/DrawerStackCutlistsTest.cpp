// Stack-of-drawers cut list lines, fractional and decimal, as exact strings.

#include "boxdesk/logic/DrawerStackCutlists.h"
#include "computations/SDComputations.h"
#include "tests/boxdesk_logic/CutlistChecks.h"
#include "tests/support/ExampleCabinets.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <string>
#include <vector>

namespace trevano {
namespace {

using testing::Lines;
using testing::ExampleDrawerStack;

// The stack's kind for the shared checks pairs SDComputations with the fractional builder or the
// decimal builder. Each check copies the example before changing it, so one case's change never
// reaches the next case.
const testing::CutlistKind kDrawerStack{SDComputations, FractionalSDCutlistLines, DecMetSDCutlistLines};

// The list in fractions. ComputedLines takes the cabinet by value, so anything SDComputations
// writes into the cabinet stays in that copy and never reaches the caller's record.
Lines FractionalLinesOf(const CabinetRecord& cabinet) {
    return testing::ComputedLines(cabinet, SDComputations, FractionalSDCutlistLines);
}

// The list in decimal form comes from the same computation, so any difference from the fractional
// list comes from the builder alone.
Lines DecMetLinesOf(const CabinetRecord& cabinet) {
    return testing::ComputedLines(cabinet, SDComputations, DecMetSDCutlistLines);
}

// A top opening over three drawers: the lowest box has lines of its own,
// the lowest front is counted with the middle ones.
TEST(DrawerStackCutlists, ExampleFractional) {
    // The lines run in this order: box parts, a blank line, the drawer boxes (top, middle,
    // lowest), their bottoms, another blank line, then the fronts. The four bottoms are the top
    // drawer plus the three remaining drawers. Sizes go down to 32nds, as 21 5/32 shows.
    const Lines expected = {
        "       2         23 15/16        X     34 1/2          Ends",
        "       1         23 15/16        X     22 1/2          Floor",
        "",
        "       1         4               X     24              Kick",
        "       1         4               X     22 1/2          Bottom Brace",
        "       1         4               X     22 1/2          Nailer",
        "       1         2 1/2           X     22 1/2          Top Rail",
        "       3         1 1/2           X     22 1/2          Rail",
        "       1         4               X     22 1/2          Top Support",
        "       1         23 1/4          X     26 1/2          Back",
        "",
        "       2         4 1/2           X     21              Drawer Sides",
        "       2         4 1/2           X     21 3/16         Drawer Ends",
        "       4         6 3/8           X     21              Drawer Sides",
        "       4         6 3/8           X     21 3/16         Drawer Ends",
        "       2         6 3/8           X     21              Drawer Sides",
        "       2         6 3/8           X     21 3/16         Drawer Ends",
        "       4         21 5/32         X     20 3/4          Drawer Bottom(s)",
        "",
        "       1         5 1/2           X     23 1/4          Drawer Front",
        "       3         7 3/8           X     23 1/4          Drawer Front",
    };
    // The whole vector is compared, so an extra, missing or reordered line fails as surely as a
    // wrong size.
    EXPECT_EQ(FractionalLinesOf(ExampleDrawerStack()), expected);
}

TEST(DrawerStackCutlists, ExampleDecimal) {
    // These are the same lines and counts as the fractional form, with each size written as a
    // decimal without trailing zeros. 23 15/16 reads 23.9375 and 21 5/32 reads 21.15625, while
    // whole sizes stay 4 and 24.
    const Lines expected = {
        "       2         23.9375         X     34.5            Ends",
        "       1         23.9375         X     22.5            Floor",
        "",
        "       1         4               X     24              Kick",
        "       1         4               X     22.5            Bottom Brace",
        "       1         4               X     22.5            Nailer",
        "       1         2.5             X     22.5            Top Rail",
        "       3         1.5             X     22.5            Rail",
        "       1         4               X     22.5            Top Support",
        "       1         23.25           X     26.5            Back",
        "",
        "       2         4.5             X     21              Drawer Sides",
        "       2         4.5             X     21.1875         Drawer Ends",
        "       4         6.375           X     21              Drawer Sides",
        "       4         6.375           X     21.1875         Drawer Ends",
        "       2         6.375           X     21              Drawer Sides",
        "       2         6.375           X     21.1875         Drawer Ends",
        "       4         21.15625        X     20.75           Drawer Bottom(s)",
        "",
        "       1         5.5             X     23.25           Drawer Front",
        "       3         7.375           X     23.25           Drawer Front",
    };
    EXPECT_EQ(DecMetLinesOf(ExampleDrawerStack()), expected);
}

// The ends line of a cabinet with ends 23 1/4 by 34 1/2, column by column.
TEST(DrawerStackCutlists, EndsLineColumns) {
    // Here the sizes are set by hand and the builder runs without a computation, so the ends line
    // shows exactly the two end sizes given below.
    const CabinetRecord cabinet = ExampleDrawerStack();
    PartSizes sizes;
    sizes.EndWidth = 23.25f;
    sizes.EndLength = 34.5f;
    const std::vector<std::string> lines = FractionalSDCutlistLines(cabinet, sizes);
    ASSERT_FALSE(lines.empty());
    const std::string& fractional = lines.front();
    ASSERT_EQ(fractional, "       2         23 1/4          X     34 1/2          Ends");
    // The string offsets are zero-based, one less than the column numbers in the notes: substr(7,
    // 1) reads column 8.
    EXPECT_EQ(fractional.substr(7, 1), "2");        // column 8
    EXPECT_EQ(fractional.substr(17, 6), "23 1/4");  // columns 18 to 23
    EXPECT_EQ(fractional[33], 'X');                 // column 34
    EXPECT_EQ(fractional.substr(39, 6), "34 1/2");  // from column 40
    EXPECT_EQ(fractional.substr(55), "Ends");       // from column 56
    // This is the decimal form of the same line: 23 1/4 becomes 23.25 and 34 1/2 becomes 34.5, in
    // the same columns.
    EXPECT_EQ(DecMetSDCutlistLines(cabinet, sizes).front(),
              "       2         23.25           X     34.5            Ends");
}

TEST(DrawerStackCutlists, UnitsChooseTheForm) {
    // SDCutlistLines must return what the fractional builder gives for Units "F", and what the
    // decimal builder gives for "D", "M" and blank. All four are built from one set of computed
    // sizes.
    testing::ExpectUnitsChooseTheForm(ExampleDrawerStack(), kDrawerStack, SDCutlistLines);
}

using testing::ListCase;

// These are the box lines of the example's summary, up to and including the blank line after Back.
// Cases whose box lines match the example add only their drawer lines after these.
const std::vector<std::string> kBoxLines = {"2 Ends", "1 Floor", "", "1 Kick", "1 Bottom Brace", "1 Nailer",
                                            "1 Top Rail", "3 Rail", "1 Top Support", "1 Back", ""};

// The drawer lines are taken by value and appended after a copy of the box lines.
std::vector<std::string> BoxLinesThen(std::vector<std::string> drawerLines) {
    std::vector<std::string> summary = kBoxLines;
    summary.insert(summary.end(), drawerLines.begin(), drawerLines.end());
    return summary;
}

// Which lines each cabinet lists; the two forms list the same ones.
const std::vector<ListCase> kListCases = {
    {"top opening over three", [](CabinetRecord&) {},
     BoxLinesThen({"2 Drawer Sides", "2 Drawer Ends", "4 Drawer Sides", "4 Drawer Ends", "2 Drawer Sides",
                   "2 Drawer Ends", "4 Drawer Bottom(s)", "", "1 Drawer Front", "3 Drawer Front"})},
    {"top and bottom openings, three remaining", [](CabinetRecord& c) { c.BottomOpeningHeight = 8; },
     BoxLinesThen({"2 Drawer Sides", "2 Drawer Ends", "4 Drawer Sides", "4 Drawer Ends", "2 Drawer Sides",
                   "2 Drawer Ends", "4 Drawer Bottom(s)", "", "1 Drawer Front", "2 Drawer Front",
                   "1 Drawer Front"})},
    {"bottom opening only, one remaining", [](CabinetRecord& c) {
         // With no top opening and one remaining drawer the list has no Rail line. It holds one
         // box of 2 sides and 2 ends, one bottom and one front.
         c.DrawerOpeningHeight = 0;
         c.BottomOpeningHeight = 8;
         c.RemainingDrawers = 1;
     },
     {"2 Ends", "1 Floor", "", "1 Kick", "1 Bottom Brace", "1 Nailer", "1 Top Rail", "1 Top Support", "1 Back",
      "", "2 Drawer Sides", "2 Drawer Ends", "1 Drawer Bottom(s)", "", "1 Drawer Front"}},
    // A rail between each two drawers: with no top opening one fewer than
    // the remaining drawers.
    {"bottom opening only, three remaining", [](CabinetRecord& c) {
         // Three remaining drawers under a bottom opening give two rails, two middle boxes (4
         // sides), a lowest box and three bottoms. The fronts are split into two middle ones and
         // one lowest.
         c.DrawerOpeningHeight = 0;
         c.BottomOpeningHeight = 8;
     },
     {"2 Ends", "1 Floor", "", "1 Kick", "1 Bottom Brace", "1 Nailer", "1 Top Rail", "2 Rail", "1 Top Support",
      "1 Back", "", "4 Drawer Sides", "4 Drawer Ends", "2 Drawer Sides", "2 Drawer Ends", "3 Drawer Bottom(s)",
      "", "2 Drawer Front", "1 Drawer Front"}},
    {"neither opening, four remaining", [](CabinetRecord& c) {
         // With neither opening and four remaining drawers there are three rails, three middle
         // boxes (6 sides) plus the lowest box, and four bottoms. All four fronts share a single
         // line.
         c.DrawerOpeningHeight = 0;
         c.RemainingDrawers = 4;
     },
     {"2 Ends", "1 Floor", "", "1 Kick", "1 Bottom Brace", "1 Nailer", "1 Top Rail", "3 Rail", "1 Top Support",
      "1 Back", "", "6 Drawer Sides", "6 Drawer Ends", "2 Drawer Sides", "2 Drawer Ends", "4 Drawer Bottom(s)",
      "", "4 Drawer Front"}},
    // One drawer under the top one, sharing the rest: its box has lines of
    // its own and no middle box remains, so the middle lines count 0 boxes.
    {"top opening over one", [](CabinetRecord& c) { c.RemainingDrawers = 1; },
     {"2 Ends", "1 Floor", "", "1 Kick", "1 Bottom Brace", "1 Nailer", "1 Top Rail", "1 Rail", "1 Top Support",
      "1 Back", "", "2 Drawer Sides", "2 Drawer Ends", "0 Drawer Sides", "0 Drawer Ends", "2 Drawer Sides",
      "2 Drawer Ends", "2 Drawer Bottom(s)", "", "1 Drawer Front", "1 Drawer Front"}},
    {"no kick: no blank line and no kick lines", [](CabinetRecord& c) { c.KickHeight = 0; },
     {"2 Ends", "1 Floor", "1 Nailer", "1 Top Rail", "3 Rail", "1 Top Support", "1 Back", "", "2 Drawer Sides",
      "2 Drawer Ends", "4 Drawer Sides", "4 Drawer Ends", "2 Drawer Sides", "2 Drawer Ends",
      "4 Drawer Bottom(s)", "", "1 Drawer Front", "3 Drawer Front"}},
    {"no back", [](CabinetRecord& c) { c.BackThickness = 0; },
     {"2 Ends", "1 Floor", "", "1 Kick", "1 Bottom Brace", "1 Nailer", "1 Top Rail", "3 Rail", "1 Top Support",
      "", "2 Drawer Sides", "2 Drawer Ends", "4 Drawer Sides", "4 Drawer Ends", "2 Drawer Sides",
      "2 Drawer Ends", "4 Drawer Bottom(s)", "", "1 Drawer Front", "3 Drawer Front"}},
    {"full top replaces top rail and top support", [](CabinetRecord& c) { SetText(c.FullTop, "Y"); },
     {"2 Ends", "1 Top", "1 Floor", "", "1 Kick", "1 Bottom Brace", "1 Nailer", "3 Rail", "1 Back", "",
      "2 Drawer Sides", "2 Drawer Ends", "4 Drawer Sides", "4 Drawer Ends", "2 Drawer Sides", "2 Drawer Ends",
      "4 Drawer Bottom(s)", "", "1 Drawer Front", "3 Drawer Front"}},
    {"full top blank lists none of the three", [](CabinetRecord& c) { SetText(c.FullTop, " "); },
     {"2 Ends", "1 Floor", "", "1 Kick", "1 Bottom Brace", "1 Nailer", "3 Rail", "1 Back", "", "2 Drawer Sides",
      "2 Drawer Ends", "4 Drawer Sides", "4 Drawer Ends", "2 Drawer Sides", "2 Drawer Ends",
      "4 Drawer Bottom(s)", "", "1 Drawer Front", "3 Drawer Front"}},
    {"no top support width", [](CabinetRecord& c) { c.TopSupportWidth = 0; },
     {"2 Ends", "1 Floor", "", "1 Kick", "1 Bottom Brace", "1 Nailer", "1 Top Rail", "3 Rail", "1 Back", "",
      "2 Drawer Sides", "2 Drawer Ends", "4 Drawer Sides", "4 Drawer Ends", "2 Drawer Sides", "2 Drawer Ends",
      "4 Drawer Bottom(s)", "", "1 Drawer Front", "3 Drawer Front"}},
    {"no drawer boxes (negative bottom opening)", [](CabinetRecord& c) { c.BottomOpeningHeight = -1; },
     BoxLinesThen({"4 Drawer Bottom(s)", ""})},
    // Fewer than one remaining drawer, as only a damaged file carries it:
    // the top drawer alone, and no rails.
    {"top opening, no remaining drawers", [](CabinetRecord& c) { c.RemainingDrawers = 0; },
     {"2 Ends", "1 Floor", "", "1 Kick", "1 Bottom Brace", "1 Nailer", "1 Top Rail", "1 Top Support", "1 Back",
      "", "2 Drawer Sides", "2 Drawer Ends", "1 Drawer Bottom(s)", "", "1 Drawer Front"}},
    {"no opening, negative remaining drawers: no drawer lines", [](CabinetRecord& c) {
         // A negative count with no top opening removes every drawer line, which leaves the two
         // blank separators back to back.
         c.DrawerOpeningHeight = 0;
         c.RemainingDrawers = -3;
     },
     {"2 Ends", "1 Floor", "", "1 Kick", "1 Bottom Brace", "1 Nailer", "1 Top Rail", "1 Top Support", "1 Back",
      "", ""}},
};

// Each case is checked against both builders, and both must give the same summary.
TEST(DrawerStackCutlists, ListsTheLinesEachCabinetHas) {
    testing::ExpectEachListSummary(kListCases, ExampleDrawerStack(), kDrawerStack);
}

using testing::KickNailerAndSupportApart;
using testing::LineCase;

// Lines that only some cabinets list, as exact strings.
const std::vector<LineCase> kLineCases = {
    {"both openings, fractional", [](CabinetRecord& c) { c.BottomOpeningHeight = 8; }, true,
     {"       4         5 1/4           X     21              Drawer Sides",
      "       2         7 1/2           X     21 3/16         Drawer Ends",
      "       2         6 1/4           X     23 1/4          Drawer Front",
      "       1         8 1/2           X     23 1/4          Drawer Front"}},
    {"full top, decimal", [](CabinetRecord& c) { SetText(c.FullTop, "Y"); }, false,
     {"       1         23.9375         X     22.5            Top"}},
    {"ten remaining drawers: the count keeps its columns",
     [](CabinetRecord& c) {
         // Ten drawers make the quantity two digits wide. The width must still start at column 18,
         // so the padding after the count is one space shorter than after a single digit.
         c.RemainingDrawers = 10;
         c.CabinetHeight = 90.5f;  // fronts of 7 7/8 before the edging
     },
     false, {"       10        1.5             X     22.5            Rail",
             "       10        7.375           X     23.25           Drawer Front"}},
    // The kick runs the length and its extension, 24 + 6.
    {"kick with its extension", [](CabinetRecord& c) { c.KickExtension = 6; }, true,
     {"       1         4               X     30              Kick"}},
    // The lowest front laps the floor by 7/8 where the others lap their rail
    // by 1/2: middle fronts (7/8 + 29 + 1/2 - 6 - 3/8) / 3 = 8, middle boxes
    // 8 - 1/2 - 1/2 - 1/2 = 6 1/2, the lowest 6 1/2 - 7/8 + 1/2 = 6 1/8.
    {"lowest box lower than the middle ones", [](CabinetRecord& c) { c.DoorOverlayBottom = 0.875f; }, true,
     {"       4         6 1/2           X     21              Drawer Sides",
      "       4         6 1/2           X     21 3/16         Drawer Ends",
      "       2         6 1/8           X     21              Drawer Sides",
      "       2         6 1/8           X     21 3/16         Drawer Ends",
      "       3         7 1/2           X     23 1/4          Drawer Front"}},
    {"metric drawer bottom", [](CabinetRecord& c) { SetText(c.Units, "M"); }, false,
     {"       4         20.3875         X     20.75           Drawer Bottom(s)"}},
    {"kick, nailer and top support apart, fractional", KickNailerAndSupportApart, true,
     {"       1         4 1/2           X     24              Kick",
      "       1         4 1/2           X     22 1/2          Bottom Brace",
      "       1         3 1/2           X     22 1/2          Nailer",
      "       1         3               X     22 1/2          Top Support"}},
    {"kick, nailer and top support apart, decimal", KickNailerAndSupportApart, false,
     {"       1         4.5             X     24              Kick",
      "       1         4.5             X     22.5            Bottom Brace",
      "       1         3.5             X     22.5            Nailer",
      "       1         3               X     22.5            Top Support"}},
};

TEST(DrawerStackCutlists, LinesOfSomeCabinetsOnly) {
    // Each case checks only its listed lines, in the one form its flag chooses. Every listed line
    // must appear somewhere in the list, in any order.
    testing::ExpectEachListHoldsItsLines(kLineCases, ExampleDrawerStack(), kDrawerStack);
}

// Counts are formed wider than 16 bits: 2 x 20000 middle boxes is 40000.
TEST(DrawerStackCutlists, CountsBeyondSixteenBits) {
    CabinetRecord cabinet = ExampleDrawerStack();
    cabinet.DrawerOpeningHeight = 0;
    // 20000 fits a signed 16-bit value, but 40000 passes that type's limit of 32767. The expected
    // line therefore shows whether the quantity is formed in a wider type.
    cabinet.RemainingDrawers = 20000;
    // The builder runs on hand-set sizes without a computation. Only the two sizes the checked
    // line shows are given.
    PartSizes sizes;
    sizes.MiddleDrawerSideHeight = 1;
    sizes.DrawerEndLength = 21;
    const Lines lines = DecMetSDCutlistLines(cabinet, sizes);
    EXPECT_NE(std::find(lines.begin(), lines.end(),
                        "       40000     1               X     21              Drawer Sides"),
              lines.end());
}

// A run of the builder depends on its inputs alone: the same cabinet gives
// the same lines, whatever was built before.
TEST(DrawerStackCutlists, SecondRunGivesTheSameLines) {
    CabinetRecord cabinet = ExampleDrawerStack();
    cabinet.BottomOpeningHeight = 8;
    cabinet.RemainingDrawers = 1;
    // The lines in `once` come from a single computation on a copy. The run below applies
    // SDComputations twice to the same cabinet and the same sizes, so a second pass over its own
    // results must change nothing the list shows.
    const Lines once = FractionalLinesOf(cabinet);
    PartSizes sizes;
    SDComputations(cabinet, sizes);
    SDComputations(cabinet, sizes);
    EXPECT_EQ(FractionalSDCutlistLines(cabinet, sizes), once);
}

// A value that is not finite (a field of a damaged file that the list reads
// directly) is written as 0 in both forms.
TEST(DrawerStackCutlists, ValuesThatAreNotFiniteReadZero) {
    CabinetRecord cabinet = ExampleDrawerStack();
    // The kick line must read 0 by 24. The infinite height becomes 0, and the length comes from
    // the CabinetLength of 24 set here.
    cabinet.KickHeight = std::numeric_limits<float>::infinity();
    cabinet.CabinetLength = 24;
    cabinet.RailWidth = std::numeric_limits<float>::quiet_NaN();
    PartSizes sizes;
    SDComputations(cabinet, sizes);
    // Both forms are checked. Any line holding the text INF or NAN fails the count, whatever field
    // that text came from.
    for (const Lines& lines : {FractionalSDCutlistLines(cabinet, sizes), DecMetSDCutlistLines(cabinet, sizes)}) {
        EXPECT_NE(std::find(lines.begin(), lines.end(), "       1         0               X     24              Kick"),
                  lines.end());
        EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                                [](const std::string& l) { return l.find("INF") != std::string::npos ||
                                                                  l.find("NAN") != std::string::npos; }),
                  0);
    }
}

}  // namespace
}  // namespace trevano
