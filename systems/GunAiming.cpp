/*
 * Turns a world point into a gun frame's local coordinates, then into azimuth, elevation and
 * range; the AzElRange constructor chains WorldToLocal and ToAzimuthElevationRange, which takes
 * the angles from AzimuthOf and ElevationOf and the range from the vector's length.
 */
#include "systems/GunAiming.h"

#include <cmath>

namespace {
double DotWidened(const Vec3f& row, const Vec3& d) {
    return static_cast<double>(row.x) * d.x + static_cast<double>(row.y) * d.y +
           static_cast<double>(row.z) * d.z;
}
} // namespace

AzElRange::AzElRange(const Transform3f& frame, const Vec3& worldPoint) {
    ToAzimuthElevationRange(WorldToLocal(frame, worldPoint), *this);
}

Vec3 WorldToLocal(const Transform3f& frame, const Vec3& worldPoint) {
    const Vec3 origin(frame.origin.x, frame.origin.y, frame.origin.z);
    const Vec3 d = worldPoint - origin;
    return Vec3(DotWidened(frame.axes.rows[0].v, d), DotWidened(frame.axes.rows[1].v, d),
                DotWidened(frame.axes.rows[2].v, d));
}

double AzimuthOf(const Vec3& v) {
    return std::atan2(v.z, v.x);
}

double ElevationOf(const Vec3& v) {
    // A point straight up the frame's y, such as (0, 2, 0), gives atan2(2, 0) = π/2; the frame
    // origin itself gives atan2(0, 0) = 0.
    return std::atan2(v.y, std::sqrt(v.x * v.x + v.z * v.z));
}

void ToAzimuthElevation(const Vec3& v, AzEl& out) {
    out.azimuth = AzimuthOf(v);
    out.elevation = ElevationOf(v);
}

void ToAzimuthElevationRange(const Vec3& v, AzElRange& out) {
    ToAzimuthElevation(v, out.angles);
    out.range = v.Length();
}
