// A job of 1,000 saved cabinets (the nine types, fractional, decimal and
// metric) processed and listed by each of Tallybook's three builders, each
// run paired with a plain read of the same files; each ratio is printed at
// the end. Also a damaged job: 3,000 cabinets of which one is absurd (sizes
// of 1E+30, whose square feet no single holds), each list against the same
// job without it.

#include "bench/JobFolderBench.h"
#include "tallybook/boxparts/MPARTSLIST.h"
#include "tallybook/lists/DBCUTLIST.h"
#include "tallybook/lists/DFCUTLIST.h"
#include "tallybook/process/ProcessJob.h"
#include "tests/support/ExampleCabinets.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace {

using namespace trevano;
using namespace trevano::tallybook;

constexpr int kCabinets = 1000;
constexpr int kDamagedJobCabinets = 3000;

// The example cabinets of the tests, every type in turn, in the three
// units, with lengths, heights and depths that vary from cabinet to cabinet
// and are not whole sixty-fourths, so that the lists have many sizes.
std::vector<CabinetRecord> GeneratedCabinets(int count = kCabinets) {
    const char* types[] = {"B1D", "B2D", "B1D1D", "B2D1D", "B2D2D", "SD", "OH1D", "OH2D", "OHM"};
    const char* units[] = {"F", "D", "M"};
    std::vector<CabinetRecord> cabinets;
    for (int i = 0; i < count; ++i) {
        const std::string type = types[i % 9];
        const testing::CabinetOverrides overrides{.type = type.c_str(), .units = units[(i / 9) % 3]};
        CabinetRecord c = type == "SD"                ? testing::ExampleDrawerStack(overrides)
                          : type.starts_with("OH")    ? testing::ExampleOverheadCabinet(overrides)
                                                      : testing::ExampleBaseCabinet(overrides);
        const float scale = units[(i / 9) % 3][0] == 'M' ? 25.4f : 1.0f;
        c.CabinetLength = (18.0f + static_cast<float>(i % 31) * 0.7f) * scale;
        c.CabinetHeight *= scale;
        c.CabinetDepth = (c.CabinetDepth + static_cast<float>(i % 3) * 0.3f) * scale;
        c.OHCabinetHeight = (c.OHCabinetHeight + static_cast<float>(i % 4) * 1.3f) * scale;
        c.OHCabinetDepth *= scale;
        c.KickExtension = static_cast<float>(i % 2) * 1.5f;
        c.BottomOpeningHeight = type == "SD" && i % 2 ? 9.0f : 0.0f;
        c.RemainingDrawers = static_cast<std::int16_t>(type == "SD" ? 2 + i % 3 : 0);
        c.OHDoorCount = static_cast<std::int16_t>(1 + i % 2);
        SetText(c.SinkBox, i % 7 == 0 ? "Y" : "N");
        cabinets.push_back(c);
    }
    return cabinets;
}

const bench::JobFolder& Job() {
    static const bench::JobFolder job("trevano_bench_tallybook_job", GeneratedCabinets());
    return job;
}

// The damaged job: the generated cabinets with one absurd base cabinet in
// the middle (length, height, depth and drawer box depth of 1E+30, each a
// single, whose square inches are not), and the same job without it.
std::vector<CabinetRecord> DamagedJobCabinets(bool withTheAbsurdOne) {
    std::vector<CabinetRecord> cabinets = GeneratedCabinets(kDamagedJobCabinets - 1);
    if (withTheAbsurdOne) {
        CabinetRecord absurd = testing::ExampleBaseCabinet({.type = "B2D2D", .id = "ABSURD"});
        absurd.CabinetLength = absurd.CabinetHeight = absurd.CabinetDepth = absurd.DrawerBoxDepth = 1e30f;
        cabinets.insert(cabinets.begin() + kDamagedJobCabinets / 2, absurd);
    }
    return cabinets;
}
const bench::JobFolder& DamagedJob() {
    static const bench::JobFolder job("trevano_bench_tallybook_damaged_job", DamagedJobCabinets(true));
    return job;
}
const bench::JobFolder& SoundJob() {
    static const bench::JobFolder job("trevano_bench_tallybook_sound_job", DamagedJobCabinets(false));
    return job;
}

void BM_PlainRead(benchmark::State& state) { bench::PlainRead(state, Job().entries()); }
BENCHMARK(BM_PlainRead)->Unit(benchmark::kMillisecond)->Repetitions(7)->ReportAggregatesOnly(true);

