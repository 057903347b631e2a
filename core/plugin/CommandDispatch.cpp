// ed_fm_set_command: routes the host's numbered commands to the systems, the
// pilot controls and the plug-in core's own values. Every command takes
// effect at once; the next frame sees it.

#include "core/plugin/Exports.h"

#include "core/plugin/CockpitAccess.h"
#include "core/plugin/Globals.h"

#include <cmath>

extern "C" void ed_fm_set_command(int command, float value) {
    // Values above 1 arrive packed: the fractional part · 8 − 2, in float.
    if (value > 1.0f) {
        float wholePart = 0.0f;
        const float fraction = std::modf(value, &wholePart);
        value = fraction * 8.0f - 2.0f;
    }

    switch (command) {
    case 3056: // weapons-free toggle
        if (value > 0.0f) {
            gunnerRoe = !gunnerRoe;
        }
        break;
    case 3057: // weapons free / hold
        gunnerRoe = value > 0.0f;
        break;
    case 3100: // parking brake
        parkingBrake = static_cast<double>(value);
        break;
    case 3101: // parking brake toggle; the value is not used
        parkingBrake = 1.0 - parkingBrake;
        break;
    case 3102: // left wheel brake
        wheelBrakeLeft = static_cast<double>(value);
        WriteCockpitNumber("WHEEL_BRAKE_LEFT", wheelBrakeLeft);
        break;
    case 3103: // right wheel brake
        wheelBrakeRight = static_cast<double>(value);
        WriteCockpitNumber("WHEEL_BRAKE_RIGHT", wheelBrakeRight);
        break;
    case 3104: // both wheel brakes
        wheelBrakesBoth = static_cast<double>(value);
        break;
    default: // not a command of this aircraft
        break;
    }
}
