#include "systems/PowerRequiredChart.h"

#include <cmath>

PowerRequiredChart::PowerRequiredChart() : api(GetCockpitApi()) {}

double PowerRequiredChart::GetTorqueRequired(double collective, double rotorSpeedPercent) const {
    // 19 % at the bottom of the collective, 144 % at the top, at 100 % rotor
    // speed and neutral corrections.
    return (125.0 * (collective * collective) + 19.0) * (rotorSpeedPercent / 100.0) * rollRateFactor *
           pedalFactor;
}

void PowerRequiredChart::Evaluate(double rollRateDegPerSec, double pedal, double mainRotorThrust) {
    // Least demand at 20 °/s of roll rate (0.98), growing with the square of
    // the distance from it; 1 at 0 and at 40 °/s. A factor that would not be
    // a finite number keeps its previous value.
    const double offset = rollRateDegPerSec - 20.0;
    const double rollFactor = 1.0 + ((offset * offset / 2000.0 + 0.8) - 1.0) * 0.1;
    if (std::isfinite(rollFactor)) {
        rollRateFactor = rollFactor;
    }
    // 0.8 at pedal +1, 1.2 at pedal −1.
    const double pedalCorrection = 1.0 - pedal / 5.0;
    if (std::isfinite(pedalCorrection)) {
        pedalFactor = pedalCorrection;
    }
    const double forceZ = (mainRotorThrust + 9.8) * -300.0;
    if (std::isfinite(forceZ)) {
        api.WriteNumber("DEBUG_FORCEZ", forceZ);
    }
}
