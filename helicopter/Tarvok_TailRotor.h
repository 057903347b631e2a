#pragma once

#include "rotor/TailRotor.h"

namespace Helicopter {

// The aircraft's tail rotor: four plain blades and a collective-pitch law from
// pedals, collective and forward airspeed, less a rate-limited yaw AFCS term
// that holds the heading while FPS and the heading hold are engaged.
//
// The pitch law returns blade pitch in degrees. It reads the flight state
// through the rotor's own pointer: airspeedState.knots.x (forward airspeed,
// knots), body.omega.y (yaw rate, rad/s) and magneticHeadingDegrees. Headings
// are in degrees.
class Tarvok_TailRotor : public Velmar::TailRotor {
public:
    Tarvok_TailRotor();

    // Replaces the blades by four fresh blades, places 0..3 = right, forward,
    // left, aft, and clears the yaw AFCS term.
    void CreateBlades() override;
    // Collective pitch, degrees. The rotor calls it once per blade, and each
    // call moves the yaw AFCS term on by at most one rotor step in degrees
    // (1 degree per second of rotor time per call).
    double GetCollectivePitch() override;

    float trPitchOffset = 1.447f;       // pitch at zero airspeed, pedal and collective, degrees
    bool headingHoldEnabled = false;    // heading hold engaged (set every frame)
    float headingHoldAngle = 0.0f;      // held magnetic heading, degrees
    bool fpsEnabled = false;            // FPS engaged (copied from the AFCS every frame)
    float collectiveGain = 0.015f;      // degrees of tail pitch per percent of collective
    float headingHoldStrength = 0.415f; // degrees of pitch per degree of heading error
    float fpsLimitsMult = 10.0f;        // factor on the yaw authority (0.266 degrees per unit)
    float fpsRateCoeff = 0.24f;         // degrees of pitch per degree/second of yaw rate
    double afcs = 0.0;                  // current yaw AFCS term, degrees, subtracted from the pitch
};

} // namespace Helicopter
