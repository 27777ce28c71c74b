// The cabinets that a job's list leaves out, found in one pass, are exactly
// those the rule names: in list order, each cabinet that would make the
// list not finite with the cabinets kept before it. The rule is written
// here as it reads, one whole check of the list per cabinet, and both run
// on mixed jobs: sound cabinets that merge, counts that overflow when
// merged, sizes whose products are close to a single's range, negative
// sizes whose products cancel, so that the order of the sums decides.

#include "tests/support/RandomValues.h"
#include "tests/tallybook_core/JobTablesFixture.h"
#include "tests/tallybook_core/ListKinds.h"

#include <gtest/gtest.h>

#include <random>

namespace trevano::tallybook {
namespace {

using trevano::testing::ShopOrHugeValue;

// The rule, one whole check of the list per cabinet.
std::vector<std::size_t> LeftOutCabinetByCabinet(const JobTables& all, bool (*isFinite)(const JobTables&)) {
    std::vector<std::size_t> leftOut;
    if (isFinite(all)) return leftOut;
    JobTables kept = MakeJobTables(0);
    for (std::size_t row = 0; row < all.rowCount(); ++row) {
        CopyRow(all, row, kept);
        if (isFinite(kept)) continue;
        RemoveLastRow(kept);
        leftOut.push_back(row);
    }
    return leftOut;
}

std::vector<std::size_t> LeftOutInOnePass(const JobTables& all, LeftOutOfList<JobTables> leftOut) {
    std::vector<std::size_t> rows(all.rowCount());
    for (std::size_t row = 0; row < rows.size(); ++row) rows[row] = row;
    return leftOut(all, rows);
}

JobTables MixedJob(std::mt19937& rng) {
    static const char* kOrientations[] = {"B", "B", "O", "O", "X"};
    static const char* kTypes[] = {"B1D", "B2D2D", "SD", "OH1D", "OHM"};
    JobTables tables = MakeJobTables(0);
    const int cabinets = std::uniform_int_distribution<int>(1, 24)(rng);
    for (int c = 0; c < cabinets; ++c) {
        const std::size_t row = testing::AddRow(tables, kOrientations[std::uniform_int_distribution<int>(0, 4)(rng)],
                                                kTypes[std::uniform_int_distribution<int>(0, 4)(rng)]);
        for (float& cell : tables.BoxParts[row]) cell = ShopOrHugeValue(rng);
        for (float& cell : tables.DrawerBoxes[row]) cell = ShopOrHugeValue(rng);
        for (float& cell : tables.DoorsFronts[row]) cell = ShopOrHugeValue(rng);
        tables.DoorsFronts[row][DoorsFrontsColumn::OrientationMark] =
            static_cast<float>(std::uniform_int_distribution<int>(0, 2)(rng));
    }
    return tables;
}

TEST(OnePassLeftOut, LeavesOutWhatOneWholeCheckPerCabinetLeavesOut) {
    std::mt19937 rng(38u);
    int damagedJobs = 0, keptAfterOneLeftOut = 0;
    for (int round = 0; round < 200; ++round) {
        const JobTables job = MixedJob(rng);
        for (const trevano::testing::KindOfList& kind : trevano::testing::kKindsOfList) {
            const std::vector<std::size_t> expected = LeftOutCabinetByCabinet(job, kind.isFinite);
            ASSERT_EQ(LeftOutInOnePass(job, kind.leftOut), expected) << "round " << round << ", " << kind.name;
            if (expected.empty()) continue;
            ++damagedJobs;
            // A cabinet kept after one left out: the rule goes on past it.
            if (expected.size() + expected.front() < job.rowCount()) ++keptAfterOneLeftOut;
        }
    }
    // The jobs reach the rule, and past its first cabinet left out.
    EXPECT_GT(damagedJobs, 300);
    EXPECT_GT(keptAfterOneLeftOut, 250);
}

}  // namespace
}  // namespace trevano::tallybook