// The rule of the list that PRODUCE CUTLIST hands the processing.
template <ListKind kind>
LeftOutOfList<JobTables> LeftOutOf() {
    if constexpr (kind == ListKind::BoxParts) return LeftOutOfBoxParts;
    else if constexpr (kind == ListKind::DrawerBoxes) return LeftOutOfDrawerBoxes;
    else return LeftOutOfDoorsFronts;
}

// Processing the job for one kind of list, as PRODUCE CUTLIST does (with the
// check that the list is finite), and building that list, each time against
// a plain read of the same files.
struct Produced {
    std::size_t lines = 0;
    std::size_t leftOut = 0;
};
template <ListKind kind>
Produced ProduceCutlist(const std::vector<std::string>& entries) {
    ProcessedJob job = ProcessJob(entries, kind, LeftOutOf<kind>());
    const std::vector<std::string> list = kind == ListKind::BoxParts      ? MPARTSLIST(job.tables)
                                          : kind == ListKind::DrawerBoxes ? DBCUTLIST(job.tables)
                                                                          : DFCUTLIST(job.tables);
    benchmark::DoNotOptimize(list.data());
    return {list.size(), job.leftOut.size()};
}

template <ListKind kind>
void BM_JobList(benchmark::State& state) {
    std::size_t lines = 0;
    bench::PairedWithPlainRead(state, Job().entries(), [&] { lines = ProduceCutlist<kind>(Job().entries()).lines; });
    state.counters["lines"] = static_cast<double>(lines);
}
void BM_BoxPartsList(benchmark::State& state) { BM_JobList<ListKind::BoxParts>(state); }
void BM_DrawerBoxList(benchmark::State& state) { BM_JobList<ListKind::DrawerBoxes>(state); }
void BM_DoorsFrontsList(benchmark::State& state) { BM_JobList<ListKind::DoorsFronts>(state); }
BENCHMARK(BM_BoxPartsList)->UseManualTime()->Unit(benchmark::kMillisecond)->Repetitions(7)->ReportAggregatesOnly(true);
BENCHMARK(BM_DrawerBoxList)->UseManualTime()->Unit(benchmark::kMillisecond)->Repetitions(7)->ReportAggregatesOnly(true);
BENCHMARK(BM_DoorsFrontsList)->UseManualTime()->Unit(benchmark::kMillisecond)->Repetitions(7)->ReportAggregatesOnly(true);

// The damaged job and the same job without its absurd cabinet, for each
// kind of list.
template <ListKind kind, bool damaged>
void BM_DamagedJobList(benchmark::State& state) {
    const std::vector<std::string>& entries = damaged ? DamagedJob().entries() : SoundJob().entries();
    Produced produced;
    for (auto _ : state) produced = ProduceCutlist<kind>(entries);
    state.counters["lines"] = static_cast<double>(produced.lines);
    state.counters["left_out"] = static_cast<double>(produced.leftOut);
}
void BM_SoundBoxPartsList(benchmark::State& state) { BM_DamagedJobList<ListKind::BoxParts, false>(state); }
void BM_DamagedBoxPartsList(benchmark::State& state) { BM_DamagedJobList<ListKind::BoxParts, true>(state); }
void BM_SoundDrawerBoxList(benchmark::State& state) { BM_DamagedJobList<ListKind::DrawerBoxes, false>(state); }
void BM_DamagedDrawerBoxList(benchmark::State& state) { BM_DamagedJobList<ListKind::DrawerBoxes, true>(state); }
void BM_SoundDoorsFrontsList(benchmark::State& state) { BM_DamagedJobList<ListKind::DoorsFronts, false>(state); }
void BM_DamagedDoorsFrontsList(benchmark::State& state) { BM_DamagedJobList<ListKind::DoorsFronts, true>(state); }
BENCHMARK(BM_SoundBoxPartsList)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_DamagedBoxPartsList)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_SoundDrawerBoxList)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_DamagedDrawerBoxList)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_SoundDoorsFrontsList)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_DamagedDoorsFrontsList)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace

int main(int argc, char** argv) {
    return bench::RunWithRatios(argc, argv, "BM_PlainRead", {"BM_BoxPartsList", "BM_DrawerBoxList", "BM_DoorsFrontsList"},
                                {{"BM_DamagedBoxPartsList", "BM_SoundBoxPartsList"},
                                 {"BM_DamagedDrawerBoxList", "BM_SoundDrawerBoxList"},
                                 {"BM_DamagedDoorsFrontsList", "BM_SoundDoorsFrontsList"}});
}
