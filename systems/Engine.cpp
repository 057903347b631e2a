#include "systems/Engine.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/MathUtil.h"
#include "systems/SystemHelpers.h"

namespace {

// Gas generator speeds of the start, %.
constexpr double kCrankingNg = 27.0;      // the starter alone holds the gas generator here
constexpr double kLightOffNg = 63.0;      // light-off target
constexpr double kStarterCutoutNg = 60.0; // start complete, starter drops out; also the lit limit
constexpr double kCrossBleedNg = 60.0;    // the other engine must run above this to give air
constexpr double kApuAirFraction = 0.95;  // the APU must run above this to give air

// Rates, % per second.
constexpr double kCrankingRate = 2.7;
constexpr double kLightOffRate = 1.0;
constexpr double kRunningRate = 6.5;
constexpr double kShutdownRate = 3.0;

// Demand delay, s.
constexpr double kDemandDelay = 0.1;

// Limits of the lights.
constexpr double kOilTemperatureLimit = 150.0; // °C
constexpr double kOilPressureLimit = 22.0;     // gauge units
constexpr double kEngineOutNg = 55.0;          // %

// Damage added per frame while a timer is past its time; the times are those
// of the four thresholds of tgtLimits, s.
constexpr double kOverTempTime[4] = {1800.0, 600.0, 150.0, 12.0};
constexpr double kOverTempDamage[4] = {0.0001, 0.0002, 0.0004, 0.001};

} // namespace

double EnginePowerTable::GetPowerAvailable(double altitudeFt, double oatC) {
    const double x = (oatC + 20.0) / 70.0;
    return std::min(Lerp(125.0, 101.0, x) - altitudeFt / Lerp(300.0, 350.0, x), 100.0);
}

Engine::Engine() : api(GetCockpitApi()) {}

void Engine::SetEngineNumber(int number) {
    engineNumber = number;
}

void Engine::ColdStart() {
    ng = 0.0;
    np = 0.0;
    starterSwitch = false;
    combustion = false;
    fuelAtEngine = false;
    fuelSelectorOn = false;
    crossFeed = false;
    tgt = 15.0;
    fireLatched = 0;
    powerLeverState = OFF;
    powerLeverPosition = 0.0;
    oilTemperature = 15.0;
    oilPressure = 0.0;
    BindParameters();
}

void Engine::HotStart() {
    ng = 88.5;
    ngTarget = 88.5;
    np = 100.0;
    starterSwitch = false;
    combustion = true;
    fuelAtEngine = true;
    fuelSelectorOn = true;
    crossFeed = true;
    tgt = 750.0;
    fireLatched = 0;
    powerLeverState = FLY;
    powerLeverPosition = 1.0;
    oilTemperature = 15.0;
    oilPressure = 68.0;
    BindParameters();
}

void Engine::BindParameters() {
    const std::string n = std::to_string(engineNumber);
    const std::string names[ParamCount] = {
        "E" + n + "_NG",
        "E" + n + "_TGT",
        "E" + n + "_NP",
        "E" + n + "_TRQ",
        "E" + n + "_OILTEMP",
        "E" + n + "_OILPRESS",
        "SND_INST_ENG" + n + "_STARTER",
        "SND_CONT_ENG" + n + "_STARTER_IDLE",
        "SND_INST_ENG" + n + "_COMBUST",
        "SND_INST_ENG" + n + "_SHUTDOWN",
        "SND_INST_ENG" + n + "_SHUTDOWN_SHORT",
        "CAP_1ENGSTARTER",
        "CAP_2ENGSTARTER",
        "CAP_1ENGOILTEMP",
        "CAP_2ENGOILTEMP",
        "CAP_1ENGOILPRESS",
        "CAP_2ENGOILPRESS",
        "MCP_1ENGOUT",
        "MCP_2ENGOUT",
        "MCP_FIRE",
    };
    for (int i = 0; i < ParamCount; ++i) {
        handles[i] = api.GetParameterHandle(names[i].c_str());
    }
}

