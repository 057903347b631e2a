/*
 * Vector length and the angle forms of the rotations. Each angle form takes the sin and cos of the
 * angle once and hands them to the inline Rotate. The axis forms pass unit basis vectors.
 */
#include "core/Vec3.h"

#include <cmath>

double Vec3::Length(const Vec3& v) {
    return std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
}

void Vec3::Rotate(const Vec3& axis, double angle) {
    Rotate(axis, std::sin(angle), std::cos(angle));
}

void Vec3::RotateX(double angle) {
    Rotate(Vec3(1.0, 0.0, 0.0), angle);
}
void Vec3::RotateY(double angle) {
    Rotate(Vec3(0.0, 1.0, 0.0), angle);
}
void Vec3::RotateZ(double angle) {
    Rotate(Vec3(0.0, 0.0, 1.0), angle);
}

void RotateAboutPoint(Vec3& p, const Vec3& pivot, const Vec3& axis, double angle) {
    RotateAboutPoint(p, pivot, axis, std::sin(angle), std::cos(angle));
}

// Only the offset from the pivot is turned, so the pivot itself stays fixed.
void RotateAboutPoint(Vec3& p, const Vec3& pivot, const Vec3& axis, double sinAngle, double cosAngle) {
    Vec3 arm = p - pivot;
    arm.Rotate(axis, sinAngle, cosAngle);
    p = pivot + arm;
}
