/*
 * Builds float tables scaled by the blade's breakpoint and interpolates its lift over them.
 */
#include "helicopter/BladeDrawValue.h"

#include "core/Interpolation.h"
#include "rotor/RotorBlade.h"

float BladeDrawValue(Velmar::RotorBlade* blade) {
    if (blade == nullptr) {
        return 0.0f;
    }
    const float b = blade->drawLiftBreakpoint; // N
    // For b = 100 N the breakpoints are 0, 100, 600 and 1000 N.
    const float lift[4] = {0.0f, b, 6.0f * b, 10.0f * b};
    const float value[4] = {-1.0f, 0.0f, 0.0f, 1.0f};
    return static_cast<float>(Interpolate(value, lift, 4, blade->totalLift));
}
