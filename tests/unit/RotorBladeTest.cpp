#include "rotor/RotorBlade.h"

#include "core/FlightState.h"
#include "core/MathUtil.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using Velmar::BladeForceSample;
using Velmar::RotorBlade;

namespace {

// A hovering main-rotor-like blade: 8 m, 10 segments, nominal speed, well
// clear of the ground.
class RotorBladeTest : public ::testing::Test {
protected:
    void SetUp() override {
        state = FlightState::GetInstance();
        *state = FlightState();
        state->density = 1.225;
        state->radarAltitude = 1000.0;
        blade.SetLength(8.0);
        blade.rootChord = 0.5;
        blade.CreateSegments();
        blade.rpm = 258.0;
        blade.wingPitch = 6.0;
        blade.inducedVelocity = 8.0;
    }

    FlightState* state = nullptr;
    RotorBlade blade;
};

} // namespace

TEST_F(RotorBladeTest, StationsChordsAndSamplePoints) {
    const std::vector<BladeForceSample> samples = blade.Calculate(0.02, true);
    ASSERT_EQ(samples.size(), 10u);
    EXPECT_EQ(blade.sampleCount, 10);
    ASSERT_EQ(blade.segments.size(), 10u);
    for (int i = 0; i < 10; ++i) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(blade.segments[i].station, 0.4 + 0.8 * i, 1e-12);
        EXPECT_EQ(blade.segments[i].width, 0.8);
        EXPECT_EQ(blade.segments[i].tipRadius, 8.0);
        EXPECT_EQ(blade.segments[i].chord, 0.5);
        // No cone yet: the inner edge of each segment along the blade.
        EXPECT_EQ(samples[i].point.x, 0.0);
        EXPECT_EQ(samples[i].point.y, 0.0);
        EXPECT_NEAR(samples[i].point.z, 0.8 * i, 1e-12);
    }
}

TEST(RotorBladeChordTest, ChordLaw) {
    RotorBlade blade;
    blade.SetLength(8.0);
    blade.rootChord = 0.2;
    blade.tipChord = 0.0;
    EXPECT_EQ(blade.GetChord(0.0), 0.2);
    EXPECT_EQ(blade.GetChord(8.0), 0.2);
    blade.tipChord = -1.0;
    EXPECT_EQ(blade.GetChord(6.0), 0.2);
    blade.tipChord = 0.1;
    EXPECT_NEAR(blade.GetChord(4.0), 0.15, 1e-15);
    EXPECT_EQ(blade.GetTwist(4.0), 0.0);
}

TEST_F(RotorBladeTest, SegmentLoading) {
    blade.SetAirflow(Vec3(3.0, -2.0, 7.0));
    state->body.omega = Vec3(0.0, 0.5, 0.0);
    blade.Calculate(0.02, true);
    const double r = blade.segments[9].station;
    const double uT = r * (258.0 * 2.0 * pi / 60.0 + 0.5);
    EXPECT_EQ(blade.tangentialSpeed, uT);
    EXPECT_EQ(blade.segments[9].v, uT);
    EXPECT_EQ(blade.segments[9].airflow.x, 3.0 + uT);
    EXPECT_EQ(blade.segments[9].airflow.y, 2.0);
    EXPECT_EQ(blade.segments[9].pitch, DegToRad(6.0));
}

TEST_F(RotorBladeTest, SamplesCarryModifiersAndDriveClampTotalsDoNot) {
    blade.liftModifier = 0.5f;
    const std::vector<BladeForceSample> samples = blade.Calculate(0.02, true);
    double lift = 0.0;
    double magnitude = 0.0;
    double drag = 0.0;
    double moment = 0.0;
    for (int i = 0; i < 10; ++i) {
        const Velmar::BladeSegment& s = blade.segments[i];
        SCOPED_TRACE(i);
        EXPECT_EQ(samples[i].force.y, s.lift * 0.5);
        // Hover: every segment's drag resists the motion, so no sample keeps it.
        EXPECT_GT(s.drag, 0.0);
        EXPECT_EQ(samples[i].force.x, 0.0);
        lift += s.lift;
        magnitude += s.liftVector.Length();
        drag += s.drag;
        moment += s.station * s.lift;
    }
    EXPECT_EQ(blade.totalThrust, lift);
    EXPECT_EQ(blade.totalLift, magnitude);
    EXPECT_EQ(blade.totalTorque, drag);
    EXPECT_EQ(blade.totalMoment, moment);
    EXPECT_GT(blade.totalThrust, 0.0);
}

