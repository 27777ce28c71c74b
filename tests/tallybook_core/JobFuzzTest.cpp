// Fuzz-style check of PRODUCE CUTLIST and the three master lists: jobs of
// random cabinets (their fields now and then any bit pattern, a huge value
// or no number) read from their files, each kind of list with the check of
// its own. Whatever the job holds, no line, total or export shows a value
// that is not finite; every cabinet is either listed or named.

#include "common/JobListOutput.h"
#include "tests/support/RandomValues.h"
#include "tests/support/TempFolder.h"
#include "tests/tallybook_core/ListKinds.h"

#include <gtest/gtest.h>

#include <fstream>
#include <random>

namespace trevano::tallybook {
namespace {

using testing::RandomCabinet;
using testing::ShowsNonFiniteValue;

TEST(JobFuzz, NoListTotalOrExportShowsAValueThatIsNotFinite) {
    testing::TempFolder folder;
    std::mt19937 rng(47u);
    int listed = 0, leftOut = 0;
    for (int round = 0; round < 200; ++round) {
        std::vector<std::string> entries;
        const int cabinets = std::uniform_int_distribution<int>(1, 6)(rng);
        for (int i = 0; i < cabinets; ++i) {
            std::string name(1, 'C');
            name += std::to_string(i);
            const std::filesystem::path file = folder.path() / (name += ".CBE");
            const RecordBytes bytes = EncodeCabinetRecord(RandomCabinet(rng, 6));
            std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), bytes.size());
            entries.push_back(file.string());
        }
        const testing::KindOfList& kind = testing::kKindsOfList[std::uniform_int_distribution<int>(0, 2)(rng)];
        ProcessedJob job = testing::ProcessForList(entries, kind);
        EXPECT_EQ(job.tables.rowCount() + job.leftOut.size(), entries.size());
        listed += static_cast<int>(job.tables.rowCount());
        leftOut += static_cast<int>(job.leftOut.size());
        const std::vector<std::string> lines = kind.build(job.tables);
        for (const std::string& line : lines) ASSERT_FALSE(ShowsNonFiniteValue(line)) << round << ": " << line;
        ASSERT_FALSE(ShowsNonFiniteValue(JobListExportFile("FUZZ JOB", lines))) << round;
    }
    // The rounds reach both ends: cabinets listed and cabinets left out.
    EXPECT_GT(listed, 50);
    EXPECT_GT(leftOut, 20);
}

}  // namespace
}  // namespace trevano::tallybook
