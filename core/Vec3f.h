#pragma once

// Single-precision 3-vector in the layout of the host's position records
// (three consecutive floats), so that a host record can be copied into it
// directly. All arithmetic is in single precision. Axes and units are those
// of the record it comes from (host axes: x forward, y up, z right; metres).
struct Vec3f {
    float x; // first component
    float y; // second component
    float z; // third component

    Vec3f() : x(0.0f), y(0.0f), z(0.0f) {}
    Vec3f(float x_, float y_, float z_) : x(x_), y(y_), z(z_) {}

    // Copies three consecutive floats into x, y, z.
    void CopyFrom(const float* source);
    // out := (x · s, y · s, z · s).
    void Scaled(float s, Vec3f& out) const;
    // x · other.x + y · other.y + z · other.z, summed left to right in single
    // precision.
    float Dot(const Vec3f& other) const;
    // Component-wise sum.
    Vec3f operator+(const Vec3f& other) const;
    Vec3f& operator+=(const Vec3f& other);
};

static_assert(sizeof(Vec3f) == 3 * sizeof(float), "Vec3f must match three floats of a host record");

// Element access through addresses: the address of a float field, a float
// read through an address, and a float stored through an address (which is
// returned).
inline float* FloatPtr(float& field) {
    return &field;
}
inline float GetFloat(const float* address) {
    return *address;
}
inline float* SetFloat(float* address, float value) {
    *address = value;
    return address;
}
