// Reading and computing a job of 1,000 saved cabinets as PROCESS does (with
// the check that the master list is finite), against a plain read of the
// same files (open, one read of the record, close); the ratio of the two is
// printed at the end. Also: both parts lists of that job.

#include "bench/JobFolderBench.h"
#include "common/CabinetRecord.h"
#include "stilecraft/partslists/CabinetPartsList.h"
#include "stilecraft/partslists/MasterPartsList.h"
#include "stilecraft/process/ProcessJob.h"
#include "tests/stilecraft_core/ShopStandards.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace {

using namespace trevano;
using namespace trevano::stilecraft;

constexpr int kCabinets = 1000;

// A job folder of every cabinet type in turn, sizes that are not whole
// sixty-fourths, doors and fronts large enough for centre parts.
std::vector<CabinetRecord> GeneratedCabinets() {
    std::vector<CabinetRecord> cabinets;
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
        cabinets.push_back(r);
    }
    return cabinets;
}

const bench::JobFolder& Job() {
    static const bench::JobFolder job("trevano_bench_job", GeneratedCabinets());
    return job;
}

void BM_PlainRead(benchmark::State& state) { bench::PlainRead(state, Job().entries()); }
BENCHMARK(BM_PlainRead)->Unit(benchmark::kMillisecond)->Repetitions(7)->ReportAggregatesOnly(true);

void BM_ReadAndComputeJob(benchmark::State& state) {
    const PanelDoorStandards standards = testing::ShopStandards('R', 'S');
    for (auto _ : state) {
        ProcessedJob processed = ProcessJob(Job().entries(), standards, {true, true, true}, MasterListIsFinite);
        benchmark::DoNotOptimize(processed.tables.DoorParts.data());
    }
    state.SetItemsProcessed(state.iterations() * kCabinets);
}
BENCHMARK(BM_ReadAndComputeJob)->Unit(benchmark::kMillisecond)->Repetitions(7)->ReportAggregatesOnly(true);

// Both parts lists of the processed job (not part of the ratio).
void BM_PartsLists(benchmark::State& state) {
    const ProcessedJob job = ProcessJob(Job().entries(), testing::ShopStandards('R', 'S'), {true, true, true});
    for (auto _ : state) {
        std::vector<std::string> cabinetList = IPARTSLIST(job);
        std::vector<std::string> masterList = MPARTSLIST(job);
        benchmark::DoNotOptimize(cabinetList.data());
        benchmark::DoNotOptimize(masterList.data());
    }
    state.SetItemsProcessed(state.iterations() * kCabinets);
}
BENCHMARK(BM_PartsLists)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return bench::RunWithRatios(argc, argv, "BM_PlainRead", {"BM_ReadAndComputeJob"}); }
