// A cabinet recomputed by PRODUCE CUTLIST whose every thickness and overlay
// differs from its partner's: each part lands in its own column at its own
// size, the doors at the size the recomputation gives, not the size the file
// carries.

#include "tallybook/process/ProcessJob.h"

#include "tallybook/boxparts/MPARTSLIST.h"
#include "tests/support/ExampleCabinets.h"
#include "tests/support/SavedCabinets.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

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

    const JobTables parts = ProcessJob({file.string()}, ListKind::BoxParts, KeepEveryCabinet).tables;
    ASSERT_EQ(parts.rowCount(), 1u);
    EXPECT_EQ(parts.BoxParts[0], (BoxPartsRow{2, 11.9375f, 30, 11.9375f, 28.75f, 11.6875f, 2, 3, 29.5f, 30.75f, 1,
                                              11.5f, 28.625f, 11.6875f, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));

    const JobTables doors = ProcessJob({file.string()}, ListKind::DoorsFronts, KeepEveryCabinet).tables;
    ASSERT_EQ(doors.rowCount(), 1u);
    EXPECT_EQ(doors.DoorsFronts[0], (DoorsFrontsRow{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2, 14.4375f, 14, 2, 0}));
}

// A shop that builds its bases without a back: a two-drawer base has its
// short partition from the front to the nailer, 24 - 3/4 = 23 1/4 wide under
// the drawer opening of 5, with a sink or without. It merges with the
// partition of the same size of a base whose inset back sits in the
// nailer's rabbet (24 - 3/4 as well), and the three count in the square
// feet: 3 x 5 x 23 1/4 = 348 3/4 square inches, 2 square feet (the inset
// one alone would be 1).
TEST(RecomputedCabinet, TwoDrawerBasesWithoutABackListTheirPartitions) {
    testing::TempFolder folder;
    std::vector<std::string> files;
    for (const auto& [id, back, sink] : {std::tuple{"NO BACK", 0.0f, "N"}, {"NO BACK SINK", 0.0f, "Y"},
                                         {"INSET BACK", 0.25f, "N"}}) {
        CabinetRecord cabinet = testing::ExampleBaseCabinet({.type = "B2D2D", .id = id});
        cabinet.BackThickness = back;
        SetText(cabinet.SinkBox, sink);
        files.push_back((folder.path() / (std::string(id) + ".CBE")).string());
        ASSERT_TRUE(testing::SaveAsBoxdeskDoes(files.back(), cabinet));
    }

    ProcessedJob job = ProcessJob(files, ListKind::BoxParts, KeepEveryCabinet);
    ASSERT_TRUE(job.leftOut.empty());
    ASSERT_EQ(job.tables.rowCount(), 3u);
    for (std::size_t row = 0; row < 3; ++row) {
        EXPECT_EQ(job.tables.BoxParts[row][BoxPartsColumn::PartitionHeight], 5) << row;
        EXPECT_EQ(job.tables.BoxParts[row][BoxPartsColumn::PartitionWidth], 23.25f) << row;
    }

    const std::vector<std::string> lines = MPARTSLIST(job.tables);
    const auto has = [&lines](const std::string& line) {
        return std::find(lines.begin(), lines.end(), line) != lines.end();
    };
    // The quantity from column 10, the sizes from 16 and 38, the item from 52.
    EXPECT_TRUE(has("          3     5              X      23 1/4       Short Partitions"));
    EXPECT_TRUE(has("       2     Square Feet for SHORT PARTITIONS"));
}

}  // namespace
}  // namespace trevano::tallybook
