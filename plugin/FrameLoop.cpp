// ed_fm_simulate: one host frame, advancing every component in a fixed order.
// Cockpit parameters are read and written through the plug-in core's
// cockpitApi, each handle looked up by name at the moment of use.

#include "plugin/Exports.h"

#include "core/MathUtil.h"
#include "plugin/CockpitAccess.h"
#include "plugin/DoorGunnerStep.h"
#include "plugin/Globals.h"
#include "plugin/TorqueSplit.h"

#include <cmath>

namespace {

// Rotor speeds: the main rotor turns 2.58 rev/min per percent of its 258
// rev/min nominal speed, the tail rotor 33.19 rev/min per percent of its 3319.
constexpr double kMainRotorRpmPerPercent = 2.58;
constexpr double kTailRotorRpmPerPercent = 33.19;

// Metres per second to feet per minute, for the blade-slap sound's input.
constexpr double kFeetPerMinutePerMps = 196.8504;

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
    const double collective = pilotControls.collective;
    const double rollOutput = pilotControls.rollOutput;
    const double pedalOutput = pilotControls.pedalOutput;

    // Cockpit inputs and outputs of the flight state. The outside air
    // temperature in degrees Celsius is shown on the gauge and later handed to
    // the engines and the transmission.
    const double oat = KelvinToCelsius(state.temperature);
    WriteCockpitNumber("GROUNDSPEED_X", state.body.velocity.x);
    WriteCockpitNumber("GROUNDSPEED_Y", state.body.velocity.y);
    WriteCockpitNumber("GROUNDSPEED_Z", state.body.velocity.z);
    WriteCockpitNumber("FAT_GAUGE", oat);
    const double wowLeft = ReadCockpitNumber("FM_WOW_LEFT");
    const double wowRight = ReadCockpitNumber("FM_WOW_RIGHT");
    const double wowTail = ReadCockpitNumber("FM_WOW_TAIL");
    const float wowAverage = static_cast<float>((wowLeft + wowRight + wowTail) / 3.0);
    state.onGround = wowAverage > 0.0f;
    // Read after UpdateDerived, so the heading in degrees lags one frame.
    state.magneticHeading = ReadCockpitNumber("FM_MAG_HDG");
    state.airspeed = state.airspeedState.velocity.Length();
    const bool onGround = state.onGround;

    // Stabilator schedule and actuator; the actuator runs on the DC essential
    // bus of the previous electrical update.
    stabilator.UpdateSchedule(state.body.velocity.x, state.body.omega.z, state.body.acceleration.y,
                              collective);
    stabilator.Update(dt, electricalSystem.dcEssBus);

    // Fuel, fed by the engines' torques of the previous frame; then the APU,
    // powered by the DC essential bus of the previous frame.
    fuelSystem.Update(dt, engine1.torque, engine2.torque);
    apu.Update(dt, electricalSystem.dcEssBus);
    WriteCockpitNumber("paramDebugAirspeed", 0.0);

    // Torque demand per engine, percent, with the correction factors of the
    // previous frame; then the factors for the next one, from the roll rate,
    // the pedals and the main rotor's thrust of the previous step.
    const double torqueRequired = powerRequiredChart.GetTorqueRequired(collective, transmission.rotorSpeed);
    powerRequiredChart.Evaluate(state.body.omega.x * radToDeg, pedalOutput, model.mainRotor.totalThrust);

    // Torque split, with the engines' maximum torques of the previous frame.
    const TorqueDemands demands =
        SplitTorqueDemand(torqueRequired, engine1.GetMaxTorque(), engine2.GetMaxTorque());

    // Engines: engine 1 sees engine 2's NG of the previous frame, engine 2
    // engine 1's NG of this one. No pressure altitude reaches them.
    const double altitudeFt = 0.0;
    engine1.Update(dt, electricalSystem.dcEssBus, oat, altitudeFt, apu.GetRpmFraction(), demands.demand1,
                   fuelSystem.fuelAvailable1, fuelSystem.fuelAvailable2, engine2.ng);
    engine2.Update(dt, electricalSystem.dcEssBus, oat, altitudeFt, apu.GetRpmFraction(), demands.demand2,
                   fuelSystem.fuelAvailable1, fuelSystem.fuelAvailable2, engine1.ng);

    // Rotor speed follows the faster power turbine.
    transmission.Update(dt, oat, engine1.np, engine2.np, engine1.combustion, engine2.combustion,
                        engine1.powerLeverPosition, engine2.powerLeverPosition);

    // Electrical system: rotor speed as a fraction of nominal, APU speed in %.
    electricalSystem.Update(dt, static_cast<double>(model.mainRotor.rotorSpeedPercent) / 100.0, apu.rpm,
                            onGround);

    // Refuelling probe, then the blade-slap sound: vertical speed in feet per
    // minute; no airspeed is supplied (0 knots).
    damageModel.UpdateProbeState(dt);
    bladeSlapSound.Update(state.body.velocity.y * kFeetPerMinutePerMps, 0.0, state.body.loadFactor, onGround);

    // AFCS switches.
    afcsSystem.Update(dt, electricalSystem.dcEssBus);

    // Hand-over into the model. The AFCS state goes to the rotors' pitch laws.
    model.mainRotor.sas1Enabled = afcsSystem.sas1;
    model.mainRotor.sas2Enabled = afcsSystem.sas2;
    model.mainRotor.fpsEnabled = afcsSystem.fpsActive;
    model.tailRotor.fpsEnabled = afcsSystem.fpsActive;

    // Heading hold: while it is off the held angle follows the heading, so it
    // holds the heading it was engaged at.
    Helicopter::Tarvok_TailRotor& tailRotor = model.tailRotor;
    tailRotor.headingHoldEnabled =
        std::fabs(pilotControls.pedalHeld - pilotControls.pedalTrim) < kHeadingHoldPedalBand &&
        std::fabs(rollOutput) < kHeadingHoldRollBand &&
        std::fabs(RadToDeg(state.body.roll)) < kHeadingHoldBankLimit;
    if (!tailRotor.headingHoldEnabled) {
        tailRotor.headingHoldAngle = static_cast<float>(state.magneticHeadingDegrees);
    }
    // Stabilator incidence of both halves, degrees.
    const float stabilatorIncidence = static_cast<float>((stabilator.position + 1) * 20 - 5);
    model.leftStabilator.fixedAngleOfIncidence = stabilatorIncidence;
    model.rightStabilator.fixedAngleOfIncidence = stabilatorIncidence;
    // The main rotor is driven at the transmission's speed, the tail rotor
    // geared to the main rotor.
    model.mainRotor.targetRpm = transmission.rotorSpeed * kMainRotorRpmPerPercent;
    tailRotor.targetRpm = model.mainRotor.rpm / kMainRotorRpmPerPercent * kTailRotorRpmPerPercent;

    // The model's own step.
    model.ClearForces();
    model.Simulate(static_cast<float>(dt));

    // End-of-frame bookkeeping.
    WriteCockpitNumber("WHEEL_BRAKES", Max(Max(parkingBrake, wheelBrakeLeft), wheelBrakeRight));
    // The fuel burned this frame leaves the aircraft's mass.
    massProperties.AddFuelBurned(fuelSystem.GetFuelBurned());
    fuelSystem.ResetFuelBurned();
}
