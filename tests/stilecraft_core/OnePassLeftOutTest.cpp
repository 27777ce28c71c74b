// The cabinets that a job's master list leaves out, found in one pass, are
// exactly those the rule names: in list order, each cabinet that would make
// the list not finite with the cabinets kept before it. The rule is written
// here as it reads, one whole check of the list per cabinet, and both run
// on mixed jobs of frame-and-panel and slab styles: sound parts that merge,
// counts that overflow when merged, sizes and widths whose products are
// close to a single's range, negative ones that cancel, "OC" cabinets with
// their own door widths, rows not read.

#include "stilecraft/partslists/MasterPartsList.h"
#include "tests/support/RandomValues.h"

#include <gtest/gtest.h>

#include <random>

namespace trevano::stilecraft {
namespace {

using trevano::testing::ShopOrHugeValue;

// The rule, one whole check of the list per cabinet.
std::vector<std::size_t> LeftOutCabinetByCabinet(const ProcessedJob& all, bool (*isFinite)(const ProcessedJob&)) {
    std::vector<std::size_t> leftOut;
    if (isFinite(all)) return leftOut;
    ProcessedJob kept = all;
    std::fill(kept.tables.Read.begin(), kept.tables.Read.end(), false);
    for (std::size_t row = 0; row < all.tables.Rows(); ++row) {
        if (!all.tables.Read[row]) continue;
        kept.tables.Read[row] = true;
        if (isFinite(kept)) continue;
        kept.tables.Read[row] = false;
        leftOut.push_back(row);
    }
    return leftOut;
}

std::vector<std::size_t> LeftOutInOnePass(const ProcessedJob& all, LeftOutOfList<ProcessedJob> leftOut) {
    std::vector<std::size_t> read;
    for (std::size_t row = 0; row < all.tables.Rows(); ++row)
        if (all.tables.Read[row]) read.push_back(row);
    return leftOut(all, read);
}

void Fill(PartGroup& g, std::mt19937& rng) {
    for (float* cell : {&g.StileCount, &g.StileLength, &g.CtrStileCount, &g.CtrStileLength, &g.TopRailCount,
                        &g.BottomRailCount, &g.RailLength, &g.CtrRailCount, &g.CtrRailLength, &g.PanelCount,
                        &g.PanelWidth, &g.PanelHeight})
        *cell = ShopOrHugeValue(rng);
}

ProcessedJob MixedJob(std::mt19937& rng) {
    static const char* kTypes[] = {"B1D", "B2D1D", "OC", "SD", "IND"};
    const bool panelDoors = rng() % 2 == 0;
    const bool panelFronts = rng() % 2 == 0;
    ProcessedJob job;
    job.styles = {panelDoors ? kPanelStyle : kSlabStyle, panelFronts ? kPanelStyle : kSlabStyle, false, false};
    PanelDoorStandards& s = job.standards;
    for (float* width : {&s.DoorStileW, &s.DoorTopRailW, &s.DoorBotRailW, &s.DoorCtrStileW, &s.DoorCtrRailW,
                         &s.FrontStileW, &s.FrontTopRailW, &s.FrontBotRailW, &s.FrontCtrStileW, &s.FrontCtrRailW})
        *width = ShopOrHugeValue(rng);
    const std::size_t cabinets = std::uniform_int_distribution<std::size_t>(1, 20)(rng);
    job.tables = JobTables(cabinets);
    JobTables& t = job.tables;
    for (std::size_t c = 0; c < cabinets; ++c) {
        t.Read[c] = rng() % 10 != 0;
        t.CabInfo[c].CabinetType = kTypes[rng() % std::size(kTypes)];
        CabSizesRow& z = t.CabSizes[c];
        for (float* cell : {&z.DoorCount, &z.Front1Count, &z.DoorWidth, &z.DoorHeight, &z.FrontWidth, &z.Front1Height,
                            &z.Front2Count, &z.Front2Height, &z.Front3Count, &z.Front3Height})
            *cell = ShopOrHugeValue(rng);
        if (t.CabInfo[c].CabinetType == "OC") {
            z.OCSize1 = ShopOrHugeValue(rng);
            z.OCSize2 = ShopOrHugeValue(rng);
        }
        for (PartGroup& g : t.DoorParts[c]) Fill(g, rng);
        for (PartGroup& g : t.FrontParts[c]) Fill(g, rng);
    }
    return job;
}

TEST(OnePassLeftOut, LeavesOutWhatOneWholeCheckPerCabinetLeavesOut) {
    std::mt19937 rng(38u);
    int damagedJobs = 0, keptAfterOneLeftOut = 0;
    for (int round = 0; round < 400; ++round) {
        const ProcessedJob job = MixedJob(rng);
        const std::vector<std::size_t> expected = LeftOutCabinetByCabinet(job, MasterPartsListIsFinite);
        ASSERT_EQ(LeftOutInOnePass(job, LeftOutOfMasterPartsList), expected) << "round " << round;
        if (expected.empty()) continue;
        ++damagedJobs;
        // A cabinet read and kept after the first one left out: the rule
        // goes on past it.
        std::size_t keptAfter = 0;
        for (std::size_t row = expected.front() + 1; row < job.tables.Rows(); ++row)
            keptAfter += job.tables.Read[row] && std::find(expected.begin(), expected.end(), row) == expected.end();
        keptAfterOneLeftOut += keptAfter > 0;
    }
    // The jobs reach the rule, and past its first cabinet left out.
    EXPECT_GT(damagedJobs, 200);
    EXPECT_GT(keptAfterOneLeftOut, 100);
}

}  // namespace
}  // namespace trevano::stilecraft
