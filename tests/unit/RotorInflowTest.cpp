// Rotor speed, drawing phase and the momentum inflow solver.

#include "tests/unit/RotorTestSupport.h"

#include "core/MathUtil.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using RotorTesting::RotorFixture;
using RotorTesting::TestRotor;

using RotorSpeed = RotorFixture;

namespace {
struct SpeedCase {
    const char* name;
    bool driven;
    double rpm; // before the call
    double targetRpm;
    double nominalRpm;
    double totalTorque; // of the previous frame, N
    float inertiaDec;   // rotorInertiaCoefficientDec
    double expectedRpm; // after the call
};
} // namespace

TEST_F(RotorSpeed, FollowsTheDriveOrRunsDownAgainstItsLoad) {
    const double dec = static_cast<double>(0.02f);
    const SpeedCase cases[] = {
        {"driven rotor takes its target whatever the load", true, 300.0, 258.0, 258.0, 1e6, 0.1f, 258.0},
        {"driven rotor is brought up at once", true, 0.0, 258.0, 258.0, -1e6, 0.1f, 258.0},
        {"below its target an undriven rotor jumps to it", false, 100.0, 258.0, 258.0, 5000.0, 0.1f, 258.0},
        // r = 1: k = 0.1 × 600 = 60, loses 60 × 0.1 × 0.05 = 0.3.
        {"at nominal speed with no torque", false, 258.0, 200.0, 258.0, 0.0, 0.1f,
         258.0 - 60.0 * static_cast<double>(0.1f) * 0.05},
        // 30 rpm of 258, target 0: k = 600, Max(600 × 0.02 × 0.05, 0.1) = 0.6.
        {"slow rotor running down to rest", false, 30.0, 0.0, 258.0, 0.0, 0.02f, 30.0 - 600.0 * dec * 0.05},
        // The loss is never less than 2 × dt below 40 rpm: k × dec × dt = 0.006.
        {"least loss below 40 rpm", false, 30.0, 0.0, 258.0, 0.0, 0.0002f, 30.0 - 0.1},
        {"held at zero", false, 0.05, 0.0, 258.0, 0.0, 0.02f, 0.0},
        {"stays at zero", false, 0.0, 0.0, 258.0, 0.0, 0.02f, 0.0},
        // load = −1000 × 1 + 60 = −940: gains 940 × 0.015 × 0.05.
        {"a negative load speeds the rotor up", false, 258.0, 258.0, 258.0, -1000.0, 0.1f,
         258.0 + 940.0 * static_cast<double>(0.015f) * 0.05},
    };
    for (const SpeedCase& c : cases) {
        SCOPED_TRACE(c.name);
        TestRotor rotor;
        rotor.Initialize();
        rotor.driven = c.driven;
        rotor.rpm = c.rpm;
        rotor.targetRpm = c.targetRpm;
        rotor.nominalRpm = c.nominalRpm;
        rotor.totalTorque = c.totalTorque;
        rotor.rotorInertiaCoefficientDec = c.inertiaDec;
        rotor.UpdateRotorSpeed();
        EXPECT_NEAR(rotor.rpm, c.expectedRpm, 1e-6);
        EXPECT_FLOAT_EQ(rotor.rotorSpeedPercent, static_cast<float>(rotor.rpm / c.nominalRpm * 100.0));
    }
}

TEST_F(RotorSpeed, ANonFiniteLoadResumesAtTheTargetInsteadOfStickingAtNaN) {
    const double loads[] = {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(),
                            -std::numeric_limits<double>::infinity()};
    for (double torque : loads) {
        SCOPED_TRACE(torque);
        TestRotor rotor;
        rotor.Initialize();
        rotor.rpm = 258.0;
        rotor.targetRpm = 250.0;
        rotor.nominalRpm = 258.0;
        rotor.totalTorque = torque;
        rotor.UpdateRotorSpeed();
        EXPECT_EQ(rotor.rpm, 250.0);
        EXPECT_TRUE(std::isfinite(rotor.rotorSpeedPercent));
    }
}

TEST_F(RotorSpeed, UsesThePreviousStepAndRefreshesBladeCountAndForcePoints) {
    TestRotor rotor;
    rotor.bladesToCreate = 3;
    rotor.Initialize();
    rotor.rpm = 258.0;
    rotor.targetRpm = 200.0;
    rotor.nominalRpm = 258.0;
    rotor.Simulate(0.1, true); // stores the step; its totals are cleared again below
    rotor.totalTorque = 0.0;
    rotor.forcePoints.assign(5, Velmar::ForcePoint());
    rotor.UpdateRotorSpeed();
    EXPECT_NEAR(rotor.rpm, 258.0 - 60.0 * static_cast<double>(0.1f) * 0.1, 1e-6);
    EXPECT_EQ(rotor.bladeCount, 3);
    EXPECT_TRUE(rotor.forcePoints.empty());
}

