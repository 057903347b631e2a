#pragma once

#include "rotor/Rotor.h"

namespace Velmar {

// The four-input SetInputs below hides Rotor's three-input form on purpose:
// a tail rotor always takes its pedal with the other inputs.
#if defined(__GNUC__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Woverloaded-virtual"
#endif

// The anti-torque rotor: a Rotor without cyclic pitch that also takes the
// pedal input. The concrete tail rotor supplies the blades and the collective
// pitch law (from the pedal). Inflow, rotor speed and forces are Rotor's.
class TailRotor : public Rotor {
public:
    TailRotor();

    // No cyclic pitch: 0 degrees whatever the blade pitch and azimuth.
    double GetLateralCyclicPitch(double bladePitch, double bladeAzimuth) override;
    double GetLongitudinalCyclicPitch(double bladePitch, double bladeAzimuth) override;

    // Smooths collective (0..1), lateral and longitudinal cyclic (−1..1) and
    // pedal (−1..1), each by at most 3 × dt, dt being the step the previous
    // Simulate stored.
    virtual void SetInputs(double collectiveInput, double lateralInput, double longitudinalInput,
                           double pedalInput);

    double pedal = 0.0; // smoothed pedal input, −1..1
};

#if defined(__GNUC__)
#pragma GCC diagnostic pop
#endif

} // namespace Velmar