void Engine::Update(double dt, bool powered, double oatC, double altitudeFt, double apuRpmFraction,
                    double torqueDemand, bool fuelAvailable1, bool fuelAvailable2, double otherEngineNg) {
    // A frame time that is no finite number advances nothing: every rate
    // would turn it into a speed or temperature that is no number for good.
    // Nor does a negative one, which would run every rate backwards.
    if (!IsUsableFrameTime(dt)) {
        return;
    }
    // Fuel at the engine: engine 1 feeds from the left main tank, engine 2
    // from the right one; cross-feed takes the opposite tank.
    const bool ownTank = engineNumber == 2 ? fuelAvailable2 : fuelAvailable1;
    const bool oppositeTank = engineNumber == 2 ? fuelAvailable1 : fuelAvailable2;
    fuelAtEngine = fuelSelectorOn && (crossFeed ? oppositeTank : ownTank);

    // Torque available: the power available at FLY, a little at idle; both
    // scale with the power turbine's speed.
    if (powerLeverState == FLY) {
        maxTorque = EnginePowerTable::GetPowerAvailable(altitudeFt, oatC) / 100.0 * 144.0 * np / 100.0;
    } else {
        maxTorque = 15.0 * np / 100.0;
    }

    const double delayedDemand = DelayedDemand(dt, torqueDemand);
    // No torque available and none demanded (or a demand that is no number)
    // asks nothing of the gas generator.
    double demandRatio = delayedDemand / maxTorque;
    if (std::isnan(demandRatio)) {
        demandRatio = 0.0;
    }
    demandRatio = Clamp(demandRatio, 0.0, 1.1);

    apuAir = apuRpmFraction;

    UpdateGasGenerator(dt, demandRatio, powered, otherEngineNg);
    UpdatePowerTurbine(dt);
    UpdateTorque(dt, delayedDemand);
    UpdateTgt(dt, oatC);
    UpdateOilTemperature(dt, oatC);
    UpdateOilPressure(dt);

    // Each engine writes only the lights of its own number.
    if (engineNumber == 1) {
        WriteFlag(ParamStarterLight1, starterEngaged);
        WriteFlag(ParamOilTemperatureLight1, oilTemperature > kOilTemperatureLimit);
        WriteFlag(ParamOilPressureLight1, oilPressure < kOilPressureLimit);
        WriteFlag(ParamEngineOutLight1, ng < kEngineOutNg);
    } else if (engineNumber == 2) {
        WriteFlag(ParamStarterLight2, starterEngaged);
        WriteFlag(ParamOilTemperatureLight2, oilTemperature > kOilTemperatureLimit);
        WriteFlag(ParamOilPressureLight2, oilPressure < kOilPressureLimit);
        WriteFlag(ParamEngineOutLight2, ng < kEngineOutNg);
    }
}

double Engine::DelayedDemand(double dt, double torqueDemand) {
    torqueDemandHistory.push_back(torqueDemand);
    if (torqueDemandHistory.size() > kDemandHistoryLimit) {
        torqueDemandHistory.erase(torqueDemandHistory.begin());
    }
    // The entry about 0.1 s old at a steady frame time: the newest when dt
    // exceeds 0.1 s, the oldest kept when the history is shorter than the
    // delay. A frame time of 0 or less (or no number) measures no delay and
    // takes the newest.
    const double last = static_cast<double>(torqueDemandHistory.size() - 1);
    double index = last;
    if (dt > 0.0) {
        index = static_cast<double>(torqueDemandHistory.size()) - kDemandDelay / dt;
        if (index < 0.0) {
            index = 0.0;
        }
        if (index > last) {
            index = last;
        }
    }
    return torqueDemandHistory[static_cast<std::size_t>(index)];
}

