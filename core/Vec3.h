#pragma once

// Double-precision 3-vector. In body axes x is forward, y up and z right;
// units are those of the quantity it carries (metres, m/s, newtons ...).
struct Vec3 {
    double x; // first component (body axes: forward)
    double y; // second component (body axes: up)
    double z; // third component (body axes: right)

    Vec3() : x(0.0), y(0.0), z(0.0) {}
    Vec3(double x_, double y_, double z_) : x(x_), y(y_), z(z_) {}

    Vec3& operator=(const Vec3& other) = default;
    Vec3(const Vec3& other) = default;

    Vec3 operator+(const Vec3& b) const { return Vec3(x + b.x, y + b.y, z + b.z); }
    Vec3 operator-(const Vec3& b) const { return Vec3(x - b.x, y - b.y, z - b.z); }

    // a × b, component by component in the usual right-handed form.
    static Vec3 Cross(const Vec3& a, const Vec3& b) {
        return Vec3(a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x);
    }
    // Euclidean length sqrt(x² + y² + z²).
    static double Length(const Vec3& v);
    double Length() const { return Length(*this); }

    // Rodrigues rotation in place about axis k by angle a (radians):
    // v := v + sin(a)(k × v) + (1 − cos(a))(k × (k × v)). The axis is used as
    // given, without normalising it; with a unit axis the turn is right-handed.
    void Rotate(const Vec3& axis, double angle);
    // The same rotation from sin(angle) and cos(angle) computed beforehand, for
    // several rotations by one angle. Defined below, in the header, so that a
    // rotation about a fixed axis is compiled with that axis at hand.
    inline void Rotate(const Vec3& axis, double sinAngle, double cosAngle);
    void RotateX(double angle);
    void RotateY(double angle);
    void RotateZ(double angle);
};

// s · v, component by component.
inline Vec3 operator*(double s, const Vec3& v) {
    return Vec3(s * v.x, s * v.y, s * v.z);
}

void Vec3::Rotate(const Vec3& axis, double sinAngle, double cosAngle) {
    const Vec3 kxv = Cross(axis, *this);
    const Vec3 kxkxv = Cross(axis, kxv);
    *this = *this + sinAngle * kxv + (1.0 - cosAngle) * kxkxv;
}

// p := pivot + (p − pivot) rotated about the axis by angle (radians).
void RotateAboutPoint(Vec3& p, const Vec3& pivot, const Vec3& axis, double angle);
// The same from sin(angle) and cos(angle) computed beforehand.
void RotateAboutPoint(Vec3& p, const Vec3& pivot, const Vec3& axis, double sinAngle, double cosAngle);
