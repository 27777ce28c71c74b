// One base cabinet from its saved bytes to its cut list: decode the record,
// compute every part, build every line of the list its units ask for.

#include "boxdesk/base/BaseCutlists.h"
#include "common/CabinetRecord.h"
#include "computations/BaseComputations.h"

#include <benchmark/benchmark.h>

#include <array>
#include <string>
#include <vector>

namespace {

using namespace trevano;

CabinetRecord BenchCabinet(const char* type, const char* units, const char* sink) {
    CabinetRecord c{};
    SetText(c.JobName, "SMITH KITCHEN");
    SetText(c.Orientation, "B");
    SetText(c.CabinetType, type);
    SetText(c.CabinetID, "BASE 1");
    SetText(c.Units, units);
    SetText(c.SinkBox, sink);
    SetText(c.FullTop, "N");
    SetText(c.BaseShelves, "Y");
    c.CabinetLength = 30.1f;
    c.CabinetHeight = 34.5f;
    c.CabinetDepth = 24;
    c.KickHeight = 4;
    c.KickExtension = 1.3f;
    c.NailerHeight = 4;
    c.EndThickness = 0.73f;
    c.FloorThickness = 0.75f;
    c.NailerThickness = 0.75f;
    c.PartitionThickness = 0.25f;
    c.BackThickness = 0.25f;
    c.BackConstruction = 2;
    c.EndDado = 0.375f;
    c.FloorDado = 0.375f;
    c.NailerDado = 0.375f;
    c.TopRailHeight = 0.75f;
    c.RailHeight = 1.5f;
    c.DrawerOpeningHeight = 5.3f;
    c.DoorOverlayEnds = 0.625f;
    c.DoorOverlayTop = 0.5f;
    c.DoorOverlayBottom = 0.5f;
    c.FrontOverlayTop = 0.5f;
    c.FrontOverlayBottom = 0.5f;
    c.DoubleDoorSpacing = 0.125f;
    c.DrawerSideClearance = 1.0625f;
    c.DrawerHeightClearance = 0.5f;
    c.DrawerBoxDepth = 21;
    c.DovetailDepth = 0.375f;
    c.DrawerBoxConstruction = 2;
    c.DrawerMaterialThickness = 0.5f;
    c.DrawerBottomThickness = 0.375f;
    c.DrawerDadoDepth = 0.375f;
    c.ShelfSpacing = 12;
    c.ShelfFrontClearance = 0.25f;
    c.ShelfClipClearance = 0.25f;
    c.DoorEdging = 0.0625f;
    c.FrontEdging = 0.0625f;
    c.BoxEdging = 0.0625f;
    c.TopRailWidth = 2.5f;
    c.RailWidth = 1.5f;
    c.TopSupportWidth = 4;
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
