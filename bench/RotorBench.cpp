// One rotor force step of the main rotor and of the tail rotor at nominal
// speed, in hover with settled inflow, run in place (SimulateStep) as the
// frame runs it.

#include "core/FlightState.h"
#include "rotor/Rotor.h"
#include "rotor/RotorBlade.h"
#include "rotor/TailRotor.h"

#include <benchmark/benchmark.h>

namespace {

// Four plain blades, one in each place.
void CreatePlainBlades(Velmar::Rotor& rotor) {
    rotor.blades.clear();
    for (int i = 0; i < Velmar::Rotor::kBladePlaces; ++i) {
        rotor.bladePlaces[i] = new Velmar::RotorBlade();
        rotor.blades.push_back(rotor.bladePlaces[i]);
    }
}

// A four-blade main rotor with fixed pitch laws: 12 degrees collective and a
// cyclic of one degree up or down by the half of the disc.
class BenchMainRotor : public Velmar::Rotor {
public:
    void CreateBlades() override { CreatePlainBlades(*this); }
    double GetLateralCyclicPitch(double, double azimuth) override { return azimuth < 180.0 ? 1.0 : -1.0; }
    double GetLongitudinalCyclicPitch(double, double azimuth) override {
        return (azimuth < 90.0 || azimuth >= 270.0) ? 1.0 : -1.0;
    }
    double GetCollectivePitch() override { return 12.0; }
};

// A four-blade tail rotor with 4 degrees collective.
class BenchTailRotor : public Velmar::TailRotor {
public:
    void CreateBlades() override { CreatePlainBlades(*this); }
    double GetCollectivePitch() override { return 4.0; }
};

void PrepareFlightState() {
    FlightState* state = FlightState::GetInstance();
    *state = FlightState();
    state->density = 1.225;
    state->temperature = 288.15;
    state->radarAltitude = 100.0;
    state->UpdateDerived();
}

// Runs a few seconds of frames so the inflow and flapping settle.
void Settle(Velmar::Rotor& rotor) {
    for (int frame = 0; frame < 200; ++frame) {
        rotor.UpdateRotorSpeed();
        rotor.SimulateStep(0.02);
    }
}

// Settles the rotor, then times its force step.
void TimeForceStep(benchmark::State& run, Velmar::Rotor& rotor) {
    Settle(rotor);
    rotor.UpdateRotorSpeed();
    for (auto _ : run) {
        rotor.ClearForcePoints();
        rotor.SimulateStep(0.02);
        benchmark::DoNotOptimize(rotor.forcePoints.data());
        benchmark::ClobberMemory();
    }
}

void BM_MainRotorSimulate(benchmark::State& run) {
    PrepareFlightState();
    BenchMainRotor rotor;
    rotor.hubPosition = Vec3(0.413, 1.032, 0.0);
    rotor.shaftTiltZ = 3.0f;
    rotor.radius = 8.177784;
    rotor.rootChord = rotor.tipChord = 0.527304;
    rotor.collectiveForceModifier = 0.8f;
    rotor.cyclicForceModifier = 0.1f;
    rotor.liftModifier = 0.803f;
    rotor.nominalRpm = 258.0;
    rotor.inflowModifierX = rotor.inflowModifierZ = 0.7f;
    rotor.rotorInertiaCoefficientInc = 0.003f;
    rotor.rotorInertiaCoefficientDec = 0.02f;
    rotor.etlInflowModifier = 6.9f;
    rotor.Initialize();
    rotor.rpm = rotor.targetRpm = 258.0;
    TimeForceStep(run, rotor);
}
BENCHMARK(BM_MainRotorSimulate);

void BM_TailRotorSimulate(benchmark::State& run) {
    PrepareFlightState();
    BenchTailRotor rotor;
    rotor.hubPosition = Vec3(-9.624, 1.075, 0.521);
    rotor.shaftTiltX = -70.0f;
    rotor.radius = 1.6764;
    rotor.rootChord = rotor.tipChord = 0.246888;
    rotor.bladeDihedral = 0.75;
    rotor.bladeMass = 10000.0f;
    rotor.nominalRpm = 3319.0;
    rotor.liftModifier = 0.5f;
    rotor.driven = true;
    rotor.Initialize();
    rotor.targetRpm = 3319.0;
    TimeForceStep(run, rotor);
}
BENCHMARK(BM_TailRotorSimulate);

} // namespace
