#include "rotor/AirfoilTable.h"

#include <benchmark/benchmark.h>

// One lift-coefficient look-up in the built-in 182-row polar, at angles
// spread over the table so that the bracket search walks a typical distance.
static void BM_TableLookUp(benchmark::State& state) {
    const Velmar::AirfoilTable table;
    const double angles[8] = {-37.5, -12.3, -1.25, 0.6, 4.1, 8.8, 16.7, 55.0};
    int k = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(table.GetLiftCoefficient(angles[k]));
        k = (k + 1) & 7;
    }
}
BENCHMARK(BM_TableLookUp);
