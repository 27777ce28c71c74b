// IPARTSLIST: the per-cabinet door and drawer-front list.

#include "HandJob.h"
#include "stilecraft/partslists/CabinetPartsList.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace trevano::stilecraft {
namespace {

using testing::DoorsAndFront;
using testing::HandJob;
using testing::kPanelsAutomatic;
using testing::kSlabs;

using Lines = std::vector<std::string>;

// The item names of a list's lines ("" for a blank line, "heading" for a
// heading), to follow its structure.
std::vector<std::string> Items(const Lines& lines) {
    std::vector<std::string> items;
    for (const std::string& line : lines) {
        if (line.empty())
            items.push_back("");
        else if (line.size() > 51 && line[31] == 'X')
            items.push_back(line.substr(51));
        else
            items.push_back("heading");
    }
    return items;
}

// Panel doors without centre parts and a panel front with a centre stile:
// every line, letter for letter.
TEST(CabinetPartsList, OneCabinetLetterForLetter) {
    const ProcessedJob job = HandJob({{"SINK", "B2D1D", DoorsAndFront(2, 16, 30, 1, 6, 33)}}, kPanelsAutomatic);
    EXPECT_EQ(IPARTSLIST(job), (Lines{
        "      SINK        ",
        "          2     16             X      30           DOORS",
        "          4     2 1/4          X      30           Stiles",
        "          2     2 1/4          X      12 1/4       Top Rails",
        "          2     2 1/4          X      12 1/4       Bottom Rails",
        "          2     12 1/8         X      26 1/8       Pannels",
        "",
        "          1     6              X      33           FRONTS",
        "          2     2 1/4          X      6            Stiles",
        "          1     3              X      2 1/4        Center Stiles",
        "          1     2 1/4          X      29 1/4       Top Rails",
        "          1     2 1/4          X      29 1/4       Bottom Rails",
        "          2     2 1/8          X      13 3/8       Pannels",
        "",
        "",
        "",
    }));
}

TEST(CabinetPartsList, SlabDoorsAndFrontsGiveTheirSizeLinesAlone) {
    const ProcessedJob job = HandJob({{"K1", "B2D1D", DoorsAndFront(2, 14.875f, 22.5f, 1, 5.5f, 30)}}, kSlabs);
    EXPECT_EQ(IPARTSLIST(job), (Lines{
        "      K1          ",
        "          2     14 7/8         X      22 1/2       DOORS",
        "          1     5 1/2          X      30           FRONTS",
        "",
        "",
    }));
}

// Centre stiles follow the stiles and centre rails the bottom rails.
TEST(CabinetPartsList, CentrePartsTakeTheirPlaces) {
    const ProcessedJob job = HandJob({{"BIG", "B1D", DoorsAndFront(1, 36, 40)}}, kPanelsAutomatic);
    EXPECT_EQ(Items(IPARTSLIST(job)),
              (std::vector<std::string>{"heading", "DOORS", "Stiles", "Center Stiles", "Top Rails", "Bottom Rails",
                                        "Center Rails", "Pannels", "", "", ""}));
}

// A stack of drawers never lists doors; without a top drawer its middle and
// bottom groups are listed, each with the centre lines of its own counts.
TEST(CabinetPartsList, StackOfDrawersListsItsOwnFrontGroups) {
    // 40 wide: one centre stile each; the bottom one, 31 high, a centre rail.
    CabSizesRow s = testing::StackOfFronts(40, {}, {2, 7}, {1, 31});
    s.DoorCount = 2;
    s.DoorWidth = 16;
    s.DoorHeight = 30;
    const ProcessedJob job = HandJob({{"SD1", "SD", s}}, kPanelsAutomatic);
    EXPECT_EQ(Items(IPARTSLIST(job)),
              (std::vector<std::string>{"heading", "FRONTS", "Stiles", "Center Stiles", "Top Rails", "Bottom Rails",
                                        "Pannels", "", "FRONTS", "Stiles", "Center Stiles", "Top Rails",
                                        "Bottom Rails", "Center Rails", "Pannels", "", "", ""}));
}

// A group the computation left at zero still lists its always-lines: blank
// quantity and sizes, the standard width of stiles and rails shown.
TEST(CabinetPartsList, ZeroGroupShowsOnlyTheStandardWidths) {
    ProcessedJob job = HandJob({{"Z", "B1D", DoorsAndFront(1, 16, 30)}}, kPanelsAutomatic);
    job.tables.DoorParts[0][0] = PartGroup{};
    const Lines lines = IPARTSLIST(job);
    ASSERT_EQ(lines.size(), 9u);
    EXPECT_EQ(lines[2], "                2 1/4          X                   Stiles");
    EXPECT_EQ(lines[5], "                               X                   Pannels");
}

// Two cabinets follow one another after the two blank lines; an "OC" (no
// counts) and an extra-door entry are listed like any cabinet; a row left
// out of the job is not listed at all.
TEST(CabinetPartsList, CabinetsInJobOrder) {
    ProcessedJob job = HandJob({{"A", "B1D", DoorsAndFront(1, 15, 30)},
                                {"GONE", "B1D", DoorsAndFront(1, 15, 30)},
                                {"OC1", "OC", DoorsAndFront(0, 15, 30)},
                                {"XD", "IND", DoorsAndFront(0, 0, 0, 2, 6, 18)}},
                               kSlabs);
    job.tables.Read[1] = false;
    EXPECT_EQ(IPARTSLIST(job), (Lines{
        "      A           ",
        "          1     15             X      30           DOORS",
        "",
        "",
        "      OC1         ",
        "",
        "",
        "      XD          ",
        "          2     6              X      18           FRONTS",
        "",
        "",
    }));
}

TEST(CabinetPartsList, TheSameTablesGiveTheSameLines) {
    const ProcessedJob job = HandJob({{"A", "B2D2D", DoorsAndFront(2, 15, 30, 2, 6, 30)}}, kPanelsAutomatic);
    EXPECT_EQ(IPARTSLIST(job), IPARTSLIST(job));
}

}  // namespace
}  // namespace trevano::stilecraft
