/*
 * Out-of-line members of Vec3f, each working component by component in float.
 */
#include "core/Vec3f.h"

void Vec3f::CopyFrom(const float* source) {
    x = source[0];
    y = source[1];
    z = source[2];
}

void Vec3f::Scaled(float s, Vec3f& out) const {
    out.x = x * s;
    out.y = y * s;
    out.z = z * s;
}

// The products are taken first and then added as (x + y) + z, so the rounding order is fixed.
float Vec3f::Dot(const Vec3f& other) const {
    const float xx = x * other.x;
    const float yy = y * other.y;
    const float zz = z * other.z;
    return (xx + yy) + zz;
}

Vec3f Vec3f::operator+(const Vec3f& other) const {
    return Vec3f(x + other.x, y + other.y, z + other.z);
}

Vec3f& Vec3f::operator+=(const Vec3f& other) {
    x += other.x;
    y += other.y;
    z += other.z;
    return *this;
}
