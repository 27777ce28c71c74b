// A job of 1,000 saved cabinets (the nine types, fractional, decimal and
// metric) processed and listed by each of Tallybook's three builders, each
// run paired with a plain read of the same files; each ratio is printed at
// the end.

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

// The example cabinets of the tests, every type in turn, in the three
// units, with lengths, heights and depths that vary from cabinet to cabinet
// and are not whole sixty-fourths, so that the lists have many sizes.
std::vector<CabinetRecord> GeneratedCabinets() {
    const char* types[] = {"B1D", "B2D", "B1D1D", "B2D1D", "B2D2D", "SD", "OH1D", "OH2D", "OHM"};
    const char* units[] = {"F", "D", "M"};
    std::vector<CabinetRecord> cabinets;
    for (int i = 0; i < kCabinets; ++i) {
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

void BM_PlainRead(benchmark::State& state) { bench::PlainRead(state, Job().entries()); }
BENCHMARK(BM_PlainRead)->Unit(benchmark::kMillisecond)->Repetitions(7)->ReportAggregatesOnly(true);

// The check of the list that PRODUCE CUTLIST hands the processing.
template <ListKind kind>
bool ListIsFinite(const JobTables& tables) {
    return kind == ListKind::BoxParts      ? BoxPartsListIsFinite(tables)
           : kind == ListKind::DrawerBoxes ? DrawerBoxListIsFinite(tables)
                                           : DoorsFrontsListIsFinite(tables);
}

// Processing the job for one kind of list, as PRODUCE CUTLIST does (with the
// check that the list is finite), and building that list, each time against
// a plain read of the same files.
template <ListKind kind>
void BM_JobList(benchmark::State& state) {
    std::size_t lines = 0;
    bench::PairedWithPlainRead(state, Job().entries(), [&] {
        ProcessedJob job = ProcessJob(Job().entries(), kind, ListIsFinite<kind>);
        const std::vector<std::string> list = kind == ListKind::BoxParts      ? MPARTSLIST(job.tables)
                                              : kind == ListKind::DrawerBoxes ? DBCUTLIST(job.tables)
                                                                              : DFCUTLIST(job.tables);
        lines = list.size();
        benchmark::DoNotOptimize(list.data());
    });
    state.counters["lines"] = static_cast<double>(lines);
}
void BM_BoxPartsList(benchmark::State& state) { BM_JobList<ListKind::BoxParts>(state); }
void BM_DrawerBoxList(benchmark::State& state) { BM_JobList<ListKind::DrawerBoxes>(state); }
void BM_DoorsFrontsList(benchmark::State& state) { BM_JobList<ListKind::DoorsFronts>(state); }
BENCHMARK(BM_BoxPartsList)->UseManualTime()->Unit(benchmark::kMillisecond)->Repetitions(7)->ReportAggregatesOnly(true);
BENCHMARK(BM_DrawerBoxList)->UseManualTime()->Unit(benchmark::kMillisecond)->Repetitions(7)->ReportAggregatesOnly(true);
BENCHMARK(BM_DoorsFrontsList)->UseManualTime()->Unit(benchmark::kMillisecond)->Repetitions(7)->ReportAggregatesOnly(true);

}  // namespace

int main(int argc, char** argv) {
    return bench::RunWithRatios(argc, argv, "BM_PlainRead", {"BM_BoxPartsList", "BM_DrawerBoxList", "BM_DoorsFrontsList"});
}
