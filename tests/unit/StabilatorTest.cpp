// Stabilator: the schedule's worked values, the actuator's rate, mode and
// power dependence, the slews and their limits, and frame times that are no
// number. "AFCS_STABAUTO" and "CAP_STABILATOR" are parameters of the
// stand-in cockpit library linked into the tests; each case runs in a
// process of its own.

#include "systems/Stabilator.h"
#include "plugin/Globals.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

// Metres per second for a speed in knots, as the schedule converts back.
constexpr double kKnot = 1.0 / 1.94384;

class StabilatorTest : public ::testing::Test {
protected:
    double Read(const char* name) const { return stabilator.api.ReadNumber(name); }
    void Write(const char* name, double value) const { stabilator.api.WriteNumber(name, value); }
    // Commanded incidence in degrees.
    double CommandedDegrees() const { return (stabilator.commandedPosition + 1) * 20 - 5; }

    Stabilator stabilator;
};

} // namespace

TEST_F(StabilatorTest, StartsSetModeAndPosition) {
    stabilator.HotStart();
    EXPECT_TRUE(stabilator.autoMode);
    EXPECT_EQ(stabilator.position, 0.5);
    EXPECT_EQ(stabilator.commandedPosition, 0.5);
    EXPECT_NE(stabilator.stabAutoHandle, nullptr);
    EXPECT_NE(stabilator.capStabilatorHandle, nullptr);
    stabilator.ColdStart();
    EXPECT_FALSE(stabilator.autoMode);
    EXPECT_EQ(stabilator.position, 0.0);
    EXPECT_EQ(stabilator.commandedPosition, 0.0);
}

// Values at rest (frame time 0, every filter divisor 1).
TEST_F(StabilatorTest, ScheduleWorkedValues) {
    const struct {
        const char* what;
        double knots, pitchRate, verticalAcceleration, collective;
        double degrees; // commanded incidence
    } cases[] = {
        // Hover: 42° clamped to 39° (position 1.2).
        {"hover", 0, 0, 0, 0.5, 39.0},
        // 60 kt: S = −0.90002 × 30; x = 42 − 27.0006.
        {"60 kt", 60, 0, 0, 0.5, 42 - 0.90002 * 30},
        // 60 kt with 2 m/s² up: + 0.0433 × 30 × 2.
        {"60 kt accelerating", 60, 0, 2, 0.5, 42 - 0.90002 * 30 + 0.0433 * 30 * 2},
        // 60 kt pitching up at 0.1 rad/s: + 0.16 × 5.7296 °/s.
        {"60 kt pitching", 60, 0.1, 0, 0.5, 42 - 0.90002 * 30 + 0.16 * 0.1 * 180 / 3.141592653589793},
        // 150 kt: S = −7.4973 − 45.001 is clamped to −39, leaving 3°.
        {"150 kt", 150, 0, 0, 1.0, 3.0},
        {"150 kt accelerating", 150, 0, 2, 0.0, 3.0 + 0.0433 * 30 * 2},
        // Far out of range both ways: the command stays inside −8..39°.
        {"diving fast", 150, -10, -50, 0.0, -8.0},
        {"pitching up hard", 0, 10, 0, 0.0, 39.0},
    };
    for (const auto& c : cases) {
        stabilator.UpdateSchedule(c.knots * kKnot, c.pitchRate, c.verticalAcceleration, c.collective);
        EXPECT_NEAR(CommandedDegrees(), c.degrees, 1e-9) << c.what;
    }
    stabilator.UpdateSchedule(0, 0, 0, 0);
    EXPECT_NEAR(stabilator.commandedPosition, 1.2, 1e-15);
}

