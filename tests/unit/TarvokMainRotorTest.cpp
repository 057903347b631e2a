// The main rotor's pitch laws: collective, the two cyclic laws with their SAS
// and FPS terms, and the blades it creates.

#include "core/FlightState.h"
#include "core/MathUtil.h"
#include "helicopter/Tarvok_Blade.h"
#include "helicopter/Tarvok_MainRotor.h"

#include <gtest/gtest.h>

#include <limits>
#include <set>
#include <string>

using Helicopter::Tarvok_Blade;
using Helicopter::Tarvok_MainRotor;

namespace {

constexpr double kFullLongitudinal = 14.432176605; // 5.1 × 2.82983855, degrees
constexpr double kFullLateral = 7.758536076;       // 4.85 × 1.59969816, degrees

class TarvokMainRotorTest : public ::testing::Test {
protected:
    void SetUp() override {
        state = FlightState::GetInstance();
        *state = FlightState();
        state->density = 1.225;
        state->radarAltitude = 1000.0;
        rotor.flightState = state;
        rotor.dt = 0.05;
    }

    FlightState* state = nullptr;
    Tarvok_MainRotor rotor;
};

TEST_F(TarvokMainRotorTest, CollectivePitchRunsFromTwoToAboutSeventeenAndAHalfDegrees) {
    const struct { double collective, pitch; } cases[] = {{0.0, 2.0}, {0.5, 9.791}, {1.0, 17.582}};
    for (const auto& c : cases) {
        rotor.collective = c.collective;
        EXPECT_NEAR(rotor.GetCollectivePitch(), c.pitch, 1e-12) << c.collective;
    }
}

TEST_F(TarvokMainRotorTest, CyclicLawsWithoutSasGiveStickTermsAlongTheirAzimuths) {
    rotor.longitudinalCyclic = 1.0;
    rotor.lateralCyclic = -1.0;
    EXPECT_NEAR(rotor.GetLongitudinalCyclicPitch(99.0, 0.0), kFullLongitudinal, 1e-9);
    EXPECT_NEAR(rotor.GetLongitudinalCyclicPitch(99.0, 180.0), -kFullLongitudinal, 1e-9);
    EXPECT_NEAR(rotor.GetLongitudinalCyclicPitch(99.0, 90.0), 0.0, 1e-12);
    EXPECT_NEAR(rotor.GetLateralCyclicPitch(99.0, 90.0), -kFullLateral, 1e-9);
    EXPECT_NEAR(rotor.GetLateralCyclicPitch(99.0, 270.0), kFullLateral, 1e-9);
    EXPECT_NEAR(rotor.GetLateralCyclicPitch(99.0, 0.0), 0.0, 1e-12);
    EXPECT_EQ(rotor.pitchSasTerm, 0.0);
    EXPECT_EQ(rotor.rollSasTerm, 0.0);
}

TEST_F(TarvokMainRotorTest, StoredTermsStayInTheOutputWhileBothChannelsAreOff) {
    // Attitude and rates that would move the terms if they were recomputed.
    state->body.pitch = 0.3;
    state->body.roll = -0.3;
    state->body.omega = Vec3(0.2, 0.0, 0.2);
    rotor.pitchSasTerm = 0.2;
    rotor.rollSasTerm = 0.1;
    EXPECT_NEAR(rotor.GetLongitudinalCyclicPitch(0.0, 0.0), 0.2, 1e-15);
    EXPECT_NEAR(rotor.GetLateralCyclicPitch(0.0, 90.0), -0.1, 1e-15); // lateral term is subtracted
    EXPECT_EQ(rotor.pitchSasTerm, 0.2);
    EXPECT_EQ(rotor.rollSasTerm, 0.1);
}

TEST_F(TarvokMainRotorTest, LongitudinalSasAuthorityGrowsWithEachChannel) {
    // At rest with the stick centred the stick-position term,
    // 0.13 × 50 / (1.4 dt + 1) ≈ 6.07, drives the term to its limit.
    const struct {
        bool sas1, sas2;
        double term;
    } cases[] = {{true, false, -0.25}, {false, true, -0.25}, {true, true, -0.5}};
    for (const auto& c : cases) {
        rotor.sas1Enabled = c.sas1;
        rotor.sas2Enabled = c.sas2;
        EXPECT_EQ(rotor.GetLongitudinalCyclicPitch(0.0, 0.0), c.term);
        EXPECT_EQ(rotor.pitchSasTerm, c.term);
    }
}

TEST_F(TarvokMainRotorTest, LongitudinalSasTermFollowsStickAttitudeAndPitchRate) {
    rotor.sas1Enabled = rotor.sas2Enabled = true;
    // Stick nearly full forward: k = 0.13 / 1.07 × (100 − 1.98 × 50) ≈ 0.121495.
    rotor.longitudinalCyclic = 0.98;
    EXPECT_EQ(rotor.GetLongitudinalCyclicPitch(0.0, 0.0) - 0.98 * 5.1 * 2.82983855,
              static_cast<double>(static_cast<float>(-0.12149532710280374)));
    // A longer step weakens the stick term.
    rotor.dt = 0.1;
    rotor.GetLongitudinalCyclicPitch(0.0, 0.0);
    EXPECT_NEAR(rotor.pitchSasTerm, -0.13 / 1.14 * 1.0, 1e-7);

    // Stick full forward (k = 0): nose 0.1° down and pitching up at 0.05°/s.
    rotor.longitudinalCyclic = 1.0;
    state->body.pitch = DegToRad(-0.1);
    state->body.omega.z = DegToRad(0.05);
    rotor.GetLongitudinalCyclicPitch(0.0, 0.0);
    EXPECT_NEAR(rotor.pitchSasTerm, 2.4 * 0.1 - 2.4 * 0.05, 1e-6);
    EXPECT_EQ(rotor.pitchSasTerm, static_cast<double>(static_cast<float>(rotor.pitchSasTerm)));
}

TEST_F(TarvokMainRotorTest, FpsHoldsPitchAttitudeWithoutTheStickTerm) {
    rotor.sas1Enabled = rotor.sas2Enabled = rotor.fpsEnabled = true;
    rotor.pitchHoldAttitude = DegToRad(2.0);
    state->body.pitch = DegToRad(2.05); // 0.05° nose up of the held attitude
    state->body.omega.z = DegToRad(0.02);
    // The centred stick would add about −6 without FPS; with FPS it does not count.
    EXPECT_NEAR(rotor.GetLongitudinalCyclicPitch(0.0, 180.0), -(-2.4 * 0.05 - 2.4 * 0.02), 1e-6);

    // Authority is 0.5 × fpsPitchLimitsMult.
    state->body.pitch = DegToRad(-10.0);
    rotor.GetLongitudinalCyclicPitch(0.0, 0.0);
    EXPECT_EQ(rotor.pitchSasTerm, 0.5);
    rotor.fpsPitchLimitsMult = 4.0f;
    rotor.GetLongitudinalCyclicPitch(0.0, 0.0);
    EXPECT_EQ(rotor.pitchSasTerm, 2.0);
    // FPS with one channel: 0.25 × 4.
    rotor.sas2Enabled = false;
    rotor.GetLongitudinalCyclicPitch(0.0, 0.0);
    EXPECT_EQ(rotor.pitchSasTerm, 1.0);
}

TEST_F(TarvokMainRotorTest, LateralSasTermFromRollRateAndRollAttitude) {
    // 0.15 × 0.5 °/s + 0.24 × 0.3° = 0.147 degrees.
    state->body.omega.x = DegToRad(0.5);
    state->body.roll = DegToRad(0.3);
    rotor.lateralCyclic = 0.5;
    const double base = 0.5 * 4.85 * 1.59969816;
    const struct {
        bool sas1, sas2, fps;
        float rollMult;
        double term;
    } cases[] = {
        {true, false, false, 1.0f, 0.14}, // one channel: limit 0.14
        {true, true, false, 1.0f, 0.147}, // both: limit 0.28, inside
        {false, true, true, 0.5f, 0.07},  // FPS, one channel, half authority
    };
    for (const auto& c : cases) {
        rotor.sas1Enabled = c.sas1;
        rotor.sas2Enabled = c.sas2;
        rotor.fpsEnabled = c.fps;
        rotor.fpsRollLimitsMult = c.rollMult;
        EXPECT_NEAR(rotor.GetLateralCyclicPitch(0.0, 90.0), base - c.term, 1e-6);
        EXPECT_NEAR(rotor.rollSasTerm, c.term, 1e-7);
    }

    // With FPS the error is taken from the held roll attitude.
    rotor.sas1Enabled = rotor.sas2Enabled = rotor.fpsEnabled = true;
    rotor.fpsRollLimitsMult = 1.0f;
    rotor.rollHoldAttitude = DegToRad(0.3);
    rotor.GetLateralCyclicPitch(0.0, 90.0);
    EXPECT_NEAR(rotor.rollSasTerm, 0.075, 1e-7);
}

TEST_F(TarvokMainRotorTest, InitializeCreatesFourNamedBladesAndClearsTheTerms) {
    rotor.pitchSasTerm = 0.4;
    rotor.rollSasTerm = -0.2;
    rotor.pitchHoldAttitude = 0.1;
    rotor.radius = 8.177784;
    rotor.Initialize();

    const char* names[] = {"Right Blade (0)", "Fwd Blade (1)", "Left Blade (2)", "Aft Blade (3)"};
    ASSERT_EQ(rotor.blades.size(), 4u);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(rotor.blades[i], rotor.bladePlaces[i]);
        EXPECT_NE(dynamic_cast<Tarvok_Blade*>(rotor.blades[i]), nullptr);
        EXPECT_EQ(rotor.blades[i]->name, names[i]);
        EXPECT_EQ(rotor.blades[i]->azimuth, 90.0 * i);
        EXPECT_EQ(rotor.blades[i]->segments.size(), 10u);
    }
    EXPECT_EQ(rotor.pitchSasTerm, 0.0);
    EXPECT_EQ(rotor.rollSasTerm, 0.0);
    EXPECT_EQ(rotor.pitchHoldAttitude, 0.1); // held attitudes are not reset

