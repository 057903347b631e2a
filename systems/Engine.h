#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "core/CockpitApiTable.h"

// Power available of the engines, % of their rating, from pressure altitude
// (feet) and outside air temperature (°C); never above 100.
class EnginePowerTable {
public:
    static double GetPowerAvailable(double altitudeFt, double oatC);
};

// One of the two turboshaft engines (engine1, engine2).
//
// The engine simulates its gas generator speed (NG), power turbine speed
// (NP), output torque, turbine gas temperature (TGT), oil temperature and oil
// pressure, the start (starter, starter air, light-off), the shutdown,
// over-temperature damage and the fire light. All values are cockpit units:
// NG, NP and torque in percent, temperatures in °C, altitude in feet, time in
// seconds. Most quantities move toward a target by at most rate × dt per
// frame and never pass it.
//
// The start exports number the engine (1 or 2, which picks its cockpit
// parameter names and lights) and call ColdStart or HotStart, which also look
// up the parameter handles Update writes through; one of them must run
// before the first Update. The commands move the power lever, fuel selector,
// starter switch and starter air source between frames.
class Engine {
public:
    // Power lever states.
    enum PowerLever : int32_t { OFF = 0, IDLE = 1, FLY = 2 };
    // Where the starter's air comes from.
    enum AirSource : int32_t { AirSourceNone = 0, AirSourceApu = 1, AirSourceCrossBleed = 2 };

    // The cockpit parameters, in the order their handles are looked up.
    enum Parameter {
        ParamNg = 0,
        ParamTgt,
        ParamNp,
        ParamTorque,
        ParamOilTemperature,
        ParamOilPressure,
        ParamSoundStarter,
        ParamSoundStarterIdle,
        ParamSoundCombustion,
        ParamSoundShutdown,
        ParamSoundShutdownShort,
        ParamStarterLight1,
        ParamStarterLight2,
        ParamOilTemperatureLight1,
        ParamOilTemperatureLight2,
        ParamOilPressureLight1,
        ParamOilPressureLight2,
        ParamEngineOutLight1,
        ParamEngineOutLight2,
        ParamFireLight,
        ParamCount
    };

    // Largest number of torque demands kept for the demand delay.
    static constexpr std::size_t kDemandHistoryLimit = 1000;

    double tgtLimits[4] = {810.0, 851.0, 878.0, 903.0}; // over-temperature thresholds, °C
    double overTempTime[4] = {};                        // time spent above each threshold, s
    double overTempDamage = 0.0;                        // accumulated damage; 1 or more lights the fire light
    bool fuelSelectorOn = false;                        // engine fuel selector open
    bool crossFeed = false;                             // fed from the opposite main tank
    double apuAir = 0.0;                                // APU speed as a fraction 0..1, stored by Update
    double ngTarget = 0.0;                              // NG the gas generator moves toward, %
    int32_t airSource = AirSourceNone;                  // starter air source (AirSource)
    std::vector<double> torqueDemandHistory;            // recent torque demands, %, oldest first
    int32_t powerLeverState = OFF;                      // power lever state (PowerLever)
    double ng = 0.0;                                    // gas generator speed, %
    double np = 0.0;                                    // power turbine speed, %
    bool combustion = false;                            // engine lit
    bool starterSwitch = false;                         // starter switch held
    double oilPressure = 0.0;                           // oil pressure, gauge units
    double oilTemperature = 0.0;                        // oil temperature, °C
    double tgt = 20.0;                                  // turbine gas temperature, °C
    int32_t fireLatched = 0;                            // 1 once the fire light has been set
    double torque = 0.0;                                // output torque, %
    int32_t engineNumber = 0;                           // 1 or 2: parameter names and lights
    bool fuelAtEngine = false;                          // fuel reaches the engine this frame
    double powerLeverPosition = 0.0;                    // raw power lever command value
    bool starterEngaged = false;                        // starter turning the gas generator
    bool startSequence = false;                         // light-off in progress
    double maxTorque = 144.0;                           // torque available this frame, %
    CockpitApiTable api;                                // own copy of the host cockpit functions
    void* handles[ParamCount] = {};                     // parameter handles, in Parameter order

    Engine();

    void SetEngineNumber(int number);
    // Cold, dark engine; then binds the parameter handles.
    void ColdStart();
    // Running engine at FLY on cross-feed; then binds the parameter handles.
    void HotStart();
    // Looks up the parameter handles of this engine's number.
    void BindParameters();

    // One frame. powered: DC essential bus; oatC: outside air, °C;
    // altitudeFt: pressure altitude, feet; apuRpmFraction: APU speed 0..1;
    // torqueDemand: this engine's share of the torque required, %;
    // fuelAvailable1/2: left/right main tank can feed; otherEngineNg: the
    // other engine's NG, %.
    void Update(double dt, bool powered, double oatC, double altitudeFt, double apuRpmFraction,
                double torqueDemand, bool fuelAvailable1, bool fuelAvailable2, double otherEngineNg);

    double GetMaxTorque() const;
    // NG as a fraction, ng / 100.
    double GetNgFraction() const;

    // APU air above 0, cross-bleed below 0, none at 0 (and for no number).
    void SetAirSource(float value);
    void SetPowerLeverOff();
    void SetPowerLeverIdle();
    void SetPowerLeverFly();
    void SetFuelSelectorOn();
    void SetFuelSelectorOff();
    void SetCrossFeed();
    void SetDirectFeed();
    void SetStarterSwitch(float value);

    void UpdateGasGenerator(double dt, double demandRatio, bool powered, double otherEngineNg);
    void UpdatePowerTurbine(double dt);
    void UpdateTorque(double dt, double delayedDemand);
    void UpdateTgt(double dt, double oatC);
    void UpdateOilTemperature(double dt, double oatC);
    void UpdateOilPressure(double dt);

    // Adds the newest torque demand to the history (at most
    // kDemandHistoryLimit entries) and returns the one of about 0.1 s ago.
    double DelayedDemand(double dt, double torqueDemand);

private:
    // Shutdown case of the gas generator: target and sounds.
    void Shutdown(double& target, double& rate);
    void Write(Parameter parameter, double value) const;
    void WriteFlag(Parameter parameter, bool on) const;
    void SetSounds(bool starter, bool starterIdle, bool combustionSound, bool shutdown,
                   bool shutdownShort) const;
};
