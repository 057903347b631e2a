// The engines, APU and transmission as the plug-in drives them: their
// commands, their parameter outputs, the torque split, the start functions
// and the frame's hand-over of the governed rotor speed to the main rotor;
// and a whole start from cold, step by step as the frame runs it. The
// plug-in's own objects are linked in; each case runs in its own process.

#include "plugin/CockpitAccess.h"
#include "plugin/Exports.h"
#include "plugin/Globals.h"
#include "plugin/TorqueSplit.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

TEST(PowerTrainCommands, PowerLeverThresholdsAndPositions) {
    const struct {
        float value;
        int32_t state;
        double position;
    } cases[] = {
        {-0.04f, Engine::IDLE, -0.04f},
        {-0.06f, Engine::OFF, -0.06f},
        {-0.05f, Engine::OFF, -0.05f}, // a float slightly below −0.05
        {0.94f, Engine::IDLE, 0.94f},
        {0.95f, Engine::IDLE, 0.95f}, // a float slightly below 0.95
        {0.96f, Engine::FLY, 0.96f},
        {1.0f, Engine::FLY, 1.0},
        {1.2f, Engine::OFF, (1.2f - 1.0f) * 8.0f - 2.0f}, // the packed value: about −0.4
        {1.5f, Engine::FLY, 2.0},
    };
    for (const auto& c : cases) {
        ed_fm_set_command(3028, c.value);
        ed_fm_set_command(3029, c.value);
        for (const Engine* engine : {&engine1, &engine2}) {
            EXPECT_EQ(engine->powerLeverState, c.state) << c.value;
            EXPECT_EQ(engine->powerLeverPosition, static_cast<double>(static_cast<float>(c.position)))
                << c.value;
        }
    }
    // A value that is no number leaves the lever where it was.
    ed_fm_set_command(3028, std::numeric_limits<float>::quiet_NaN());
    EXPECT_EQ(engine1.powerLeverState, Engine::FLY);
    EXPECT_EQ(engine1.powerLeverPosition, 2.0);
}

TEST(PowerTrainCommands, FuelSelectorsFeedAndCrossFeed) {
    const struct {
        float value;
        bool selector;
        bool crossFeed;
    } cases[] = {
        {0.25f, false, false}, {0.5f, true, false},  {0.75f, true, false},
        {0.76f, true, true},   {0.0f, false, false},
    };
    for (const auto& c : cases) {
        ed_fm_set_command(3030, c.value);
        EXPECT_EQ(engine1.fuelSelectorOn, c.selector) << c.value;
        EXPECT_EQ(engine1.crossFeed, c.crossFeed) << c.value;
        EXPECT_EQ(fuelSystem.crossFeed1, c.crossFeed) << c.value;
        EXPECT_FALSE(engine2.fuelSelectorOn);
    }

    ed_fm_set_command(3031, 0.5f);
    EXPECT_TRUE(engine2.fuelSelectorOn);
    EXPECT_FALSE(engine2.crossFeed);
    EXPECT_EQ(ReadCockpitNumber("NON_FLT_LIGHTING"), 0.5);
    EXPECT_EQ(ReadCockpitNumber("PDU_TEST"), 0.5);
    ed_fm_set_command(3031, 1.0f);
    EXPECT_TRUE(engine2.crossFeed);
    EXPECT_TRUE(fuelSystem.crossFeed2);
    EXPECT_FALSE(fuelSystem.crossFeed1);
}

TEST(PowerTrainCommands, AirSourceApuSwitchAndStarters) {
    const struct {
        float value;
        int32_t source;
    } sources[] = {
        {1.0f, Engine::AirSourceApu}, {-0.5f, Engine::AirSourceCrossBleed}, {0.0f, Engine::AirSourceNone}};
    for (const auto& s : sources) {
        ed_fm_set_command(3023, s.value);
        EXPECT_EQ(engine1.airSource, s.source) << s.value;
        EXPECT_EQ(engine2.airSource, s.source) << s.value;
    }

    ed_fm_set_command(3024, 1.0f);
    EXPECT_TRUE(apu.controlSwitch);
    ed_fm_set_command(3024, 0.0f);
    EXPECT_FALSE(apu.controlSwitch);

    ed_fm_set_command(3034, 1.0f);
    EXPECT_TRUE(engine1.starterSwitch);
    EXPECT_FALSE(engine2.starterSwitch);
    ed_fm_set_command(3035, 1.0f);
    ed_fm_set_command(3034, 0.0f);
    EXPECT_FALSE(engine1.starterSwitch);
    EXPECT_TRUE(engine2.starterSwitch);
}

