#pragma once

#include <cmath>

#include "core/CockpitApiTable.h"

// Small helpers shared by the aircraft systems.

// A frame time a system advances by: a finite number of 0 or more. One that
// is no number would carry into the system's state for good, and a negative
// one would run every rate backwards.
inline bool IsUsableFrameTime(double dt) {
    return std::isfinite(dt) && dt >= 0.0;
}

// The frame time, or 0 (no time at all) where it is not usable.
inline double UsableFrameTimeOrZero(double dt) {
    return IsUsableFrameTime(dt) ? dt : 0.0;
}

// Rate-limited approach in double precision: above the target the value
// decreases by min(value − target, step), below it increases by
// min(target − value, step), and at the target it stays. It never passes the
// target for a step of 0 or more; a step that is no number moves the value
// onto the target.
inline void ApproachAtStep(double& value, double target, double step) {
    if (value > target) {
        const double distance = value - target;
        value -= step < distance ? step : distance;
    } else if (value < target) {
        const double distance = target - value;
        value += step < distance ? step : distance;
    }
}

// Sound triggers are read back from the host before they are written: "on"
// writes 1 only when the parameter reads exactly 0, "off" writes 0 only when
// it reads exactly 1.
inline void TriggerOn(const CockpitApiTable& api, void* handle) {
    if (api.GetParameterNumber(handle) == 0.0) {
        api.SetParameterNumber(handle, 1.0);
    }
}

inline void TriggerOff(const CockpitApiTable& api, void* handle) {
    if (api.GetParameterNumber(handle) == 1.0) {
        api.SetParameterNumber(handle, 0.0);
    }
}