// The filters take the frame time of the last update: none before the first
// frame, then the previous frame's.
TEST_F(StabilatorTest, ScheduleFiltersWithThePreviousFrameTime) {
    stabilator.ColdStart();
    stabilator.UpdateSchedule(60 * kKnot, 0, 0, 0.5);
    const double atRest = stabilator.commandedPosition;
    EXPECT_NEAR(CommandedDegrees(), 42 - 0.90002 * 30, 1e-9);

    stabilator.Update(0.5, true);
    stabilator.UpdateSchedule(60 * kKnot, 0, 0, 0.5);
    // 60 kt / (0.398 · 0.5 + 1) ≈ 50.04 kt; the result is divided by
    // (0.0254 · 0.5)² + 0.223 · 0.5 + 1.
    const double knots = 60 / (0.398 * 0.5 + 1);
    const double x = 42 - 0.90002 * (knots - 30);
    EXPECT_NEAR(CommandedDegrees(), x / (0.0127 * 0.0127 + 0.1115 + 1), 1e-9);
    EXPECT_NE(stabilator.commandedPosition, atRest);

    // Pitch rate and vertical acceleration have filters of their own:
    // 0.1 rad/s over (0.14 · 0.5)² + 0.016 · 0.5 + 1, 2 m/s² over
    // (0.0254 · 0.5)² + 0.233 · 0.5 + 1.
    stabilator.UpdateSchedule(60 * kKnot, 0.1, 2, 0.5);
    const double a = 0.1 * 180 / 3.141592653589793 / (0.07 * 0.07 + 0.008 + 1);
    const double b = 2 / (0.0127 * 0.0127 + 0.1165 + 1);
    const double filtered = x + 0.16 * a + 0.0433 * (knots - 30) * b;
    EXPECT_NEAR(CommandedDegrees(), filtered / (0.0127 * 0.0127 + 0.1115 + 1), 1e-9);
}

// In hover with power and in automatic mode the position climbs from 0.5 at
// 0.4 per second and reaches 1.2 after 1.75 s.
TEST_F(StabilatorTest, TheActuatorFollowsTheScheduleAtItsRate) {
    stabilator.HotStart();
    Write("AFCS_STABAUTO", 1.0);
    for (int frame = 1; frame <= 174; ++frame) {
        stabilator.UpdateSchedule(0, 0, 0, 0.5);
        stabilator.Update(0.01, true);
        ASSERT_NEAR(stabilator.position, 0.5 + 0.004 * frame, 1e-9) << frame;
    }
    for (int frame = 175; frame <= 177; ++frame) {
        stabilator.UpdateSchedule(0, 0, 0, 0.5);
        stabilator.Update(0.01, true);
    }
    EXPECT_EQ(stabilator.position, stabilator.commandedPosition); // settled, no overshoot
    EXPECT_EQ(Read("CAP_STABILATOR"), 0.0);

    // And back down toward a lower command at the same rate.
    stabilator.UpdateSchedule(150 * kKnot, 0, 0, 0.5);
    const double before = stabilator.position;
    stabilator.Update(0.01, true);
    EXPECT_NEAR(stabilator.position, before - 0.004, 1e-12);
}

TEST_F(StabilatorTest, ManualModeLightsTheCautionAndHoldsThePosition) {
    stabilator.HotStart();
    Write("AFCS_STABAUTO", 0.0);
    stabilator.UpdateSchedule(0, 0, 0, 0.5);
    stabilator.Update(0.01, true);
    EXPECT_FALSE(stabilator.autoMode);
    EXPECT_EQ(Read("CAP_STABILATOR"), 1.0);
    EXPECT_EQ(stabilator.position, 0.5);
    Write("AFCS_STABAUTO", 0.5); // any value above 0 is automatic
    stabilator.Update(0.01, true);
    EXPECT_TRUE(stabilator.autoMode);
    EXPECT_EQ(Read("CAP_STABILATOR"), 0.0);
    EXPECT_GT(stabilator.position, 0.5);
}

// Without power the light keeps its value and the position freezes, but the
// slews still move it.
TEST_F(StabilatorTest, WithoutPowerOnlyTheSlewsMoveIt) {
    stabilator.HotStart();
    Write("AFCS_STABAUTO", 1.0);
    Write("CAP_STABILATOR", 0.25);
    stabilator.UpdateSchedule(0, 0, 0, 0.5);
    stabilator.Update(0.01, false);
    EXPECT_TRUE(stabilator.autoMode);
    EXPECT_EQ(stabilator.position, 0.5);
    EXPECT_EQ(Read("CAP_STABILATOR"), 0.25);
    stabilator.SlewUp();
    EXPECT_EQ(stabilator.position, 0.5 + 0.005); // half the 0.01 s frame
    stabilator.SlewDown();
    stabilator.SlewDown();
    EXPECT_NEAR(stabilator.position, 0.495, 1e-15);
}

