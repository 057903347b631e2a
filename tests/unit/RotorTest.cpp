// Rotor set-up, blade ownership, input smoothing and the drawing functions.

#include "tests/unit/RotorTestSupport.h"

#include "core/MathUtil.h"

#include <gtest/gtest.h>

#include <cmath>

using RotorTesting::DestroyedBlades;
using RotorTesting::RotorFixture;
using RotorTesting::TestRotor;

using RotorSetup = RotorFixture;

// Checks the rotor's own set-up and drawing paths through TestRotor, whose CreateBlades override
// fills both blades and bladePlaces with SpyBlade objects. Initialize is expected to bind the
// shared FlightState, clear forcePoints, reset inducedVelocity to 20 and spread the blades evenly
// round the disc. Blade ownership is checked through the shared destroyed-blade counter, which
// each SpyBlade destructor raises. SetInputs moves the controls at a rate set by the step that
// Simulate last stored. GetFlappingAngle and GetBladePitch are read with fixed animation phases
// against blades marked with known values.
TEST_F(RotorSetup, InitializePlacesFourBladesAtFixedAzimuthsWithTheRotorGeometry) {
    TestRotor rotor;
    rotor.bladeDihedral = 0.75;
    rotor.rootChord = 0.3;
    rotor.tipChord = 0.1;
    rotor.radius = 8.0;
    rotor.liftModifier = 0.803f;
    rotor.inducedVelocity = 4.0f;
    rotor.forcePoints.push_back(Velmar::ForcePoint());
    rotor.Initialize();

    EXPECT_EQ(rotor.flightState, FlightState::GetInstance());
    EXPECT_TRUE(rotor.forcePoints.empty());
    EXPECT_EQ(rotor.inducedVelocity, 20.0f);
    const std::vector<Velmar::RotorBlade*> blades = rotor.GetBlades();
    ASSERT_EQ(blades.size(), 4u);
    const double azimuths[] = {0.0, 90.0, 180.0, 270.0};
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(blades[i], rotor.bladePlaces[i]);
        EXPECT_EQ(blades[i]->azimuth, azimuths[i]);
        // The frame azimuth runs a quarter turn ahead of the azimuth, so the third of three blades
        // at 240 has 330.
        EXPECT_EQ(blades[i]->frameAzimuth, azimuths[i] + 90.0);
        EXPECT_EQ(blades[i]->GetDihedral(), 0.75);
        EXPECT_EQ(blades[i]->rootChord, 0.3);
        EXPECT_EQ(blades[i]->tipChord, 0.1);
        EXPECT_EQ(blades[i]->GetLength(), 8.0);
        EXPECT_EQ(blades[i]->liftModifier, 0.803f);
        EXPECT_EQ(blades[i]->flightState, FlightState::GetInstance());
    }
}

TEST_F(RotorSetup, ThreeBladesAreSpacedByAThirdOfATurn) {
    TestRotor rotor;
    rotor.bladesToCreate = 3;
    rotor.Initialize();
    ASSERT_EQ(rotor.blades.size(), 3u);
    EXPECT_EQ(rotor.blades[1]->azimuth, 120.0);
    EXPECT_EQ(rotor.blades[2]->azimuth, 240.0);
    EXPECT_EQ(rotor.blades[2]->frameAzimuth, 330.0);
}

TEST_F(RotorSetup, ASecondInitializeReleasesTheBladesItReplacesAndTheRotorReleasesTheRest) {
    // The counter is a static shared by every test, so only the change since this point is
    // compared.
    const int before = DestroyedBlades();
    {
        TestRotor rotor;
        rotor.Initialize();
        const std::vector<Velmar::RotorBlade*> first = rotor.GetBlades();
        rotor.inducedVelocity = 3.0f;
        rotor.Initialize();
        // The second Initialize has destroyed exactly the four blades of the first.
        EXPECT_EQ(DestroyedBlades() - before, 4);
        EXPECT_EQ(rotor.blades.size(), 4u);
        EXPECT_EQ(rotor.inducedVelocity, 20.0f);
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(rotor.bladePlaces[i], rotor.blades[i]);
        }
    }
    // Leaving the scope destroys the rotor with its four current blades, eight in all.
    EXPECT_EQ(DestroyedBlades() - before, 8);
}

TEST_F(RotorSetup, GetBladesHandsOutACopyOfTheList) {
    TestRotor rotor;
    EXPECT_TRUE(rotor.GetBlades().empty());
    rotor.Initialize();
    std::vector<Velmar::RotorBlade*> list = rotor.GetBlades();
    // Clearing the copy must leave the rotor's own four blades in place.
    list.clear();
    EXPECT_EQ(rotor.blades.size(), 4u);
}