    // A second configure (or a direct CreateBlades) gives four fresh blades.
    rotor.Initialize();
    rotor.CreateBlades();
    ASSERT_EQ(rotor.blades.size(), 4u);
    const std::set<Velmar::RotorBlade*> distinct(rotor.blades.begin(), rotor.blades.end());
    EXPECT_EQ(distinct.size(), 4u);
}

TEST_F(TarvokMainRotorTest, SimulateGivesEachBladeCollectivePlusCyclicAtItsAzimuth) {
    rotor.Initialize();
    rotor.collective = 0.5;
    rotor.longitudinalCyclic = 0.5;
    rotor.lateralCyclic = 0.25;
    rotor.sas1Enabled = true; // stick term drives the longitudinal term to −0.25
    rotor.rpm = 0.0;          // stopped: no forces, but every blade gets its full pitch
    rotor.Simulate(0.05, true);
    const double collective = 9.791;
    const double lon = 0.5 * kFullLongitudinal - 0.25;
    const double lat = 0.25 * kFullLateral;
    const double expected[4] = {collective + lon, collective + lat, collective - lon, collective - lat};
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(rotor.blades[i]->wingPitch, expected[i], 1e-6) << i;
    }
}

TEST_F(TarvokMainRotorTest, SasTermFromAStateThatIsNotANumberIsNotKept) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    rotor.sas1Enabled = true;
    state->body.pitch = nan;
    state->body.omega.x = nan;
    rotor.GetLongitudinalCyclicPitch(0.0, 0.0);
    rotor.GetLateralCyclicPitch(0.0, 90.0);
    EXPECT_EQ(rotor.pitchSasTerm, 0.0);
    EXPECT_EQ(rotor.rollSasTerm, 0.0);

    // Switched off in that state, the cyclic laws go on with the stick alone.
    rotor.sas1Enabled = false;
    rotor.longitudinalCyclic = 1.0;
    EXPECT_NEAR(rotor.GetLongitudinalCyclicPitch(0.0, 0.0), kFullLongitudinal, 1e-9);
    EXPECT_EQ(rotor.GetLateralCyclicPitch(0.0, 90.0), 0.0);
}

} // namespace
