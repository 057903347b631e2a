#include "helicopter/Tarvok_MainRotor.h"

#include "core/FlightState.h"
#include "core/MathUtil.h"
#include "helicopter/Tarvok_Blade.h"

#include <cmath>
#include <iterator>

namespace Helicopter {

namespace {
const char* const kBladeNames[Velmar::Rotor::kBladePlaces] = {"Right Blade (0)", "Fwd Blade (1)",
                                                              "Left Blade (2)", "Aft Blade (3)"};

// A SAS term stays in the output while both channels are off, so a term
// computed from a flight state that is not a number is stored as 0 rather
// than spoiling the cyclic until the next configure.
double KeepIfNumber(double term) {
    return std::isnan(term) ? 0.0 : term;
}

// Authority of the engaged SAS channels on one cyclic axis, degrees: each
// engaged channel brings half of the axis strength.
float SasLimit(bool sas1, bool sas2, float strength) {
    float limit = 0.0f;
    if (sas1) {
        limit += strength / 2.0;
    }
    if (sas2) {
        limit += strength / 2.0;
    }
    return limit;
}
} // namespace

Tarvok_MainRotor::Tarvok_MainRotor() = default;

void Tarvok_MainRotor::CreateBlades() {
    // Initialize has already released the previous blades; a direct call
    // frees whatever is still held, each blade once, so nothing leaks.
    ReleaseBlades();

    for (int i = 0; i < kBladePlaces; ++i) {
        Tarvok_Blade* blade = new Tarvok_Blade();
        blade->name = kBladeNames[i];
        bladePlaces[i] = blade;
    }
    for (Velmar::RotorBlade* place : bladePlaces) {
        blades.push_back(place);
    }
    pitchSasTerm = 0.0;
    rollSasTerm = 0.0;
}

double Tarvok_MainRotor::GetCollectivePitch() {
    return 2.0 + collective * 1.59 * 9.8;
}

double Tarvok_MainRotor::GetLongitudinalCyclicPitch(double /*bladePitch*/, double bladeAzimuth) {
    const double lon = longitudinalCyclic;
    const double base = lon * 5.1 * 2.82983855;
    if (flightState == nullptr) {
        flightState = FlightState::GetInstance();
    }
    if (sas1Enabled || sas2Enabled) {
        float limit = SasLimit(sas1Enabled, sas2Enabled, pitchSasStrngth);
        double error = flightState->body.pitch;
        // Stick-position term: largest at lon = -1, zero at lon = +1; a longer
        // rotor step weakens it.
        double k = 0.13 / (1.4 * dt + 1.0) * (100.0 - (lon + 1.0) * 50.0);
        if (fpsEnabled) {
            limit *= fpsPitchLimitsMult;
            error = flightState->body.pitch - pitchHoldAttitude;
            k = 0.0;
        }
        pitchSasTerm =
            KeepIfNumber(ClampBetween(-k - pitchFeedbackStrength * RadToDeg(error) -
                                          pitchRateFeedbackStrength * RadToDeg(flightState->body.omega.z),
                                      -limit, limit));
    }
    return (base + pitchSasTerm) * std::cos(DegToRad(bladeAzimuth));
}

double Tarvok_MainRotor::GetLateralCyclicPitch(double /*bladePitch*/, double bladeAzimuth) {
    const double base = lateralCyclic * 4.85 * 1.59969816;
    if (flightState == nullptr) {
        flightState = FlightState::GetInstance();
    }
    if (sas1Enabled || sas2Enabled) {
        float limit = SasLimit(sas1Enabled, sas2Enabled, rollSasStrength);
        double error = flightState->body.roll;
        if (fpsEnabled) {
            limit *= fpsRollLimitsMult;
            error = flightState->body.roll - rollHoldAttitude;
        }
        rollSasTerm = KeepIfNumber(
            ClampBetween(0.15 * RadToDeg(flightState->body.omega.x) + rollFeedbackStrength * RadToDeg(error),
                         -limit, limit));
    }
    return (base - rollSasTerm) * std::sin(DegToRad(bladeAzimuth));
}

} // namespace Helicopter
