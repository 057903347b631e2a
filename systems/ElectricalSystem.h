#pragma once

#include "core/CockpitApiTable.h"

// Battery, generators and the electrical buses, modelled as switches and
// powered flags.
//
// Sources: the battery, external power, two engine-driven generators (on
// while the main rotor turns at or above 95 % of nominal on the ground, 85 %
// in the air) and the APU generator (on at 90 % APU speed and above).
// Distribution: AC bus 2 takes generator 2, the APU generator or external
// power; AC bus 1 takes generator 1 or AC bus 2; the AC essential bus follows
// AC bus 1. Converter 1 runs from AC bus 1 and converter 2 from AC bus 2.
// DC bus 1 takes converter 1 or the battery; DC bus 2 takes converter 2 or DC
// bus 1. The DC essential bus takes either DC bus as the previous update left
// them, or the battery at once.
//
// The battery is 24 V when full; it drains at 24 V per 1320 s while switched
// on, charges at 0.1 V/s while a converter runs, and counts as a source only
// above 35 % of full voltage.
//
// Every update publishes the buses, generators, converters and the battery
// voltage as cockpit parameters (1 powered, 0 unpowered). The parameter
// handles are bound once, when the object is built at library load.
class ElectricalSystem {
public:
    ElectricalSystem();

    // Back to cold and dark: every switch and bus off, battery full.
    void ColdStart();
    // Battery and generators switched on, every bus powered, battery full,
    // and one short update in the air at full rotor speed that publishes the
    // parameters at once.
    void HotStart();

    // Switch commands: a value above 0 turns the switch on.
    void SetBatterySwitch(float value);
    void SetExternalPowerSwitch(double value);
    void SetApuGeneratorSwitch(float value);
    void SetGenerator1Switch(float value);
    void SetGenerator2Switch(float value);

    // One frame: dt in seconds, the main rotor's speed as a fraction of
    // nominal, the APU's speed in percent and weight on wheels.
    void Update(double dt, double rotorSpeedFraction, double apuSpeed, bool onGround);

    double batteryCharge = 24.0;      // battery voltage, V; 24 when full, no lower limit
    CockpitApiTable api;              // own copy of the host cockpit functions
    bool batterySwitch = false;       // battery switch on
    bool externalPowerSwitch = false; // external power switch on
    bool externalPowerOn = false;     // switch on and the ground unit connected ("EXTERNAL_POWER" > 0)
    bool generator1Switch = false;    // generator 1 switch on
    bool generator2Switch = false;    // generator 2 switch on
    bool apuGeneratorSwitch = false;  // APU generator switch on
    bool acBus1 = false;              // AC bus 1 powered
    bool acBus2 = false;              // AC bus 2 powered
    bool acEssBus = false;            // AC essential bus powered
    bool dcBus1 = false;              // DC bus 1 powered
    bool dcBus2 = false;              // DC bus 2 powered
    bool dcEssBus = false;            // DC essential bus powered

    // Cockpit parameter handles, bound when the object is built.
    void* dcEssBusHandle = nullptr;      // "DC_ESS_BUS_ON"
    void* dcBus1Handle = nullptr;        // "DC_BUS1_ON"
    void* dcBus2Handle = nullptr;        // "DC_BUS2_ON"
    void* externalPowerHandle = nullptr; // "EXTERNAL_POWER" (read: ground unit connected)
    void* acBus1Handle = nullptr;        // "AC_BUS1_ON"
    void* acBus2Handle = nullptr;        // "AC_BUS2_ON"
    void* acEssBusHandle = nullptr;      // "AC_ESS_BUS_ON"
    void* generator1Handle = nullptr;    // "GEN1_ON"
    void* generator2Handle = nullptr;    // "GEN2_ON"
    void* apuGeneratorHandle = nullptr;  // "APU_GEN_ON"
    void* converter1Handle = nullptr;    // "CONV_1_ON"
    void* converter2Handle = nullptr;    // "CONV_2_ON"
    void* batteryChargeHandle = nullptr; // "BATTERY_CHARGE", volts
    void* acSoundHandle = nullptr;       // "SND_CONT_AC"
    void* dcSoundHandle = nullptr;       // "SND_CONT_DC"

private:
    void Publish(void* handle, bool value) const;
};
