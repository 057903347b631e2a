#pragma once

// Small concrete rotors and a recording blade for the rotor tests.

#include "core/FlightState.h"
#include "rotor/Rotor.h"
#include "rotor/RotorBlade.h"
#include "rotor/TailRotor.h"

#include <gtest/gtest.h>

#include <vector>

namespace RotorTesting {

// One finished blade pass: the pitch (degrees) and rotor speed (rpm) the pass
// ran with, seen when the pass reports its cone angle at its end.
struct PassRecord {
    const void* blade;
    double wingPitch;
    double rpm;
};

// Every blade destroyed so far, by any test rotor.
inline int& DestroyedBlades() {
    static int count = 0;
    return count;
}

// A plain blade that logs each pass and can report a fixed flapping angle.
class SpyBlade : public Velmar::RotorBlade {
public:
    explicit SpyBlade(std::vector<PassRecord>* log_) : log(log_) {}
    ~SpyBlade() override { ++DestroyedBlades(); }

    void SetFlappingAngle(double angle) override {
        if (log != nullptr) {
            log->push_back({this, wingPitch, rpm});
        }
        RotorBlade::SetFlappingAngle(angle);
    }
    double GetFlappingAngle() override {
        return useFixedFlapping ? fixedFlapping : RotorBlade::GetFlappingAngle();
    }

    std::vector<PassRecord>* log;  // where passes are logged, or null
    bool useFixedFlapping = false; // report fixedFlapping instead of the blade's own
    double fixedFlapping = 0.0;    // degrees
};

// Pitch laws that return settable values and count their calls; the cyclic
// laws record the arguments they were given.
struct PitchLaws {
    double collectivePitch = 10.0;  // degrees
    double lateralPitch = 0.0;      // degrees
    double longitudinalPitch = 0.0; // degrees
    int collectiveCalls = 0;
    std::vector<double> cyclicPitchArgs;   // blade pitch handed to the cyclic laws, degrees
    std::vector<double> cyclicAzimuthArgs; // blade azimuth handed to the cyclic laws, degrees
};

// A main rotor with bladesToCreate spy blades.
class TestRotor : public Velmar::Rotor {
public:
    void CreateBlades() override {
        blades.clear();
        for (int i = 0; i < bladesToCreate; ++i) {
            SpyBlade* blade = new SpyBlade(&passes);
            if (i < kBladePlaces) {
                bladePlaces[i] = blade;
            }
            blades.push_back(blade);
        }
    }
    double GetLateralCyclicPitch(double bladePitch, double bladeAzimuth) override {
        laws.cyclicPitchArgs.push_back(bladePitch);
        laws.cyclicAzimuthArgs.push_back(bladeAzimuth);
        return laws.lateralPitch;
    }
    double GetLongitudinalCyclicPitch(double bladePitch, double bladeAzimuth) override {
        laws.cyclicPitchArgs.push_back(bladePitch);
        laws.cyclicAzimuthArgs.push_back(bladeAzimuth);
        return laws.longitudinalPitch;
    }
    double GetCollectivePitch() override {
        ++laws.collectiveCalls;
        return laws.collectivePitch;
    }

    SpyBlade* Blade(int i) { return static_cast<SpyBlade*>(blades[i]); }

    int bladesToCreate = 4;
    PitchLaws laws;
    std::vector<PassRecord> passes;
};

// A tail rotor with four spy blades and a fixed collective pitch.
class TestTailRotor : public Velmar::TailRotor {
public:
    void CreateBlades() override {
        blades.clear();
        for (int i = 0; i < kBladePlaces; ++i) {
            bladePlaces[i] = new SpyBlade(&passes);
            blades.push_back(bladePlaces[i]);
        }
    }
    double GetCollectivePitch() override { return collectivePitch; }

    double collectivePitch = 3.0; // degrees
    std::vector<PassRecord> passes;
};

// Gives every test a still, sea-level flight state.
class RotorFixture : public ::testing::Test {
public:
    void SetUp() override {
        state = FlightState::GetInstance();
        *state = FlightState();
        state->density = 1.225;
        state->temperature = 288.15;
        state->radarAltitude = 1000.0;
        state->UpdateDerived();
    }

    // The main rotor's settings of the aircraft.
    static void ConfigureMainRotor(Velmar::Rotor& rotor) {
        rotor.hubPosition = Vec3(0.413, 1.032, 0.0);
        rotor.shaftTiltZ = 3.0f;
        rotor.radius = 8.177784;
        rotor.rootChord = 0.527304;
        rotor.tipChord = 0.527304;
        rotor.collectiveForceModifier = 0.8f;
        rotor.cyclicForceModifier = 0.1f;
        rotor.liftModifier = 0.803f;
        rotor.bladeMass = 50000.0f;
        rotor.nominalRpm = 258.0;
        rotor.inflowModifierX = 0.7f;
        rotor.inflowModifierZ = 0.7f;
        rotor.rotorInertiaCoefficientInc = 0.003f;
        rotor.rotorInertiaCoefficientDec = 0.02f;
        rotor.etlInflowModifier = 6.9f;
    }

    // A rotor with the main rotor's settings, initialised and driven at rpm.
    static void StartDrivenMainRotor(Velmar::Rotor& rotor, double rpm) {
        ConfigureMainRotor(rotor);
        rotor.Initialize();
        rotor.driven = true;
        rotor.rpm = rotor.targetRpm = rpm;
    }

protected:
    FlightState* state = nullptr;
};

} // namespace RotorTesting
