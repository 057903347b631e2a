#include "systems/Stabilator.h"

#include "core/MathUtil.h"
#include "systems/SystemHelpers.h"

#include <algorithm>
#include <cmath>

namespace {

// Radians to degrees as one factor, the same value as the plug-in core's
// radToDeg (180 / acos(−1)).
const double kRadToDeg = 180.0 / std::acos(-1.0);

constexpr double kActuatorRate = 0.4; // position units per second (8°/s)
constexpr double kSlewStep = 0.01;    // largest move of one slew command, position units
constexpr double kSlewLimit = 1.0;    // slews keep the position inside ±1

constexpr double kColdPosition = 0.0; // 15°
constexpr double kHotPosition = 0.5;  // 25°

} // namespace

Stabilator::Stabilator() : api(GetCockpitApi()) {}

void Stabilator::BindParameters() {
    capStabilatorHandle = api.GetParameterHandle("CAP_STABILATOR");
    stabAutoHandle = api.GetParameterHandle("AFCS_STABAUTO");
}

void Stabilator::ColdStart() {
    autoMode = false;
    position = kColdPosition;
    commandedPosition = kColdPosition;
    BindParameters();
}

void Stabilator::HotStart() {
    autoMode = true;
    position = kHotPosition;
    commandedPosition = kHotPosition;
    BindParameters();
}

void Stabilator::UpdateSchedule(double forwardSpeed, double pitchRate, double verticalAcceleration,
                                double collective) {
    // The filters use the previous frame's step: Update runs after this.
    const double t = lastDt;
    const double q = pitchRate * kRadToDeg; // degrees per second
    const double c = collective * 100;      // percent

    const double a = q / ((0.14 * t) * (0.14 * t) + 0.016 * t + 1);
    const double b = verticalAcceleration / ((0.0254 * t) * (0.0254 * t) + 0.233 * t + 1);
    const double v = (forwardSpeed * 1.94384) / (0.398 * t + 1); // knots

    const double s = -0.1119 * Clamp(v - 80, 0, 67) -
                     (0.003286 * (Clamp(c + 50, 0, 50) + Clamp(c + 70, 0, 20)) + 0.67) * Clamp(v - 30, 0, 50);
    const double x = 0.0433 * Clamp(v - 30, 0, 30) * b + (0.16 * a + 42) + Clamp(s, -39, 39);
    const double y = Clamp(x / ((0.0254 * t) * (0.0254 * t) + 0.223 * t + 1), -8, 39); // degrees

    commandedPosition = (y + 5) / 20 - 1;
}

void Stabilator::Update(double dt, bool powered) {
    // A frame time that is no number would carry into every later schedule,
    // actuator step and slew, and a negative one would run them backwards
    // (the actuator away from its command); either is kept as no time at all.
    lastDt = UsableFrameTimeOrZero(dt);
    // Unbound before the first start: manual mode, no read through a null
    // handle.
    autoMode = stabAutoHandle != nullptr && api.GetParameterNumber(stabAutoHandle) > 0;
    DriveActuator(powered);
}

void Stabilator::DriveActuator(bool powered) {
    if (!powered) {
        return;
    }
    if (capStabilatorHandle != nullptr) {
        // The caution light is lit in manual mode.
        api.SetParameterNumber(capStabilatorHandle, autoMode ? 0.0 : 1.0);
    }
    if (!autoMode) {
        return;
    }
    if (position > commandedPosition) {
        position -= std::min(position - commandedPosition, kActuatorRate * lastDt);
    }
    if (commandedPosition > position) {
        position += std::min(commandedPosition - position, kActuatorRate * lastDt);
    }
}

void Stabilator::SlewUp() {
    if (position < kSlewLimit) {
        position += std::min({kSlewStep, kSlewLimit - position, lastDt / 2});
    }
}

void Stabilator::SlewDown() {
    if (position > -kSlewLimit) {
        position -= std::min({kSlewStep, position + kSlewLimit, lastDt / 2});
    }
}
