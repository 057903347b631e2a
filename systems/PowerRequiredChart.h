#pragma once

#include "core/CockpitApiTable.h"

// The torque each engine must deliver, in percent: a closed-form estimate
// from the collective lever and the rotor speed, scaled by two correction
// factors, one for the roll rate and one for the pedals.
//
// The factors are refreshed once a frame by Evaluate, after the frame has
// asked for the torque required, so the estimate of a frame uses the factors
// of the previous one. Both are 0 until the first Evaluate, and so is the
// estimate.
class PowerRequiredChart {
public:
    PowerRequiredChart();

    // Torque required per engine, percent, for the collective lever
    // (0 down .. 1 up) and the rotor speed (percent of nominal).
    double GetTorqueRequired(double collective, double rotorSpeedPercent) const;
    // Refreshes the correction factors from the roll rate (degrees per
    // second) and the pedals (−1..1), and publishes "DEBUG_FORCEZ" from the
    // main rotor's thrust (newtons).
    void Evaluate(double rollRateDegPerSec, double pedal, double mainRotorThrust);

    CockpitApiTable api;         // own copy of the host cockpit functions
    double rollRateFactor = 0.0; // roll-rate correction, 1 at no roll rate
    double pedalFactor = 0.0;    // pedal correction, 1 at centred pedals
};