TEST_F(RotorSpeed, AnUndrivenRotorAtItsTargetAlternatesBetweenRunningDownAndCatchingUp) {
    // At its target the rotor runs down by 0.3 (r = 1, k = 60); the next
    // frame it lies below the target and jumps back to it.
    TestRotor rotor;
    rotor.Initialize();
    rotor.nominalRpm = 258.0;
    rotor.rpm = rotor.targetRpm = 258.0;
    // The factor 0.1 comes out of the clamp in single precision.
    const double k = static_cast<double>(0.1f) * 600.0;
    const double low = 258.0 - k * static_cast<double>(0.1f) * 0.05;
    for (double expected : {low, 258.0, low, 258.0}) {
        rotor.UpdateRotorSpeed();
        EXPECT_DOUBLE_EQ(rotor.rpm, expected);
    }
}

TEST_F(RotorSpeed, AnimationPhaseStaysWithinOneTurn) {
    struct PhaseCase {
        double rpm;
        double step;
        float start;
        float expected;
    };
    const PhaseCase cases[] = {
        {258.0, 0.05, 0.95f, 0.95f + 0.215f - 1.0f}, // one turn passed: 1.165 → 0.165
        {258.0, 0.05, 0.0f, 0.215f},
        {3319.0, 0.05, 0.0f, 0.0f},   // 2.76583 turns in one step
        {3319.0, 0.02, 0.5f, 0.0f},   // 0.5 + 1.10633
        {258.0, -0.05, 0.1f, 0.885f}, // a negative step turns back past 0
        {60.0, -1e-9, 0.0f, 0.0f},    // just below 0: lands on 0, not on a whole turn
    };
    for (const PhaseCase& c : cases) {
        SCOPED_TRACE(c.rpm * c.step);
        TestRotor rotor;
        rotor.Initialize();
        rotor.driven = true;
        rotor.rpm = rotor.targetRpm = c.rpm;
        rotor.Simulate(c.step, true);
        rotor.animationPhase = c.start;
        rotor.UpdateRotorSpeed();
        const float sum = static_cast<float>(c.start + c.rpm * c.step / 60.0);
        EXPECT_GE(rotor.animationPhase, 0.0f);
        EXPECT_LT(rotor.animationPhase, 1.0f);
        if (sum - std::floor(sum) < 1.0f) {
            EXPECT_EQ(rotor.animationPhase, sum - std::floor(sum));
        }
        if (c.expected != 0.0f) {
            EXPECT_NEAR(rotor.animationPhase, c.expected, 1e-6);
        }
    }
    // Only a phase above 1 loses a turn: a full turn exactly stays at 1.
    TestRotor rotor;
    rotor.Initialize();
    rotor.driven = true;
    rotor.rpm = rotor.targetRpm = 60.0;
    rotor.Simulate(0.5, true);
    rotor.animationPhase = 0.5f;
    rotor.UpdateRotorSpeed();
    EXPECT_EQ(rotor.animationPhase, 1.0f);
    rotor.UpdateRotorSpeed();
    EXPECT_EQ(rotor.animationPhase, 0.5f);
    // A speed that is not a number leaves a phase within one turn.
    rotor.targetRpm = std::numeric_limits<double>::quiet_NaN();
    rotor.UpdateRotorSpeed();
    EXPECT_EQ(rotor.animationPhase, 0.5f);
}

namespace {
// A driven main rotor in hover with fixed totals of the previous frame.
void SetUpHover(TestRotor& rotor, double thrust) {
    RotorFixture::StartDrivenMainRotor(rotor, 258.0);
    rotor.totalLift = thrust;
    rotor.totalThrust = thrust;
}
} // namespace

class RotorInflow : public RotorFixture {
protected:
    // A fresh still flight state with the given yaw rate (rad/s), density
    // (kg/m³) and body velocity (m/s), and in it the rotor driven at rpm.
    void SetUpDrivenIn(TestRotor& rotor, double rpm, double yawRate, double density, const Vec3& velocity) {
        SetUp();
        state->density = density;
        state->body.omega.y = yawRate;
        state->body.velocity = velocity;
        state->UpdateDerived();
        StartDrivenMainRotor(rotor, rpm);
    }
};

