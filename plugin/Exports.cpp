// The host's plug-in functions for the lifecycle, the host state input and the
// exchange of forces, mass, fuel and damage. The frame (FrameLoop.cpp), the
// commands (CommandDispatch.cpp) and the parameter and animation outputs
// (Outputs.cpp) have files of their own.

#include "plugin/Exports.h"

#include "plugin/Globals.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

extern "C" {

// ---- Lifecycle -------------------------------------------------------------

void ed_fm_set_plugin_data_install_path(const char* path) {
    if (helicopterModel == nullptr || path == nullptr) {
        return;
    }
    // Appended as it is, with no separator added or removed.
    helicopterModel->cockpitPath = std::string(path) + "\\Cockpit";
    // The fuselage file lies relative to the cockpit path; without it the
    // built-in derivatives stay in force.
    helicopterModel->fuselage.LoadConfig(helicopterModel->cockpitPath);
}

void ed_fm_configure(const char* /*configurationPath*/) {
    if (helicopterModel == nullptr) {
        return;
    }
    debugHandler.run();
    helicopterModel->ClearForces();
    helicopterModel->Configure();
    networkLink.Start();
    leftDoorGunner.Reset();
    rightDoorGunner.Reset();
    gunnerRoe = false;
    leftDoorGunner.mountYaw = -90.0f;
    rightDoorGunner.mountPointId = 4;
    leftDoorGunner.mountPointId = 2;
}

namespace {

// Host state that is no finite number (a NaN or an infinity from the host)
// keeps the value the field held, so one bad frame of input never turns the
// model's forces into NaN for good.
void StoreFinite(double& field, double value) {
    if (std::isfinite(value)) {
        field = value;
    }
}

void StoreFiniteVec3(Vec3& field, double x, double y, double z) {
    StoreFinite(field.x, x);
    StoreFinite(field.y, y);
    StoreFinite(field.z, z);
}

// Writes one of the host's out-references; one the host passes as null is
// not wanted and is skipped.
void Put(double* out, double value) {
    if (out != nullptr) {
        *out = value;
    }
}

// The steps that the cold and the hot start share; `hot` picks the variant.
// The engines, the transmission, the fuel system, the stabilator and the AFCS
// bind the cockpit-parameter handles of their per-frame updates here, so a
// start must run before the first frame.
void StartSequence(bool hot) {
    parkingBrake = 0.0;
    wheelBrakeLeft = 0.0;
    wheelBrakeRight = 0.0;
    wheelBrakesBoth = 0.0;

    engine1.SetEngineNumber(1);
    engine2.SetEngineNumber(2);
    if (hot) {
        engine1.HotStart();
        engine2.HotStart();
        transmission.HotStart();
    } else {
        engine1.ColdStart();
        engine2.ColdStart();
        transmission.ColdStart();
    }
    // The refill from the host's last amounts changes the fuel aboard when
    // fuel was burned or loaded since; the mass follows.
    if (hot) {
        massProperties.AddFuelLoaded(fuelSystem.HotStart());
    } else {
        massProperties.AddFuelLoaded(fuelSystem.ColdStart());
    }
    if (hot) {
        electricalSystem.HotStart();
    } else {
        electricalSystem.ColdStart();
    }
    damageModel.Reset();
    if (hot) {
        stabilator.HotStart();
    } else {
        stabilator.ColdStart();
    }
    if (hot) {
        afcsSystem.HotStart();
    } else {
        afcsSystem.ColdStart();
    }

    pilotControls.Reset();

    // Rotor speeds in rev/min: at rest on a cold start, at nominal speed on a
    // hot one.
    if (helicopterModel == nullptr) {
        return;
    }
    Velmar::Rotor& mainRotor = helicopterModel->mainRotor;
    Velmar::Rotor& tailRotor = helicopterModel->tailRotor;
    if (hot) {
        mainRotor.rpm = mainRotor.nominalRpm;
        mainRotor.targetRpm = mainRotor.nominalRpm;
        tailRotor.rpm = tailRotor.nominalRpm;
        tailRotor.targetRpm = tailRotor.nominalRpm;
    } else {
        mainRotor.rpm = 0.0;
        mainRotor.targetRpm = 0.0;
        tailRotor.rpm = 0.0;
        tailRotor.targetRpm = 0.0;
    }
}
} // namespace

void ed_fm_cold_start() {
    StartSequence(false);
}

void ed_fm_hot_start() {
    StartSequence(true);
}

void ed_fm_hot_start_in_air() {
    StartSequence(true);
}

void ed_fm_release() {
    debugHandler.Stop();
    if (helicopterModel != nullptr) {
        helicopterModel->ClearForces();
    }
    networkLink.Close();
}

void ed_on_mission_start() {}

// ---- Host state input ------------------------------------------------------

void ed_fm_set_atmosphere(double /*altitude*/, double temperature, double /*speedOfSound*/, double density,
                          double /*pressure*/, double /*windX*/, double /*windY*/, double /*windZ*/) {
    if (flightState == nullptr) {
        return;
    }
    StoreFinite(flightState->temperature, temperature);
    StoreFinite(flightState->density, density);
}

void ed_fm_set_current_state(double, double, double, double, double, double, double px, double py, double pz,
                             double, double, double, double, double, double, double, double, double, double) {
    if (flightState == nullptr) {
        return;
    }
    StoreFiniteVec3(flightState->worldPosition, px, py, pz);
}

void ed_fm_set_current_state_body_axis(double ax, double ay, double az, double vx, double vy, double vz,
                                       double windX, double windY, double windZ, double /*omegaDotX*/,
                                       double /*omegaDotY*/, double /*omegaDotZ*/, double omegaX,
                                       double omegaY, double omegaZ, double yaw, double pitch, double roll,
                                       double /*angleOfAttack*/, double /*sideslip*/) {
    if (flightState == nullptr) {
        return;
    }
    KinematicState& body = flightState->body;
    StoreFiniteVec3(body.acceleration, ax, ay, az);
    StoreFiniteVec3(body.velocity, vx, vy, vz);
    StoreFiniteVec3(body.wind, windX, windY, windZ);
    StoreFiniteVec3(body.omega, omegaX, omegaY, omegaZ);
    StoreFiniteVec3(body.attitude, roll, yaw, pitch);
    StoreFinite(body.pitch, pitch);
    StoreFinite(body.roll, roll);
}

void ed_fm_set_current_mass_state(double mass, double centerOfMassX, double centerOfMassY,
                                  double centerOfMassZ, double momentOfInertiaX, double momentOfInertiaY,
                                  double momentOfInertiaZ) {
    if (flightState == nullptr || helicopterModel == nullptr) {
        return;
    }
    StoreFinite(flightState->massState.mass, mass);
    StoreFiniteVec3(flightState->massState.centerOfMass, centerOfMassX, centerOfMassY, centerOfMassZ);
    StoreFiniteVec3(flightState->massState.momentOfInertia, momentOfInertiaX, momentOfInertiaY,
                    momentOfInertiaZ);
}

void ed_fm_set_surface(double surfaceHeight, double, unsigned, double, double, double) {
    if (flightState == nullptr) {
        return;
    }
    StoreFinite(flightState->radarAltitude, flightState->worldPosition.y - surfaceHeight);
}

void ed_fm_suspension_feedback(int index, const EdSuspensionFeedback* feedback) {
    // The host's legs are 0..3; any other index, or no record, changes nothing.
    if (flightState == nullptr || feedback == nullptr || index < 0 || index >= FlightState::kGearCount) {
        return;
    }
    StoreFiniteVec3(flightState->gear[index].actingForce, feedback->actingForce[0], feedback->actingForce[1],
                    feedback->actingForce[2]);
}

// ---- Forces, mass, fuel and damage -----------------------------------------

void ed_fm_add_local_force(double* x, double* y, double* z, double* pointX, double* pointY, double* pointZ) {
    if (helicopterModel == nullptr || flightState == nullptr) {
        return;
    }
    // The total force is the fuselage's; it acts at the centre of mass.
    const Vec3& force = helicopterModel->totalForce;
    const Vec3& point = flightState->massState.centerOfMass;
    Put(x, force.x);
    Put(y, force.y);
    Put(z, force.z);
    Put(pointX, point.x);
    Put(pointY, point.y);
    Put(pointZ, point.z);
}

void ed_fm_add_global_force(double*, double*, double*, double*, double*, double*) {
    // The plug-in has no world-axis forces to report.
}

void ed_fm_add_local_moment(double* x, double* y, double* z) {
    if (helicopterModel == nullptr) {
        return;
    }
    const Vec3& moment = helicopterModel->totalMoment;
    Put(x, moment.x);
    Put(y, moment.y);
    Put(z, moment.z);
}

bool ed_fm_add_local_force_component(double* x, double* y, double* z, double* pointX, double* pointY,
                                     double* pointZ) {
    if (helicopterModel == nullptr) {
        return false;
    }
    HelicopterModel& model = *helicopterModel;
    // Handed out last-pushed first; the count is consumed, the list stays
    // until the model's next ClearForces. A count that has run ahead of the
    // list hands out nothing rather than reading past its end.
    const int32_t count = model.forceComponentCount;
    if (count < 1 || static_cast<size_t>(count) > model.forceComponents.size()) {
        return false;
    }
    const Velmar::ForcePoint& entry = model.forceComponents[static_cast<size_t>(count - 1)];
    Put(x, entry.force.x);
    Put(y, entry.force.y);
    Put(z, entry.force.z);
    Put(pointX, entry.point.x);
    Put(pointY, entry.point.y);
    Put(pointZ, entry.point.z);
    model.forceComponentCount = count - 1;
    return true;
}

bool ed_fm_change_mass(double* deltaMass, double* deltaPosX, double* deltaPosY, double* deltaPosZ,
                       double* deltaInertiaX, double* deltaInertiaY, double* deltaInertiaZ) {
    // Without a place for the mass change the change stays pending.
    if (deltaMass == nullptr || !massProperties.HasMassChanged()) {
        return false;
    }
    // Outputs the host passes as null are written to scratch values.
    double scratch[6] = {};
    massProperties.TakeMassChange(*deltaMass, deltaPosX != nullptr ? *deltaPosX : scratch[0],
                                  deltaPosY != nullptr ? *deltaPosY : scratch[1],
                                  deltaPosZ != nullptr ? *deltaPosZ : scratch[2],
                                  deltaInertiaX != nullptr ? *deltaInertiaX : scratch[3],
                                  deltaInertiaY != nullptr ? *deltaInertiaY : scratch[4],
                                  deltaInertiaZ != nullptr ? *deltaInertiaZ : scratch[5]);
    return true;
}

// The host's amounts, internal and external, go to the tanks as they are
// given (one unit weighing one kilogram); what the tanks took is taken off the
// mass to remove, so the mass handed over grows by it and by nothing the tanks
// could not hold. An amount that is no finite number is refused by the fuel
// system itself, which then reports nothing taken: neither the tanks nor the
// mass handed back change.

void ed_fm_set_internal_fuel(double amount) {
    massProperties.AddFuelLoaded(fuelSystem.SetInternalFuel(amount));
}

double ed_fm_get_internal_fuel() {
    return fuelSystem.GetInternalFuel();
}

void ed_fm_set_external_fuel(int station, double amount) {
    massProperties.AddFuelLoaded(fuelSystem.SetExternalFuel(station, amount));
}

double ed_fm_get_external_fuel() {
    return fuelSystem.GetExternalFuel();
}

void ed_fm_refueling_add_fuel(double amount) {
    massProperties.AddFuelLoaded(fuelSystem.AddFuel(amount));
}

void ed_fm_unlimited_fuel(bool flag) {
    fuelSystem.SetUnlimitedFuel(flag);
}

void ed_fm_on_damage(int cell, double integrity) {
    // The damage record first (it ignores the report while immortal); the
    // model's cells take it either way, since they drive the rotors.
    damageModel.OnDamage(cell, integrity);
    if (helicopterModel == nullptr) {
        return;
    }
    // Only the host's cells 0..136 exist in the model; before the first
    // configure it has none, and any other index writes nothing.
    std::vector<float>& cells = helicopterModel->damageCells;
    if (cell < 0 || cell >= HelicopterModel::kDamageCellCount || static_cast<size_t>(cell) >= cells.size()) {
        return;
    }
    cells[static_cast<size_t>(cell)] = static_cast<float>(integrity);
}

void ed_fm_repair() {
    damageModel.Repair();
    if (helicopterModel == nullptr) {
        return;
    }
    for (float& cell : helicopterModel->damageCells) {
        cell = 1.0f;
    }
}

bool ed_fm_need_to_be_repaired() {
    return damageModel.NeedsRepair();
}

void ed_fm_set_immortal(bool value) {
    damageModel.SetImmortal(value);
}

bool ed_fm_enable_debug_info() {
    return false;
}

double ed_fm_get_shake_amplitude() {
    return 0.0;
}

bool ed_fm_make_balance(double*, double*, double*, double*, double*, double*, double*, double*, double*,
                        double*, double*, double*, double*, double*, double*) {
    return false;
}

bool ed_fm_pop_simulation_event(void*) {
    return false;
}

} // extern "C"