TEST_F(RotorBladeTest, DrivingInPlaneForceIsKeptAndRaisedByGroundEffect) {
    // Air rising through the disc (autorotation) turns the lift forward: the
    // drag outputs go negative and drive the blade.
    state->radarAltitude = 8.0; // h / D = 0.5
    blade.SetAirflow(Vec3(0.0, -25.0, 0.0));
    blade.inducedVelocity = 0.0;
    blade.wingPitch = 2.0;
    const double ge = blade.GetGroundEffectCoefficient();
    EXPECT_NEAR(ge, 0.0768381, 1e-6);
    const std::vector<BladeForceSample> samples = blade.Calculate(0.02, true);
    int driving = 0;
    for (int i = 0; i < 10; ++i) {
        const double d = blade.segments[i].drag;
        if (d < 0.0) {
            ++driving;
            EXPECT_EQ(samples[i].force.x, d + std::fabs(d) * ge);
            EXPECT_NEAR(samples[i].force.x, d * (1.0 - ge), 1e-9 * std::fabs(d));
        } else {
            EXPECT_EQ(samples[i].force.x, 0.0);
        }
    }
    EXPECT_GT(driving, 0);
}

TEST_F(RotorBladeTest, GroundEffectRaisesLiftByExactlyOnePlusCoefficient) {
    RotorBlade low;
    low.SetLength(8.0);
    low.rootChord = 0.5;
    low.CreateSegments();
    // Enough pitch that every segment lifts upwards.
    blade.wingPitch = 10.0;
    low.rpm = blade.rpm;
    low.wingPitch = blade.wingPitch;
    low.inducedVelocity = blade.inducedVelocity;

    const std::vector<BladeForceSample> high = blade.Calculate(0.02, true);
    state->radarAltitude = 4.0;
    const double ge = low.GetGroundEffectCoefficient();
    ASSERT_GT(ge, 0.0);
    const std::vector<BladeForceSample> near = low.Calculate(0.02, true);
    for (int i = 0; i < 10; ++i) {
        SCOPED_TRACE(i);
        ASSERT_GT(high[i].force.y, 0.0);
        EXPECT_EQ(near[i].force.y, high[i].force.y + high[i].force.y * ge);
        EXPECT_NEAR(near[i].force.y / high[i].force.y, 1.0 + ge, 1e-12);
    }
    EXPECT_NEAR(low.totalThrust / blade.totalThrust, 1.0 + ge, 1e-12);
    EXPECT_EQ(low.totalLift, blade.totalLift);
}

TEST_F(RotorBladeTest, GroundEffectCoefficient) {
    struct Case {
        double height; // m, blade length 8
        double knots;  // horizontal airspeed
        double pitch;  // body pitch, rad
        double expected;
        double tolerance;
    };
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const Case cases[] = {
        {8.0, 0.0, 0.0, 0.0768381, 1e-6},  // h / D = 0.5
        {8.0, 23.0, 0.0, 0.0384190, 1e-6}, // speed factor 0.5
        {8.0, 40.0, 0.0, 0.0, 0.0},        // fast: none
        {16.0, 0.0, 0.0, 0.0, 0.0},        // h = D
        {30.0, 0.0, 0.0, 0.0, 0.0},        // above D
        {1.0, 0.0, 0.0, 0.33, 1e-12},      // height factor saturated
        {0.0, 0.0, 0.0, 0.33, 0.0},        // on the surface
        {-2.0, 0.0, 0.0, 0.33, 0.0},       // below it: full factor, no NaN
        {8.0, 0.0, 2.0, 0.0, 0.0},         // attitude past 90°
        {nan, 0.0, 0.0, 0.0, 0.0},         // unknown height: none
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.height);
        SCOPED_TRACE(c.knots);
        state->radarAltitude = c.height;
        state->airspeedState.horizontalKnots = Vec2(c.knots, 0.0);
        state->body.pitch = c.pitch;
        EXPECT_NEAR(blade.GetGroundEffectCoefficient(), c.expected, c.tolerance);
    }
    // The attitude factor caps the speed factor: 60° bank with the shaft
    // tilted the same way cancels out.
    state->radarAltitude = 1.0;
    state->airspeedState.horizontalKnots = Vec2(0.0, 0.0);
    state->body.pitch = 0.0;
    state->body.roll = DegToRad(60.0);
    EXPECT_NEAR(blade.GetGroundEffectCoefficient(), 0.5 * 0.33, 1e-9);
    blade.shaftTiltX = 60.0;
    EXPECT_NEAR(blade.GetGroundEffectCoefficient(), 0.33, 1e-9);
}

