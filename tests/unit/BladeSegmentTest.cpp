/*
 * Exercises Velmar::BladeSegment::Calculate on one segment with fixed geometry. The fixture uses
 * chord 0.5, width 0.8, station 4 on a tip radius of 8, speed 100 and in-plane airflow (100, 0).
 * Density is 1.225, set on the shared FlightState singleton, which is reset before each case. The
 * cases cover the root reduction of induced velocity, the replacement of non-finite induced
 * velocity, the tip-loss factor, force magnitudes and their rotation by the inflow angle, and zero
 * speed. They also cover the inflow angle without in-plane flow, SetAirfoil copying its table, and
 * a segment that was never initialised.
 */
#include "rotor/BladeSegment.h"

#include "core/FlightState.h"
#include "core/MathUtil.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <type_traits>

using Velmar::BladeSegment;

namespace {

class BladeSegmentTest : public ::testing::Test {
protected:
    // Resetting the singleton keeps state from earlier tests out. The expected forces below use
    // this 1.225 density.
    void SetUp() override {
        *FlightState::GetInstance() = FlightState();
        FlightState::GetInstance()->density = 1.225;
        // Init comes before the geometry is set. The last test shows that a segment without Init
        // produces no force.
        segment.Init();
        segment.chord = 0.5;
        segment.width = 0.8;
        segment.tipRadius = 8.0;
        segment.station = 4.0;
        segment.v = 100.0;
        segment.airflow = Vec2(100.0, 0.0);
    }

    BladeSegment segment;
};

} // namespace

TEST_F(BladeSegmentTest, InducedVelocityIsReducedTowardsTheRoot) {
    struct Case {
        double fraction; // station / tipRadius
        double share;    // expected factor on the induced velocity
    };
    // The share is 0 at or inside the root and 1 from 0.3 of the tip radius outward. The values in
    // between are listed as expected.
    const Case cases[] = {{-0.2, 0.0}, {0.0, 0.0},  {0.05, 0.1}, {0.15, 0.35},
                          {0.3, 1.0},  {0.65, 1.0}, {1.0, 1.0},  {1.4, 1.0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fraction);
        segment.station = c.fraction * segment.tipRadius;
        // Calculate overwrites the induced velocity, so each case starts again from 10.
        segment.inducedVelocity = 10.0;
        segment.Calculate();
        EXPECT_NEAR(segment.inducedVelocity, 10.0 * c.share, 1e-12);
    }
}

TEST_F(BladeSegmentTest, NonFiniteInducedVelocityIsReplaced) {
    segment.station = 4.0; // half the tip radius: share 1
    segment.inducedVelocity = std::numeric_limits<double>::quiet_NaN();
    // A NaN induced velocity is expected to come back as 20.
    segment.Calculate();
    EXPECT_EQ(segment.inducedVelocity, 20.0);

    // Negative infinity is expected to become 0, with lift still finite.
    segment.inducedVelocity = -std::numeric_limits<double>::infinity();
    segment.Calculate();
    EXPECT_EQ(segment.inducedVelocity, 0.0);
    EXPECT_TRUE(std::isfinite(segment.lift));
}

TEST_F(BladeSegmentTest, TipLossFactor) {
    // Angle of attack pitch − aoi of 0.1 rad near the tip.
    segment.pitch = 0.1;
    segment.aoi = 0.0;
    segment.station = 7.6;
    EXPECT_NEAR(segment.GetTipLoss(), 0.92253, 5e-6);
    // At half the radius the factor is exactly 1.
    segment.station = 4.0;
    EXPECT_EQ(segment.GetTipLoss(), 1.0);
    // Zero or negative angle of attack: exactly 1 anywhere inside the tip.
    for (double angle : {0.0, -0.05, -1.0}) {
        for (double station : {0.0, 0.4, 4.0, 7.6, 7.99}) {
            segment.pitch = angle;
            segment.station = station;
            EXPECT_EQ(segment.GetTipLoss(), 1.0) << angle << " " << station;
        }
    }
}

TEST_F(BladeSegmentTest, ZeroInflowAngleGivesLiftAndDragMagnitudesExactly) {
    segment.pitch = DegToRad(5.0);
    segment.station = 7.6; // inside the tip-loss band
    segment.Calculate();
    // With no induced velocity and airflow.y of 0, the inflow angle is exactly 0.
    ASSERT_EQ(segment.aoi, 0.0);
    EXPECT_EQ(segment.cl, segment.airfoil.GetLiftCoefficient(RadToDeg(segment.pitch)));
    // q = 1.225 · 0.5 · 0.5 · 0.8 = 0.245. Multiplied by 100² = 10000 this gives the lift and drag
    // per unit coefficient.
    const double q = 1.225 * 0.5 * segment.chord * segment.width;
    const double expectedLift = q * segment.cl * (100.0 * 100.0) * segment.GetTipLoss();
    const double expectedDrag = q * segment.cd * (100.0 * 100.0);
    EXPECT_LT(segment.GetTipLoss(), 1.0);
    // Exact equality requires the same order of multiplication as the segment uses.
    EXPECT_EQ(segment.lift, expectedLift);
    EXPECT_EQ(segment.drag, expectedDrag);
}

