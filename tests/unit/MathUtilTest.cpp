/*
 * Tests for the scalar math helpers and Vec3. They pin down the float rounding of ClampBetween and
 * MoveToward, the single wrap of the angle helpers, the unit conversions and signs, and
 * right-handed rotations that use an axis at its given length.
 */
#include "core/MathUtil.h"
#include "core/Vec3.h"

#include <gtest/gtest.h>

#include <cmath>

// The result equals float(0.1) and not 0.1, so the value passes through single precision. With
// bounds given as 3 and 1, 5 gives 3 and -2 gives 1. NaN comes out as NaN.
TEST(ClampBetween, RoundsToSinglePrecisionAndAcceptsBoundsInEitherOrder) {
    EXPECT_EQ(ClampBetween(0.1, 0.0, 1.0), static_cast<double>(0.1f));
    EXPECT_NE(ClampBetween(0.1, 0.0, 1.0), 0.1);
    EXPECT_EQ(ClampBetween(5.0, 3.0, 1.0), 3.0);
    EXPECT_EQ(ClampBetween(-2.0, 3.0, 1.0), 1.0);
    EXPECT_EQ(ClampBetween(2.5f, 0.0, 1.0), 1.0f);
    EXPECT_TRUE(std::isnan(ClampBetween(std::nan(""), 0.0, 1.0)));
}

// With bounds 3 and 1, 5 gives 1 rather than 3, because the upper bound is tested first.
TEST(Clamp, TestsTheUpperBoundFirstInDouble) {
    EXPECT_EQ(Clamp(5.0, 3.0, 1.0), 1.0);
    EXPECT_EQ(Clamp(0.1, 0.0, 1.0), 0.1);
    EXPECT_EQ(Clamp(-1.0, 0.0, 1.0), 0.0);
}

TEST(MoveToward, ApproachesBySingleStepsWithoutOvershoot) {
    double v = 10.0;
    // From 10 in steps of 3 the values are 7, 4 and 1. The next step would pass 0, so it stops at
    // 0 and stays there.
    const double expected[] = {7.0, 4.0, 1.0, 0.0, 0.0};
    for (double e : expected) {
        MoveToward(v, 0.0, 3.0);
        EXPECT_EQ(v, e);
    }
    double w = 0.0;
    MoveToward(w, 0.1, 1.0);
    EXPECT_EQ(w, static_cast<double>(0.1f));
    MoveToward(w, 0.1, 1.0);
    EXPECT_EQ(w, static_cast<double>(0.1f));
    float f = 1.0f;
    MoveToward(f, 2.0, -0.5); // a negative step moves away but never past the target
    EXPECT_EQ(f, 0.5f);
    double n = std::nan("");
    MoveToward(n, 1.0, 1.0);
    EXPECT_TRUE(std::isnan(n));
}

TEST(AngleHelpers, WrapOnceAndTakeSignedDifferences) {
    struct Case {
        double a, b, diff;
    };
    // The expected results are a minus b brought into -180..180, with 180 coming out as -180. For
    // example, 10 - 350 = -340 gives 20.
    const Case cases[] = {{10, 350, 20}, {350, 10, -20}, {90, 270, -180}, {180, 0, -180}, {0, 180, -180}};
    for (const Case& c : cases) {
        EXPECT_EQ(AngleDifference(c.a, c.b), c.diff) << c.a << " " << c.b;
    }
    // A single 360 is added or subtracted: 725 gives 365, not 5, and 360 stays 360.
    EXPECT_EQ(WrapDegrees(725.0), 365.0);
    EXPECT_EQ(WrapDegrees(-10.0), 350.0);
    EXPECT_EQ(WrapDegrees(360.0), 360.0);
}

TEST(Conversions, MatchTheirConstants) {
    EXPECT_EQ(RadToDeg(pi), 180.0);
    EXPECT_EQ(DegToRad(180.0), pi);
    EXPECT_NEAR(RpmToRadPerSec(60.0), 2.0 * pi, 1e-6);
    // Zero and NaN both count as positive.
    EXPECT_EQ(Sign(0.0), 1.0);
    EXPECT_EQ(Sign(-0.5), -1.0);
    EXPECT_EQ(Sign(std::nanf("")), 1.0f);
    EXPECT_EQ(MpsToKnots(0.514773), 1.0);
    EXPECT_EQ(BlendFromOne(3.0, 0.5), 2.0);
    EXPECT_EQ(Lerp(2.0, 4.0, 0.25), 2.5);
}

TEST(Vec3, RotationsAreRightHandedAboutUnitAxes) {
    Vec3 v(1, 0, 0);
    v.RotateZ(DegToRad(90.0));
    EXPECT_NEAR(v.x, 0.0, 1e-15);
    EXPECT_NEAR(v.y, 1.0, 1e-15);
    Vec3 u(0, 1, 0);
    u.RotateX(DegToRad(90.0));
    EXPECT_NEAR(u.y, 0.0, 1e-15);
    EXPECT_NEAR(u.z, 1.0, 1e-15);
    Vec3 p(2, 0, 0);
    // The offset from the point, (1,0,0), turns to (0,1,0). Adding the point back gives (1,1,0).
    RotateAboutPoint(p, Vec3(1, 0, 0), Vec3(0, 0, 1), DegToRad(90.0));
    EXPECT_NEAR(p.x, 1.0, 1e-15);
    EXPECT_NEAR(p.y, 1.0, 1e-15);
}

TEST(Vec3, UnnormalisedAxisIsUsedAsGiven) {
    Vec3 v(1, 0, 0);
    v.Rotate(Vec3(0, 0, 2), DegToRad(90.0));
    // (1,0,0) + 1·(0,2,0) + 1·(−4,0,0)
    EXPECT_NEAR(v.x, -3.0, 1e-15);
    EXPECT_NEAR(v.y, 2.0, 1e-15);
    EXPECT_EQ(Vec3::Length(Vec3(3, 4, 12)), 13.0);
    const Vec3 c = Vec3::Cross(Vec3(1, 0, 0), Vec3(0, 1, 0));
    EXPECT_EQ(c.z, 1.0);
}
