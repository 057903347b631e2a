#include "core/FlightState.h"
#include "helicopter/Fuselage.h"

#include <benchmark/benchmark.h>

// One fuselage step as the model runs it every frame: 36 table look-ups over
// the built-in schedule, six sums with their rate limits, force and moment.
static void BM_FuselageSimulate(benchmark::State& state) {
    FlightState* flight = FlightState::GetInstance();
    *flight = FlightState();
    flight->airspeed = 45.0;
    flight->airspeedState.velocity = Vec3(44.0, -1.5, 3.0);
    flight->body.omega = Vec3(0.05, -0.02, 0.03);
    flight->massState.momentOfInertia = Vec3(6000.0, 40000.0, 35000.0);
    Fuselage fuselage;
    fuselage.Init();
    fuselage.rateLimits[2] = 0.01f;
    for (auto _ : state) {
        benchmark::DoNotOptimize(fuselage.Simulate());
        benchmark::DoNotOptimize(fuselage.force);
    }
}
BENCHMARK(BM_FuselageSimulate);
