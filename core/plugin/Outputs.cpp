// ed_fm_get_param and ed_fm_set_draw_args: the values the host reads by its
// parameter index and the animation arguments of the aircraft's 3-D model.

#include "core/plugin/Exports.h"

#include "core/MathUtil.h"
#include "core/plugin/Globals.h"

extern "C" double ed_fm_get_param(unsigned index) {
    switch (index) {
    case 10:
    case 110:
    case 2125:
    case 2126:
    case 2129:
    case 2130:
        return 0.0;
    case 11:
    case 111:
    case 2002:
    case 2012:
    case 2022:
        return 1.0;
    case 2011: // left wheel brake
        return Max(Max(parkingBrake, wheelBrakeLeft), wheelBrakesBoth);
    case 2021: // right wheel brake
        return Max(Max(parkingBrake, wheelBrakeRight), wheelBrakesBoth);
    default:
        return 0.0;
    }
}

namespace {
// Writes one argument as a float into the element's first 4 bytes, only when
// the host's array holds it.
void WriteDrawArgument(EdDrawArgument* array, std::size_t size, std::size_t argument, double value) {
    if (argument < size) {
        array[argument].f = static_cast<float>(value);
    }
}
} // namespace

extern "C" void ed_fm_set_draw_args(EdDrawArgument* array, std::size_t size) {
    if (helicopterModel == nullptr || array == nullptr) {
        return;
    }
    WriteDrawArgument(array, size, 501, Max(parkingBrake, wheelBrakeLeft));
    WriteDrawArgument(array, size, 502, Max(parkingBrake, wheelBrakeRight));
    WriteDrawArgument(array, size, 700, rightGunnerAnimation);
    WriteDrawArgument(array, size, 702, leftGunnerAnimation);
}
