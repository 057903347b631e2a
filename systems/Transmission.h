#pragma once

#include "core/CockpitApiTable.h"

// The main transmission and the governed rotor speed.
//
// rotorSpeed (NR, % of nominal) follows the faster of the two power turbines
// at 5 %/s, up and down, with no inertia or torque balance of its own; the
// frame loop turns it into the main rotor's target speed. The transmission
// also simulates its oil temperature (°C) and pressure (gauge units), which
// move toward their targets at 4 °C/s and 10 units/s, and drives the
// low-rotor-speed light and two continuous sounds. The cockpit gauge "RRPM"
// shows the rotor model's own speed, not rotorSpeed.
//
// ColdStart or HotStart binds the four parameter handles Update writes
// through; one of them must run before the first Update.
class Transmission {
public:
    double rotorSpeed = 0.0;              // governed rotor speed NR, %
    double oilPressure = 0.0;             // transmission oil pressure, gauge units
    double oilTemperature = 0.0;          // transmission oil temperature, °C
    bool engineRunning = false;           // at least one engine lit at the last update
    double maxPowerLever = 0.0;           // larger of the two power lever command values at the last update
    CockpitApiTable api;                  // own copy of the host cockpit functions
    void* rotorRpmHandle = nullptr;       // "RRPM"
    void* oilTemperatureHandle = nullptr; // "XMSN_TEMP"
    void* oilPressureHandle = nullptr;    // "XMSN_PRESS"
    void* lowRotorSpeedLightHandle = nullptr; // "MCP_LOWROTORRPM"

    Transmission();

    // Rotor at rest, oil cold and unpressurised; then binds the handles.
    void ColdStart();
    // Rotor at 100 % with the engines running; then binds the handles.
    void HotStart();
    // One frame: np1/np2 the power turbine speeds, %; lit1/lit2 the engines
    // lit; lever1/lever2 their power lever command values; oatC in °C.
    void Update(double dt, double oatC, double np1, double np2, bool lit1, bool lit2, double lever1,
                double lever2);
    // NR as a fraction, rotorSpeed / 100.
    double GetRotorSpeedFraction() const;

    void UpdateRotorSpeed(double dt, double drivingNp);
    void UpdateOilTemperature(double dt, double oatC);
    void UpdateOilPressure(double dt);

private:
    void BindParameters();
};