TEST(PowerTrainOutputs, SpeedsAsFractions) {
    engine1.np = 98.0;
    engine1.ng = 87.0;
    engine2.ng = 60.0;
    transmission.rotorSpeed = 101.0;
    apu.rpm = 42.0;
    EXPECT_EQ(ed_fm_get_param(101), 0.98);
    EXPECT_EQ(ed_fm_get_param(103), 0.87);
    EXPECT_EQ(ed_fm_get_param(203), 0.6);
    EXPECT_EQ(ed_fm_get_param(303), 1.01);
    EXPECT_EQ(ed_fm_get_param(403), 0.42);
}

TEST(TorqueSplit, AnEngineShortOfTorqueHandsTheExcessToTheOther) {
    const struct {
        double required;
        double max1;
        double max2;
        double demand1;
        double demand2;
    } cases[] = {
        {50.0, 40.0, 100.0, 50.0, 60.0},    {50.0, 100.0, 40.0, 60.0, 50.0},
        {50.0, 40.0, 40.0, 50.0, 60.0}, // only the first correction applies
        {50.0, 50.0, 50.0, 50.0, 50.0},     {0.0, 0.0, 0.0, 0.0, 0.0},
        {100.0, 60.0, 144.0, 100.0, 140.0}, // engine 1 short: engine 2 takes the rest
        {100.0, 144.0, 15.0, 185.0, 100.0}, // engine 2 at idle: engine 1 takes the rest
    };
    for (const auto& c : cases) {
        const TorqueDemands d = SplitTorqueDemand(c.required, c.max1, c.max2);
        EXPECT_EQ(d.demand1, c.demand1) << c.max1 << " " << c.max2;
        EXPECT_EQ(d.demand2, c.demand2) << c.max1 << " " << c.max2;
    }
}

TEST(PowerTrainStarts, StartsNumberTheEnginesAndSetTheirState) {
    ed_fm_configure("");
    ed_fm_hot_start();
    EXPECT_EQ(engine1.engineNumber, 1);
    EXPECT_EQ(engine2.engineNumber, 2);
    EXPECT_EQ(engine1.ng, 88.5);
    EXPECT_EQ(engine2.np, 100.0);
    EXPECT_EQ(transmission.rotorSpeed, 100.0);
    EXPECT_EQ(transmission.oilPressure, 65.0);

    ed_fm_simulate(0.01);
    // Each engine writes the parameters of its own number.
    EXPECT_EQ(ReadCockpitNumber("E1_NP"), 100.0);
    EXPECT_EQ(ReadCockpitNumber("E2_NP"), 100.0);
    EXPECT_EQ(ReadCockpitNumber("E1_NG"), engine1.ng);
    EXPECT_EQ(ReadCockpitNumber("E2_NG"), engine2.ng);
    EXPECT_EQ(ReadCockpitNumber("XMSN_PRESS"), transmission.oilPressure);

    ed_fm_cold_start();
    EXPECT_EQ(engine1.ng, 0.0);
    EXPECT_EQ(engine2.powerLeverState, Engine::OFF);
    EXPECT_EQ(transmission.rotorSpeed, 0.0);
    EXPECT_FALSE(transmission.engineRunning);
}

// The starts leave the APU and the torque corrections as they were.
TEST(PowerTrainStarts, TheApuAndTheTorqueCorrectionsCarryOverAStart) {
    ed_fm_configure("");
    apu.SetControlSwitch(true);
    apu.rpm = 57.5;
    powerRequiredChart.Evaluate(60.0, 1.0, 0.0);
    for (void (*start)() : {&ed_fm_cold_start, &ed_fm_hot_start, &ed_fm_hot_start_in_air}) {
        start();
        EXPECT_EQ(apu.rpm, 57.5);
        EXPECT_TRUE(apu.controlSwitch);
        EXPECT_DOUBLE_EQ(powerRequiredChart.rollRateFactor, 1.06);
        EXPECT_DOUBLE_EQ(powerRequiredChart.pedalFactor, 0.8);
    }
}

