// The electrical system, the AFCS and the stabilator inside the frame, the
// command dispatch and the outputs, with the plug-in's globals in view: which
// frame sees the DC essential bus, what reaches the rotors and the
// stabilator wings, which command reaches which switch, and the force-feel
// values. Each case runs in a process of its own.

#include "plugin/CockpitAccess.h"
#include "plugin/Exports.h"
#include "plugin/Globals.h"

#include <gtest/gtest.h>

TEST(SystemsHandOver, AfcsFlagsReachBothRotorsEveryFrame) {
    ed_fm_configure("");
    ed_fm_hot_start();
    WriteCockpitNumber("AFCS_SAS1", 1.0);
    WriteCockpitNumber("AFCS_TRIM", 1.0);
    WriteCockpitNumber("AFCS_FPS", 1.0);
    ed_fm_simulate(0.01);
    HelicopterModel& model = *helicopterModel;
    EXPECT_TRUE(model.mainRotor.sas1Enabled);
    EXPECT_FALSE(model.mainRotor.sas2Enabled);
    EXPECT_TRUE(model.mainRotor.fpsEnabled);
    EXPECT_TRUE(model.tailRotor.fpsEnabled);

    // The trim button takes FPS away from the next frame on, before the
    // pilot controls see the press; releasing it restores FPS.
    ed_fm_set_command(4025, 1.0f);
    EXPECT_TRUE(afcsSystem.trimRelease);
    EXPECT_TRUE(pilotControls.trimButtonHeld);
    EXPECT_TRUE(model.mainRotor.fpsEnabled);
    ed_fm_simulate(0.01);
    EXPECT_FALSE(model.mainRotor.fpsEnabled);
    EXPECT_FALSE(model.tailRotor.fpsEnabled);
    EXPECT_TRUE(model.mainRotor.sas1Enabled);
    ed_fm_set_command(4026, 0.0f);
    EXPECT_FALSE(afcsSystem.trimRelease);
    ed_fm_simulate(0.01);
    EXPECT_TRUE(model.mainRotor.fpsEnabled);
    EXPECT_TRUE(model.tailRotor.fpsEnabled);

    WriteCockpitNumber("AFCS_SAS1", 0.0);
    WriteCockpitNumber("AFCS_SAS2", 1.0);
    ed_fm_simulate(0.01);
    EXPECT_FALSE(model.mainRotor.sas1Enabled);
    EXPECT_TRUE(model.mainRotor.sas2Enabled);
    EXPECT_TRUE(model.mainRotor.fpsEnabled);
}

TEST(SystemsHandOver, StabilatorPositionSetsBothWingsIncidence) {
    ed_fm_configure("");
    ed_fm_cold_start(); // manual mode: the position stays where it is put
    const struct {
        double position;
        float degrees;
    } cases[] = {
        {0.0, 15.0f}, {-1.0, -5.0f}, {1.0, 35.0f}, {1.2, 39.0f}, {0.333, static_cast<float>(1.333 * 20 - 5)}};
    for (const auto& c : cases) {
        stabilator.position = c.position;
        ed_fm_simulate(0.01);
        EXPECT_EQ(helicopterModel->leftStabilator.fixedAngleOfIncidence, c.degrees) << c.position;
        EXPECT_EQ(helicopterModel->rightStabilator.fixedAngleOfIncidence, c.degrees) << c.position;
    }
}

// The stabilator runs early in the frame, on the DC essential bus that the
// previous frame's electrical update left; the battery powers it at once in
// its own update.
TEST(SystemsHandOver, TheStabilatorSeesTheDcEssentialBusOfThePreviousFrame) {
    ed_fm_configure("");
    ed_fm_cold_start();
    WriteCockpitNumber("AFCS_STABAUTO", 1.0);
    WriteCockpitNumber("CAP_STABILATOR", 0.25);
    ed_fm_simulate(0.01);
    EXPECT_FALSE(electricalSystem.dcEssBus);
    EXPECT_EQ(stabilator.position, 0.0);

    ed_fm_set_command(3013, 1.0f); // battery on
    ed_fm_simulate(0.01);
    EXPECT_TRUE(electricalSystem.dcEssBus);
    EXPECT_EQ(ReadCockpitNumber("DC_ESS_BUS_ON"), 1.0);
    EXPECT_EQ(ReadCockpitNumber("CAP_STABILATOR"), 0.25); // not yet powered
    EXPECT_EQ(stabilator.position, 0.0);

    ed_fm_simulate(0.01);
    EXPECT_EQ(ReadCockpitNumber("CAP_STABILATOR"), 0.0);
    EXPECT_NEAR(stabilator.position, 0.004, 1e-15);
}

// The frame hands the electrical system the main rotor's speed in percent /
// 100, the APU speed and weight on wheels.
TEST(SystemsHandOver, TheElectricalSystemGetsRotorSpeedApuSpeedAndWeightOnWheels) {
    ed_fm_configure("");
    ed_fm_hot_start();
    // The rotor's speed in percent is the one its last step left; the model
    // steps after the electrical update, so each case sets it directly.
    const struct {
        float rotorSpeedPercent;
        double weightOnWheels; // "FM_WOW_LEFT"
        double generator;      // "GEN1_ON"
    } cases[] = {
        {100.0f, 0.0, 1.0}, {90.0f, 0.0, 1.0}, {90.0f, 1.0, 0.0}, {95.0f, 1.0, 1.0}, {84.0f, 0.0, 0.0}};
    for (const auto& c : cases) {
        WriteCockpitNumber("FM_WOW_LEFT", c.weightOnWheels);
        helicopterModel->mainRotor.rotorSpeedPercent = c.rotorSpeedPercent;
        ed_fm_simulate(0.01);
        EXPECT_EQ(ReadCockpitNumber("GEN1_ON"), c.generator)
            << c.rotorSpeedPercent << " " << c.weightOnWheels;
    }

    // The APU steps before the electrical system: a running APU (switch on,
    // full speed) carries its generator; one spooling down from 90 % has
    // just dropped below the generator's 90 % when the electrical system
    // looks at it.
    ed_fm_set_command(3015, 1.0f);
    ed_fm_set_command(3024, 1.0f);
    apu.rpm = 100.0;
    ed_fm_simulate(0.01);
    EXPECT_EQ(ReadCockpitNumber("APU_GEN_ON"), 1.0);
    ed_fm_set_command(3024, 0.0f);
    apu.rpm = 90.0;
    ed_fm_simulate(0.01);
    EXPECT_LT(apu.rpm, 90.0);
    EXPECT_EQ(ReadCockpitNumber("APU_GEN_ON"), 0.0);
}

