// ed_fm_simulate: one host frame, advancing every component in a fixed order.
// Cockpit parameters are read and written through the plug-in core's
// cockpitApi, each handle looked up by name at the moment of use.

#include "core/plugin/Exports.h"

#include "core/MathUtil.h"
#include "core/plugin/CockpitAccess.h"
#include "core/plugin/DoorGunnerStep.h"
#include "core/plugin/Globals.h"

#include <cmath>

namespace {

// Tail-rotor speed per main-rotor speed: the main rotor's speed in percent of
// its 258 rev/min, times the tail rotor's 3319 rev/min nominal speed / 100.
constexpr double kMainRotorRpmPerPercent = 2.58;
constexpr double kTailRotorRpmPerPercent = 33.19;

// Heading hold engages only while the pedals sit at their trim, the lateral
// cyclic is centred and the wings are level (all limits strict).
constexpr double kHeadingHoldPedalBand = 0.1; // pedal travel from trim, axis units
constexpr double kHeadingHoldRollBand = 0.1;  // lateral cyclic, axis units
constexpr double kHeadingHoldBankLimit = 1.5; // bank angle, degrees

} // namespace

extern "C" void ed_fm_simulate(double dt) {
    if (helicopterModel == nullptr || flightState == nullptr) {
        return;
    }
    FlightState& state = *flightState;
    HelicopterModel& model = *helicopterModel;

    // Derived flight state (airspeeds, load factor, heading in degrees).
    state.UpdateDerived();

    // The target feed, then the door gunners' targets, slewing and firing.
    networkLink.Poll();
    UpdateDoorGunners(dt);

    // Pilot controls: they hand the frame's inputs to the model themselves.
    pilotControls.Update();
    const double rollOutput = pilotControls.rollOutput;

    // Cockpit inputs and outputs of the flight state.
    WriteCockpitNumber("GROUNDSPEED_X", state.body.velocity.x);
    WriteCockpitNumber("GROUNDSPEED_Y", state.body.velocity.y);
    WriteCockpitNumber("GROUNDSPEED_Z", state.body.velocity.z);
    WriteCockpitNumber("FAT_GAUGE", KelvinToCelsius(state.temperature));
    const double wowLeft = ReadCockpitNumber("FM_WOW_LEFT");
    const double wowRight = ReadCockpitNumber("FM_WOW_RIGHT");
    const double wowTail = ReadCockpitNumber("FM_WOW_TAIL");
    const float wowAverage = static_cast<float>((wowLeft + wowRight + wowTail) / 3.0);
    state.onGround = wowAverage > 0.0f;
    // Read after UpdateDerived, so the heading in degrees lags one frame.
    state.magneticHeading = ReadCockpitNumber("FM_MAG_HDG");
    state.airspeed = state.airspeedState.velocity.Length();

    // Hand-over into the model. Heading hold: while it is off the held angle
    // follows the heading, so it holds the heading it was engaged at.
    Helicopter::Tarvok_TailRotor& tailRotor = model.tailRotor;
    tailRotor.headingHoldEnabled =
        std::fabs(pilotControls.pedalHeld - pilotControls.pedalTrim) < kHeadingHoldPedalBand &&
        std::fabs(rollOutput) < kHeadingHoldRollBand &&
        std::fabs(RadToDeg(state.body.roll)) < kHeadingHoldBankLimit;
    if (!tailRotor.headingHoldEnabled) {
        tailRotor.headingHoldAngle = static_cast<float>(state.magneticHeadingDegrees);
    }
    // The tail rotor is geared to the main rotor.
    tailRotor.targetRpm = model.mainRotor.rpm / kMainRotorRpmPerPercent * kTailRotorRpmPerPercent;

    // The model's own step.
    model.ClearForces();
    model.Simulate(static_cast<float>(dt));

    // End-of-frame bookkeeping.
    WriteCockpitNumber("WHEEL_BRAKES", Max(Max(parkingBrake, wheelBrakeLeft), wheelBrakeRight));
}