TEST(PowerTrainFrame, TheMainRotorIsDrivenAtTheTransmissionsSpeed) {
    ed_fm_set_internal_fuel(1000.0); // fuel for the main tanks
    ed_fm_configure("");
    ed_fm_hot_start();
    ed_fm_set_atmosphere(0.0, 288.15, 340.294, 1.225, 101325.0, 0.0, 0.0, 0.0);
    for (int frame = 0; frame < 300; ++frame) {
        ed_fm_simulate(0.01);
        EXPECT_EQ(helicopterModel->mainRotor.targetRpm, transmission.rotorSpeed * 2.58);
    }
    // The hot-started engines settle at NP 100 %, and the rotor speed with them
    // (to rounding: the power turbines follow a torque demand that now varies).
    EXPECT_NEAR(engine1.np, 100.0, 1e-9);
    EXPECT_NEAR(engine2.np, 100.0, 1e-9);
    EXPECT_NEAR(transmission.rotorSpeed, 100.0, 1e-9);
    EXPECT_NEAR(helicopterModel->mainRotor.targetRpm, 258.0, 1e-9);

    // Both engines shut down: the target speed runs down with the power
    // turbines, 5 %/s at most.
    ed_fm_set_command(3028, -1.0f);
    ed_fm_set_command(3029, -1.0f);
    for (int frame = 0; frame < 100; ++frame) {
        ed_fm_simulate(0.01);
    }
    EXPECT_NEAR(transmission.rotorSpeed, 95.0, 1e-9);
    EXPECT_EQ(helicopterModel->mainRotor.targetRpm, transmission.rotorSpeed * 2.58);
}

// The frame asks for the torque required before it refreshes the correction
// factors: the first frame after load demands nothing (both factors are
// still 0), and each later frame uses the factors of the one before, made
// from the roll rate in degrees per second, the pedals and the main rotor's
// thrust of the previous model step.
TEST(PowerTrainFrame, TheTorqueDemandUsesTheCorrectionsOfThePreviousFrame) {
    ed_fm_set_internal_fuel(1000.0);
    ed_fm_configure("");
    ed_fm_hot_start();
    ed_fm_set_atmosphere(0.0, 288.15, 340.294, 1.225, 101325.0, 0.0, 0.0, 0.0);
    const double rollRate = -20.0 / radToDeg; // rad/s
    ed_fm_set_current_state_body_axis(0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, rollRate, 0.5, 0.25, 0, 0, 0, 0, 0);
    ed_fm_set_command(2087, 0.0f);  // collective half up
    ed_fm_set_command(2003, -0.5f); // pedals off centre

    ed_fm_simulate(0.01);
    EXPECT_EQ(engine1.torqueDemandHistory.back(), 0.0);
    EXPECT_EQ(engine2.torqueDemandHistory.back(), 0.0);
    ASSERT_NE(pilotControls.pedalOutput, 0.0);

    PowerRequiredChart expected;
    for (int frame = 0; frame < 3; ++frame) {
        expected.Evaluate(rollRate * radToDeg, pilotControls.pedalOutput,
                          helicopterModel->mainRotor.totalThrust);
        const double thrustBefore = helicopterModel->mainRotor.totalThrust;
        const double rotorSpeedBefore = transmission.rotorSpeed;
        ed_fm_simulate(0.01);
        const double required = expected.GetTorqueRequired(pilotControls.collective, rotorSpeedBefore);
        EXPECT_GT(required, 19.0) << frame;
        // Below both engines' torque available: each is asked for all of it.
        EXPECT_EQ(engine1.torqueDemandHistory.back(), required) << frame;
        EXPECT_EQ(engine2.torqueDemandHistory.back(), required) << frame;
        EXPECT_EQ(ReadCockpitNumber("DEBUG_FORCEZ"), (thrustBefore + 9.8) * -300.0) << frame;
    }
    EXPECT_NEAR(powerRequiredChart.rollRateFactor, 1.06, 1e-12);
    EXPECT_NE(helicopterModel->mainRotor.totalThrust, 0.0);
}

