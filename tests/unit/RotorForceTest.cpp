// Rotor force integration: the three blade passes, the blend of collective
// and cyclic forces, the body-axis force points, the flap moments and the
// thrust vector.

#include "tests/unit/RotorTestSupport.h"

#include "core/MathUtil.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using RotorTesting::RotorFixture;
using RotorTesting::SpyBlade;
using RotorTesting::TestRotor;

namespace {

class RotorForces : public RotorFixture {
protected:
    // A driven rotor of the main rotor's size, run for a few seconds at the
    // given speed so that its inflow has settled, then handed the settings of
    // the next frame. The logs start empty.
    void StartRotor(TestRotor& rotor, double rpm = 258.0) {
        StartDrivenMainRotor(rotor, rpm);
        for (int frame = 0; frame < 100; ++frame) {
            rotor.UpdateRotorSpeed();
            rotor.Simulate(0.05, true);
        }
        rotor.passes.clear();
        rotor.laws.collectiveCalls = 0;
        rotor.laws.cyclicPitchArgs.clear();
        rotor.laws.cyclicAzimuthArgs.clear();
        rotor.UpdateRotorSpeed();
    }
};

void ExpectVecNear(const Vec3& actual, const Vec3& expected, double tolerance) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// One pass of a blade at the given pitch, as the rotor runs it.
std::vector<Velmar::BladeForceSample> Pass(Velmar::RotorBlade* blade, double pitch, double rpm) {
    blade->wingPitch = pitch;
    blade->rpm = rpm;
    blade->ClearForceSamples();
    return blade->Calculate(0.05, true);
}

} // namespace

TEST_F(RotorForces, EachBladeRunsCollectiveCollectiveAndFullPassesInOrder) {
    TestRotor rotor;
    rotor.laws.collectivePitch = 10.0;
    rotor.laws.lateralPitch = 1.5;
    rotor.laws.longitudinalPitch = -0.5;
    StartRotor(rotor);
    const std::vector<Velmar::ForcePoint> result = rotor.Simulate(0.05, true);

    ASSERT_EQ(rotor.passes.size(), 12u);
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        const double pitches[] = {10.0, 10.0, 11.0};
        for (int p = 0; p < 3; ++p) {
            EXPECT_EQ(rotor.passes[3 * i + p].blade, rotor.blades[i]);
            EXPECT_EQ(rotor.passes[3 * i + p].wingPitch, pitches[p]);
            EXPECT_EQ(rotor.passes[3 * i + p].rpm, 258.0);
        }
        EXPECT_EQ(rotor.blades[i]->wingPitch, 11.0);
        // Both cyclic laws see the collective pitch and the fixed azimuth.
        EXPECT_EQ(rotor.laws.cyclicPitchArgs[2 * i], 10.0);
        EXPECT_EQ(rotor.laws.cyclicPitchArgs[2 * i + 1], 10.0);
        EXPECT_EQ(rotor.laws.cyclicAzimuthArgs[2 * i], 90.0 * i);
        EXPECT_EQ(rotor.laws.cyclicAzimuthArgs[2 * i + 1], 90.0 * i);
    }
    EXPECT_EQ(rotor.laws.collectiveCalls, 4);
    // One force point per segment of every blade.
    EXPECT_EQ(result.size(), 40u);
    EXPECT_EQ(rotor.forcePoints.size(), 40u);
    EXPECT_GT(rotor.totalThrust, 0.0);
    EXPECT_GT(rotor.thrustVector.y, 0.0);
}

TEST_F(RotorForces, StoppedRotorRunsOnlyTheFirstPassAndProducesNothing) {
    TestRotor rotor;
    rotor.laws.lateralPitch = 2.0;
    StartRotor(rotor, 0.0);
    const std::vector<Velmar::ForcePoint> result = rotor.Simulate(0.05, true);
    ASSERT_EQ(rotor.passes.size(), 4u);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(rotor.passes[i].blade, rotor.blades[i]);
        EXPECT_EQ(rotor.passes[i].wingPitch, 10.0);
        EXPECT_EQ(rotor.blades[i]->wingPitch, 12.0); // the full pitch is still handed over
    }
    EXPECT_TRUE(result.empty());
    EXPECT_EQ(rotor.totalLift, 0.0);
    EXPECT_EQ(rotor.totalThrust, 0.0);
    EXPECT_EQ(rotor.totalTorque, 0.0);
    EXPECT_EQ(rotor.totalMomentX, 0.0);
    EXPECT_EQ(rotor.totalMomentZ, 0.0);
    EXPECT_EQ(rotor.thrustVector.Length(), 0.0);
}

