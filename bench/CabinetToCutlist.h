#pragma once
// The measured road of a cabinet: decode its saved bytes, compute every
// part, build every line of the cut list its units ask for.

#include "common/CabinetRecord.h"
#include "common/PartSizes.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace trevano::bench {

using Computation = void (*)(CabinetRecord&, PartSizes&);
using CutlistBuilderFn = std::vector<std::string> (*)(const CabinetRecord&, const PartSizes&);

// The cabinets of a saved job, one per iteration, round and round.
inline void CabinetsToCutlist(benchmark::State& state, const std::vector<RecordBytes>& job, Computation compute,
                              CutlistBuilderFn lines) {
    std::size_t next = 0;
    for (auto _ : state) {
        CabinetRecord cabinet = DecodeCabinetRecord(job[next]);
        PartSizes sizes;
        compute(cabinet, sizes);
        std::vector<std::string> built = lines(cabinet, sizes);
        benchmark::DoNotOptimize(built.data());
        next = next + 1 == job.size() ? 0 : next + 1;
    }
    state.SetItemsProcessed(state.iterations());
    state.SetLabel("per cabinet: decode + compute + all lines");
}

// The computation alone.
inline void ComputationOnly(benchmark::State& state, const CabinetRecord& input, Computation compute) {
    for (auto _ : state) {
        CabinetRecord cabinet = input;
        PartSizes sizes;
        compute(cabinet, sizes);
        benchmark::DoNotOptimize(sizes);
        benchmark::DoNotOptimize(cabinet);
    }
}

// A cut list builder alone, on one computed cabinet.
inline void LinesOnly(benchmark::State& state, CabinetRecord cabinet, Computation compute, CutlistBuilderFn lines) {
    PartSizes sizes;
    compute(cabinet, sizes);
    for (auto _ : state) benchmark::DoNotOptimize(lines(cabinet, sizes).data());
}

}  // namespace trevano::bench
