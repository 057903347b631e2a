/*
 * Advances the transmission one frame at a time. Update takes the faster power turbine and the
 * larger lever, then moves rotor speed, oil temperature and oil pressure in that order, because
 * both oil targets scale with the rotor speed just updated. Gauges and the light are written
 * through handles that the start methods bind.
 */
#include "systems/Transmission.h"

#include <algorithm>

#include "core/MathUtil.h"
#include "helicopter/HelicopterModel.h"
#include "systems/SystemHelpers.h"

namespace {
constexpr double kRotorSpeedRate = 5.0;     // %/s
constexpr double kOilTemperatureRate = 4.0; // °C/s
constexpr double kOilPressureRate = 10.0;   // gauge units/s
constexpr double kLowRotorSpeed = 96.0;     // %, the warning is lit below this
} // namespace

Transmission::Transmission() : api(GetCockpitApi()) {}

void Transmission::BindParameters() {
    oilTemperatureHandle = api.GetParameterHandle("XMSN_TEMP");
    oilPressureHandle = api.GetParameterHandle("XMSN_PRESS");
    rotorRpmHandle = api.GetParameterHandle("RRPM");
    lowRotorSpeedLightHandle = api.GetParameterHandle("MCP_LOWROTORRPM");
}

void Transmission::ColdStart() {
    rotorSpeed = 0.0;
    oilPressure = 0.0;
    oilTemperature = 0.0;
    maxPowerLever = 0.0;
    engineRunning = false;
    BindParameters();
}

void Transmission::HotStart() {
    rotorSpeed = 100.0;
    oilPressure = 65.0;
    // A hot start still begins with the oil at 0 °C, so the first frames warm it at 4 °C per
    // second.
    oilTemperature = 0.0;
    engineRunning = true;
    maxPowerLever = 1.0;
    BindParameters();
}

void Transmission::Update(double dt, double oatC, double np1, double np2, bool lit1, bool lit2, double lever1,
                          double lever2) {
    // A frame time that is no finite number, or a negative one, advances
    // nothing.
    if (!IsUsableFrameTime(dt)) {
        // Returning here also skips every write, so the light, the gauges and the sounds keep the
        // previous frame's values.
        return;
    }
    engineRunning = lit1 || lit2;
    maxPowerLever = std::max(lever1, lever2);
    UpdateRotorSpeed(dt, std::max(np1, np2));
    UpdateOilTemperature(dt, oatC);
    UpdateOilPressure(dt);
    api.SetParameterNumber(lowRotorSpeedLightHandle, rotorSpeed < kLowRotorSpeed ? 1.0 : 0.0);

    // The idle whine fades as the levers come up; the fly sound follows them.
    const double lever = Clamp(maxPowerLever, 0.0, 1.0);
    // Example: at 100 % rotor speed and lever 0.5 this gives 0.5 × 0.4 = 0.2, which is capped at
    // 0.1; the whine only fades below the cap once the lever passes 0.75.
    api.WriteNumber("SND_CONT_XMSN_IDLE",
                    Clamp((1.0 - lever) * Clamp(rotorSpeed / 250.0, 0.0, 1.0), 0.0, 0.1));
    api.WriteNumber("SND_CONT_XMSN_FLY", lever);
}

void Transmission::UpdateRotorSpeed(double dt, double drivingNp) {
    // A negative turbine speed targets 0. With dt 0.02 s each frame moves NR by 0.1 %, so a
    // spin-up from 0 to 100 % takes 20 s.
    ApproachAtStep(rotorSpeed, std::max(drivingNp, 0.0), kRotorSpeedRate * dt);
    // The gauge shows the rotor model's speed.
    const HelicopterModel* model = HelicopterModel::GetInstance();
    api.SetParameterNumber(rotorRpmHandle, static_cast<double>(model->mainRotor.rotorSpeedPercent));
}

void Transmission::UpdateOilTemperature(double dt, double oatC) {
    const double target = engineRunning ? Lerp(oatC, 85.0, rotorSpeed / 100.0) : oatC;
    ApproachAtStep(oilTemperature, target, kOilTemperatureRate * dt);
    api.SetParameterNumber(oilTemperatureHandle, oilTemperature);
}

void Transmission::UpdateOilPressure(double dt) {
    const double target = engineRunning ? Lerp(0.0, 63.0, rotorSpeed / 100.0) : 0.0;
    // With both engines out the target is 0, so 65 units bleed off in 6.5 s.
    ApproachAtStep(oilPressure, target, kOilPressureRate * dt);
    api.SetParameterNumber(oilPressureHandle, oilPressure);
}

double Transmission::GetRotorSpeedFraction() const {
    return rotorSpeed / 100.0;
}
