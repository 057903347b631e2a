// ed_fm_set_command: routes the host's numbered commands to the systems, the
// pilot controls, the plug-in core's own values and the host's aircraft
// interface. Every command takes effect at once; the next frame sees it.
//
// Units: the main rotor's hold attitudes are radians (captured from the flight
// state's pitch and roll, stepped by 0.005 rad); the tail rotor's held heading
// is the magnetic heading in degrees.

#include "plugin/Exports.h"

#include "core/HostAircraft.h"
#include "plugin/CockpitAccess.h"
#include "plugin/Globals.h"

#include <cmath>

namespace {

// Step of the cyclic trim hat on the main rotor's held attitudes, radians.
constexpr double kHoldAttitudeStep = 0.005;

// Position (from 0) of the operation in the table of the host's aircraft
// interface (cockpit::c_LA) that command 1669 calls. It takes no arguments
// besides the object; its result is not used. A host library that is not
// loaded, that lacks the function, or that gives no interface (or one without
// a table) makes the command a no-op.
constexpr int kAircraftOperationSlot = 113;

// A brake value from the host: only a finite number is taken; anything else
// leaves the brake as it was.
void SetBrake(double& brake, float value) {
    if (std::isfinite(value)) {
        brake = static_cast<double>(value);
    }
}

// Power lever: below −0.05 OFF, above 0.95 FLY, IDLE between (compared in
// double); the raw value is kept as the lever position. A value that is no
// number has no position and leaves the lever as it was.
void SetPowerLever(Engine& engine, float value) {
    if (std::isnan(value)) {
        return;
    }
    const double position = static_cast<double>(value);
    if (position < -0.05) {
        engine.SetPowerLeverOff();
    } else if (position > 0.95) {
        engine.SetPowerLeverFly();
    } else {
        engine.SetPowerLeverIdle();
    }
    engine.powerLeverPosition = position;
}

// Fuel selector: open above 0.25, and above 0.75 on cross-feed from the
// opposite main tank (compared in double); the fuel system learns the
// engine's feed through its own cross-feed setter.
void SetFuelSelector(Engine& engine, void (FuelSystem::*setFuelSystemCrossFeed)(bool), float value) {
    const double position = static_cast<double>(value);
    if (position > 0.25) {
        engine.SetFuelSelectorOn();
    } else {
        engine.SetFuelSelectorOff();
    }
    if (position > 0.75) {
        (fuelSystem.*setFuelSystemCrossFeed)(true);
        engine.SetCrossFeed();
    } else {
        (fuelSystem.*setFuelSystemCrossFeed)(false);
        engine.SetDirectFeed();
    }
}

} // namespace

