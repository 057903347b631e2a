#include "helicopter/Tarvok_TailRotor.h"

#include "core/FlightState.h"
#include "core/MathUtil.h"
#include "rotor/RotorBlade.h"

#include <cmath>
#include <iterator>

namespace Helicopter {

namespace {
const char* const kBladeNames[Velmar::Rotor::kBladePlaces] = {"Right Tail Blade (0)", "Fwd Tail Blade (1)",
                                                              "Left Tail Blade (2)", "Aft Tail Blade (3)"};
} // namespace

Tarvok_TailRotor::Tarvok_TailRotor() = default;

void Tarvok_TailRotor::CreateBlades() {
    // Initialize has already released the previous blades; a direct call
    // frees whatever is still held, each blade once, so nothing leaks.
    ReleaseBlades();

    for (int i = 0; i < kBladePlaces; ++i) {
        Velmar::RotorBlade* blade = new Velmar::RotorBlade();
        blade->name = kBladeNames[i];
        bladePlaces[i] = blade;
    }
    for (Velmar::RotorBlade* place : bladePlaces) {
        blades.push_back(place);
    }
    afcs = 0.0;
}

double Tarvok_TailRotor::GetCollectivePitch() {
    if (flightState == nullptr) {
        flightState = FlightState::GetInstance();
    }
    // Airspeed schedule: the offset at rest fades to -0.42 degrees at 60 knots.
    const double s = ClampBetween(flightState->airspeedState.knots.x / 60.0, 0.0, 1.0);
    const double p = Lerp(trPitchOffset, -0.42, s) - pedal * 4.431 + (collective * 100.0) * collectiveGain;

    double target = 0.0;
    if (fpsEnabled) {
        const double limit = 0.266 * fpsLimitsMult;
        double t = 0.0;
        if (headingHoldEnabled) {
            t = headingHoldStrength * AngleDifference(headingHoldAngle, flightState->magneticHeadingDegrees) +
                fpsRateCoeff * RadToDeg(flightState->body.omega.y);
        }
        target = ClampBetween(t, -limit, limit);
        if (std::isnan(target)) {
            // A heading or yaw rate that is not a number gives no target;
            // the term runs back toward 0 instead of drifting away.
            target = 0.0;
        }
    }
    MoveToward(afcs, target, dt);
    if (!std::isfinite(afcs)) {
        // A step that is not finite must not leave the term stuck for good
        // (a NaN never moves again): it restarts from 0.
        afcs = 0.0;
    }
    return p - afcs;
}

} // namespace Helicopter
