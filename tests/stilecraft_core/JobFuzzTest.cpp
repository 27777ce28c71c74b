// Fuzz-style check of PROCESS and both parts lists: jobs of random cabinets
// (their fields now and then any bit pattern, a huge value or no number),
// random extra-door entries and random standards, read from their files.
// Whatever the job holds, no line, total or export shows a value that is not
// finite; every cabinet is either listed or named.

#include "JobFolder.h"
#include "ShopStandards.h"
#include "common/JobListOutput.h"
#include "stilecraft/partslists/CabinetPartsList.h"
#include "stilecraft/partslists/MasterPartsList.h"
#include "stilecraft/process/ProcessJob.h"
#include "tests/support/RandomValues.h"

#include <gtest/gtest.h>

#include <limits>
#include <random>

namespace trevano::stilecraft {
namespace {

using trevano::testing::OneIn;
using trevano::testing::RandomCabinet;
using trevano::testing::RandomFloat;
using trevano::testing::ShowsNonFiniteValue;

PanelDoorStandards RandomStandards(std::mt19937& rng) {
    PanelDoorStandards s = testing::ShopStandards(OneIn(rng, 2) ? 'R' : 'S', OneIn(rng, 2) ? 'R' : 'S');
    for (float* size : {&s.DoorStileW, &s.DoorTopRailW, &s.DoorBotRailW, &s.DoorCtrStileW, &s.DoorCtrRailW,
                        &s.FrontStileW, &s.FrontTopRailW, &s.FrontBotRailW, &s.FrontCtrStileW, &s.FrontCtrRailW,
                        &s.CutterDepth, &s.PanelClearance, &s.DoorMaxWidth, &s.DoorMaxHeight, &s.FrontMaxWidth,
                        &s.FrontMaxHeight})
        if (OneIn(rng, 10)) *size = RandomFloat(rng);
    return s;
}

AddedDoorRecord RandomExtraDoors(std::mt19937& rng) {
    AddedDoorRecord a;
    SetText(a.AddedID, "XD");
    a.NumDoors = static_cast<std::int16_t>(std::uniform_int_distribution<int>(-1, 6)(rng));
    a.NumFronts = static_cast<std::int16_t>(std::uniform_int_distribution<int>(-1, 6)(rng));
    a.DoorWidth = OneIn(rng, 3) ? RandomFloat(rng) : 15;
    a.DoorHeight = OneIn(rng, 3) ? RandomFloat(rng) : 30;
    a.FrontWidth = OneIn(rng, 3) ? RandomFloat(rng) : 20;
    a.FrontHeight = OneIn(rng, 3) ? RandomFloat(rng) : 6;
    return a;
}

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInfinity = std::numeric_limits<float>::infinity();

using JobFuzz = testing::JobFolder;

TEST_F(JobFuzz, NoListTotalOrExportShowsAValueThatIsNotFinite) {
    std::mt19937 rng(31u);
    int listed = 0, leftOut = 0;
    for (int round = 0; round < 200; ++round) {
        if (!WritePanelDoorStandardsFile(dir_ / "PDSTDS.DAT", RandomStandards(rng))) FAIL();
        const PanelDoorStandardsRead standards = ReadPanelDoorStandardsFile(dir_ / "PDSTDS.DAT");
        if (standards.status != RecordFileStatus::Ok) continue;  // PROCESS stops with its message
        std::vector<std::string> entries;
        const int cabinets = std::uniform_int_distribution<int>(1, 6)(rng);
        for (int i = 0; i < cabinets; ++i) {
            std::string name(1, 'C');
            name += std::to_string(i);
            if (OneIn(rng, 5)) {
                entries.push_back(PutAddedDoors(name + ".CDD", RandomExtraDoors(rng)));
                continue;
            }
            CabinetRecord cabinet = RandomCabinet(rng, 6);
            if (OneIn(rng, 6)) {
                // A size PROCESS reads, damaged.
                const std::size_t field = std::uniform_int_distribution<std::size_t>(0, 7)(rng);
                cabinet.*kCabinetFieldsUsed[field] = OneIn(rng, 2) ? kNaN : -kInfinity;
            }
            entries.push_back(PutCabinet(name + ".CBE", cabinet));
        }
        const JobOptions options{!OneIn(rng, 4), !OneIn(rng, 3), !OneIn(rng, 3)};
        const ProcessedJob job = ProcessJob(entries, standards.standards, options, LeftOutOfMasterPartsList);
        ASSERT_EQ(job.tables.Rows(), entries.size());
        for (std::size_t i = 0; i < entries.size(); ++i) job.tables.Read[i] ? ++listed : ++leftOut;
        EXPECT_EQ(static_cast<std::size_t>(std::count(job.tables.Read.begin(), job.tables.Read.end(), false)),
                  job.leftOut.size());
        const std::vector<std::string> cabinetList = IPARTSLIST(job);
        const std::vector<std::string> masterList = MPARTSLIST(job);
        for (const std::vector<std::string>* lines : {&cabinetList, &masterList}) {
            for (const std::string& line : *lines) ASSERT_FALSE(ShowsNonFiniteValue(line)) << round << ": " << line;
            ASSERT_FALSE(ShowsNonFiniteValue(JobListExportFile("FUZZ JOB", *lines))) << round;
        }
    }
    // The rounds reach both ends: cabinets listed and cabinets left out.
    EXPECT_GT(listed, 50);
    EXPECT_GT(leftOut, 20);
}

}  // namespace
}  // namespace trevano::stilecraft