// A start from cold with the APU, in the order and with the values the frame
// passes: APU, engine 1, engine 2 (which sees engine 1's new NG), then the
// transmission. Engine 1 starts on APU air, engine 2 on cross-bleed from it.
TEST(PowerTrainChain, AColdStartSpinsTheEnginesUpAndTheRotorFollows) {
    Apu apuUnit;
    Engine first;
    Engine second;
    Transmission drive;
    first.SetEngineNumber(1);
    second.SetEngineNumber(2);
    first.ColdStart();
    second.ColdStart();
    drive.ColdStart();

    const double dt = 0.02;
    const double oat = 15.0;
    auto frame = [&](double demand) {
        apuUnit.Update(dt, true);
        first.Update(dt, true, oat, 0.0, apuUnit.GetRpmFraction(), demand, true, true, second.ng);
        second.Update(dt, true, oat, 0.0, apuUnit.GetRpmFraction(), demand, true, true, first.ng);
        drive.Update(dt, oat, first.np, second.np, first.combustion, second.combustion,
                     first.powerLeverPosition, second.powerLeverPosition);
    };
    auto run = [&](double seconds, double demand = 0.0) {
        for (int i = 0; i < static_cast<int>(std::lround(seconds / dt)); ++i) {
            frame(demand);
        }
    };

    apuUnit.SetControlSwitch(true);
    run(8.0);
    ASSERT_EQ(apuUnit.rpm, 100.0);

    // Engine 1 on APU air: cranks to 27 %, lit at IDLE, runs up to idle.
    first.SetAirSource(1.0f);
    first.SetFuelSelectorOn();
    first.SetStarterSwitch(1.0f);
    run(11.0);
    EXPECT_EQ(first.ng, 27.0);
    first.SetStarterSwitch(0.0f);
    first.SetPowerLeverIdle();
    run(40.0);
    EXPECT_TRUE(first.combustion);
    EXPECT_FALSE(first.starterEngaged);
    EXPECT_EQ(first.ng, 63.0);
    EXPECT_EQ(first.np, 40.0); // lerp(40, 100, 0) at the idle target
    EXPECT_GT(drive.rotorSpeed, 39.0);

    // Engine 2 on cross-bleed from engine 1 (NG above 60 %).
    second.SetAirSource(-1.0f);
    second.SetFuelSelectorOn();
    second.SetStarterSwitch(1.0f);
    run(11.0);
    EXPECT_EQ(second.ng, 27.0);
    second.SetPowerLeverIdle();
    run(40.0);
    EXPECT_TRUE(second.combustion);
    EXPECT_EQ(second.ng, 63.0);

    // Both levers to FLY: NG to 86 % with no demand, NP and rotor to 100 %.
    first.SetPowerLeverFly();
    first.powerLeverPosition = 1.0;
    second.SetPowerLeverFly();
    second.powerLeverPosition = 1.0;
    run(30.0);
    EXPECT_EQ(first.ng, 86.0);
    EXPECT_EQ(second.np, 100.0);
    EXPECT_EQ(drive.rotorSpeed, 100.0);
    EXPECT_EQ(ReadCockpitNumber("MCP_LOWROTORRPM"), 0.0);
    EXPECT_EQ(ReadCockpitNumber("MCP_1ENGOUT"), 0.0);
    EXPECT_EQ(ReadCockpitNumber("MCP_2ENGOUT"), 0.0);
}

