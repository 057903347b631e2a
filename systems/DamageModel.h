#pragma once

#include <cstdint>

#include "core/CockpitApiTable.h"

// The damage record and the refuelling probe.
//
// The record keeps the integrity of every damage cell the host reports,
// cells 0..136, each 1.0 when intact and lower when damaged. It answers
// whether the aircraft needs repair and ignores damage while the host has
// made the aircraft immortal. The rotors' own use of damage belongs to the
// helicopter model; the host's damage functions call this record first and
// the model afterwards.
//
// The probe part holds the refuelling-probe switch, set by command, and the
// probe position that the cockpit scripts publish in "PROBE_STATE"
// (0 retracted, 1 extended), read once a frame.
//
// Before the first start every cell is 0, so the record asks for repair
// until a start or a repair fills it. The immortal flag and the probe switch
// persist across starts.
class DamageModel {
public:
    static constexpr int kCellCount = 137;

    double cellIntegrity[kCellCount] = {}; // integrity per host damage cell, 1.0 intact, lower damaged
    bool immortal = false;                 // damage reports are ignored while set
    bool probeSwitch = false;              // refuelling probe switch
    double probeState = 0.0;               // probe position from "PROBE_STATE", 0 retracted .. 1 extended
    CockpitApiTable api;                   // own copy of the host cockpit functions

    DamageModel();

    // Every cell intact; every cold and hot start.
    void Reset();
    // One damage report from the host: the cell's integrity, unless the
    // aircraft is immortal or the cell is not one of 0..136.
    void OnDamage(int32_t cell, double integrity);
    // Every cell intact; the host's repair.
    void Repair();
    // True when any cell is below 1.0.
    bool NeedsRepair() const;
    void SetImmortal(bool value);

    void SetProbeSwitch(bool value);
    bool GetProbeSwitch() const;
    // True when the published probe position is beyond 0.95.
    bool IsProbeExtended() const;
    // Reads the probe position the cockpit scripts published; once a frame.
    // The frame time does not enter.
    void UpdateProbeState(double dt);
};
