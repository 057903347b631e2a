#pragma once

#include "core/Vec3.h"

namespace Velmar {

// A force and its point of application, both in body axes (x forward, y up,
// z right). Element of the rotors' and wings' force lists and of the model's
// force list handed to the host.
struct ForcePoint {
    Vec3 force; // newtons, body axes
    Vec3 point; // metres, body axes, point of application
};

} // namespace Velmar