void Engine::UpdateGasGenerator(double dt, double demandRatio, bool powered, double otherEngineNg) {
    const bool airAvailable = (airSource == AirSourceApu && apuAir > kApuAirFraction) ||
                              (airSource == AirSourceCrossBleed && otherEngineNg > kCrossBleedNg);
    // Releasing the switch alone does not disengage the starter; losing air
    // or power does.
    if (powered && starterSwitch && ng < kStarterCutoutNg && airAvailable) {
        starterEngaged = true;
    }
    if (!airAvailable || !powered) {
        starterEngaged = false;
    }

    double target = 0.0;
    double rate = 0.0;
    if (starterEngaged || startSequence) {
        if (ng < kCrankingNg) {
            // Cranking.
            startSequence = false;
            target = kCrankingNg;
            rate = kCrankingRate;
            SetSounds(true, false, false, false, false);
        } else if (powerLeverState == OFF && airAvailable) {
            // Motoring on the starter.
            startSequence = false;
            target = kCrankingNg;
            rate = kCrankingRate;
            SetSounds(false, true, false, false, false);
        } else if (powerLeverState != OFF && fuelAtEngine) {
            // Light-off; an update that begins above 60 % completes the start.
            startSequence = true;
            combustion = true;
            if (ng > kStarterCutoutNg) {
                starterEngaged = false;
                startSequence = false;
            }
            target = kLightOffNg;
            rate = kLightOffRate;
            SetSounds(false, false, true, false, false);
        } else {
            Shutdown(target, rate);
        }
    } else if (powerLeverState == FLY && fuelAtEngine && combustion) {
        target = Lerp(86.0, 105.0, demandRatio);
        rate = kRunningRate;
        SetSounds(false, false, false, false, false);
    } else if (powerLeverState == IDLE && fuelAtEngine && combustion) {
        target = Lerp(63.0, 86.0, powerLeverPosition);
        rate = kRunningRate;
        SetSounds(false, false, false, false, false);
    } else {
        Shutdown(target, rate);
    }

    ngTarget = target;
    ApproachAtStep(ng, target, rate * dt);
    Write(ParamNg, ng);
}

void Engine::Shutdown(double& target, double& rate) {
    target = 0.0;
    rate = kShutdownRate;
    if (ng < kStarterCutoutNg) {
        combustion = false;
    }
    TriggerOff(api, handles[ParamSoundCombustion]);
    TriggerOff(api, handles[ParamSoundStarter]);
    TriggerOff(api, handles[ParamSoundStarterIdle]);
    // A shutdown from above 60 % sounds the long run-down, one from lower
    // down the short one. Neither is cleared here: the next other case does.
    void* const longSound = handles[ParamSoundShutdown];
    void* const shortSound = handles[ParamSoundShutdownShort];
    if (api.GetParameterNumber(longSound) == 0.0 && ng > 60.0) {
        api.SetParameterNumber(longSound, 1.0);
    }
    if (api.GetParameterNumber(shortSound) == 0.0 && api.GetParameterNumber(longSound) == 0.0 && ng > 1.0) {
        api.SetParameterNumber(shortSound, 1.0);
    }
}

void Engine::UpdatePowerTurbine(double dt) {
    // The power turbine's share of the gas generator's progress toward its
    // target. While the gas generator runs down its target is 0; the share
    // is then that of a shut-down engine.
    const auto share = [this](double scale) { return ngTarget == 0.0 ? ng / 85.5 : scale * ng / ngTarget; };

    double target = 0.0;
    double rate = 10.0;
    if ((combustion || startSequence) && powerLeverState == FLY && fuelAtEngine) {
        target = share(100.0);
    } else if (powerLeverState == IDLE && fuelAtEngine) {
        target = share(Lerp(40.0, 100.0, powerLeverPosition));
    } else if (starterEngaged) {
        target = share(5.0);
        rate = 2.0;
    } else {
        target = ng / 85.5;
        if (ng < kStarterCutoutNg) {
            combustion = false;
        }
    }
    // Droop under overtorque.
    if (torque > 120.0) {
        target = target - (torque - 120.0);
    }
    double step = rate * dt;
    if ((np > target && target > 100.0) || (np < target && target <= 100.0)) {
        step = 0.7 * rate * dt;
    }
    ApproachAtStep(np, target, step);
    Write(ParamNp, std::round(np));
}

void Engine::UpdateTorque(double dt, double delayedDemand) {
    double rate = 60.0;
    if (starterEngaged || startSequence) {
        rate = 0.5;
    }
    double target = 0.0;
    if (combustion) {
        if (powerLeverState == FLY) {
            target = Clamp(delayedDemand, 19.0, maxTorque) * np / 100.0;
            rate = 60.0;
        } else {
            target = Lerp(5.0, 19.0, powerLeverPosition);
            rate = torque;
        }
    } else if (starterEngaged && ng > 5.0) {
        target = 0.5;
        rate = torque / 5.0 + 0.01;
    }
    // Torque falls at the full rate and rises at half of it.
    if (torque > target) {
        ApproachAtStep(torque, target, rate * dt);
    } else {
        ApproachAtStep(torque, target, rate * dt / 2.0);
    }
    Write(ParamTorque, torque);
}

