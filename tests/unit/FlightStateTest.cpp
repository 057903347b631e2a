// The flight state's derived values: air-relative velocity and airspeeds,
// load factor from the attitude vector, heading in degrees.

#include "core/FlightState.h"
#include "core/MathUtil.h"

#include <gtest/gtest.h>

#include <cmath>

TEST(FlightState, StartsAtZeroAndIsOneInstance) {
    const FlightState state;
    EXPECT_EQ(state.temperature, 0.0);
    EXPECT_EQ(state.body.loadFactor, 0.0);
    EXPECT_EQ(state.massState.mass, 0.0);
    EXPECT_EQ(state.airspeedState.horizontalKnots.x, 0.0);
    EXPECT_FALSE(state.onGround);
    EXPECT_EQ(FlightState::GetInstance(), FlightState::GetInstance());
}

TEST(FlightState, AirspeedsAreBodyVelocityLessWindInKnots) {
    FlightState state;
    state.body.velocity = Vec3(10, -1.5, 3);
    state.body.wind = Vec3(-2, 0.5, 1);
    state.UpdateDerived();
    const AirspeedState& air = state.airspeedState;
    EXPECT_EQ(air.velocity.x, 12.0);
    EXPECT_EQ(air.velocity.y, -2.0);
    EXPECT_EQ(air.velocity.z, 2.0);
    EXPECT_EQ(air.knots.x, 12.0 / 0.514773);
    EXPECT_EQ(air.knots.y, -2.0 / 0.514773);
    EXPECT_EQ(air.knots.z, 2.0 / 0.514773);
    // Forward and sideways, not forward and vertical.
    EXPECT_EQ(air.horizontalKnots.x, 12.0 / 0.514773);
    EXPECT_EQ(air.horizontalKnots.y, 2.0 / 0.514773);
}

TEST(FlightState, LoadFactorTakesRollAndPitchFromTheAttitudeVector) {
    // attitude is (roll, yaw, pitch); the separate pitch and roll fields play
    // no part, so they are set to values that would give other results.
    struct Case {
        double roll, yaw, pitch, accelerationY, loadFactor;
    };
    const Case cases[] = {
        {0.0, 0.0, 0.0, 0.0, 1.0},    {0.0, 1.2, 0.0, 0.0, 1.0},  {pi / 3, 0.0, 0.0, 0.0, 0.5},
        {0.0, 0.0, pi / 3, 0.0, 0.5}, {0.0, 0.0, 0.0, 9.81, 2.0}, {pi / 3, 0.4, pi / 3, -0.25 * 9.81, 0.0},
    };
    for (const Case& c : cases) {
        FlightState state;
        state.body.attitude = Vec3(c.roll, c.yaw, c.pitch);
        state.body.pitch = 1.0;
        state.body.roll = -1.0;
        state.body.acceleration = Vec3(5.0, c.accelerationY, -5.0);
        state.UpdateDerived();
        EXPECT_NEAR(state.body.loadFactor, c.loadFactor, 1e-15) << c.roll << " " << c.yaw << " " << c.pitch;
    }
    FlightState rolled;
    rolled.body.attitude = Vec3(pi / 2, 0, 0);
    rolled.UpdateDerived();
    EXPECT_NEAR(rolled.body.loadFactor, 0.0, 1e-16);
    FlightState level;
    level.UpdateDerived();
    EXPECT_EQ(level.body.loadFactor, 1.0);
}

TEST(FlightState, HeadingInDegreesIsTheStoredReading) {
    FlightState state;
    state.magneticHeading = pi / 2;
    state.UpdateDerived();
    EXPECT_EQ(state.magneticHeadingDegrees, 90.0);
    // A reading stored after the update shows only at the next one.
    state.magneticHeading = pi;
    EXPECT_EQ(state.magneticHeadingDegrees, 90.0);
    state.UpdateDerived();
    EXPECT_EQ(state.magneticHeadingDegrees, 180.0);
}
