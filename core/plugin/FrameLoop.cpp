// ed_fm_simulate: one host frame, advancing every component in a fixed order.
// Cockpit parameters are read and written through the plug-in core's
// cockpitApi, each handle looked up by name at the moment of use.

#include "core/plugin/Exports.h"

#include "core/MathUtil.h"
#include "core/plugin/CockpitAccess.h"
#include "core/plugin/Globals.h"

extern "C" void ed_fm_simulate(double /*dt*/) {
    if (helicopterModel == nullptr || flightState == nullptr) {
        return;
    }
    FlightState& state = *flightState;

    // Derived flight state (airspeeds, load factor, heading in degrees).
    state.UpdateDerived();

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

    // The model's own step.
    helicopterModel->ClearForces();

    // End-of-frame bookkeeping.
    WriteCockpitNumber("WHEEL_BRAKES", Max(Max(parkingBrake, wheelBrakeLeft), wheelBrakeRight));
}