TEST_F(RotorBladeTest, TranslationalLiftEffect) {
    // Flow from ahead (+x); frame azimuth 90° puts the blade 90° ahead of it
    // (x = (i + 1) / 10), 180° across it (x = 0).
    struct Case {
        double knots;
        double frameAzimuth;
        int segment;
        double expected;
    };
    const Case cases[] = {
        {0.0, 90.0, 9, 1.0},   {0.0, 180.0, 0, 1.0},  {0.0, 270.0, 9, 1.0},  {20.0, 180.0, 9, 1.0},
        {20.0, 90.0, 9, 0.5},  {20.0, 90.0, 4, 0.75}, {20.0, 270.0, 9, 1.0}, {30.0, 270.0, 9, 0.5},
        {35.0, 270.0, 9, 0.0}, {35.0, 180.0, 0, 0.0}, {35.0, 90.0, 0, 0.0},  {80.0, 270.0, 9, 0.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.knots);
        SCOPED_TRACE(c.frameAzimuth);
        SCOPED_TRACE(c.segment);
        state->airspeedState.velocity = Vec3(c.knots * 0.514773, 0.0, 0.0);
        state->airspeedState.horizontalKnots = Vec2(c.knots, 0.0);
        blade.frameAzimuth = c.frameAzimuth;
        EXPECT_NEAR(blade.GetEtlEffect(c.segment), c.expected, 1e-6);
    }
}

TEST_F(RotorBladeTest, TranslationalLiftRaisesInflow) {
    blade.etlInflowModifier = 3.0;
    blade.Calculate(0.02, true);
    // At rest the effect is 1: the outer segments see 8 + 3 m/s.
    EXPECT_EQ(blade.segments[9].inducedVelocity, 11.0);
    state->airspeedState.horizontalKnots = Vec2(40.0, 0.0);
    blade.Calculate(0.02, true);
    EXPECT_EQ(blade.segments[9].inducedVelocity, 8.0);
}

TEST_F(RotorBladeTest, RepeatedPassesAppendUntilCleared) {
    blade.Calculate(0.02, true);
    EXPECT_EQ(blade.Calculate(0.02, true).size(), 20u);
    EXPECT_EQ(blade.sampleCount, 20);
    EXPECT_EQ(blade.Calculate(0.02, false).size(), 20u);
    blade.ClearForceSamples();
    EXPECT_EQ(blade.sampleCount, 0);
    EXPECT_EQ(blade.Calculate(0.02, true).size(), 10u);
}

TEST_F(RotorBladeTest, FlapAngleConesTheNextPassInDegreesOfDegrees) {
    blade.Calculate(0.02, true);
    const float flap = blade.flapAngle;
    ASSERT_NE(flap, 0.0f);
    // Quasi-static balance of flap moment and outer-segment stiffness.
    const double omega = RpmToRadPerSec(258.0);
    const double r = blade.segments[9].station;
    const double stiffness = (160.0 / 10) * r * r * omega * omega;
    EXPECT_EQ(flap, static_cast<float>(RadToDeg(static_cast<float>(blade.totalMoment / stiffness))));
    EXPECT_EQ(blade.GetFlappingAngle(), static_cast<float>(RadToDeg(flap)));

    blade.SetDihedral(1.5);
    blade.ClearForceSamples();
    const std::vector<BladeForceSample> samples = blade.Calculate(0.02, true);
    const double cone = DegToRad(1.5 + RadToDeg(flap));
    EXPECT_EQ(samples[5].point.y, 5 * 0.8 * std::sin(cone));
    EXPECT_EQ(samples[5].point.z, 5 * 0.8 * std::cos(cone));
    const double lift = blade.segments[5].lift;
    EXPECT_NEAR(samples[5].force.y, lift * std::cos(cone), 1e-9 * lift);
    EXPECT_NEAR(samples[5].force.z, -lift * std::sin(cone), 1e-9 * lift);
    // The force is turned by the axis-angle rotation about x, term by term:
    // y = L + (1 − cos a)·(−L), z = sin a · L with a = −cone; not L·cos, −L·sin.
    const double a = DegToRad(-(1.5 + RadToDeg(flap)));
    EXPECT_EQ(samples[5].force.y, lift + (1.0 - std::cos(a)) * -lift);
    EXPECT_EQ(samples[5].force.z, std::sin(a) * lift);
}

