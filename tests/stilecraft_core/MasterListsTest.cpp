// The master lists: seeding from the first cabinet, the merge rule, the
// slab merges and the frame-and-panel merges.

#include "HandJob.h"
#include "stilecraft/partslists/MasterLists.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>

namespace trevano::stilecraft {

void PrintTo(const MasterRow& r, std::ostream* os) { *os << "(" << r.Quantity << ", " << r.Size1 << ", " << r.Size2 << ")"; }

namespace {

using testing::DoorsAndFront;
using testing::HandJob;
using testing::kPanelsAutomatic;
using testing::kSlabs;

using Rows = std::vector<MasterRow>;

TEST(MasterList, MergeRule) {
    MasterList panels{true, {{2, 10, 20}}};
    panels.Merge(1, 10, 20);        // equal sizes: quantities add
    panels.Merge(3, 20, 10);        // swapped sizes: another row
    panels.Merge(0, 10, 30);        // quantity 0 still appends
    panels.Merge(5, 10, 20);        // the first equal row takes it
    EXPECT_EQ(panels.Rows, (Rows{{8, 10, 20}, {3, 20, 10}, {0, 10, 30}}));

    // Exact single-precision equality: 15.5 and the next single are two rows
    // although both print as 15 1/2.
    MasterList stiles{false, {{2, 15.5f, 0}}};
    stiles.Merge(2, std::nextafter(15.5f, 16.0f));
    stiles.Merge(1, 15.5f);
    EXPECT_EQ(stiles.Rows, (Rows{{3, 15.5f, 0}, {2, std::nextafter(15.5f, 16.0f), 0}}));

    // An "OC" slab front compares one width and appends another.
    MasterList fronts{true, {{1, 6, 15}}};
    fronts.Merge(1, 6, 15, 12);
    fronts.Merge(1, 7, 15, 12);
    EXPECT_EQ(fronts.Rows, (Rows{{2, 6, 15}, {1, 7, 12}}));
}

// A stack of drawers with slab fronts: top front 6, three middle fronts 7
// and a bottom front 9, all 15 wide.
TEST(MasterLists, StackOfDrawersSlabFronts) {
    const CabSizesRow s = testing::StackOfFronts(15, {1, 6}, {3, 7}, {1, 9});
    const MasterLists m = BuildMasterLists(HandJob({{"SD", "SD", s}}, kSlabs).tables);
    EXPECT_EQ(m.MSlabFronts.Rows, (Rows{{1, 6, 15}, {3, 7, 15}, {1, 9, 15}}));
    EXPECT_EQ(m.MSlabDoors.Rows, (Rows{{0, 0, 0}}));
}

TEST(MasterLists, SlabDoorsMergeByBothSizesInOrderOfFirstAppearance) {
    const auto doors = [](std::vector<std::pair<float, float>> sizes) {
        std::vector<testing::HandCabinet> cabinets;
        for (auto [w, h] : sizes) cabinets.push_back({"C", "B1D", DoorsAndFront(1, w, h)});
        return BuildMasterLists(HandJob(cabinets, kSlabs).tables).MSlabDoors.Rows;
    };
    EXPECT_EQ(doors({{15, 30}, {15, 30}}), (Rows{{2, 15, 30}}));
    EXPECT_EQ(doors({{15, 30}, {15, 24}}), (Rows{{1, 15, 30}, {1, 15, 24}}));
    EXPECT_EQ(doors({{20, 30}, {15, 30}, {20, 30}}), (Rows{{2, 20, 30}, {1, 15, 30}}));
}

// Door-only cabinets merge their front groups all the same: quantity 0
// rows that are never listed. A first cabinet with no front keeps an empty
// row 0, to which a later group of height and width 0 adds its quantity.
TEST(MasterLists, SlabFrontsMergeEveryGroup) {
    const MasterLists m = BuildMasterLists(HandJob({{"A", "B1D", DoorsAndFront(1, 15, 30)},
                                                    {"B", "B1D1D", DoorsAndFront(1, 15, 30, 1, 6, 15)},
                                                    {"C", "IND", DoorsAndFront(0, 0, 0, 2, 0, 0)}},
                                                   kSlabs).tables);
    EXPECT_EQ(m.MSlabFronts.Rows, (Rows{{2, 0, 0}, {1, 6, 15}, {0, 0, 15}}));
}

// An "OC" first cabinet seeds its first one-door width; its other door
// sources merge as for any cabinet. Fronts of an "OC" take its own widths.
TEST(MasterLists, OcFirstCabinet) {
    CabSizesRow s = DoorsAndFront(0, 15, 30, 1, 6, 20);
    s.OCSize1 = 16;
    s.OCSize2 = 12;
    s.Front2Count = 1;
    s.Front2Height = 7;
    const MasterLists m = BuildMasterLists(HandJob({{"OC", "OC", s}, {"B", "B1D", DoorsAndFront(1, 16, 30)}},
                                                   kSlabs).tables);
    EXPECT_EQ(m.MSlabDoors.Rows, (Rows{{2, 16, 30}, {0, 15, 30}, {1, 12, 30}}));
    EXPECT_EQ(m.MSlabFronts.Rows, (Rows{{1, 6, 16}, {1, 7, 12}, {0, 0, 20}, {0, 0, 0}}));
}

// Two cabinets with doors of one size: one stile row with the sum; the
// empty second door group of the first cabinet is a row of quantity 0.
TEST(MasterLists, FramePartsOfEqualSizeCountTogether) {
    const MasterLists m = BuildMasterLists(
        HandJob({{"A", "B2D", DoorsAndFront(2, 16, 30)}, {"B", "B1D", DoorsAndFront(1, 16, 30)}}, kPanelsAutomatic).tables);
    EXPECT_EQ(m.MStiles.Rows, (Rows{{6, 30, 0}, {0, 0, 0}}));
    // Top and bottom rails of one length: a row in each list.
    EXPECT_EQ(m.MTopRails.Rows, (Rows{{3, 12.25f, 0}, {0, 0, 0}}));
    EXPECT_EQ(m.MBotRails.Rows, (Rows{{3, 12.25f, 0}, {0, 0, 0}}));
    EXPECT_EQ(m.MCtrStiles.Rows, (Rows{{0, 0, 0}}));
    EXPECT_EQ(m.MPanels.Rows, (Rows{{3, 12.125f, 26.125f}, {0, 0, 0}}));
    // Slab lists are built for a panel job too.
    EXPECT_EQ(m.MSlabDoors.Rows, (Rows{{3, 16, 30}}));
}

// Panels of swapped sizes are two rows.
TEST(MasterLists, PanelsCompareWidthWithWidth) {
    PanelDoorStandards bare;
    bare.DoorStileW = bare.DoorTopRailW = bare.DoorBotRailW = 1;  // panel = door less 2 each way
    bare.DoorConstruction = 'R';
    const MasterLists m = BuildMasterLists(
        HandJob({{"A", "B1D", DoorsAndFront(1, 12, 22)}, {"B", "B1D", DoorsAndFront(1, 22, 12)}},
                {kPanelStyle, kPanelStyle, false, false}, bare)
            .tables);
    EXPECT_EQ(m.MPanels.Rows, (Rows{{1, 10, 20}, {0, 0, 0}, {1, 20, 10}}));
}

// A stack of drawers at the head of the job: its middle and bottom fronts
// reach the front lists as when it stands second.
TEST(MasterLists, StackOfDrawersFirstStillGivesItsLaterGroups) {
    const testing::HandCabinet stack{"SD", "SD", testing::StackOfFronts(16, {}, {2, 7}, {1, 9})};
    const testing::HandCabinet door{"B", "B1D", DoorsAndFront(1, 16, 30)};
    const MasterLists first = BuildMasterLists(HandJob({stack, door}, kPanelsAutomatic).tables);
    const MasterLists second = BuildMasterLists(HandJob({door, stack}, kPanelsAutomatic).tables);
    EXPECT_EQ(first.MFStiles.Rows, (Rows{{0, 0, 0}, {4, 7, 0}, {2, 9, 0}}));
    EXPECT_EQ(second.MFStiles.Rows, (Rows{{0, 0, 0}, {4, 7, 0}, {2, 9, 0}}));
}

// Rows left out of the job take no part: the first cabinet read seeds.
TEST(MasterLists, RowsLeftOutTakeNoPart) {
    ProcessedJob job = HandJob({{"X", "B1D", DoorsAndFront(1, 99, 99)}, {"A", "B1D", DoorsAndFront(1, 15, 30)}}, kSlabs);
    job.tables.Read[0] = false;
    EXPECT_EQ(BuildMasterLists(job.tables).MSlabDoors.Rows, (Rows{{1, 15, 30}}));
    job.tables.Read[1] = false;
    EXPECT_EQ(BuildMasterLists(job.tables), MasterLists{});
}

}  // namespace
}  // namespace trevano::stilecraft