TEST_F(RotorInflow, HoverInducedVelocityAgreesWithMomentumTheory) {
    for (double thrust : {20000.0, 60000.0, 100000.0, 160000.0}) {
        SCOPED_TRACE(thrust);
        TestRotor rotor;
        SetUpHover(rotor, thrust);
        for (int frame = 0; frame < 400; ++frame) {
            rotor.UpdateRotorSpeed();
        }
        EXPECT_EQ(rotor.tipPathAngle, 0.0f);
        EXPECT_EQ(rotor.advanceRatio, 0.0);
        const double momentum = std::sqrt(thrust / (2.0 * state->density * rotor.diskArea));
        // The search only walks lambda upward: the first pass picks the best
        // point of its 0.01 grid, and the finer passes cannot step below it,
        // so lambda ends within half a coarse step (plus one finest step) of
        // the root.
        EXPECT_NEAR(rotor.inducedVelocity, momentum, 0.0051 * rotor.tipSpeed);
        EXPECT_GT(rotor.inducedVelocity, 0.0f);
    }
}

TEST_F(RotorInflow, InducedVelocityMovesThreeMetresPerSecondOfTheStoredStep) {
    TestRotor rotor;
    SetUpHover(rotor, 100000.0);
    rotor.UpdateRotorSpeed();
    EXPECT_FLOAT_EQ(rotor.inducedVelocity, 20.0f - 0.15f);
    rotor.Simulate(0.01, true);
    rotor.totalLift = rotor.totalThrust = 100000.0;
    rotor.UpdateRotorSpeed();
    EXPECT_FLOAT_EQ(rotor.inducedVelocity, 20.0f - 0.15f - 0.03f);
}

TEST_F(RotorInflow, FirstFrameSearchEndsJustBelowZeroInForwardFlight) {
    // No totals yet: the target thrust coefficient is 0, and with an advance
    // ratio of 0.045 the search steps back to lambda = −0.0011.
    TestRotor rotor;
    RotorFixture::ConfigureMainRotor(rotor);
    rotor.shaftTiltZ = 0.0f;
    rotor.Initialize();
    rotor.driven = true;
    rotor.rpm = rotor.targetRpm = 258.0;
    const double tip = rotor.radius * (258.0 * 2.0 * pi / 60.0);
    state->body.velocity = Vec3(0.045 * tip, 0.0, 0.0);
    state->UpdateDerived();
    rotor.Simulate(100.0, true); // a long step lets the induced velocity reach its target
    rotor.totalLift = rotor.totalThrust = 0.0;
    rotor.UpdateRotorSpeed();
    EXPECT_NEAR(rotor.advanceRatio, 0.045, 1e-12);
    EXPECT_NEAR(rotor.inducedVelocity, -0.0011 * rotor.tipSpeed, 1e-5);
}

TEST_F(RotorInflow, StoppedOrUnreadableRotorAimsAtNoInflowAndStaysFinite) {
    struct InflowCase {
        const char* name;
        double rpm;
        double yawRate;   // rad/s
        double density;   // kg/m³
        double totalLift; // N
        Vec3 velocity;    // body axes, m/s
    };
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    const InflowCase cases[] = {
        {"rotor at rest, no yaw", 0.0, 0.0, 1.225, 0.0, Vec3()},
        {"rotor at rest with lift left over", 0.0, 0.0, 1.225, 50000.0, Vec3()},
        {"air velocity not a number", 258.0, 0.0, 1.225, 50000.0, Vec3(nan, 0.0, 0.0)},
        {"infinite air velocity", 258.0, 0.0, 1.225, 50000.0, Vec3(inf, 1.0, 0.0)},
        {"lift not a number", 258.0, 0.0, 1.225, nan, Vec3()},
        {"speed not a number", nan, 0.0, 1.225, 50000.0, Vec3()},
    };
    for (const InflowCase& c : cases) {
        SCOPED_TRACE(c.name);
        TestRotor rotor;
        SetUpDrivenIn(rotor, c.rpm, c.yawRate, c.density, c.velocity);
        rotor.totalLift = c.totalLift;
        rotor.totalThrust = 50000.0;
        rotor.UpdateRotorSpeed();
        EXPECT_EQ(rotor.inducedVelocity, 20.0f - 0.15f);
        for (int frame = 0; frame < 200; ++frame) {
            rotor.UpdateRotorSpeed();
        }
        EXPECT_EQ(rotor.inducedVelocity, 0.0f);
        for (Velmar::RotorBlade* blade : rotor.GetBlades()) {
            EXPECT_EQ(blade->inducedVelocity, 0.0);
        }
    }
}