TEST_F(RotorBladeTest, FlapRatioOverflowIsHeldAtTheFlapLimit) {
    // A nearly massless blade: the stiffness is tiny but not zero, so the flap
    // ratio overflows to infinity and the flap limit bounds it.
    blade.SetMass(1e-310);
    blade.Calculate(0.02, true);
    ASSERT_GE(blade.totalMoment, 1.0);
    EXPECT_EQ(blade.flapAngle, static_cast<float>(RadToDeg(5.0)));
    EXPECT_EQ(blade.GetFlappingAngle(), static_cast<float>(RadToDeg(blade.flapAngle)));
}

TEST_F(RotorBladeTest, ConeAngleRules) {
    // Tiny flap moment: no cone reported, even with a dihedral.
    blade.SetDihedral(2.0);
    blade.wingPitch = 0.0;
    blade.inducedVelocity = 0.0;
    blade.Calculate(0.02, true);
    ASSERT_LT(std::fabs(blade.totalMoment), 1.0);
    EXPECT_EQ(blade.GetFlappingAngle(), 0.0);

    // Negative cone: dropped below 100 rpm, kept above.
    struct Case {
        double rpm;
        bool kept;
    };
    for (const Case& c : {Case{50.0, false}, Case{150.0, true}}) {
        SCOPED_TRACE(c.rpm);
        blade.SetDihedral(-2.0);
        blade.flapAngle = 0.0f;
        blade.rpm = c.rpm;
        blade.wingPitch = 1.0;
        blade.mass = 1e9; // stiff: flap stays tiny, the cone stays near −2°
        blade.Calculate(0.02, true);
        ASSERT_GE(std::fabs(blade.totalMoment), 1.0);
        const double cone = -2.0 + RadToDeg(blade.flapAngle);
        ASSERT_LT(cone, 0.0);
        EXPECT_EQ(blade.GetFlappingAngle(), c.kept ? static_cast<float>(cone) : 0.0f);
    }
}

TEST_F(RotorBladeTest, StoppedOrMasslessBladeStaysFinite) {
    struct Case {
        double rpm;
        double mass;
        Vec3 airflow;
    };
    const Case cases[] = {
        {0.0, 160.0, Vec3(0.0, 0.0, 0.0)},   // at rest in still air
        {0.0, 160.0, Vec3(12.0, -3.0, 0.0)}, // stopped in wind
        {258.0, 0.0, Vec3(0.0, 0.0, 0.0)},   // no blade mass
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rpm);
        SCOPED_TRACE(c.mass);
        blade.flapAngle = 0.0f;
        blade.rpm = c.rpm;
        blade.SetMass(c.mass);
        blade.SetAirflow(c.airflow);
        blade.ClearForceSamples();
        for (int pass = 0; pass < 3; ++pass) {
            for (const BladeForceSample& s : blade.Calculate(0.02, true)) {
                EXPECT_TRUE(std::isfinite(s.force.x) && std::isfinite(s.force.y) && std::isfinite(s.force.z));
                EXPECT_TRUE(std::isfinite(s.point.y) && std::isfinite(s.point.z));
            }
        }
        EXPECT_EQ(blade.flapAngle, 0.0f);
        EXPECT_TRUE(std::isfinite(blade.GetFlappingAngle()));
        EXPECT_TRUE(std::isfinite(blade.totalThrust));
    }
}

TEST(RotorBladeSegmentsTest, SegmentListAndAirfoilCopies) {
    *FlightState::GetInstance() = FlightState();
    RotorBlade blade;
    // Without segments a pass evaluates nothing and reads nothing.
    EXPECT_TRUE(blade.Calculate(0.02, true).empty());
    EXPECT_EQ(blade.flapAngle, 0.0f);

    Velmar::AirfoilTable flat;
    flat.alpha = {-90.0, 90.0};
    flat.cl = {0.3, 0.3};
    flat.cd = {0.01, 0.01};
    // Before the segments exist only the blade's own table changes.
    blade.SetAirfoil(flat);
    blade.CreateSegments();
    ASSERT_EQ(blade.segments.size(), 10u);
    EXPECT_NE(blade.segments[0].airfoil.cl, flat.cl);
    blade.CreateSegments();
    EXPECT_EQ(blade.segments.size(), 10u);

    blade.SetAirfoil(flat);
    for (const Velmar::BladeSegment& s : blade.segments) {
        EXPECT_EQ(s.airfoil.cl, flat.cl);
        EXPECT_EQ(s.flightState, FlightState::GetInstance());
    }
    // segmentCount raised past the list: only the existing segments run.
    blade.segmentCount = 12;
    EXPECT_EQ(blade.Calculate(0.02, true).size(), 10u);
}
