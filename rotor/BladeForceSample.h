#pragma once

#include "core/Vec3.h"

namespace Velmar {

// The force of one blade segment and its point of application in the frame of
// its blade: x in the plane of rotation (positive resists the blade's motion),
// y along the shaft (thrust positive), z along the blade from axis to tip.
struct BladeForceSample {
    Vec3 force; // newtons, blade frame
    Vec3 point; // metres, blade frame
};

} // namespace Velmar
