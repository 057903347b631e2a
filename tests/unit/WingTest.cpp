/*
 * Tests Velmar::Wing, a lifting surface split into spanwise blade segments that read the shared
 * FlightState singleton. The fixture resets that state, then builds a tapered 2.2 m half-surface
 * whose segments the tests inspect after Calculate. The tests cover segment layout and chords,
 * drag in level flight, incidence, downwash and the lift and drag modifiers, and the accumulation
 * and clearing of force points. They also cover what happens when segments are created again, or
 * when segmentCount disagrees with the number of segments that exist.
 */
#include "rotor/Wing.h"

#include "core/FlightState.h"
#include "core/MathUtil.h"

#include <gtest/gtest.h>

#include <cmath>

using Velmar::ForcePoint;
using Velmar::Wing;

namespace {

// A stabilator half: 2.2 m span, tapered from 1.0 m to 0.75 m, root aft of
// the centre of mass, in level flight at 60 m/s.
class WingTest : public ::testing::Test {
protected:
    void SetUp() override {
        state = FlightState::GetInstance();
        *state = FlightState();
        state->density = 1.225;
        state->airspeedState.velocity = Vec3(60.0, 0.0, 0.0);
        wing.rootChord = 1.0;
        wing.tipChord = 0.75;
        wing.rootPosition = Vec3(-8.0, 0.5, 0.2);
        // The length is set before CreateSegments; the layout test expects each segment's
        // tipRadius to be 2.2.
        wing.SetLength(2.2);
        wing.CreateSegments();
    }

    FlightState* state = nullptr;
    Wing wing;
};

// A two-point table over -90° to 90° with equal values at both ends, so the coefficients are the
// same at any angle in that range.
Velmar::AirfoilTable FlatPolar(double cl, double cd) {
    Velmar::AirfoilTable table;
    table.alpha = {-90.0, 90.0};
    table.cl = {cl, cl};
    table.cd = {cd, cd};
    return table;
}

} // namespace

TEST_F(WingTest, LayoutOfStationsChordsAndPoints) {
    for (bool left : {false, true}) {
        SCOPED_TRACE(left);
        wing.leftSide = left;
        wing.ClearForcePoints();
        const std::vector<ForcePoint> points = wing.Calculate(true);
        ASSERT_EQ(points.size(), 10u);
        for (int i = 0; i < 10; ++i) {
            SCOPED_TRACE(i);
            // With 10 segments the width is 2.2 / 10 = 0.22 and each station sits at its segment
            // centre, e.g. segment 9 at 0.11 + 1.98 = 2.09.
            EXPECT_NEAR(wing.segments[i]->station, 0.11 + 0.22 * i, 1e-12);
            EXPECT_NEAR(wing.segments[i]->width, 0.22, 1e-15);
            EXPECT_EQ(wing.segments[i]->tipRadius, 2.2);
            EXPECT_EQ(points[i].point.x, -8.0);
            EXPECT_EQ(points[i].point.y, 0.5);
            // Force points run along z from the root, toward negative z for the left side.
            EXPECT_NEAR(points[i].point.z, 0.2 + (left ? -0.22 : 0.22) * i, 1e-12);
        }
        // The chord is linear in station: 1.0 − 0.25 × 0.11 / 2.2 = 0.9875, and at 2.09 it is
        // 0.7625. The comparison is made as float.
        EXPECT_EQ(wing.segments[0]->chord, static_cast<float>(0.9875));
        EXPECT_EQ(wing.segments[9]->chord, static_cast<float>(0.7625));
    }
    // A zero tip chord gives the root chord at every segment.
    wing.tipChord = 0.0;
    wing.Calculate(false);
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(wing.segments[i]->chord, 1.0);
    }
}

TEST_F(WingTest, LevelFlightGivesPureDragOnPlusX) {
    wing.dragModifier = 0.8f;
    const std::vector<ForcePoint> points = wing.Calculate(true);
    for (int i = 0; i < 10; ++i) {
        SCOPED_TRACE(i);
        const Velmar::BladeSegment& s = *wing.segments[i];
        EXPECT_EQ(s.aoi, 0.0);
        // The expected drag is ½ρ·chord·width·cd·V²·dragModifier, with cd 0.00662 at zero angle of
        // attack under the built-in polar.
        const double d =
            1.225 * 0.5 * s.chord * s.width * 0.00662 * (60.0 * 60.0) * static_cast<double>(0.8f);
        EXPECT_EQ(points[i].force.x, d);
        EXPECT_GT(points[i].force.x, 0.0);
        EXPECT_EQ(points[i].force.y, 0.0);
        EXPECT_EQ(points[i].force.z, 0.0);
    }
}

