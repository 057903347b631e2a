#pragma once

#include "core/Vec3f.h"

// Single-precision 3×3 matrix in the layout of the host's position records:
// three rows, each a Vec3f followed by a fourth float, so a row takes four
// floats and the matrix twelve. Every operation leaves the fourth floats at 0.
// Row i, column j is the element (i, j). All arithmetic is in single
// precision; rotations pre-multiply, so a matrix whose rows are a frame's axes
// has every axis row turned.
class Mat3f {
public:
    struct Row {
        Vec3f v;             // the row's three elements
        float fourth = 0.0f; // padding of the host layout, always 0
    };

    // Identity.
    Mat3f();
    // Zero rows, then the first three floats of each of three 16-byte rows at
    // `source` copied in; the fourth floats stay 0.
    explicit Mat3f(const float* source);

    // Swaps (0, 1) with (1, 0), (1, 2) with (2, 1) and (2, 0) with (0, 2).
    void Transpose();
    // out := other · this: out(i, j) = row i of other · column j of this.
    void Multiply(const Mat3f& other, Mat3f& out) const;
    // this := other · this.
    Mat3f& operator*=(const Mat3f& other);
    // this := R · this, R rows (c, 0, s), (0, 1, 0), (−s, 0, c); angle in
    // radians, c = cosf(angle), s = sinf(angle).
    void RotateY(float angle);
    // this := R · this, R rows (c, −s, 0), (s, c, 0), (0, 0, 1).
    void RotateZ(float angle);

    Row rows[3];
};

static_assert(sizeof(Mat3f) == 12 * sizeof(float), "Mat3f must match three rows of a host record");
