#pragma once

#include "core/Mat3f.h"
#include "core/Vec3f.h"

// A rigid frame in the layout of the host's position record: four rows of four
// floats, the first three the frame's axes (as rows, in the parent's axes) and
// the fourth its origin (in the parent's axes, metres) with a fourth float w.
class Transform3f {
public:
    // The three axis rows and the origin row copied from the 16-float record,
    // three floats each (the axes as Mat3f's record constructor takes them);
    // w 1. The record's fourth floats (and so its w) are not copied.
    explicit Transform3f(const float* record);

    Mat3f axes;   // the frame's axes, one per row
    Vec3f origin; // the frame's origin, metres
    float w;      // fourth float of the origin row, 1
};

static_assert(sizeof(Transform3f) == 16 * sizeof(float), "Transform3f must match a host position record");