using RotorInputs = RotorFixture;

TEST_F(RotorInputs, InputsMoveThreeUnitsPerSecondOfThePreviousStep) {
    TestRotor rotor;
    // The flight state stays unbound until the first SetInputs call, which binds the singleton
    // checked below.
    EXPECT_EQ(rotor.flightState, nullptr);
    // Default step 0.05 s: 0.15 per call, a full collective step in seven calls.
    const double expected[] = {0.15, 0.3, 0.45, 0.6, 0.75, 0.9, 1.0, 1.0};
    for (double e : expected) {
        // Longitudinal cyclic stops at its input of 0.5 on the fourth call, and collective is held
        // at 1 from the seventh.
        rotor.SetInputs(1.0, -1.0, 0.5);
        EXPECT_NEAR(rotor.collective, e, 1e-6);
        EXPECT_NEAR(rotor.lateralCyclic, -e, 1e-6);
        EXPECT_NEAR(rotor.longitudinalCyclic, std::fmin(e, 0.5), 1e-6);
    }
    EXPECT_EQ(rotor.collective, 1.0);
    EXPECT_EQ(rotor.flightState, FlightState::GetInstance());

    // The step Simulate stores sets the rate of the next calls.
    rotor.Simulate(0.02, true);
    rotor.SetInputs(0.0, 0.0, 0.0);
    // With a stored step of 0.02 each call moves 3 × 0.02 = 0.06, so collective falls from 1 to
    // 0.94.
    EXPECT_NEAR(rotor.collective, 0.94, 1e-6);
}

using RotorDrawing = RotorFixture;

namespace {
// Gives blade j the flapping angle 10 (j + 1) degrees and the pitch j + 1.
void MarkBlades(TestRotor& rotor) {
    for (int j = 0; j < 4; ++j) {
        rotor.blades[j]->SetFlappingAngle(10.0 * (j + 1));
        rotor.blades[j]->wingPitch = j + 1.0;
    }
}
} // namespace

TEST_F(RotorDrawing, EachDrawnBladeSamplesTheDiscAgainstTheBladeOrder) {
    TestRotor rotor;
    rotor.Initialize();
    MarkBlades(rotor);
    // With phase 0 and offset 90: index 0 sees blade 2, 1 sees 3, 2 sees 0, 3 sees 1.
    const int seen[] = {2, 3, 0, 1};
    for (int k = 0; k < 4; ++k) {
        SCOPED_TRACE(k);
        EXPECT_NEAR(rotor.GetFlappingAngle(k), 10.0 * (seen[k] + 1), 1e-4);
        EXPECT_NEAR(rotor.GetBladePitch(k), seen[k] + 1.0, 1e-5);
    }
    // An eighth of a turn later index 0 lies halfway between blades 2 and 3.
    rotor.animationPhase = 0.125f;
    // The blades hold 30 and 40 degrees, and a position halfway between them is expected to give
    // 35, with pitch 3.5 from pitches 3 and 4.
    EXPECT_NEAR(rotor.GetFlappingAngle(0), 35.0, 1e-4);
    EXPECT_NEAR(rotor.GetBladePitch(0), 3.5, 1e-5);
}

TEST_F(RotorDrawing, EmptyRotorDrawsZeroAndAnyIndexGivesAValueOfTheDisc) {
    TestRotor empty;
    // With no blades both functions are expected to return 0.
    EXPECT_EQ(empty.GetFlappingAngle(0), 0.0f);
    EXPECT_EQ(empty.GetBladePitch(3), 0.0f);

    TestRotor rotor;
    rotor.Initialize();
    MarkBlades(rotor);
    // Negative and far-out indexes must still give a pitch inside the marked range of 1 to 4.
    for (int k : {-1000000, -5, 4, 17, 1000000}) {
        SCOPED_TRACE(k);
        const float pitch = rotor.GetBladePitch(k);
        EXPECT_GE(pitch, 1.0f);
        EXPECT_LE(pitch, 4.0f);
    }
}

TEST_F(RotorDrawing, OnlyExistingBladesAreSampledWhateverTheBladeCountSays) {
    TestRotor rotor;
    rotor.bladesToCreate = 2;
    rotor.Initialize();
    // The samples must stay within the two real blades' pitches of 1 and 2, even though bladeCount
    // says four.
    rotor.bladeCount = 4; // not yet refreshed by UpdateRotorSpeed
    rotor.blades[0]->wingPitch = 1.0;
    rotor.blades[1]->wingPitch = 2.0;
    for (int k = 0; k < 4; ++k) {
        const float pitch = rotor.GetBladePitch(k);
        EXPECT_GE(pitch, 1.0f);
        EXPECT_LE(pitch, 2.0f);
    }
}