TEST_F(BladeSegmentTest, ForcesTurnWithTheInflowAngle) {
    // Through-flow from above (positive induced velocity) tilts lift back.
    segment.pitch = DegToRad(8.0);
    segment.inducedVelocity = 10.0;
    segment.Calculate();
    // atan(0.1) ≈ 0.0997 rad ≈ 5.71°, so the angle of attack is about 8° − 5.71° = 2.29°.
    const double aoi = std::atan(10.0 / 100.0);
    EXPECT_DOUBLE_EQ(segment.aoi, aoi);
    EXPECT_NEAR(RadToDeg(segment.pitch - segment.aoi), 8.0 - RadToDeg(aoi), 1e-12);
    const double q = 1.225 * 0.5 * segment.chord * segment.width;
    // Station 4 is half the tip radius, so the tip loss is 1.
    const double l = q * segment.cl * 10000.0; // tip loss 1 at mid span
    const double d = q * segment.cd * 10000.0;
    EXPECT_NEAR(segment.lift, l * std::cos(aoi) - d * std::sin(aoi), 1e-9 * l);
    EXPECT_NEAR(segment.drag, l * std::sin(aoi) + d * std::cos(aoi), 1e-9 * l);
    EXPECT_NEAR(segment.liftVector.Length(), l, 1e-9 * l);
    EXPECT_GT(segment.drag, 0.0);

    // Both forces are turned by the axis-angle rotation about the section's
    // normal, term by term, not by L·cos and L·sin directly.
    const double liftMag = q * segment.cl * (100.0 * 100.0) * segment.GetTipLoss();
    const double dragMag = q * segment.cd * (100.0 * 100.0);
    const double sn = std::sin(segment.aoi);
    const double cs = 1.0 - std::cos(segment.aoi);
    // With sn = sin(aoi) and cs = 1 − cos(aoi), exact equality fixes the term-by-term form of the
    // rotation, not just its value.
    EXPECT_EQ(segment.liftVector.x, sn * -liftMag);
    EXPECT_EQ(segment.liftVector.y, liftMag + cs * -liftMag);
    EXPECT_EQ(segment.dragVector.x, -dragMag + cs * dragMag);
    EXPECT_EQ(segment.dragVector.y, sn * -dragMag);
    // Lift is the sum of the y components and drag the negated sum of the x components.
    EXPECT_EQ(segment.lift, segment.liftVector.y + segment.dragVector.y);
    EXPECT_EQ(segment.drag, -(segment.liftVector.x + segment.dragVector.x));
}

TEST_F(BladeSegmentTest, NoSpeedNoForce) {
    // With zero speed, v² makes both forces zero even though the airflow is not zero.
    segment.v = 0.0;
    segment.pitch = 0.2;
    segment.airflow = Vec2(30.0, -5.0);
    segment.Calculate();
    EXPECT_EQ(segment.lift, 0.0);
    EXPECT_EQ(segment.drag, 0.0);
}

TEST_F(BladeSegmentTest, InflowAngleWithoutInPlaneFlow) {
    struct Case {
        double airflowY;
        double induced;
        double aoi;
    };
    const double half = std::acos(-1.0) / 2.0;
    // Quotient +∞, −∞, and 0/0 (no through-flow either).
    const Case cases[] = {{0.0, 5.0, half}, {5.0, 0.0, -half}, {3.0, 3.0, 0.0}, {0.0, 0.0, 0.0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.airflowY);
        segment.airflow = Vec2(0.0, c.airflowY);
        segment.inducedVelocity = c.induced;
        segment.v = 0.0;
        segment.pitch = 0.1;
        segment.Calculate();
        EXPECT_EQ(segment.aoi, c.aoi);
        EXPECT_TRUE(std::isfinite(segment.cl));
        EXPECT_EQ(segment.lift, 0.0);
        EXPECT_EQ(segment.drag, 0.0);
    }
}

TEST_F(BladeSegmentTest, SetAirfoilCopiesTheTable) {
    // SetAirfoil is the segment's one virtual operation: no virtual destructor.
    static_assert(std::is_polymorphic_v<BladeSegment>, "SetAirfoil is virtual");
    static_assert(!std::has_virtual_destructor_v<BladeSegment>, "SetAirfoil is the only virtual slot");
    Velmar::AirfoilTable flat;
    flat.alpha = {-90.0, 90.0};
    flat.cl = {0.5, 0.5};
    flat.cd = {0.02, 0.02};
    // SetAirfoil copies the table, so later changes to `flat` have no effect.
    segment.SetAirfoil(flat);
    flat.cl = {9.0, 9.0};
    segment.Calculate();
    // The flat table gives lift 0.5 and drag 0.02 at any angle between -90° and 90°.
    EXPECT_EQ(segment.cl, 0.5);
    EXPECT_EQ(segment.cd, 0.02);
}

TEST_F(BladeSegmentTest, UnboundSegmentGivesNoForce) {
    // No Init call: the same inputs as the fixture give zero lift and drag.
    BladeSegment unbound;
    unbound.chord = 0.5;
    unbound.width = 0.8;
    unbound.tipRadius = 8.0;
    unbound.station = 4.0;
    unbound.v = 100.0;
    unbound.airflow = Vec2(100.0, 0.0);
    unbound.pitch = 0.1;
    unbound.Calculate();
    EXPECT_EQ(unbound.lift, 0.0);
    EXPECT_EQ(unbound.drag, 0.0);
}
