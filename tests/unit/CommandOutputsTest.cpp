// Command dispatch and animation outputs with the plug-in's globals in view:
// the main and tail rotors' hold references, which only the rotors' pitch
// laws read, and the order in which the blade arguments draw the blades.
// Each case runs in a process of its own.

#include "plugin/Exports.h"
#include "plugin/Globals.h"

#include <gtest/gtest.h>

#include <vector>

TEST(CommandDispatchHold, TrimHatStepsTheHeldAttitudes) {
    const struct {
        int command;
        double pitch; // held pitch attitude after the command, rad
        double roll;  // held roll attitude after the command, rad
    } steps[] = {
        {4017, 0.005, 0.0},   {4017, 0.010, 0.0},   {4018, 0.005, 0.0},   {4019, 0.005, -0.005},
        {4020, 0.005, 0.0},   {4020, 0.005, 0.005}, {4021, 0.005, 0.005}, {4022, 0.005, 0.005},
        {4023, 0.005, 0.005}, {4024, 0.005, 0.005},
    };
    for (const auto& s : steps) {
        // The step is fixed: the command's value only moves the cyclic trim.
        ed_fm_set_command(s.command, 0.3f);
        EXPECT_NEAR(helicopterModel->mainRotor.pitchHoldAttitude, s.pitch, 1e-15) << s.command;
        EXPECT_NEAR(helicopterModel->mainRotor.rollHoldAttitude, s.roll, 1e-15) << s.command;
    }
    EXPECT_NEAR(pilotControls.pitchTrim, 0.3, 1e-7); // 0.3 + 0.3 − 0.3, with its single-precision steps
}

TEST(CommandDispatchHold, TrimReleaseCapturesAttitudeAndHeadingAndResetClearsThem) {
    flightState->body.pitch = 0.12;
    flightState->body.roll = -0.07;
    flightState->magneticHeadingDegrees = 123.456;
    ed_fm_set_command(4025, 1.0f);
    EXPECT_TRUE(pilotControls.trimButtonHeld);
    ed_fm_set_command(4026, 0.0f);
    EXPECT_FALSE(pilotControls.trimButtonHeld);
    EXPECT_EQ(helicopterModel->mainRotor.pitchHoldAttitude, 0.12);
    EXPECT_EQ(helicopterModel->mainRotor.rollHoldAttitude, -0.07);
    EXPECT_EQ(helicopterModel->tailRotor.headingHoldAngle, 123.456f);

    // The capture does not need the trim button: the references follow the
    // release whatever the pilot controls do with it.
    flightState->body.pitch = -0.02;
    ed_fm_set_command(4026, 0.0f);
    EXPECT_EQ(helicopterModel->mainRotor.pitchHoldAttitude, -0.02);

    ed_fm_set_command(4027, 0.0f);
    EXPECT_EQ(helicopterModel->mainRotor.pitchHoldAttitude, 0.0);
    EXPECT_EQ(helicopterModel->mainRotor.rollHoldAttitude, 0.0);
    EXPECT_EQ(helicopterModel->tailRotor.headingHoldAngle, 123.456f); // the held heading stays
}

// With the rotor's phase at 0 and its drawing offset at 90 degrees, blade
// index k samples the disc where blade (k + 2) mod 4 is drawn, so the
// arguments 274..277 (indices 2, 3, 0, 1) show blades 0, 1, 2, 3; the lift
// arguments 326..329 take blades 0..3 directly.
TEST(DrawArguments, BladeArgumentsInTheirOrder) {
    ed_fm_configure("");
    Velmar::Rotor& rotor = helicopterModel->mainRotor;
    const std::vector<Velmar::RotorBlade*> blades = rotor.GetBlades();
    ASSERT_EQ(blades.size(), 4u);
    rotor.animationPhase = 0.0f;
    ASSERT_EQ(rotor.animationOffset, 90.0f);
    const double lift[4] = {1000.0, 3000.0, 16000.0, 30000.0};
    for (int i = 0; i < 4; ++i) {
        blades[i]->wingPitch = 4.0 * (i + 1);      // degrees
        blades[i]->flappingAngle = 1.0f * (i + 1); // degrees
        blades[i]->totalLift = lift[i];            // N
    }

    EdDrawArgument args[704] = {};
    ed_fm_set_draw_args(args, 704);
    const struct {
        int argument;
        float value;
    } expected[] = {
        {274, 0.2f},  {275, 0.4f}, {276, 0.6f}, {277, 0.8f}, // pitch / 20
        {280, 0.1f},  {281, 0.2f}, {282, 0.3f}, {283, 0.4f}, // flapping / 10
        {326, -0.5f}, {327, 0.0f}, {328, 0.5f}, {329, 1.0f}, // lift draw value
    };
    for (const auto& e : expected) {
        EXPECT_FLOAT_EQ(args[e.argument].f, e.value) << e.argument;
    }

    // A quarter turn later every index draws the next blade round.
    rotor.animationPhase = 0.25f;
    ed_fm_set_draw_args(args, 704);
    EXPECT_FLOAT_EQ(args[274].f, 0.4f);
    EXPECT_FLOAT_EQ(args[277].f, 0.2f);
}
