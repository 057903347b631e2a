/*
 * 3×3 float matrix operations on the host record's row layout. RotateY and RotateZ build a
 * rotation R and apply it through operator*=, which calls Multiply for R · this. Multiply builds
 * the product in a local and copies it out last, so out may be this or other.
 */
#include "core/Mat3f.h"

#include <cmath>
#include <utility>

Mat3f::Mat3f() {
    rows[0].v = Vec3f(1.0f, 0.0f, 0.0f);
    rows[1].v = Vec3f(0.0f, 1.0f, 0.0f);
    rows[2].v = Vec3f(0.0f, 0.0f, 1.0f);
}

Mat3f::Mat3f(const float* source) {
    for (int i = 0; i < 3; ++i) {
        // Each row is zeroed first and its fourth float set to 0, so the record's fourth floats
        // never enter.
        rows[i].v = Vec3f();
        rows[i].fourth = 0.0f;
        rows[i].v.CopyFrom(source + 4 * i);
    }
}

void Mat3f::Transpose() {
    std::swap(rows[0].v.y, rows[1].v.x);
    std::swap(rows[1].v.z, rows[2].v.y);
    std::swap(rows[2].v.x, rows[0].v.z);
}

void Mat3f::Multiply(const Mat3f& other, Mat3f& out) const {
    // Transposing a copy turns the columns of this into rows, so each element is a dot product of
    // two rows.
    Mat3f columns = *this;
    columns.Transpose();
    Mat3f result;
    for (int i = 0; i < 3; ++i) {
        result.rows[i].v.x = other.rows[i].v.Dot(columns.rows[0].v);
        result.rows[i].v.y = other.rows[i].v.Dot(columns.rows[1].v);
        result.rows[i].v.z = other.rows[i].v.Dot(columns.rows[2].v);
        result.rows[i].fourth = 0.0f;
    }
    out = result;
}

Mat3f& Mat3f::operator*=(const Mat3f& other) {
    Mat3f result;
    Multiply(other, result);
    *this = result;
    return *this;
}

void Mat3f::RotateY(float angle) {
    const float c = std::cos(angle);
    const float s = std::sin(angle);
    Mat3f r;
    r.rows[0].v = Vec3f(c, 0.0f, s);
    r.rows[1].v = Vec3f(0.0f, 1.0f, 0.0f);
    r.rows[2].v = Vec3f(-s, 0.0f, c);
    *this *= r;
}

void Mat3f::RotateZ(float angle) {
    const float c = std::cos(angle);
    const float s = std::sin(angle);
    Mat3f r;
    r.rows[0].v = Vec3f(c, -s, 0.0f);
    r.rows[1].v = Vec3f(s, c, 0.0f);
    r.rows[2].v = Vec3f(0.0f, 0.0f, 1.0f);
    *this *= r;
}