TEST_F(RotorInflow, FiniteButUnusualInputsFollowTheSearch) {
    struct SearchCase {
        const char* name;
        double rpm;
        double yawRate;        // rad/s
        double density;        // kg/m³
        double totals;         // totalLift and totalThrust of the last frame, N
        Vec3 velocity;         // body axes, m/s
        double expectedLambda; // where the search settles
    };
    const SearchCase cases[] = {
        // No air: the thrust coefficient is infinite, so every pass ends at
        // its first error and lambda keeps only the two steps back.
        {"no air", 258.0, 0.0, 0.0, 50000.0, Vec3(10.0, 0.0, 0.0), 0.0 - 0.01 - 0.001},
        // A stopped rotor on a yawing aircraft: the tip speed is negative and
        // the target thrust coefficient 0. From −0.01 the second pass walks
        // up to −0.007 (2 λ² below 0.0001) and steps back to −0.008; the
        // third pass runs its ten steps up to −0.007.
        {"negative tip speed", 0.0, -2.0, 1.225, 0.0, Vec3(), -0.007},
    };
    for (const SearchCase& c : cases) {
        SCOPED_TRACE(c.name);
        TestRotor rotor;
        SetUpDrivenIn(rotor, c.rpm, c.yawRate, c.density, c.velocity);
        for (int frame = 0; frame < 200; ++frame) {
            rotor.totalLift = rotor.totalThrust = c.totals;
            rotor.UpdateRotorSpeed();
        }
        EXPECT_NEAR(rotor.inducedVelocity, c.expectedLambda * rotor.tipSpeed, 1e-5);
        EXPECT_NE(rotor.inducedVelocity, 0.0f);
    }
}

TEST_F(RotorInflow, AStepThatIsNotANumberLeavesTheInducedVelocity) {
    TestRotor rotor;
    SetUpHover(rotor, 100000.0);
    rotor.Simulate(std::numeric_limits<double>::quiet_NaN(), true);
    rotor.totalLift = rotor.totalThrust = 100000.0;
    rotor.UpdateRotorSpeed();
    EXPECT_EQ(rotor.inducedVelocity, 20.0f);
}

TEST_F(RotorInflow, ThrustCoefficientOfMomentumTheory) {
    TestRotor rotor;
    EXPECT_DOUBLE_EQ(rotor.GetThrustCoefficient(0.05, 0.0, 0.0), 2.0 * 0.05 * 0.05);
    // 2 λ sqrt(μ² + (μ tan a + λ)²) with λ 0.03, μ 0.2, a 0.1 rad.
    EXPECT_DOUBLE_EQ(rotor.GetThrustCoefficient(0.03, 0.2, 0.1),
                     2.0 * 0.03 * std::sqrt(0.04 + std::pow(0.2 * std::tan(0.1) + 0.03, 2.0)));
}

TEST_F(RotorInflow, BladesReceiveTheFrameSettingsAndTheirShareOfTheAirflow) {
    TestRotor rotor;
    rotor.hubPosition = Vec3(2.0, 1.0, 0.0);
    rotor.liftModifier = 0.5f;
    rotor.dragModifier = 0.25f;
    rotor.shaftTiltX = -70.0f;
    rotor.bladeMass = 1234.0f;
    rotor.etlInflowModifier = 6.9f;
    rotor.inflowModifierX = 0.5f;
    rotor.inflowModifierY = 0.25f;
    rotor.inflowModifierZ = 2.0f;
    rotor.Initialize();
    rotor.driven = true;
    rotor.rpm = rotor.targetRpm = 300.0;
    state->body.velocity = Vec3(10.0, 4.0, 1.0);
    state->body.omega = Vec3(0.0, 0.5, 0.0);
    state->UpdateDerived();
    rotor.UpdateRotorSpeed();

    // Hub side velocity from the yaw rate: 1 − 2 × 0.5 = 0; then the factors
    // (5, 1, 0); then −70 degrees about x.
    Vec3 a(5.0, 1.0, 0.0);
    a.RotateX(DegToRad(-70.0));
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        Velmar::RotorBlade* blade = rotor.blades[i];
        EXPECT_EQ(blade->liftModifier, 0.5f);
        EXPECT_EQ(blade->dragModifier, 0.25f);
        EXPECT_EQ(blade->shaftTiltX, -70.0);
        EXPECT_EQ(blade->inducedVelocity, static_cast<double>(rotor.inducedVelocity));
        EXPECT_EQ(blade->mass, 1234.0);
        EXPECT_EQ(blade->etlInflowModifier, static_cast<double>(6.9f));
        const double psi = DegToRad(90.0 * i);
        EXPECT_NEAR(blade->airflow.x, a.x * std::cos(psi) + a.z * std::sin(psi), 1e-12);
        EXPECT_NEAR(blade->airflow.y, a.y, 1e-12);
        EXPECT_NEAR(blade->airflow.z, a.z * std::cos(psi) + a.x * std::sin(psi), 1e-12);
    }
}
