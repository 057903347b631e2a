#pragma once

#include "rotor/Rotor.h"

namespace Helicopter {

// The aircraft's main rotor: four Tarvok_Blade blades, a collective-pitch law
// and two cyclic-pitch laws that carry the pitch and roll stability
// augmentation (SAS) and, with flight-path stabilisation (FPS) engaged, an
// attitude hold.
//
// All pitch laws return blade pitch in degrees. They read the flight state
// through the rotor's own pointer: body.pitch and body.roll in radians,
// body.omega in rad/s (x roll rate, z pitch rate). Blade azimuths are in
// degrees. The SAS terms are recomputed at every call while a SAS channel is
// engaged; with both channels off the last term stays in the output.
class Tarvok_MainRotor : public Velmar::Rotor {
public:
    Tarvok_MainRotor();

    // Replaces the blades by four fresh Tarvok_Blade objects, places 0..3 =
    // right, forward, left, aft, and clears both SAS terms.
    void CreateBlades() override;
    // Lateral cyclic pitch, degrees, at the blade azimuth (degrees); the blade
    // pitch argument is not used.
    double GetLateralCyclicPitch(double bladePitch, double bladeAzimuth) override;
    // Longitudinal cyclic pitch, degrees, at the blade azimuth (degrees); the
    // blade pitch argument is not used.
    double GetLongitudinalCyclicPitch(double bladePitch, double bladeAzimuth) override;
    // Collective pitch, degrees: 2.0 at no collective to 17.582 at full.
    double GetCollectivePitch() override;

    bool sas1Enabled = false;               // SAS 1 engaged (copied from the AFCS every frame)
    bool sas2Enabled = false;               // SAS 2 engaged (likewise)
    bool fpsEnabled = false;                // FPS engaged (likewise)
    double pitchSasTerm = 0.0;              // last longitudinal SAS/FPS term, degrees of blade pitch
    double rollSasTerm = 0.0;               // last lateral SAS/FPS term, degrees of blade pitch
    double pitchHoldAttitude = 0.0;         // pitch attitude held with FPS, radians
    double rollHoldAttitude = 0.0;          // roll attitude held with FPS, radians
    float fpsPitchLimitsMult = 1.0f;        // factor on the longitudinal authority with FPS
    float fpsRollLimitsMult = 1.0f;         // factor on the lateral authority with FPS
    float pitchFeedbackStrength = 2.4f;     // degrees of pitch per degree of pitch attitude (error)
    float pitchRateFeedbackStrength = 2.4f; // degrees of pitch per degree/second of pitch rate
    float rollFeedbackStrength = 0.24f;     // degrees of pitch per degree of roll attitude (error)
    float pitchSasStrngth = 0.5f;           // longitudinal authority of both SAS channels, degrees
    float rollSasStrength = 0.28f;          // lateral authority of both SAS channels, degrees
};

} // namespace Helicopter