void Engine::UpdateTgt(double dt, double oatC) {
    if (tgt > oatC && !combustion) {
        // Cooling; not limited at the outside temperature.
        if (ng > 1.0) {
            if (tgt > 260.0) {
                tgt -= (tgt - oatC) * dt * 0.08;
            } else {
                tgt -= 5.2 * dt;
            }
        } else {
            tgt -= 1.7 * dt;
        }
    } else if (combustion) {
        const double target =
            powerLeverState == FLY ? ng / 86.0 * 629.0 : Lerp(520.0, 629.0, powerLeverPosition);
        // Steps around the target rather than settling on it.
        if (tgt > target) {
            tgt -= 30.0 * dt;
        } else {
            tgt += 30.0 * dt;
        }
    }
    tgt = Clamp(tgt, 0.0, 950.0);
    Write(ParamTgt, tgt);

    if (tgt < tgtLimits[0]) {
        for (double& time : overTempTime) {
            time = 0.0;
        }
    } else {
        for (int i = 0; i < 4; ++i) {
            if (tgt > tgtLimits[i]) {
                overTempTime[i] += dt;
            }
        }
        // Per frame, not per second; the increments add up.
        for (int i = 0; i < 4; ++i) {
            if (overTempTime[i] >= kOverTempTime[i]) {
                overTempDamage += kOverTempDamage[i];
            }
        }
    }

    if (fireLatched == 0 && overTempDamage >= 1.0) {
        fireLatched = 1;
        Write(ParamFireLight, 1.0);
    }
}

void Engine::UpdateOilTemperature(double dt, double oatC) {
    ApproachAtStep(oilTemperature, combustion ? 78.0 : oatC, 4.0 * dt);
    Write(ParamOilTemperature, oilTemperature);
}

void Engine::UpdateOilPressure(double dt) {
    ApproachAtStep(oilPressure, combustion ? 68.0 : 0.0, 10.0 * dt);
    Write(ParamOilPressure, oilPressure);
}

double Engine::GetMaxTorque() const {
    return maxTorque;
}

double Engine::GetNgFraction() const {
    return ng / 100.0;
}

void Engine::SetAirSource(float value) {
    if (value > 0.0f) {
        airSource = AirSourceApu;
    } else if (value < 0.0f) {
        airSource = AirSourceCrossBleed;
    } else {
        airSource = AirSourceNone;
    }
}

void Engine::SetPowerLeverOff() {
    powerLeverState = OFF;
}

void Engine::SetPowerLeverIdle() {
    powerLeverState = IDLE;
}

void Engine::SetPowerLeverFly() {
    powerLeverState = FLY;
}

void Engine::SetFuelSelectorOn() {
    fuelSelectorOn = true;
}

void Engine::SetFuelSelectorOff() {
    fuelSelectorOn = false;
}

void Engine::SetCrossFeed() {
    crossFeed = true;
}

void Engine::SetDirectFeed() {
    crossFeed = false;
}

void Engine::SetStarterSwitch(float value) {
    starterSwitch = value > 0.0f;
}

void Engine::Write(Parameter parameter, double value) const {
    api.SetParameterNumber(handles[parameter], value);
}

void Engine::WriteFlag(Parameter parameter, bool on) const {
    api.SetParameterNumber(handles[parameter], on ? 1.0 : 0.0);
}

void Engine::SetSounds(bool starter, bool starterIdle, bool combustionSound, bool shutdown,
                       bool shutdownShort) const {
    const Parameter sounds[5] = {ParamSoundStarter, ParamSoundStarterIdle, ParamSoundCombustion,
                                 ParamSoundShutdown, ParamSoundShutdownShort};
    const bool on[5] = {starter, starterIdle, combustionSound, shutdown, shutdownShort};
    for (int i = 0; i < 5; ++i) {
        if (on[i]) {
            TriggerOn(api, handles[sounds[i]]);
        } else {
            TriggerOff(api, handles[sounds[i]]);
        }
    }
}