TEST_F(RotorForces, SpeedThatIsNotANumberEndsTheStepWithEmptyTotals) {
    TestRotor rotor;
    StartRotor(rotor);
    rotor.Simulate(0.05, true);
    ASSERT_NE(rotor.totalThrust, 0.0);
    rotor.passes.clear();
    rotor.rpm = std::numeric_limits<double>::quiet_NaN();
    rotor.forcePoints.assign(2, Velmar::ForcePoint());
    const std::vector<Velmar::ForcePoint> result = rotor.Simulate(0.02, true);
    EXPECT_EQ(result.size(), 2u);
    EXPECT_EQ(rotor.dt, 0.02);
    EXPECT_TRUE(rotor.passes.empty());
    EXPECT_EQ(rotor.totalThrust, 0.0);
    EXPECT_EQ(rotor.totalMomentX, 0.0);
    EXPECT_EQ(rotor.thrustVector.Length(), 0.0);
}

TEST_F(RotorForces, BlendsCollectiveAndCyclicForcesAndPlacesThemAroundTheHub) {
    // Forward flight gives every blade its own airflow and so its own loads.
    // With no flap freedom every pass at a pitch gives the same samples, so
    // the collective (A) and full (C) passes can be re-run here.
    struct GearCase {
        const char* name;
        double legs[4]; // vertical gear forces, N
        double g;       // the load that acts on the cyclic differences, N
    };
    const GearCase cases[] = {
        {"no gear load", {0.0, 0.0, 0.0, 0.0}, 0.0},
        {"small gear load shrinks the differences", {2.0, 2.0, 1.0, 0.0}, 5.0},
        {"large gear load removes the lift differences", {1e7, 1e7, 1e7, 0.0}, 3e7},
        {"the fourth leg takes no part", {0.0, 0.0, 0.0, 1e7}, 0.0},
    };
    for (const GearCase& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        state->body.velocity = Vec3(30.0, 0.0, 0.0);
        state->UpdateDerived();
        for (int leg = 0; leg < 4; ++leg) {
            state->gear[leg].actingForce.y = c.legs[leg];
        }
        TestRotor rotor;
        ConfigureMainRotor(rotor);
        rotor.shaftTiltZ = 0.0f;
        rotor.hubPosition = Vec3(1.0, 2.0, 3.0);
        rotor.laws.lateralPitch = 2.0;
        rotor.Initialize();
        for (Velmar::RotorBlade* blade : rotor.blades) {
            blade->flapLimit = 0.0f;
        }
        rotor.driven = true;
        rotor.rpm = rotor.targetRpm = 258.0;
        rotor.UpdateRotorSpeed();
        const std::vector<Velmar::ForcePoint> points = rotor.Simulate(0.05, true);
        ASSERT_EQ(points.size(), 40u);

        double thrust = 0.0;
        double moments[4];
        for (int i = 0; i < 4; ++i) {
            Velmar::RotorBlade* blade = rotor.blades[i];
            const std::vector<Velmar::BladeForceSample> full = Pass(blade, 12.0, 258.0);
            moments[i] = blade->totalMoment;
            const std::vector<Velmar::BladeForceSample> base = Pass(blade, 10.0, 258.0);
            thrust += blade->totalThrust;
            ASSERT_EQ(base.size(), 10u);
            if (i > 1) {
                continue;
            }
            for (int j = 0; j < 10; ++j) {
                SCOPED_TRACE(j);
                Vec3 d = full[j].force - base[j].force;
                d.y = Sign(d.y) * std::fmax(std::fabs(d.y) - c.g, 0.0);
                const Vec3 e = static_cast<double>(0.8f) * base[j].force + static_cast<double>(0.1f) * d;
                const Vec3 p = base[j].point;
                const Velmar::ForcePoint& fp = points[10 * i + j];
                if (i == 0) {
                    // Frame azimuth 90: the blade's span points forward.
                    ExpectVecNear(fp.force, Vec3(e.z, e.y, -e.x), 1e-6);
                    ExpectVecNear(fp.point, Vec3(1.0 + p.z, 2.0 + p.y, 3.0 - p.x), 1e-9);
                } else {
                    // Frame azimuth 180: the span points left.
                    ExpectVecNear(fp.force, Vec3(-e.x, e.y, -e.z), 1e-6);
                    ExpectVecNear(fp.point, Vec3(1.0 - p.x, 2.0 + p.y, 3.0 - p.z), 1e-9);
                }
            }
        }
        // Totals from the collective pitch, moments from the full pass.
        EXPECT_NEAR(rotor.totalThrust, thrust, 1e-6 * std::fabs(thrust));
        EXPECT_NEAR(rotor.totalMomentX, moments[1] - moments[3], 1e-6);
        EXPECT_NEAR(rotor.totalMomentZ, moments[0] - moments[2], 1e-6);
        EXPECT_GT(std::fabs(moments[0] - moments[2]), 1.0);
    }
}

