/*
 * Keeps one integrity value per damage cell, with 1 meaning intact, and stores each damage report
 * unless immortal is set. Reset and Repair set every cell back to 1. Also holds the probe switch,
 * and the probe position read from "PROBE_STATE" by each UpdateProbeState.
 */
#include "systems/DamageModel.h"

namespace {
// Probe positions beyond this count as extended.
constexpr double kProbeExtendedThreshold = 0.95;
} // namespace

DamageModel::DamageModel() : api(GetCockpitApi()) {}

void DamageModel::Reset() {
    for (double& cell : cellIntegrity) {
        cell = 1.0;
    }
}

// Reports made while immortal, or for a cell outside 0..kCellCount−1, are dropped; integrity is
// stored unclamped.
void DamageModel::OnDamage(int32_t cell, double integrity) {
    if (immortal) {
        return;
    }
    if (cell < 0 || cell >= kCellCount) {
        return;
    }
    cellIntegrity[cell] = integrity;
}

void DamageModel::Repair() {
    for (double& cell : cellIntegrity) {
        cell = 1.0;
    }
}

bool DamageModel::NeedsRepair() const {
    for (const double cell : cellIntegrity) {
        // A cell above 1 does not count as needing repair.
        if (cell < 1.0) {
            return true;
        }
    }
    return false;
}

void DamageModel::SetImmortal(bool value) {
    immortal = value;
}

void DamageModel::SetProbeSwitch(bool value) {
    probeSwitch = value;
}

bool DamageModel::GetProbeSwitch() const {
    return probeSwitch;
}

bool DamageModel::IsProbeExtended() const {
    // The comparison is strict: 0.96 counts as extended, 0.95 does not.
    return probeState > kProbeExtendedThreshold;
}

void DamageModel::UpdateProbeState(double /*dt*/) {
    // A missing parameter reads as 0: retracted.
    probeState = api.ReadNumber("PROBE_STATE");
}