extern "C" void ed_fm_set_command(int command, float value) {
    // Values above 1 arrive packed: the fractional part · 8 − 2, in float.
    // +inf has fractional part 0 and so gives −2, as every large finite value
    // does. −inf and NaN are not above 1 and pass unchanged to the receiver,
    // whose own guard sees them.
    if (value > 1.0f) {
        float wholePart = 0.0f;
        const float fraction = std::modf(value, &wholePart);
        value = fraction * 8.0f - 2.0f;
    }

    switch (command) {
    case 1669: // host aircraft operation; the value is not used
        HostAircraft::CallOperation(kAircraftOperationSlot);
        break;
    case 2001: // cyclic pitch axis
    case 2002: // cyclic roll axis
    case 2003: // pedal axis
    case 2087: // collective axis
        pilotControls.HandleCommand(command, value);
        break;
    case 3013: // battery switch
        electricalSystem.SetBatterySwitch(value);
        break;
    case 3014: // external power switch
    case 3021:
        electricalSystem.SetExternalPowerSwitch(static_cast<double>(value));
        break;
    case 3015: // APU generator switch
    case 3018:
        electricalSystem.SetApuGeneratorSwitch(value);
        break;
    case 3016: // generator 1 switch
    case 3019:
        electricalSystem.SetGenerator1Switch(value);
        break;
    case 3017: // generator 2 switch
    case 3020:
        electricalSystem.SetGenerator2Switch(value);
        break;
    case 3023: // starter air source, both engines
        engine1.SetAirSource(value);
        engine2.SetAirSource(value);
        break;
    case 3024: // APU control switch
        apu.SetControlSwitch(value > 0.0f);
        break;
    case 3028: // engine 1 power lever
        SetPowerLever(engine1, value);
        break;
    case 3029: // engine 2 power lever
        SetPowerLever(engine2, value);
        break;
    case 3030: // engine 1 fuel selector
        SetFuelSelector(engine1, &FuelSystem::SetCrossFeed1, value);
        break;
    case 3031: // engine 2 fuel selector; the same switch drives the non-flight lighting and the PDU test
        SetFuelSelector(engine2, &FuelSystem::SetCrossFeed2, value);
        // A value that is no finite number is not handed on to the cockpit:
        // both parameters keep what they held.
        if (std::isfinite(value)) {
            WriteCockpitNumber("NON_FLT_LIGHTING", static_cast<double>(value));
            WriteCockpitNumber("PDU_TEST", static_cast<double>(value));
        }
        break;
    case 3034: // engine 1 starter switch
        engine1.SetStarterSwitch(value);
        break;
    case 3035: // engine 2 starter switch
        engine2.SetStarterSwitch(value);
        break;
    case 3046: // refuelling probe switch
        damageModel.SetProbeSwitch(value > 0.0f);
        break;
    case 3050: // stabilator slew down
        stabilator.SlewDown();
        break;
    case 3051: // stabilator slew up
        stabilator.SlewUp();
        break;
    case 3052:
        stabilator.command3052Flag = value > 0.0f;
        break;
    case 3053: // auxiliary fuel transfer on / off
        fuelSystem.auxTransfer1 = value > 0.0f;
        break;
    case 3055: // auxiliary fuel pair: stations 1 and 5 / stations 0 and 6
        fuelSystem.auxTransfer2 = value > 0.0f;
        break;
    case 3056: // weapons-free toggle
        if (value > 0.0f) {
            gunnerRoe = !gunnerRoe;
        }
        break;
    case 3057: // weapons free / hold
        gunnerRoe = value > 0.0f;
        break;
    case 3100: // parking brake
        SetBrake(parkingBrake, value);
        break;
    case 3101: // parking brake toggle; the value is not used
        parkingBrake = 1.0 - parkingBrake;
        break;
    case 3102: // left wheel brake
        SetBrake(wheelBrakeLeft, value);
        WriteCockpitNumber("WHEEL_BRAKE_LEFT", wheelBrakeLeft);
        break;
    case 3103: // right wheel brake
        SetBrake(wheelBrakeRight, value);
        WriteCockpitNumber("WHEEL_BRAKE_RIGHT", wheelBrakeRight);
        break;
    case 3104: // both wheel brakes
        SetBrake(wheelBrakesBoth, value);
        break;
    case 3105: // collective up / down keys
    case 3106:
    case 3107: // cyclic pitch up / down keys
    case 3108:
    case 3109: // cyclic roll up / down keys
    case 3110:
    case 3111: // pedal up / down keys
    case 3112:
        pilotControls.HandleCommand(command, value);
        break;
    case 4017: // cyclic trim step: held pitch attitude up
        pilotControls.HandleCommand(command, value);
        helicopterModel->mainRotor.pitchHoldAttitude += kHoldAttitudeStep;
        break;
    case 4018: // held pitch attitude down
        pilotControls.HandleCommand(command, value);
        helicopterModel->mainRotor.pitchHoldAttitude -= kHoldAttitudeStep;
        break;
    case 4019: // held roll attitude down
        pilotControls.HandleCommand(command, value);
        helicopterModel->mainRotor.rollHoldAttitude -= kHoldAttitudeStep;
        break;
    case 4020: // held roll attitude up
        pilotControls.HandleCommand(command, value);
        helicopterModel->mainRotor.rollHoldAttitude += kHoldAttitudeStep;
        break;
    case 4025: // trim button pressed
        afcsSystem.SetTrimRelease(true);
        pilotControls.HandleCommand(command, value);
        break;
    case 4026: // trim button released: the present attitude and heading become the held ones
        afcsSystem.SetTrimRelease(false);
        helicopterModel->tailRotor.headingHoldAngle = static_cast<float>(flightState->magneticHeadingDegrees);
        helicopterModel->mainRotor.pitchHoldAttitude = flightState->body.pitch;
        helicopterModel->mainRotor.rollHoldAttitude = flightState->body.roll;
        pilotControls.HandleCommand(command, value);
        break;
    case 4027: // trim reset
        pilotControls.HandleCommand(command, value);
        helicopterModel->mainRotor.pitchHoldAttitude = 0.0;
        helicopterModel->mainRotor.rollHoldAttitude = 0.0;
        break;
    default: // not a command of this aircraft
        break;
    }
}