TEST_F(RotorForces, ShaftTiltTurnsForcesAndPointsAboutTheHub) {
    // In hover with no ground effect the blade samples do not depend on the
    // tilt, so a tilted rotor's points are the level rotor's points turned.
    TestRotor level;
    level.hubPosition = Vec3(-9.624, 1.075, 0.521);
    StartRotor(level);
    level.shaftTiltZ = 0.0f;
    level.hubPosition = Vec3(-9.624, 1.075, 0.521);
    level.UpdateRotorSpeed();
    const std::vector<Velmar::ForcePoint> flat = level.Simulate(0.05, true);

    SetUp();
    TestRotor tilted;
    StartRotor(tilted);
    tilted.shaftTiltZ = 3.0f;
    tilted.shaftTiltX = -70.0f;
    tilted.hubPosition = Vec3(-9.624, 1.075, 0.521);
    tilted.UpdateRotorSpeed();
    const std::vector<Velmar::ForcePoint> turned = tilted.Simulate(0.05, true);

    ASSERT_EQ(flat.size(), turned.size());
    for (size_t j = 0; j < flat.size(); ++j) {
        SCOPED_TRACE(j);
        Vec3 f = flat[j].force;
        f.RotateX(DegToRad(70.0));
        f.RotateZ(DegToRad(-3.0));
        Vec3 p = flat[j].point - level.hubPosition;
        p.RotateX(DegToRad(70.0));
        p.RotateZ(DegToRad(-3.0));
        ExpectVecNear(turned[j].force, f, 1e-6);
        ExpectVecNear(turned[j].point, tilted.hubPosition + p, 1e-9);
    }
}

TEST_F(RotorForces, ThrustVectorFollowsTheTipPathTilt) {
    struct TiltCase {
        const char* name;
        int blades;
        double flapping[5]; // degrees, by blade
        Vec3 perThrust;     // thrustVector / (totalThrust × liftModifier)
    };
    const TiltCase cases[] = {
        {"level tip path", 4, {2.0, 2.0, 2.0, 2.0, 0.0}, Vec3(0.052336, 0.998630, 0.0)},
        // b = 1 degree: the inner cosine takes 1 as radians.
        {"tilted one degree sideways", 4, {2.0, 3.0, 2.0, 1.0, 0.0}, Vec3(0.052336, 0.999600, 0.017452)},
        {"three blades: no tilt terms", 3, {5.0, 1.0, -3.0, 0.0, 0.0}, Vec3(0.052336, 0.998630, 0.0)},
        {"five blades: no tilt terms", 5, {5.0, 1.0, -3.0, 2.0, 4.0}, Vec3(0.052336, 0.998630, 0.0)},
    };
    for (const TiltCase& c : cases) {
        SCOPED_TRACE(c.name);
        TestRotor rotor;
        rotor.bladesToCreate = c.blades;
        StartRotor(rotor);
        for (int i = 0; i < c.blades; ++i) {
            rotor.Blade(i)->useFixedFlapping = true;
            rotor.Blade(i)->fixedFlapping = c.flapping[i];
        }
        rotor.Simulate(0.05, true);
        const double thrust = rotor.totalThrust * static_cast<double>(0.803f);
        ASSERT_GT(thrust, 1000.0);
        ExpectVecNear(rotor.thrustVector, thrust * c.perThrust, 1e-6 * thrust);
    }
}
