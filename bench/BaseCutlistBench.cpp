// Base cabinets from their saved bytes to their cut lists.

#include "bench/CabinetToCutlist.h"
#include "boxdesk/logic/BaseCutlists.h"
#include "computations/BaseComputations.h"
#include "tests/support/ExampleCabinets.h"

namespace {

using namespace trevano;

// The reference cabinet of the tests, with sizes that are not whole
// sixty-fourths, so the lists take their longer paths.
CabinetRecord BenchCabinet(const char* type, const char* units, const char* sink) {
    CabinetRecord c = testing::ExampleBaseCabinet({.type = type, .units = units});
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
    bench::CabinetsToCutlist(state, SavedJob(), BaseComputations, BaseCutlistLines);
}
BENCHMARK(BM_BaseCabinetToCutlist);

void BM_FractionalLines(benchmark::State& state) {
    bench::LinesOnly(state, BenchCabinet("B2D2D", "F", "N"), BaseComputations, FractionalBaseCutlistLines);
}
BENCHMARK(BM_FractionalLines);

void BM_DecMetLines(benchmark::State& state) {
    bench::LinesOnly(state, BenchCabinet("B2D2D", "D", "N"), BaseComputations, DecMetBaseCutlistLines);
}
BENCHMARK(BM_DecMetLines);

void BM_BaseComputations(benchmark::State& state) {
    bench::ComputationOnly(state, BenchCabinet("B2D1D", "D", "N"), BaseComputations);
}
BENCHMARK(BM_BaseComputations);

}  // namespace