// A frame time that is no finite number, or a negative one, leaves the APU,
// the engines and the transmission as they were, and the next proper frame
// goes on from there.
TEST(PowerTrainChain, AFrameTimeThatIsNoNumberOrNegativeAdvancesNothing) {
    Apu apuUnit;
    Engine engine;
    Transmission drive;
    engine.SetEngineNumber(1);
    engine.HotStart();
    engine.SetPowerLeverOff(); // running down: every quantity moves
    drive.HotStart();
    apuUnit.SetControlSwitch(true);
    apuUnit.rpm = 50.0;

    for (const double dt : {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(),
                            -std::numeric_limits<double>::infinity(), -0.5}) {
        apuUnit.Update(dt, true);
        engine.Update(dt, true, 15.0, 0.0, 0.5, 40.0, true, true, 0.0);
        drive.Update(dt, 15.0, 0.0, 0.0, false, false, 0.0, 0.0);
        EXPECT_EQ(apuUnit.rpm, 50.0) << dt;
        EXPECT_EQ(engine.ng, 88.5) << dt;
        EXPECT_EQ(engine.tgt, 750.0) << dt;
        EXPECT_TRUE(engine.torqueDemandHistory.empty()) << dt;
        EXPECT_EQ(drive.rotorSpeed, 100.0) << dt;
    }
    apuUnit.Update(0.1, true);
    engine.Update(0.1, true, 15.0, 0.0, 0.5, 40.0, true, true, 0.0);
    drive.Update(0.1, 15.0, engine.np, 0.0, engine.combustion, false, 0.0, 0.0);
    EXPECT_DOUBLE_EQ(apuUnit.rpm, 51.3);
    EXPECT_DOUBLE_EQ(engine.ng, 88.2);
    EXPECT_DOUBLE_EQ(drive.rotorSpeed, 99.5);
}

// Engine 1 runs first and sees engine 2's NG of the previous frame; engine 2
// sees engine 1's NG of this frame. Shown with cross-bleed starter air, which
// needs the other engine above 60 % NG.
TEST(PowerTrainFrame, EachEngineSeesTheOtherEnginesNgInFrameOrder) {
    ed_fm_set_internal_fuel(1000.0);
    ed_fm_configure("");
    ed_fm_hot_start();
    ed_fm_set_atmosphere(0.0, 288.15, 340.294, 1.225, 101325.0, 0.0, 0.0, 0.0);
    ed_fm_set_command(3023, -1.0f); // cross-bleed on both engines

    // Engine 1 running up through 60 % in this frame; engine 2 cold with
    // its starter switch on: it gets air from engine 1's new NG.
    engine1.ng = 59.99;
    engine2.ng = 0.0;
    engine2.combustion = false;
    ed_fm_set_command(3029, -1.0f);
    ed_fm_set_command(3035, 1.0f);
    ed_fm_simulate(0.01);
    EXPECT_GT(engine1.ng, 60.0);
    EXPECT_TRUE(engine2.starterEngaged);

    // Engine 2 running down through 60 % in this frame; engine 1 cold with
    // its starter switch on: it gets air from engine 2's NG before the fall.
    ed_fm_hot_start();
    engine1.ng = 0.0;
    engine1.combustion = false;
    ed_fm_set_command(3028, -1.0f);
    ed_fm_set_command(3034, 1.0f);
    engine2.ng = 60.02;
    engine2.starterEngaged = false;
    ed_fm_set_command(3029, -1.0f);
    ed_fm_set_command(3035, 0.0f);
    ed_fm_simulate(0.01);
    EXPECT_LT(engine2.ng, 60.0);
    EXPECT_TRUE(engine1.starterEngaged);
}

// Both engines get the two main tanks' flags in the same order and pick their
// own: on direct feed engine 1 draws from the left tank and engine 2 from the
// right one; on cross-feed each from the other.
TEST(PowerTrainFrame, EachEngineIsFedFromItsOwnTankOrTheOtherOnCrossFeed) {
    ed_fm_set_internal_fuel(1000.0);
    ed_fm_configure("");
    ed_fm_hot_start();
    ed_fm_set_atmosphere(0.0, 288.15, 340.294, 1.225, 101325.0, 0.0, 0.0, 0.0);
    const struct {
        float selector;
        bool leftEmpty;
        bool fuel1;
        bool fuel2;
    } cases[] = {
        {0.5f, true, false, true},
        {0.5f, false, true, false},
        {1.0f, true, true, false},
        {1.0f, false, false, true},
    };
    for (const auto& c : cases) {
        fuelSystem.mainLeft.quantity = c.leftEmpty ? 0.0 : 500.0;
        fuelSystem.mainRight.quantity = c.leftEmpty ? 500.0 : 0.0;
        ed_fm_set_command(3030, c.selector);
        ed_fm_set_command(3031, c.selector);
        ed_fm_simulate(0.01);
        EXPECT_EQ(engine1.fuelAtEngine, c.fuel1) << c.selector << " " << c.leftEmpty;
        EXPECT_EQ(engine2.fuelAtEngine, c.fuel2) << c.selector << " " << c.leftEmpty;
    }
}
