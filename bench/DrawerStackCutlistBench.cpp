// Stacks of drawers from their saved bytes to their cut lists.

#include "bench/CabinetToCutlist.h"
#include "boxdesk/logic/DrawerStackCutlists.h"
#include "computations/SDComputations.h"
#include "tests/support/ExampleCabinets.h"

namespace {

using namespace trevano;

// The reference stack of the tests, with sizes that are not whole
// sixty-fourths, four remaining drawers.
CabinetRecord BenchStack(float topOpening, float bottomOpening, const char* units) {
    CabinetRecord c = testing::ExampleDrawerStack({.units = units});
    c.CabinetLength = 23.7f;
    c.EndThickness = 0.73f;
    c.DrawerOpeningHeight = topOpening;
    c.BottomOpeningHeight = bottomOpening;
    c.RemainingDrawers = 4;
    return c;
}

// A small job: top opening only, both, bottom only, neither; fractional and
// decimal.
std::vector<RecordBytes> SavedJob() {
    std::vector<RecordBytes> job;
    for (const char* units : {"F", "D"})
        for (float top : {5.3f, 0.0f})
            for (float bottom : {0.0f, 7.7f}) job.push_back(EncodeCabinetRecord(BenchStack(top, bottom, units)));
    return job;
}

void BM_DrawerStackToCutlist(benchmark::State& state) {
    bench::CabinetsToCutlist(state, SavedJob(), SDComputations, SDCutlistLines);
}
BENCHMARK(BM_DrawerStackToCutlist);

void BM_SDComputations(benchmark::State& state) {
    bench::ComputationOnly(state, BenchStack(5.3f, 7.7f, "D"), SDComputations);
}
BENCHMARK(BM_SDComputations);

}  // namespace
