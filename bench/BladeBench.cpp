#include "core/FlightState.h"
#include "rotor/RotorBlade.h"

#include <benchmark/benchmark.h>

// One blade pass of ten segments in the hover at nominal rotor speed, as the
// rotor runs it three times per blade and frame.
static void BM_BladePassTenSegments(benchmark::State& state) {
    FlightState* flight = FlightState::GetInstance();
    *flight = FlightState();
    flight->density = 1.225;
    flight->radarAltitude = 5.0; // inside ground effect
    Velmar::RotorBlade blade;
    blade.SetLength(8.0);
    blade.rootChord = 0.527304;
    blade.CreateSegments();
    blade.rpm = 258.0;
    blade.wingPitch = 8.0;
    blade.inducedVelocity = 9.0;
    blade.etlInflowModifier = 2.0;
    blade.SetAirflow(Vec3(1.0, -0.5, 0.0));
    for (auto _ : state) {
        blade.ClearForceSamples();
        blade.CalculatePass(true);
        benchmark::DoNotOptimize(blade.forceSamples.data());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_BladePassTenSegments);