TEST_F(WingTest, IncidenceDownwashAndModifiers) {
    wing.fixedAngleOfIncidence = -4.0f;
    wing.liftModifier = 0.5f;
    wing.SetDownwash(Vec3(0.0, -12.0, 0.0));
    state->airspeedState.velocity = Vec3(40.0, 3.0, 4.0);
    const std::vector<ForcePoint> points = wing.Calculate(true);
    const Velmar::BladeSegment& s = *wing.segments[3];
    EXPECT_EQ(s.pitch, DegToRad(-4.0));
    EXPECT_EQ(s.airflow.x, 40.0);
    // The airflow y is the negated velocity plus the downwash, −3 − 12 = −15, while the speed uses
    // the velocity y plus the downwash, 3 − 12 = −9.
    EXPECT_EQ(s.airflow.y, -3.0 - 12.0);
    EXPECT_EQ(s.v, Vec3(40.0, 3.0 - 12.0, 4.0).Length());
    EXPECT_EQ(s.inducedVelocity, 0.0);
    // Air coming down through the surface: positive inflow angle.
    EXPECT_NEAR(s.aoi, std::atan(15.0 / 40.0), 1e-12);
    // Lift is scaled by liftModifier 0.5 onto y, and drag goes unscaled onto x.
    EXPECT_EQ(points[3].force.y, s.lift * 0.5);
    EXPECT_EQ(points[3].force.x, s.drag);
    EXPECT_LT(points[3].force.y, 0.0); // the tail pushes down
}

TEST_F(WingTest, RecordingAndClearing) {
    wing.Calculate(true);
    // Recording appends: a second recorded call adds another 10 points, and the returned list
    // holds all 20.
    EXPECT_EQ(wing.Calculate(true).size(), 20u);
    EXPECT_EQ(wing.forcePointCount, 20);
    // Without recording the segments still run and the list is handed back.
    state->airspeedState.velocity = Vec3(30.0, 0.0, 0.0);
    // Without recording, the count stays at 20, but the segments still take up the new 30 m/s
    // airspeed.
    const std::vector<ForcePoint> unchanged = wing.Calculate(false);
    EXPECT_EQ(unchanged.size(), 20u);
    EXPECT_EQ(wing.segments[0]->v, 30.0);
    wing.ClearForcePoints();
    EXPECT_EQ(wing.forcePointCount, 0);
    EXPECT_TRUE(wing.forcePoints.empty());
}

TEST_F(WingTest, ConfiguringAgainKeepsOneSetOfSegmentsWithTheCurrentPolar) {
    const Velmar::AirfoilTable stab = FlatPolar(0.4, 0.02);
    wing.SetAirfoil(stab);
    // Each CreateSegments call leaves exactly 10 segments, carrying the polar set before the call
    // and pointing at the fixture's state.
    for (int configure = 0; configure < 3; ++configure) {
        wing.CreateSegments();
        ASSERT_EQ(wing.segments.size(), 10u);
        for (const auto& s : wing.segments) {
            EXPECT_EQ(s->airfoil.cl, stab.cl);
            EXPECT_EQ(s->flightState, state);
        }
        wing.SetAirfoil(stab);
    }
    wing.Calculate(true);
    EXPECT_EQ(wing.segments[4]->cl, 0.4);
}

TEST_F(WingTest, ShortSegmentListIsNeverIndexedPast) {
    // The count says 25, but only 10 segments exist, so Calculate yields 10 points while the width
    // becomes 2.2 / 25.
    wing.segmentCount = 25;
    wing.SetAirfoil(FlatPolar(0.4, 0.02));
    EXPECT_EQ(wing.Calculate(true).size(), 10u);
    // Layout still follows the configured count.
    EXPECT_NEAR(wing.segments[0]->width, 2.2 / 25, 1e-15);

    // A wing with no segments returns an empty list, and SetAirfoil records no points.
    Wing bare;
    EXPECT_TRUE(bare.Calculate(true).empty());
    bare.SetAirfoil(FlatPolar(0.1, 0.01));
    EXPECT_EQ(bare.forcePointCount, 0);
}

TEST_F(WingTest, OnlyTheFirstSegmentCountSegmentsTakePart) {
    // SetAirfoil reaches only the first segmentCount segments, so segment 4 keeps its built-in
    // table and only 4 points are produced.
    wing.segmentCount = 4;
    wing.SetAirfoil(FlatPolar(0.4, 0.02));
    EXPECT_EQ(wing.segments[3]->airfoil.cl[0], 0.4);
    EXPECT_NE(wing.segments[4]->airfoil.cl.size(), 2u);
    EXPECT_EQ(wing.Calculate(true).size(), 4u);
}

TEST_F(WingTest, NewSegmentsStartWithTheBuiltInPolar) {
    const std::vector<double> builtIn = Velmar::AirfoilTable().cl;
    const Velmar::AirfoilTable flat = FlatPolar(0.4, 0.02);
    // A polar given before the segments exist stays with the wing.
    Wing fresh;
    fresh.segmentCount = 4;
    fresh.SetAirfoil(flat);
    fresh.CreateSegments();
    ASSERT_EQ(fresh.segments.size(), 4u);
    for (const auto& s : fresh.segments) {
        EXPECT_EQ(s->airfoil.cl, builtIn);
    }
    // Configured again with more segments: the first keep their polar, the
    // added ones start with the built-in one.
    fresh.SetAirfoil(flat);
    // Growing to 6 keeps the first 4 segments with the flat polar; the 2 new ones start from the
    // built-in table, and all of them share the state.
    fresh.segmentCount = 6;
    fresh.CreateSegments();
    ASSERT_EQ(fresh.segments.size(), 6u);
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(fresh.segments[i]->airfoil.cl, i < 4 ? flat.cl : builtIn) << i;
        EXPECT_EQ(fresh.segments[i]->flightState, state);
    }
}
