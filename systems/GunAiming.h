#pragma once

#include "core/Transform3f.h"
#include "core/Vec3.h"

// Aiming geometry of the door guns. A gun's reference frame is a
// Transform3f whose axis rows and origin are in world axes (metres); angles
// are in radians. Azimuth is atan2(z, x) and elevation atan2(y, √(x² + z²))
// of a point in that frame, so positive elevation is up along the frame's y.

// Azimuth and elevation, radians.
struct AzEl {
    double azimuth = 0.0;   // radians, atan2(z, x)
    double elevation = 0.0; // radians, atan2(y, horizontal distance)
};

// Azimuth, elevation and range of a world point seen from a frame.
struct AzElRange {
    AzElRange() = default;
    // WorldToLocal of the point in the frame, then ToAzimuthElevationRange.
    AzElRange(const Transform3f& frame, const Vec3& worldPoint);

    AzEl angles;        // radians
    double range = 0.0; // metres
};

// The world point in the frame's axes: d = point − origin (the origin widened
// to double), then each axis row · d, summed in double over the widened rows.
Vec3 WorldToLocal(const Transform3f& frame, const Vec3& worldPoint);
// atan2(v.z, v.x), radians.
double AzimuthOf(const Vec3& v);
// atan2(v.y, √(v.x² + v.z²)), radians.
double ElevationOf(const Vec3& v);
void ToAzimuthElevation(const Vec3& v, AzEl& out);
// Also the range |v|, metres.
void ToAzimuthElevationRange(const Vec3& v, AzElRange& out);
