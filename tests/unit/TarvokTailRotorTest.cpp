// The tail rotor's pitch law: airspeed schedule, pedal and collective terms,
// and the rate-limited yaw AFCS term with the heading hold.

#include "core/FlightState.h"
#include "core/MathUtil.h"
#include "helicopter/Tarvok_TailRotor.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <typeinfo>

using Helicopter::Tarvok_TailRotor;

namespace {

class TarvokTailRotorTest : public ::testing::Test {
protected:
    void SetUp() override {
        state = FlightState::GetInstance();
        *state = FlightState();
        state->density = 1.225;
        state->radarAltitude = 1000.0;
        rotor.flightState = state;
        rotor.dt = 0.05;
    }

    // Engages FPS and the heading hold with the held heading and the current
    // heading given in degrees.
    void HoldHeading(float held, double current) {
        rotor.fpsEnabled = true;
        rotor.headingHoldEnabled = true;
        rotor.headingHoldAngle = held;
        state->magneticHeadingDegrees = current;
    }

    FlightState* state = nullptr;
    Tarvok_TailRotor rotor;
};

TEST_F(TarvokTailRotorTest, PitchFromAirspeedPedalAndCollective) {
    const struct {
        double knots, pedal, collective, pitch;
    } cases[] = {
        {0.0, 0.0, 0.0, 1.447},           // the offset at rest
        {30.0, 0.0, 0.0, 0.5135},         // halfway along the airspeed schedule
        {60.0, 0.0, 0.0, -0.42},          // the schedule's end
        {120.0, 0.0, 0.0, -0.42},         // held beyond 60 knots
        {-20.0, 0.0, 0.0, 1.447},         // rearward flight holds the start
        {0.0, 1.0, 0.0, 1.447 - 4.431},   // full pedal
        {0.0, -0.5, 0.0, 1.447 + 2.2155}, // half opposite pedal
        {0.0, 0.0, 1.0, 1.447 + 1.5},     // full collective
        {60.0, 1.0, 1.0, -0.42 - 4.431 + 1.5},
    };
    for (const auto& c : cases) {
        state->airspeedState.knots.x = c.knots;
        rotor.pedal = c.pedal;
        rotor.collective = c.collective;
        EXPECT_NEAR(rotor.GetCollectivePitch(), c.pitch, 1e-6)
            << c.knots << " " << c.pedal << " " << c.collective;
        EXPECT_EQ(rotor.afcs, 0.0);
    }
}

TEST_F(TarvokTailRotorTest, HeadingHoldTermIsClampedAndRateLimitedPerCall) {
    // 10° of heading error: 0.415 × 10 = 4.15°, clamped to 0.266 × 10 = 2.66°.
    HoldHeading(10.0f, 0.0);
    const double limit = static_cast<float>(2.66);
    double previous = 0.0;
    int calls = 0;
    while (rotor.afcs < limit && calls < 1000) {
        const double pitch = rotor.GetCollectivePitch();
        EXPECT_NEAR(pitch, 1.447 - rotor.afcs, 1e-6);
        EXPECT_NEAR(rotor.afcs - previous, std::min(0.05, limit - previous), 1e-6);
        previous = rotor.afcs;
        ++calls;
    }
    // 2.66 / 0.05 = 53.2 calls: 14 frames of four blades (0.665 s of frame time).
    EXPECT_EQ(calls, 54);
    EXPECT_EQ(rotor.afcs, limit);
    rotor.GetCollectivePitch();
    EXPECT_EQ(rotor.afcs, limit);
}

TEST_F(TarvokTailRotorTest, HeadingErrorTakesTheShortWayRoundAndAddsYawRate) {
    const struct {
        float held;
        double current, yawRateDegPerSec, target;
    } cases[] = {
        {355.0f, 5.0, 0.0, -2.66}, // 10° to the left across north
        {2.0f, 0.0, 0.0, 0.83},    // 0.415 × 2
        {0.0f, 0.0, 1.0, 0.24},    // yaw rate alone
        {0.0f, 1.0, -2.0, -0.895}, // −0.415 − 0.48
    };
    for (const auto& c : cases) {
        rotor.afcs = 0.0;
        HoldHeading(c.held, c.current);
        state->body.omega.y = DegToRad(c.yawRateDegPerSec);
        rotor.dt = 10.0; // one call reaches the target
        rotor.GetCollectivePitch();
        EXPECT_NEAR(rotor.afcs, c.target, 1e-6) << c.held << " " << c.current;
    }
}

TEST_F(TarvokTailRotorTest, WithoutHeadingHoldOrFpsTheTermRunsBackToZero) {
    // FPS without the heading hold has a target of 0: the yaw rate is not damped.
    rotor.afcs = 0.2;
    rotor.fpsEnabled = true;
    state->body.omega.y = DegToRad(5.0);
    rotor.GetCollectivePitch();
    EXPECT_NEAR(rotor.afcs, 0.15, 1e-7);

    // FPS off (hold flag ignored): back to 0 at one step per call.
    rotor.fpsEnabled = false;
    rotor.headingHoldEnabled = true;
    rotor.headingHoldAngle = 90.0f;
    rotor.GetCollectivePitch();
    rotor.GetCollectivePitch();
    EXPECT_NEAR(rotor.afcs, 0.05, 1e-7);
    rotor.GetCollectivePitch();
    rotor.GetCollectivePitch();
    EXPECT_EQ(rotor.afcs, 0.0);
}

TEST_F(TarvokTailRotorTest, OneFrameMovesTheTermFourStepsAndConfigureResetsIt) {
    rotor.Initialize();
    const char* names[] = {"Right Tail Blade (0)", "Fwd Tail Blade (1)", "Left Tail Blade (2)",
                           "Aft Tail Blade (3)"};
    ASSERT_EQ(rotor.blades.size(), 4u);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(rotor.blades[i], rotor.bladePlaces[i]);
        EXPECT_EQ(typeid(*rotor.blades[i]), typeid(Velmar::RotorBlade));
        EXPECT_EQ(rotor.blades[i]->name, names[i]);
    }

