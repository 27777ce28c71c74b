// A cabinet recomputed by PRODUCE CUTLIST whose every thickness and overlay
// differs from its partner's: each part lands in its own column at its own
// size, the doors at the size the recomputation gives, not the size the file
// carries.

#include "tallybook/process/ProcessJob.h"

#include "tests/support/ExampleCabinets.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

namespace trevano::tallybook {
namespace {

// The microwave cabinet with the bottom in its rabbet: ends 12 - 1/16, top
// 12 - 1/16, inside 28 3/4, bottom 12 - 1/4 - 1/16, nailers 2 and 3, back
// 29 1/2 by 30 3/4, one shelf 11 1/2 by 28 5/8, fixed shelf as the bottom;
// two doors 14 7/16 wide and 14 high (1/2 + 3/8 + 13 1/4 - 1/8), whatever
// door sizes the file carries.
TEST(RecomputedCabinet, MicrowaveCabinetPartsInTheirOwnColumns) {
    testing::TempFolder folder;
    const std::filesystem::path file = folder.path() / "MICROWAVE.CBE";
    CabinetRecord stale = testing::DistinctMicrowaveCabinet();
    stale.DoorWidth = 15;
    stale.DoorHeight = 29;
    ASSERT_TRUE(WriteRecordFile(file, stale));

    const JobTables parts = ProcessJob({file.string()}, ListKind::BoxParts).tables;
    ASSERT_EQ(parts.rowCount(), 1u);
    EXPECT_EQ(parts.BoxParts[0], (BoxPartsRow{2, 11.9375f, 30, 11.9375f, 28.75f, 11.6875f, 2, 3, 29.5f, 30.75f, 1,
                                              11.5f, 28.625f, 11.6875f, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));

    const JobTables doors = ProcessJob({file.string()}, ListKind::DoorsFronts).tables;
    ASSERT_EQ(doors.rowCount(), 1u);
    EXPECT_EQ(doors.DoorsFronts[0], (DoorsFrontsRow{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2, 14.4375f, 14, 2, 0}));
}

}  // namespace
}  // namespace trevano::tallybook
