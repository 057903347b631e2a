// Single-precision vector, matrix and frame types of the gunners' aiming.

#include "core/Mat3f.h"
#include "core/Transform3f.h"
#include "core/Vec3f.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// A float quarter turn, so the computed sines and cosines miss 0 and 1 slightly; the rotation
// checks allow 1e-7f for that.
constexpr float kHalfPi = 1.57079632679489661923f;

// Checks each row's three floats within the tolerance and demands the padding fourth float be
// exactly 0; a tolerance of 0 demands an exact copy.
void ExpectRows(const Mat3f& m, const float (&expected)[3][3], float tolerance) {
    for (int i = 0; i < 3; ++i) {
        EXPECT_NEAR(m.rows[i].v.x, expected[i][0], tolerance) << "row " << i;
        EXPECT_NEAR(m.rows[i].v.y, expected[i][1], tolerance) << "row " << i;
        EXPECT_NEAR(m.rows[i].v.z, expected[i][2], tolerance) << "row " << i;
        EXPECT_EQ(m.rows[i].fourth, 0.0f) << "row " << i;
    }
}

// Exact equality, padding included, for two paths that should round identically.
void ExpectSame(const Mat3f& a, const Mat3f& b) {
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(a.rows[i].v.x, b.rows[i].v.x) << "row " << i;
        EXPECT_EQ(a.rows[i].v.y, b.rows[i].v.y) << "row " << i;
        EXPECT_EQ(a.rows[i].v.z, b.rows[i].v.z) << "row " << i;
        EXPECT_EQ(a.rows[i].fourth, b.rows[i].fourth) << "row " << i;
    }
}

} // namespace

TEST(Vec3f, ArithmeticInSinglePrecision) {
    const Vec3f a(1.0f, 2.0f, 3.0f);
    Vec3f scaled;
    a.Scaled(0.5f, scaled);
    EXPECT_EQ(scaled.x, 0.5f);
    EXPECT_EQ(scaled.z, 1.5f);
    // Each product and sum rounds to float: 0.1f · 3 summed three times is
    // not the double result.
    const Vec3f tenth(0.1f, 0.1f, 0.1f);
    // The grouping fixes the addition order x, then y, then z, which the exact comparison needs
    // Dot to match.
    const float expected = (0.1f * 3.0f + 0.1f * 3.0f) + 0.1f * 3.0f;
    EXPECT_EQ(tenth.Dot(Vec3f(3.0f, 3.0f, 3.0f)), expected);
    Vec3f sum = a + Vec3f(1.0f, 1.0f, 1.0f);
    EXPECT_EQ(sum.y, 3.0f);
    sum += a;
    EXPECT_EQ(sum.z, 7.0f);
    const float record[3] = {4.0f, 5.0f, 6.0f};
    sum.CopyFrom(record);
    EXPECT_EQ(sum.x, 4.0f);
    EXPECT_EQ(sum.z, 6.0f);
    float field = 0.0f;
    // SetFloat hands back the address it wrote through.
    EXPECT_EQ(SetFloat(FloatPtr(field), 2.5f), &field);
    EXPECT_EQ(GetFloat(&field), 2.5f);
}

TEST(Mat3f, RotationsPreMultiplyTheIdentity) {
    Mat3f y;
    y.RotateY(kHalfPi);
    // A positive quarter turn about y puts +1 at row 0, column 2 and −1 at row 2, column 0.
    ExpectRows(y, {{0, 0, 1}, {0, 1, 0}, {-1, 0, 0}}, 1e-7f);
    Mat3f z;
    z.RotateZ(kHalfPi);
    ExpectRows(z, {{0, -1, 0}, {1, 0, 0}, {0, 0, 1}}, 1e-7f);
}

TEST(Mat3f, MultiplyPutsTheOtherMatrixFirst) {
    Mat3f a;
    a.RotateZ(0.3f);
    Mat3f b;
    b.RotateY(1.1f);
    Mat3f product;
    a.Multiply(b, product);
    // The identity turned first about z, then about y.
    Mat3f turned;
    Mat3f rz;
    rz.RotateZ(0.3f);
    Mat3f ry;
    ry.RotateY(1.1f);
    // A default matrix is the identity, so these two products must run in this order to match
    // a.Multiply(b).
    turned *= rz;
    turned *= ry;
    ExpectSame(product, turned);
    // The product is not commutative: A · B differs.
    Mat3f reversed;
    b.Multiply(a, reversed);
    // One differing entry is enough to show the order matters.
    EXPECT_NE(reversed.rows[0].v.y, product.rows[0].v.y);
}

TEST(Mat3f, TransposeTwiceRestoresAndSourceRowsIgnoreTheirFourthFloat) {
    // The fourth floats 99, −99 and 1e30f would break the exact row checks if any leaked in, and
    // ExpectRows also requires the stored fourth float to be 0.
    const float source[12] = {1, 2, 3, 99, 4, 5, 6, -99, 7, 8, 9, 1e30f};
    Mat3f m(source);
    ExpectRows(m, {{1, 2, 3}, {4, 5, 6}, {7, 8, 9}}, 0.0f);
    Mat3f t = m;
    t.Transpose();
    ExpectRows(t, {{1, 4, 7}, {2, 5, 8}, {3, 6, 9}}, 0.0f);
    t.Transpose();
    ExpectSame(t, m);
}

TEST(Transform3f, CopiesThreeFloatsPerRowAndSetsWToOne) {
    // Four rows of four floats: the first three rows' leading three become the axes, the last
    // row's become the origin, and every fourth float is dropped.
    const float record[16] = {0, 0, 1, 7, 0, 1, 0, 7, -1, 0, 0, 7, 10, 20, 30, -5};
    const Transform3f frame(record);
    ExpectRows(frame.axes, {{0, 0, 1}, {0, 1, 0}, {-1, 0, 0}}, 0.0f);
    EXPECT_EQ(frame.origin.x, 10.0f);
    EXPECT_EQ(frame.origin.y, 20.0f);
    EXPECT_EQ(frame.origin.z, 30.0f);
    // w is 1 although the record's last float is −5.
    EXPECT_EQ(frame.w, 1.0f);
}
