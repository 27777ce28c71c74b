// The benchmark program: every kind of cabinet, from saved bytes to lines.

#include <benchmark/benchmark.h>

BENCHMARK_MAIN();