TEST(SystemsCommands, SwitchCommandsReachTheirSwitches) {
    const struct {
        int command;
        bool ElectricalSystem::*field;
    } cases[] = {
        {3013, &ElectricalSystem::batterySwitch},       {3014, &ElectricalSystem::externalPowerSwitch},
        {3021, &ElectricalSystem::externalPowerSwitch}, {3015, &ElectricalSystem::apuGeneratorSwitch},
        {3018, &ElectricalSystem::apuGeneratorSwitch},  {3016, &ElectricalSystem::generator1Switch},
        {3019, &ElectricalSystem::generator1Switch},    {3017, &ElectricalSystem::generator2Switch},
        {3020, &ElectricalSystem::generator2Switch},
    };
    for (const auto& c : cases) {
        electricalSystem.ColdStart();
        ed_fm_set_command(c.command, 1.0f);
        EXPECT_TRUE(electricalSystem.*c.field) << c.command;
        ed_fm_set_command(c.command, 0.0f);
        EXPECT_FALSE(electricalSystem.*c.field) << c.command;
        ed_fm_set_command(c.command, 1.5f); // unpacked to 2.0
        EXPECT_TRUE(electricalSystem.*c.field) << c.command;
        ed_fm_set_command(c.command, 1.25f); // unpacked to 0.0
        EXPECT_FALSE(electricalSystem.*c.field) << c.command;
    }
    // 3022 is no switch of this aircraft.
    electricalSystem.ColdStart();
    ed_fm_set_command(3022, 1.0f);
    EXPECT_FALSE(electricalSystem.batterySwitch || electricalSystem.externalPowerSwitch ||
                 electricalSystem.apuGeneratorSwitch || electricalSystem.generator1Switch ||
                 electricalSystem.generator2Switch);
}

TEST(SystemsCommands, StabilatorSlewsAndFlag) {
    ed_fm_configure("");
    ed_fm_cold_start();
    ed_fm_simulate(0.04);
    ed_fm_set_command(3051, 1.0f);
    EXPECT_EQ(stabilator.position, 0.01);
    ed_fm_set_command(3050, 1.0f);
    ed_fm_set_command(3050, 0.0f); // the value is not used
    EXPECT_EQ(stabilator.position, -0.01);

    EXPECT_EQ(ed_fm_get_param(2006), 1.0);
    ed_fm_set_command(3052, 0.0f);
    EXPECT_EQ(ed_fm_get_param(2006), 1.0);
    ed_fm_set_command(3052, 0.5f);
    EXPECT_TRUE(stabilator.command3052Flag);
    EXPECT_EQ(ed_fm_get_param(2006), 0.0);
    ed_fm_set_command(3052, -1.0f);
    EXPECT_EQ(ed_fm_get_param(2006), 1.0);
}

TEST(SystemsOutputs, CyclicFeelFollowsTrimAndBoost) {
    HelicopterModel& model = *helicopterModel;
    model.cyclicStrength = 200.0f;
    model.cyclicMaxStrength = 2.0f;
    pilotControls.pitchAxis = 0.25f;
    pilotControls.rollAxis = -0.5f;
    pilotControls.pitchTrim = 0.1;
    pilotControls.rollTrim = -0.2;
    pilotControls.pitchDelta = 0.05;  // 200 × 0.05 = 10, limited to 2
    pilotControls.rollDelta = -0.001; // 200 × −0.001 = −0.2, inside the limit
    const struct {
        bool trimActive, boost;
        double pitch, roll;
    } cases[] = {
        {false, true, 0.25, -0.5},
        {true, true, 0.1, -0.2},
        {false, false, 0.25 - 2.0, -0.5 - 200.0 * -0.001},
        {true, false, 0.1 - 2.0, -0.2 - 200.0 * -0.001},
    };
    for (const auto& c : cases) {
        afcsSystem.trimActive = c.trimActive;
        afcsSystem.boost = c.boost;
        EXPECT_EQ(ed_fm_get_param(2123), c.pitch) << c.trimActive << c.boost;
        EXPECT_EQ(ed_fm_get_param(2127), c.roll) << c.trimActive << c.boost;
    }
    // A negative change is limited on its own side.
    afcsSystem.trimActive = false;
    afcsSystem.boost = false;
    pilotControls.pitchDelta = -1.0;
    EXPECT_EQ(ed_fm_get_param(2123), 0.25 + 2.0);
}

TEST(SystemsOutputs, DrawArgumentFourteenIsTheStabilatorPosition) {
    EdDrawArgument args[16] = {};
    stabilator.position = -0.75;
    ed_fm_set_draw_args(args, 16);
    EXPECT_EQ(args[14].f, -0.75f);
    stabilator.position = 1.2;
    ed_fm_set_draw_args(args, 16);
    EXPECT_EQ(args[14].f, 1.2f);
}
