// Overhead cabinets from their saved bytes to their cut lists.

#include "bench/CabinetToCutlist.h"
#include "boxdesk/logic/OverheadCutlists.h"
#include "computations/OHComputations.h"
#include "tests/support/ExampleCabinets.h"

namespace {

using namespace trevano;

// The reference cabinet of the tests, with sizes that are not whole
// sixty-fourths, an inset back and shelves.
CabinetRecord BenchCabinet(const char* type, const char* units) {
    CabinetRecord c = testing::ExampleOverheadCabinet({.type = type, .units = units});
    c.CabinetLength = 30.1f;
    c.OHEndThickness = 0.73f;
    c.OHBackConstruction = 2;
    c.ShelfSpacing = 9.7f;
    return c;
}

// A small job: the three types, fractional and decimal.
std::vector<RecordBytes> SavedJob() {
    std::vector<RecordBytes> job;
    for (const char* units : {"F", "D"})
        for (const char* type : {"OH1D", "OH2D", "OHM"}) job.push_back(EncodeCabinetRecord(BenchCabinet(type, units)));
    return job;
}

void BM_OverheadCabinetToCutlist(benchmark::State& state) {
    bench::CabinetsToCutlist(state, SavedJob(), OHComputations, OHCutlistLines);
}
BENCHMARK(BM_OverheadCabinetToCutlist);

void BM_OHComputations(benchmark::State& state) {
    bench::ComputationOnly(state, BenchCabinet("OHM", "D"), OHComputations);
}
BENCHMARK(BM_OHComputations);

}  // namespace
