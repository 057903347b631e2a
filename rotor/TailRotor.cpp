/*
 * Gives the tail rotor zero cyclic pitch and rate-limits its four control inputs; blades, inflow
 * and forces come from the base Rotor.
 */
#include "rotor/TailRotor.h"

#include "core/MathUtil.h"

namespace Velmar {

TailRotor::TailRotor() = default;

double TailRotor::GetLateralCyclicPitch(double /*bladePitch*/, double /*bladeAzimuth*/) {
    return 0.0;
}

double TailRotor::GetLongitudinalCyclicPitch(double /*bladePitch*/, double /*bladeAzimuth*/) {
    return 0.0;
}

void TailRotor::SetInputs(double collectiveInput, double lateralInput, double longitudinalInput,
                          double pedalInput) {
    // Initialize has bound the flight state already.
    MoveToward(collective, collectiveInput, 3.0 * dt);
    // Each input moves at most 3 × dt per call, so with dt = 0.02 s a pedal step from 0 to 1 takes
    // about 17 calls.
    MoveToward(lateralCyclic, lateralInput, 3.0 * dt);
    MoveToward(longitudinalCyclic, longitudinalInput, 3.0 * dt);
    MoveToward(pedal, pedalInput, 3.0 * dt);
}

} // namespace Velmar
