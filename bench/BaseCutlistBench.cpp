// One base cabinet from its saved bytes to its cut list: decode the record,
// compute every part, build every line of the list its units ask for.

#include "boxdesk/logic/BaseCutlists.h"
#include "common/CabinetRecord.h"
#include "computations/BaseComputations.h"
#include "tests/support/ExampleCabinets.h"

#include <benchmark/benchmark.h>

#include <array>
#include <string>
#include <vector>

namespace {

using namespace trevano;

// The reference cabinet of the tests, with sizes that are not whole
// sixty-fourths, so the lists take their longer paths.
CabinetRecord BenchCabinet(const char* type, const char* units, const char* sink) {
    CabinetRecord c = testing::ExampleBaseCabinet();
    SetText(c.CabinetType, type);
    SetText(c.Units, units);
    SetText(c.SinkBox, sink);
    c.CabinetLength = 30.1f;
    c.EndThickness = 0.73f;
    c.DrawerOpeningHeight = 5.3f;
    c.KickExtension = 1.3f;
    return c;
}

// A small job: the five types, fractional and decimal, one sink box.
std::vector<RecordBytes> SavedJob() {
    std::vector<RecordBytes> job;
    for (const char* units : {"F", "D"})
        for (const char* type : {"B1D", "B2D", "B1D1D", "B2D1D", "B2D2D"})
            job.push_back(EncodeCabinetRecord(BenchCabinet(type, units, "N")));
    job.push_back(EncodeCabinetRecord(BenchCabinet("B2D1D", "F", "Y")));
    return job;
}

void BM_BaseCabinetToCutlist(benchmark::State& state) {
    const std::vector<RecordBytes> job = SavedJob();
    std::size_t next = 0;
    for (auto _ : state) {
        CabinetRecord cabinet = DecodeCabinetRecord(job[next]);
        PartSizes sizes;
        BaseComputations(cabinet, sizes);
        std::vector<std::string> lines = BaseCutlistLines(cabinet, sizes);
        benchmark::DoNotOptimize(lines.data());
        next = next + 1 == job.size() ? 0 : next + 1;
    }
    state.SetItemsProcessed(state.iterations());
    state.SetLabel("per cabinet: decode + compute + all lines");
}
BENCHMARK(BM_BaseCabinetToCutlist);

void BM_FractionalLines(benchmark::State& state) {
    CabinetRecord cabinet = BenchCabinet("B2D2D", "F", "N");
    PartSizes sizes;
    BaseComputations(cabinet, sizes);
    for (auto _ : state) benchmark::DoNotOptimize(FractionalBaseCutlistLines(cabinet, sizes).data());
}
BENCHMARK(BM_FractionalLines);

void BM_DecMetLines(benchmark::State& state) {
    CabinetRecord cabinet = BenchCabinet("B2D2D", "D", "N");
    PartSizes sizes;
    BaseComputations(cabinet, sizes);
    for (auto _ : state) benchmark::DoNotOptimize(DecMetBaseCutlistLines(cabinet, sizes).data());
}
BENCHMARK(BM_DecMetLines);

void BM_BaseComputations(benchmark::State& state) {
    const CabinetRecord input = BenchCabinet("B2D1D", "D", "N");
    for (auto _ : state) {
        CabinetRecord cabinet = input;
        PartSizes sizes;
        BaseComputations(cabinet, sizes);
        benchmark::DoNotOptimize(sizes);
        benchmark::DoNotOptimize(cabinet);
    }
}
BENCHMARK(BM_BaseComputations);

}  // namespace

BENCHMARK_MAIN();