TEST_F(StabilatorTest, SlewsStepByAtMostOneHundredthAndStopAtTheirLimits) {
    stabilator.ColdStart();
    stabilator.SlewUp(); // before the first frame: no time, no move
    stabilator.SlewDown();
    EXPECT_EQ(stabilator.position, 0.0);

    Write("AFCS_STABAUTO", 0.0);
    stabilator.Update(0.05, true);
    stabilator.SlewUp();
    EXPECT_EQ(stabilator.position, 0.01);

    stabilator.position = 0.995;
    stabilator.SlewUp();
    EXPECT_EQ(stabilator.position, 1.0); // the room limit
    stabilator.SlewUp();
    EXPECT_EQ(stabilator.position, 1.0);

    stabilator.position = -0.995;
    stabilator.SlewDown();
    EXPECT_EQ(stabilator.position, -1.0);
    stabilator.SlewDown();
    EXPECT_EQ(stabilator.position, -1.0);

    // Above the slew range (where the schedule may take it) an up slew does
    // nothing and a down slew steps as usual.
    stabilator.position = 1.2;
    stabilator.SlewUp();
    EXPECT_EQ(stabilator.position, 1.2);
    stabilator.SlewDown();
    EXPECT_EQ(stabilator.position, 1.2 - 0.01);
}

// Before any start the handles are unbound: the update reads manual mode and
// writes no light rather than passing the host a null handle.
TEST_F(StabilatorTest, AnUpdateBeforeAnyStartIsManualAndWritesNothing) {
    Write("AFCS_STABAUTO", 1.0);
    Write("CAP_STABILATOR", 0.25);
    stabilator.UpdateSchedule(0, 0, 0, 0);
    stabilator.Update(0.01, true);
    EXPECT_FALSE(stabilator.autoMode);
    EXPECT_EQ(stabilator.position, 0.0);
    EXPECT_EQ(Read("CAP_STABILATOR"), 0.25);
}

// A frame time that is no number, or a negative one, counts as none: nothing
// moves by it and later frames stay numbers.
TEST_F(StabilatorTest, AFrameTimeThatIsNoNumberOrNegativeMovesNothing) {
    stabilator.HotStart();
    Write("AFCS_STABAUTO", 1.0);
    for (double dt :
         {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(), -0.5}) {
        stabilator.UpdateSchedule(0, 0, 0, 0.5);
        stabilator.Update(dt, true);
        EXPECT_EQ(stabilator.lastDt, 0.0) << dt;
        EXPECT_EQ(stabilator.position, 0.5) << dt;
        stabilator.SlewUp();
        EXPECT_EQ(stabilator.position, 0.5) << dt;
        stabilator.UpdateSchedule(0, 0, 0, 0.5);
        EXPECT_NEAR(stabilator.commandedPosition, 1.2, 1e-15) << dt;
    }
    // A schedule input that is no number leaves the command a NaN that the
    // actuator does not follow.
    stabilator.UpdateSchedule(std::numeric_limits<double>::quiet_NaN(), 0, 0, 0.5);
    stabilator.Update(0.01, true);
    EXPECT_EQ(stabilator.position, 0.5);
}

// The schedule's degrees-per-radian factor is the plug-in core's radToDeg.
TEST_F(StabilatorTest, PitchRateIsConvertedWithTheCoreFactor) {
    // Far above 80 kt the speed terms are constant, so a small pitch rate
    // shows in the command with its exact factor.
    stabilator.UpdateSchedule(150 * kKnot, 0.3, 0, 0.5);
    const double q = 0.3 * radToDeg;
    const double x = 0.16 * q + 42 + -39.0;
    EXPECT_EQ(stabilator.commandedPosition, (x + 5) / 20 - 1);
}
