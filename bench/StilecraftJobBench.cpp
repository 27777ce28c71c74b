// Reading and computing a job of 1,000 saved cabinets as PROCESS does (with
// the check that the master list is finite), against a plain read of the
// same files (open, one read of the record, close); the ratio of the two is
// printed at the end. Also: both parts lists of that job; and PROCESS of a
// damaged job, 3,000 cabinets of which one is absurd (door and front sizes
// of 1E+30, whose square feet no single holds), against the same job
// without it.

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
constexpr int kDamagedJobCabinets = 3000;

// A job folder of every cabinet type in turn, sizes that are not whole
// sixty-fourths, doors and fronts large enough for centre parts.
std::vector<CabinetRecord> GeneratedCabinets(int count = kCabinets) {
    std::vector<CabinetRecord> cabinets;
    const char* types[] = {"B1D", "B2D", "B1D1D", "B2D1D", "B2D2D", "SD", "OH1D", "OH2D", "OHM"};
    const char* units[] = {"F", "D", "M"};
    for (int i = 0; i < count; ++i) {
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
        ProcessedJob processed = ProcessJob(Job().entries(), standards, {true, true, true}, LeftOutOfMasterPartsList);
        benchmark::DoNotOptimize(processed.tables.DoorParts.data());
    }
    state.SetItemsProcessed(state.iterations() * kCabinets);
}
BENCHMARK(BM_ReadAndComputeJob)->Unit(benchmark::kMillisecond)->Repetitions(7)->ReportAggregatesOnly(true);

// Both parts lists of the processed job (not part of the ratio).
void BM_PartsLists(benchmark::State& state) {
    const ProcessedJob job =
        ProcessJob(Job().entries(), testing::ShopStandards('R', 'S'), {true, true, true}, KeepEveryCabinet);
    for (auto _ : state) {
        std::vector<std::string> cabinetList = IPARTSLIST(job);
        std::vector<std::string> masterList = MPARTSLIST(job);
        benchmark::DoNotOptimize(cabinetList.data());
        benchmark::DoNotOptimize(masterList.data());
    }
    state.SetItemsProcessed(state.iterations() * kCabinets);
}
BENCHMARK(BM_PartsLists)->Unit(benchmark::kMillisecond);

// The damaged job: the generated cabinets with one absurd "B2D1D" in the
// middle (its door and front sizes 1E+30, each a single, whose square
// inches are not), and the same job without it.
std::vector<CabinetRecord> DamagedJobCabinets(bool withTheAbsurdOne) {
    std::vector<CabinetRecord> cabinets = GeneratedCabinets(kDamagedJobCabinets - 1);
    if (withTheAbsurdOne) {
        CabinetRecord absurd = cabinets[3];  // a "B2D1D"
        SetText(absurd.CabinetID, "ABSURD");
        absurd.DoorWidth = absurd.DoorHeight = absurd.FrontWidth = absurd.FrontHeight = 1e30f;
        cabinets.insert(cabinets.begin() + kDamagedJobCabinets / 2, absurd);
    }
    return cabinets;
}

// PROCESS as the job screen runs it: the job with the check that its master
// list is finite, then the per-cabinet list. Panel doors and fronts without
// automatic centre parts: with them the absurd cabinet's own parts would
// overflow (1E+30 split by the maximum sizes) and it would be left out
// before its list is checked.
template <bool damaged>
void TimeProcess(benchmark::State& state) {
    static const bench::JobFolder job(damaged ? "trevano_bench_damaged_job" : "trevano_bench_sound_job",
                                      DamagedJobCabinets(damaged));
    const PanelDoorStandards standards = testing::ShopStandards('R', 'S');
    std::size_t leftOut = 0;
    for (auto _ : state) {
        ProcessedJob processed = ProcessJob(job.entries(), standards, {true, true, false}, LeftOutOfMasterPartsList);
        std::vector<std::string> cabinetList = IPARTSLIST(processed);
        leftOut = processed.leftOut.size();
        benchmark::DoNotOptimize(cabinetList.data());
    }
    state.counters["left_out"] = static_cast<double>(leftOut);
}
void BM_SoundJobProcess(benchmark::State& state) { TimeProcess<false>(state); }
void BM_DamagedJobProcess(benchmark::State& state) { TimeProcess<true>(state); }
BENCHMARK(BM_SoundJobProcess)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_DamagedJobProcess)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace

int main(int argc, char** argv) {
    return bench::RunWithRatios(argc, argv, "BM_PlainRead", {"BM_ReadAndComputeJob"},
                                {{"BM_DamagedJobProcess", "BM_SoundJobProcess"}});
}
