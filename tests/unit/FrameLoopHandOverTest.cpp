// What the frame hands the model before its step: the tail rotor's heading
// hold and held heading, and its speed geared to the main rotor. The plug-in's
// own objects are linked in, so the model's fields can be inspected; each case
// runs in a process of its own.

#include "core/MathUtil.h"
#include "plugin/CockpitAccess.h"
#include "plugin/Exports.h"
#include "plugin/Globals.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

void LevelState(double rollRadians) {
    ed_fm_set_current_state_body_axis(0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, rollRadians, 0, 0);
}

} // namespace

TEST(FrameHandOver, HeadingHoldNeedsPedalsAtTrimCentredCyclicAndLevelWings) {
    ed_fm_configure("");
    ed_fm_hot_start();
    struct Case {
        const char* what;
        float pedalAxis;    // host pedal axis, −1..1
        double pedalTrim;   // pedal trim, −1..1
        float rollAxis;     // host roll axis, −1..1
        double rollDegrees; // bank angle
        bool engaged;
    };
    const Case cases[] = {
        {"centred and level", 0.0f, 0.0, 0.0f, 0.0, true},
        {"pedals just inside the band", 0.0999f, 0.0, 0.0f, 0.0, true},
        {"pedals at the band", 0.1f, 0.0, 0.0f, 0.0, false},
        {"pedals off centre but at their trim", 0.5f, 0.45, 0.0f, 0.0, true},
        {"pedals centred away from their trim", 0.0f, -0.2, 0.0f, 0.0, false},
        {"cyclic just inside the band", 0.0f, 0.0, -0.0999f, 0.0, true},
        {"cyclic at the band", 0.0f, 0.0, -0.1f, 0.0, false},
        {"bank just inside the limit", 0.0f, 0.0, 0.0f, 1.49, true},
        {"bank at the limit", 0.0f, 0.0, 0.0f, -1.5, false},
    };
    for (const Case& c : cases) {
        ed_fm_set_command(2003, c.pedalAxis);
        ed_fm_set_command(2002, c.rollAxis);
        pilotControls.pedalTrim = c.pedalTrim;
        LevelState(DegToRad(c.rollDegrees));
        ed_fm_simulate(0.01);
        EXPECT_EQ(helicopterModel->tailRotor.headingHoldEnabled, c.engaged) << c.what;
    }
}

TEST(FrameHandOver, TheHeldHeadingIsTheLastOneBeforeTheHoldEngaged) {
    ed_fm_configure("");
    ed_fm_hot_start();
    LevelState(0.0);
    Helicopter::Tarvok_TailRotor& tail = helicopterModel->tailRotor;

    // Pedals out of trim: the held heading follows the heading, one frame late.
    ed_fm_set_command(2003, 0.5f);
    WriteCockpitNumber("FM_MAG_HDG", pi / 2);
    ed_fm_simulate(0.01);
    EXPECT_FALSE(tail.headingHoldEnabled);
    EXPECT_EQ(tail.headingHoldAngle, 0.0f);
    ed_fm_simulate(0.01);
    EXPECT_EQ(tail.headingHoldAngle, 90.0f);

    // Pedals back at trim: the hold engages and keeps 90 degrees while the
    // aircraft turns.
    ed_fm_set_command(2003, 0.0f);
    WriteCockpitNumber("FM_MAG_HDG", pi);
    for (int frame = 0; frame < 3; ++frame) {
        ed_fm_simulate(0.01);
        EXPECT_TRUE(tail.headingHoldEnabled);
        EXPECT_EQ(tail.headingHoldAngle, 90.0f);
    }
    // Released again: it takes up the heading of the previous frame.
    ed_fm_set_command(2003, -0.3f);
    ed_fm_simulate(0.01);
    EXPECT_EQ(tail.headingHoldAngle, static_cast<float>(RadToDeg(pi)));
}

TEST(FrameHandOver, TheTailRotorTargetIsTheMainRotorSpeedScaledToItsNominal) {
    ed_fm_configure("");
    ed_fm_cold_start();
    struct Case {
        double mainRpm;
        double tailTarget;
    };
    const Case cases[] = {{258.0, 258.0 / 2.58 * 33.19}, {0.0, 0.0}, {129.0, 129.0 / 2.58 * 33.19}};
    for (const Case& c : cases) {
        helicopterModel->mainRotor.rpm = c.mainRpm;
        helicopterModel->mainRotor.targetRpm = c.mainRpm;
        ed_fm_simulate(0.01);
        EXPECT_EQ(helicopterModel->tailRotor.targetRpm, c.tailTarget) << c.mainRpm;
    }
    EXPECT_NEAR(258.0 / 2.58 * 33.19, 3319.0, 1e-9);
}

TEST(FrameHandOver, StartsResetTheControlsAndSetTheRotorSpeeds) {
    ed_fm_configure("");
    HelicopterModel& model = *helicopterModel;
    ed_fm_set_command(2087, -1.0f); // collective fully up
    ed_fm_set_command(2003, 0.7f);
    ed_fm_hot_start();
    EXPECT_EQ(pilotControls.collective, 0.0f);
    EXPECT_EQ(pilotControls.pedalAxis, 0.0f);
    EXPECT_EQ(model.mainRotor.rpm, 258.0);
    EXPECT_EQ(model.mainRotor.targetRpm, 258.0);
    EXPECT_EQ(model.tailRotor.rpm, 3319.0);
    EXPECT_EQ(model.tailRotor.targetRpm, 3319.0);

    ed_fm_set_command(2087, -1.0f);
    ed_fm_cold_start();
    EXPECT_EQ(pilotControls.collective, 0.0f);
    EXPECT_EQ(model.mainRotor.rpm, 0.0);
    EXPECT_EQ(model.mainRotor.targetRpm, 0.0);
    EXPECT_EQ(model.tailRotor.rpm, 0.0);
    EXPECT_EQ(model.tailRotor.targetRpm, 0.0);
}

TEST(FrameHandOver, TheInstallPathLoadsTheFuselageFileBesideTheCockpitFolder) {
    using Status = Fuselage::LoadStatus;
    Fuselage& fuselage = helicopterModel->fuselage;
    ed_fm_set_plugin_data_install_path(TARVOK_TEST_DATA_DIR "/fuselage/valid_comments");
    EXPECT_EQ(fuselage.loadStatus, Status::Loaded);
    EXPECT_EQ(fuselage.speeds, (std::vector<double>{0, 50, 100}));
    // A second call loads again from the new path; without a file the
    // schedule stays as it is.
    ed_fm_set_plugin_data_install_path(TARVOK_TEST_DATA_DIR "/fuselage/no_such_folder");
    EXPECT_EQ(fuselage.loadStatus, Status::NotFound);
    EXPECT_EQ(fuselage.speeds, (std::vector<double>{0, 50, 100}));
    ed_fm_set_plugin_data_install_path(nullptr);
    EXPECT_EQ(fuselage.loadStatus, Status::NotFound);
}
