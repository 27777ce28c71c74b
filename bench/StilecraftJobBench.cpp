// Reading and computing a job of 1,000 saved cabinets, against a plain read
// of the same files (open, one read of the record, close); the ratio of the
// two is printed at the end.

#include "common/CabinetRecord.h"
#include "stilecraft/process/ProcessJob.h"
#include "tests/stilecraft_core/ShopStandards.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <unistd.h>
#include <vector>

#include <fcntl.h>

namespace {

using namespace trevano;
using namespace trevano::stilecraft;

constexpr int kCabinets = 1000;

// A job folder of every cabinet type in turn, sizes that are not whole
// sixty-fourths, doors and fronts large enough for centre parts.
struct GeneratedJob {
    std::filesystem::path folder;
    std::vector<std::string> entries;

    GeneratedJob() {
        folder = std::filesystem::temp_directory_path() / ("trevano_bench_job_" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder);
        const char* types[] = {"B1D", "B2D", "B1D1D", "B2D1D", "B2D2D", "SD", "OH1D", "OH2D", "OHM"};
        const char* units[] = {"F", "D", "M"};
        for (int i = 0; i < kCabinets; ++i) {
            CabinetRecord r{};
            ClearCabinetRecord(r);
            const char* type = types[i % 9];
            SetText(r.CabinetType, type);
            SetText(r.Orientation, type[0] == 'O' ? "O" : "B");
            SetText(r.Units, units[i % 3]);
            SetText(r.CabinetID, "CAB" + std::to_string(i));
            r.DoorWidth = 14.3f + static_cast<float>(i % 40);
            r.DoorHeight = 22.7f + static_cast<float>(i % 25);
            r.FrontWidth = 29.1f + static_cast<float>(i % 17);
            r.FrontHeight = 5.3f + static_cast<float>(i % 5);
            r.MiddleFrontHeight = 7.1f;
            r.BottomFrontHeight = 9.9f;
            r.DrawerOpeningHeight = 5.0f;
            r.BottomOpeningHeight = static_cast<float>(i % 2) * 9.0f;
            r.RemainingDrawers = 3;
            r.OHDoorCount = static_cast<std::int16_t>(1 + i % 2);
            const RecordBytes bytes = EncodeCabinetRecord(r);
            const std::filesystem::path path = folder / ("CAB" + std::to_string(i) + ".CBE");
            std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), bytes.size());
            entries.push_back(path.string());
        }
    }
    ~GeneratedJob() { std::filesystem::remove_all(folder); }
};

const GeneratedJob& Job() {
    static const GeneratedJob job;
    return job;
}

void BM_PlainRead(benchmark::State& state) {
    const GeneratedJob& job = Job();
    std::vector<char> record(kCabinetRecordSize);
    for (auto _ : state) {
        for (const std::string& path : job.entries) {
            const int fd = ::open(path.c_str(), O_RDONLY);
            benchmark::DoNotOptimize(::read(fd, record.data(), record.size()));
            ::close(fd);
        }
    }
    state.SetItemsProcessed(state.iterations() * kCabinets);
}
BENCHMARK(BM_PlainRead)->Unit(benchmark::kMillisecond)->Repetitions(7)->ReportAggregatesOnly(true);

void BM_ReadAndComputeJob(benchmark::State& state) {
    const GeneratedJob& job = Job();
    const PanelDoorStandards standards = testing::ShopStandards('R', 'S');
    for (auto _ : state) {
        ProcessedJob processed = ProcessJob(job.entries, standards, {true, true, true});
        benchmark::DoNotOptimize(processed.tables.DoorParts.data());
    }
    state.SetItemsProcessed(state.iterations() * kCabinets);
}
BENCHMARK(BM_ReadAndComputeJob)->Unit(benchmark::kMillisecond)->Repetitions(7)->ReportAggregatesOnly(true);

// Keeps the median time of each benchmark's repetitions (a machine busy with
// other work makes single runs jump), by benchmark name.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs)
            if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median")
                times[run.run_name.function_name] = run.GetAdjustedRealTime();
        ConsoleReporter::ReportRuns(runs);
    }
    std::map<std::string, double> times;
};

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const auto plain = reporter.times.find("BM_PlainRead");
    const auto job = reporter.times.find("BM_ReadAndComputeJob");
    if (plain != reporter.times.end() && job != reporter.times.end() && plain->second > 0)
        std::printf("read and compute / plain read: %.2f (must stay under 2)\n", job->second / plain->second);
    benchmark::Shutdown();
    return 0;
}