    HoldHeading(20.0f, 0.0);
    rotor.rpm = 0.0;
    rotor.Simulate(0.05, true); // the pitch law runs once per blade
    EXPECT_NEAR(rotor.afcs, 0.2, 1e-6);
    // Each blade gets the pitch computed after its own step; the last one 1.447 − 0.2.
    EXPECT_NEAR(rotor.blades[3]->wingPitch, 1.447 - 0.2, 1e-6);
    EXPECT_NEAR(rotor.blades[0]->wingPitch, 1.447 - 0.05, 1e-6);

    rotor.Initialize();
    EXPECT_EQ(rotor.afcs, 0.0);
    EXPECT_EQ(rotor.headingHoldAngle, 20.0f); // the held heading is not reset
}

TEST_F(TarvokTailRotorTest, NonFiniteInputsDoNotLeaveTheYawTermStuck) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    HoldHeading(0.0f, 0.0);
    rotor.afcs = 1.0;

    // A heading that is not a number: the term runs back toward 0.
    state->magneticHeadingDegrees = nan;
    rotor.GetCollectivePitch();
    EXPECT_NEAR(rotor.afcs, 0.95, 1e-7);
    // A yaw rate that is infinite is clamped like any other.
    state->magneticHeadingDegrees = 0.0;
    state->body.omega.y = inf;
    rotor.dt = 10.0;
    rotor.GetCollectivePitch();
    EXPECT_EQ(rotor.afcs, static_cast<double>(static_cast<float>(2.66)));

    // A step that is not a number would leave a NaN that never moves again.
    state->body.omega.y = 0.0;
    for (double step : {nan, -inf}) {
        rotor.dt = step;
        EXPECT_TRUE(std::isfinite(rotor.GetCollectivePitch())) << step;
        EXPECT_EQ(rotor.afcs, 0.0);
    }
    // Sound input afterwards: the heading hold works again.
    state->magneticHeadingDegrees = -1.0;
    rotor.dt = 0.05;
    rotor.GetCollectivePitch();
    EXPECT_NEAR(rotor.afcs, 0.05, 1e-7);
}

} // namespace
