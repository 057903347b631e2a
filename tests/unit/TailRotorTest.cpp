// The tail rotor: its pedal input, its four-input SetInputs and its lack of
// cyclic pitch.

#include "tests/unit/RotorTestSupport.h"

#include <gtest/gtest.h>

#include <type_traits>
#include <utility>

using RotorTesting::RotorFixture;
using RotorTesting::TestTailRotor;

namespace {
// Whether SetInputs can be called on a T with three inputs.
template <typename T, typename = void> struct TakesThreeInputs : std::false_type {};
template <typename T>
struct TakesThreeInputs<T, std::void_t<decltype(std::declval<T&>().SetInputs(0.0, 0.0, 0.0))>>
    : std::true_type {};
} // namespace

// The four-input form hides the rotor's three-input one.
static_assert(!TakesThreeInputs<Velmar::TailRotor>::value, "a tail rotor takes its pedal with its inputs");
static_assert(TakesThreeInputs<TestTailRotor>::value == false, "the hiding reaches the concrete tail rotor");

using TailRotorTest = RotorFixture;

TEST_F(TailRotorTest, FourInputSetInputsMovesEveryInputIncludingThePedal) {
    TestTailRotor rotor;
    EXPECT_EQ(rotor.pedal, 0.0);
    // A pedal step from 0 to 1 is reached in seven calls of 0.15.
    const double expected[] = {0.15, 0.3, 0.45, 0.6, 0.75, 0.9, 1.0, 1.0};
    for (double e : expected) {
        rotor.SetInputs(0.5, -0.25, 0.25, 1.0);
        EXPECT_NEAR(rotor.pedal, e, 1e-6);
    }
    EXPECT_EQ(rotor.pedal, 1.0);
    EXPECT_EQ(rotor.collective, 0.5);
    EXPECT_EQ(rotor.lateralCyclic, -0.25);
    EXPECT_EQ(rotor.longitudinalCyclic, 0.25);
    // Unlike the rotor's own form it leaves the flight state to Initialize.
    EXPECT_EQ(rotor.flightState, nullptr);

    // Through the rotor's interface the four-input form is the one in use.
    Velmar::TailRotor& base = rotor;
    base.Simulate(0.02, true);
    base.SetInputs(0.0, 0.0, 0.0, 0.0);
    EXPECT_NEAR(rotor.pedal, 0.94, 1e-6);
    EXPECT_NEAR(rotor.collective, 0.44, 1e-6);
}

TEST_F(TailRotorTest, HasNoCyclicPitch) {
    TestTailRotor rotor;
    Velmar::Rotor& asRotor = rotor;
    for (double pitch : {-20.0, 0.0, 3.0, 1e9}) {
        for (double azimuth : {0.0, 90.0, 270.0, -45.0}) {
            EXPECT_EQ(asRotor.GetLateralCyclicPitch(pitch, azimuth), 0.0);
            EXPECT_EQ(asRotor.GetLongitudinalCyclicPitch(pitch, azimuth), 0.0);
        }
    }
}

TEST_F(TailRotorTest, DrivenTailRotorGivesEveryPassTheCollectivePitch) {
    TestTailRotor rotor;
    rotor.hubPosition = Vec3(-9.624, 1.075, 0.521);
    rotor.shaftTiltX = -70.0f;
    rotor.radius = 1.6764;
    rotor.rootChord = rotor.tipChord = 0.246888;
    rotor.bladeDihedral = 0.75;
    rotor.bladeMass = 10000.0f;
    rotor.nominalRpm = 3319.0;
    rotor.liftModifier = 0.5f;
    rotor.driven = true;
    rotor.Initialize();
    rotor.targetRpm = 3319.0;
    for (int frame = 0; frame < 3; ++frame) {
        rotor.passes.clear();
        rotor.SetInputs(0.0, 0.0, 0.0, 0.5);
        rotor.UpdateRotorSpeed();
        EXPECT_EQ(rotor.rpm, 3319.0);
        const std::vector<Velmar::ForcePoint> points = rotor.Simulate(0.05, true);
        EXPECT_EQ(points.size(), 40u);
        ASSERT_EQ(rotor.passes.size(), 12u);
        for (const RotorTesting::PassRecord& pass : rotor.passes) {
            EXPECT_EQ(pass.wingPitch, 3.0);
        }
    }
    // Thrust along the shaft: tilted −70 degrees about x, so mostly sideways.
    EXPECT_GT(rotor.totalThrust, 0.0);
    EXPECT_LT(rotor.thrustVector.z, 0.0);
}
