// The turboshaft engine: power available, the start on the starter with APU
// or cross-bleed air, light-off, running at idle and fly, shutdown, the
// torque-demand delay, the power turbine's droop, over-temperature damage and
// the cockpit parameters, sounds and lights it drives. Parameters are read
// back from the stand-in cockpit library; each case runs in its own process.

#include "systems/Engine.h"
#include "core/MathUtil.h"
#include "plugin/CockpitAccess.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

constexpr double kDt = 0.01; // s

// The inputs the frame loop hands an engine, with a running APU, DC power,
// fuel in both main tanks, standard air at sea level and no demand.
struct Inputs {
    bool powered = true;
    double oatC = 15.0;
    double altitudeFt = 0.0;
    double apuRpmFraction = 0.96;
    double torqueDemand = 0.0;
    bool fuelAvailable1 = true;
    bool fuelAvailable2 = true;
    double otherEngineNg = 0.0;
};

void Step(Engine& engine, const Inputs& in, int frames, double dt = kDt) {
    for (int i = 0; i < frames; ++i) {
        engine.Update(dt, in.powered, in.oatC, in.altitudeFt, in.apuRpmFraction, in.torqueDemand,
                      in.fuelAvailable1, in.fuelAvailable2, in.otherEngineNg);
    }
}

double Param(const char* name) {
    return ReadCockpitNumber(name);
}

// A cold engine 1 with the starter switch on, APU air selected and the lever
// at OFF.
class EngineStart : public ::testing::Test {
protected:
    void SetUp() override {
        engine.SetEngineNumber(1);
        engine.ColdStart();
        engine.SetAirSource(1.0f);
        engine.SetStarterSwitch(1.0f);
    }

    // Cranks the gas generator to 27 % and holds it there.
    void CrankTo27() {
        Step(engine, in, 1001);
        ASSERT_EQ(engine.ng, 27.0);
    }

    Engine engine;
    Inputs in;
};

} // namespace

TEST(EnginePowerTable, PowerAvailableFromTemperatureAndAltitude) {
    const struct {
        double altitudeFt;
        double oatC;
        double expected;
    } cases[] = {
        {0.0, 15.0, 100.0},
        {0.0, 52.9, 100.0},                                  // 100.006, held at 100
        {0.0, 60.0, 125.0 - 24.0 * (80.0 / 70.0)},           // about 97.6
        {9000.0, -20.0, 95.0},                               // 125 − 9000 / 300
        {7000.0, 50.0, 101.0 - 7000.0 / 350.0},              // the hot end of the table
        {7000.0, 15.0, 125.0 - 24.0 * 0.5 - 7000.0 / 325.0}, // halfway
    };
    for (const auto& c : cases) {
        EXPECT_NEAR(EnginePowerTable::GetPowerAvailable(c.altitudeFt, c.oatC), c.expected, 1e-12)
            << c.altitudeFt << " ft, " << c.oatC << " C";
    }
}

TEST_F(EngineStart, StarterCranksTo27PercentAndMotorsThereWithTheLeverOff) {
    Step(engine, in, 1);
    EXPECT_TRUE(engine.starterEngaged);
    EXPECT_EQ(Param("CAP_1ENGSTARTER"), 1.0);
    EXPECT_EQ(Param("SND_INST_ENG1_STARTER"), 1.0);
    EXPECT_EQ(Param("SND_CONT_ENG1_STARTER_IDLE"), 0.0);
    EXPECT_NEAR(engine.ng, 0.027, 1e-15);

    // 2.7 %/s: 27 % after 10 s, and held there.
    Step(engine, in, 998);
    EXPECT_LT(engine.ng, 27.0);
    Step(engine, in, 2);
    EXPECT_EQ(engine.ng, 27.0);
    EXPECT_EQ(Param("E1_NG"), 27.0);

    // The first update that begins at 27 % motors the engine.
    Step(engine, in, 1);
    EXPECT_EQ(engine.ng, 27.0);
    EXPECT_EQ(Param("SND_INST_ENG1_STARTER"), 0.0);
    EXPECT_EQ(Param("SND_CONT_ENG1_STARTER_IDLE"), 1.0);
    EXPECT_FALSE(engine.combustion);
    EXPECT_EQ(Param("MCP_1ENGOUT"), 1.0);
    // Engine 1 writes only its own lights.
    WriteCockpitNumber("CAP_2ENGSTARTER", 0.5);
    Step(engine, in, 1);
    EXPECT_EQ(Param("CAP_2ENGSTARTER"), 0.5);
}

TEST_F(EngineStart, StarterAirNeedsTheApuAbove95OrTheOtherEngineAbove60) {
    const struct {
        const char* what;
        float airSource;
        double apuFraction;
        double otherNg;
        bool engages;
    } cases[] = {
        {"APU at 96 %", 1.0f, 0.96, 0.0, true},
        {"APU at exactly 95 %", 1.0f, 0.95, 0.0, false},
        {"cross-bleed, other engine at exactly 60 %", -1.0f, 1.0, 60.0, false},
        {"cross-bleed, other engine at 60.1 %", -1.0f, 0.0, 60.1, true},
        {"no air source", 0.0f, 1.0, 100.0, false},
    };
    for (const auto& c : cases) {
        engine.ColdStart();
        engine.starterEngaged = false;
        engine.SetAirSource(c.airSource);
        engine.SetStarterSwitch(1.0f);
        in.apuRpmFraction = c.apuFraction;
        in.otherEngineNg = c.otherNg;
        Step(engine, in, 1);
        EXPECT_EQ(engine.starterEngaged, c.engages) << c.what;
        EXPECT_EQ(engine.ng, c.engages ? 2.7 * kDt : 0.0) << c.what;
    }
}

TEST_F(EngineStart, LosingPowerDisengagesTheStarterButReleasingTheSwitchDoesNot) {
    Step(engine, in, 500);
    const double ng = engine.ng;

    engine.SetStarterSwitch(0.0f);
    Step(engine, in, 1);
    EXPECT_TRUE(engine.starterEngaged);
    EXPECT_GT(engine.ng, ng);

    in.powered = false;
    Step(engine, in, 1);
    EXPECT_FALSE(engine.starterEngaged);
    EXPECT_EQ(Param("CAP_1ENGSTARTER"), 0.0);
    // Shutdown: 3 %/s, and a spool-down from below 60 % sounds the short one.
    EXPECT_NEAR(engine.ng, ng + 0.027 - 0.03, 1e-12);
    EXPECT_EQ(Param("SND_INST_ENG1_SHUTDOWN_SHORT"), 1.0);
    EXPECT_EQ(Param("SND_INST_ENG1_SHUTDOWN"), 0.0);
    EXPECT_EQ(Param("SND_INST_ENG1_STARTER"), 0.0);
}

TEST_F(EngineStart, LightOffClimbsToIdleAndTheStarterDropsOutAbove60) {
    CrankTo27();
    engine.SetFuelSelectorOn();
    engine.SetPowerLeverIdle();
    engine.powerLeverPosition = 0.0;
    Step(engine, in, 1);
    EXPECT_TRUE(engine.combustion);
    EXPECT_TRUE(engine.startSequence);
    EXPECT_EQ(Param("SND_INST_ENG1_COMBUST"), 1.0);
    EXPECT_EQ(Param("SND_CONT_ENG1_STARTER_IDLE"), 0.0);
    EXPECT_NEAR(engine.ng, 27.01, 1e-12); // 1 %/s

    // Up to just above 60 %: the starter is still in until an update begins
    // above 60 %.
    while (engine.ng <= 60.0) {
        Step(engine, in, 1);
    }
    EXPECT_TRUE(engine.starterEngaged);
    Step(engine, in, 1);
    EXPECT_FALSE(engine.starterEngaged);
    EXPECT_FALSE(engine.startSequence);
    EXPECT_EQ(Param("CAP_1ENGSTARTER"), 0.0);

    // Then it runs at idle: the lever position 0 gives 63 %.
    Step(engine, in, 1000);
    EXPECT_EQ(engine.ng, 63.0);
    EXPECT_TRUE(engine.combustion);
    EXPECT_EQ(Param("SND_INST_ENG1_COMBUST"), 0.0);
    EXPECT_EQ(Param("MCP_1ENGOUT"), 0.0);
}

TEST_F(EngineStart, ClosingTheFuelSelectorDuringLightOffShutsDown) {
    CrankTo27();
    engine.SetFuelSelectorOn();
    engine.SetPowerLeverIdle();
    Step(engine, in, 300); // lit, 30 %
    ASSERT_TRUE(engine.combustion);
    const double ng = engine.ng;

    engine.SetFuelSelectorOff();
    Step(engine, in, 1);
    EXPECT_FALSE(engine.fuelAtEngine);
    EXPECT_FALSE(engine.combustion);
    EXPECT_EQ(engine.ngTarget, 0.0);
    EXPECT_NEAR(engine.ng, ng - 0.03, 1e-12);
    // With the gas generator's target at 0 the power turbine, still on the
    // starter, runs down toward the shut-down engine's NG / 85.5 at 2 %/s.
    const double np = engine.np;
    Step(engine, in, 100);
    EXPECT_NEAR(engine.np, np - 2.0, 1e-9);
}

TEST(Engine, FuelReachesTheEngineFromItsOwnOrTheOppositeTank) {
    const struct {
        int number;
        bool selector;
        bool crossFeed;
        bool left;
        bool right;
        bool fuel;
    } cases[] = {
        {1, true, false, true, false, true}, {1, true, false, false, true, false},
        {1, true, true, false, true, true},  {1, true, true, true, false, false},
        {2, true, false, false, true, true}, {2, true, false, true, false, false},
        {2, true, true, true, false, true},  {2, false, false, true, true, false},
    };
    for (const auto& c : cases) {
        Engine engine;
        engine.SetEngineNumber(c.number);
        engine.ColdStart();
        if (c.selector) {
            engine.SetFuelSelectorOn();
        }
        if (c.crossFeed) {
            engine.SetCrossFeed();
        }
        engine.Update(kDt, true, 15.0, 0.0, 0.0, 0.0, c.left, c.right, 0.0);
        EXPECT_EQ(engine.fuelAtEngine, c.fuel)
            << "engine " << c.number << ", cross-feed " << c.crossFeed << ", tanks " << c.left << c.right;
    }
}

TEST(Engine, HotStartRunsAtFlyOnCrossFeedAndSettlesWithTheDemand) {
    Engine engine;
    engine.SetEngineNumber(2);
    engine.HotStart();
    EXPECT_EQ(engine.ng, 88.5);
    EXPECT_EQ(engine.np, 100.0);
    EXPECT_EQ(engine.tgt, 750.0);
    EXPECT_TRUE(engine.crossFeed);
    EXPECT_TRUE(engine.combustion);
    EXPECT_EQ(engine.powerLeverState, Engine::FLY);

    // No demand: NG 86 % and NP back at 100 %, torque at its floor of 19 %.
    Inputs in;
    Step(engine, in, 1000);
    EXPECT_EQ(engine.ng, 86.0);
    EXPECT_EQ(engine.np, 100.0);
    EXPECT_EQ(engine.torque, 19.0);
    EXPECT_EQ(engine.maxTorque, 144.0);
    EXPECT_EQ(Param("E2_NP"), 100.0);
    EXPECT_EQ(Param("E2_OILPRESS"), 68.0);
    EXPECT_EQ(Param("CAP_2ENGOILPRESS"), 0.0);

    // A demand at or above 1.1 × the torque available: 106.9 %.
    in.torqueDemand = 1.1 * 144.0 * 2.0;
    Step(engine, in, 1000);
    EXPECT_EQ(engine.ngTarget, Lerp(86.0, 105.0, 1.1));
    EXPECT_EQ(engine.ng, Lerp(86.0, 105.0, 1.1));
}

TEST(Engine, TheLeverAtOffShutsARunningEngineDown) {
    Engine engine;
    engine.SetEngineNumber(1);
    engine.HotStart();
    engine.SetPowerLeverOff();
    Inputs in;
    Step(engine, in, 1);
    EXPECT_EQ(engine.ngTarget, 0.0);
    EXPECT_NEAR(engine.ng, 88.5 - 0.03, 1e-12);
    EXPECT_TRUE(engine.combustion); // until NG is below 60 %
    EXPECT_EQ(Param("SND_INST_ENG1_SHUTDOWN"), 1.0);
    EXPECT_EQ(Param("SND_INST_ENG1_SHUTDOWN_SHORT"), 0.0);
    // The short sound stays off while the long one plays.
    Step(engine, in, 1100);
    EXPECT_FALSE(engine.combustion);
    EXPECT_EQ(Param("SND_INST_ENG1_SHUTDOWN_SHORT"), 0.0);
    Step(engine, in, 3000);
    EXPECT_EQ(engine.ng, 0.0);
    EXPECT_LT(engine.np, 1.0);
    EXPECT_EQ(engine.torque, 0.0);
    EXPECT_EQ(Param("MCP_1ENGOUT"), 1.0);
}

TEST(Engine, DemandDelayTakesTheEntryOfAboutATenthOfASecondAgo) {
    Engine engine;
    // At 0.01 s a frame the entry ten frames back; fewer than ten kept: the
    // oldest.
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(engine.DelayedDemand(0.01, 100.0 + i), 100.0);
    }
    for (int i = 5; i < 20; ++i) {
        EXPECT_EQ(engine.DelayedDemand(0.01, 100.0 + i), 100.0 + i - 9 > 100.0 ? 100.0 + i - 9 : 100.0);
    }
    // A frame longer than 0.1 s: the newest.
    EXPECT_EQ(engine.DelayedDemand(0.5, 7.0), 7.0);
    // A frame time of 0, below 0 or no number measures no delay: the newest.
    EXPECT_EQ(engine.DelayedDemand(0.0, 8.0), 8.0);
    EXPECT_EQ(engine.DelayedDemand(-0.01, 9.0), 9.0);
    EXPECT_EQ(engine.DelayedDemand(std::numeric_limits<double>::quiet_NaN(), 10.0), 10.0);
    // A very short frame asks further back than the history holds: the oldest.
    EXPECT_EQ(engine.DelayedDemand(1e-9, 11.0), 100.0);

    // Bounded at 1000 entries, the oldest dropped first.
    for (int i = 0; i < 1500; ++i) {
        engine.DelayedDemand(0.01, i);
    }
    EXPECT_EQ(engine.torqueDemandHistory.size(), Engine::kDemandHistoryLimit);
    EXPECT_EQ(engine.torqueDemandHistory.front(), 500.0);
    EXPECT_EQ(engine.DelayedDemand(1e-9, 1500.0), 501.0);
}

TEST(Engine, NoTorqueAvailableAndNoDemandAsksNothingOfTheGasGenerator) {
    Engine engine;
    engine.SetEngineNumber(1);
    engine.HotStart();
    engine.np = 0.0; // so the torque available is 0
    Inputs in;
    Step(engine, in, 1);
    EXPECT_EQ(engine.maxTorque, 0.0);
    EXPECT_EQ(engine.ngTarget, 86.0);

    // Some demand with none available: the ratio's limit.
    engine.np = 0.0;
    in.torqueDemand = 10.0;
    Step(engine, in, 1, 0.5);
    EXPECT_EQ(engine.maxTorque, 0.0);
    EXPECT_EQ(engine.ngTarget, Lerp(86.0, 105.0, 1.1));
}

TEST(Engine, OvertorqueDroopsThePowerTurbineAndTheGaugeRoundsHalvesUp) {
    Engine engine;
    engine.SetEngineNumber(1);
    engine.HotStart();
    engine.ngTarget = 86.0;
    engine.ng = 86.0;
    engine.torque = 130.0;
    // Target 100 − 10; a long step reaches it.
    engine.UpdatePowerTurbine(5.0);
    EXPECT_EQ(engine.np, 90.0);
    EXPECT_EQ(Param("E1_NP"), 90.0);

    // Rising toward a target of 100 or less goes at 0.7 of the rate.
    engine.torque = 0.0;
    engine.UpdatePowerTurbine(0.1);
    EXPECT_NEAR(engine.np, 90.7, 1e-12);

    const struct {
        double np;
        double shown;
    } gauge[] = {{99.5, 100.0}, {99.49, 99.0}, {0.5, 1.0}};
    for (const auto& g : gauge) {
        engine.np = g.np;
        engine.UpdatePowerTurbine(0.0);
        EXPECT_EQ(Param("E1_NP"), g.shown) << g.np;
    }
}

TEST(Engine, OverTemperatureDamageLightsTheFireLightAndADipResetsTheTimers) {
    Engine engine;
    engine.SetEngineNumber(1);
    engine.HotStart();
    // Lit at FLY with NG high enough to hold TGT at its 950 °C limit.
    engine.ng = 130.0;
    engine.tgt = 950.0;
    const double dt = 1.0 / 60.0;
    int frames = 0;
    while (engine.overTempDamage == 0.0) {
        engine.UpdateTgt(dt, 15.0);
        ++frames;
        ASSERT_LT(frames, 2000);
    }
    EXPECT_EQ(engine.tgt, 950.0);
    EXPECT_NEAR(frames * dt, 12.0, dt);
    EXPECT_EQ(engine.overTempDamage, 0.001); // per frame once the 903 °C timer passes 12 s

    // The fire light about 16.7 s later: 1000 frames of 0.001.
    int fireFrames = 0;
    while (engine.fireLatched == 0) {
        engine.UpdateTgt(dt, 15.0);
        ++fireFrames;
        ASSERT_LT(fireFrames, 2000);
    }
    EXPECT_NEAR(fireFrames, 1000, 2);
    EXPECT_EQ(Param("MCP_FIRE"), 1.0);

    // A dip below 810 °C clears the timers but not the damage.
    const double damage = engine.overTempDamage;
    engine.tgt = 700.0;
    engine.ng = 86.0;
    engine.UpdateTgt(dt, 15.0);
    for (double time : engine.overTempTime) {
        EXPECT_EQ(time, 0.0);
    }
    EXPECT_EQ(engine.overTempDamage, damage);

    // The damage survives a start, and the light comes on again in the
    // first update after it.
    WriteCockpitNumber("MCP_FIRE", 0.0);
    engine.ColdStart();
    EXPECT_EQ(engine.fireLatched, 0);
    engine.UpdateTgt(dt, 15.0);
    EXPECT_EQ(Param("MCP_FIRE"), 1.0);
}

TEST(Engine, TurbineTemperatureAndOilFollowTheirTargets) {
    Engine engine;
    engine.SetEngineNumber(1);
    engine.ColdStart();
    const double dt = 0.1;

    // Not lit: a hot turbine cools in proportion above 260 °C, by 5.2 °C/s
    // below it with the gas generator turning, by 1.7 °C/s with it stopped.
    const struct {
        double tgt;
        double ng;
        double after;
    } cooling[] = {
        {500.0, 20.0, 500.0 - 485.0 * dt * 0.08}, {200.0, 20.0, 200.0 - 0.52}, {200.0, 0.5, 200.0 - 0.17}};
    for (const auto& c : cooling) {
        engine.tgt = c.tgt;
        engine.ng = c.ng;
        engine.UpdateTgt(dt, 15.0);
        EXPECT_EQ(engine.tgt, c.after) << c.tgt << " C at NG " << c.ng;
    }

    // Lit at idle: 30 °C/s toward lerp(520, 629, lever), stepping around it.
    engine.combustion = true;
    engine.SetPowerLeverIdle();
    engine.powerLeverPosition = 0.5;
    engine.tgt = 574.0;
    engine.UpdateTgt(dt, 15.0);
    EXPECT_EQ(engine.tgt, 577.0);
    engine.UpdateTgt(dt, 15.0);
    EXPECT_EQ(engine.tgt, 574.0);

    // Oil toward 78 °C at 4 °C/s and 68 at 10 units/s while lit.
    engine.UpdateOilTemperature(1.0, 15.0);
    engine.UpdateOilPressure(1.0);
    EXPECT_EQ(engine.oilTemperature, 19.0);
    EXPECT_EQ(engine.oilPressure, 10.0);
    EXPECT_EQ(Param("E1_OILTEMP"), 19.0);
    EXPECT_EQ(Param("E1_OILPRESS"), 10.0);
}

TEST(Engine, TorqueRisesAtHalfTheRateItFalls) {
    Engine engine;
    engine.SetEngineNumber(1);
    engine.HotStart();
    engine.torque = 50.0;
    // Lit at FLY: the demand limited to 19..maxTorque, scaled by NP, at 60 %/s.
    engine.UpdateTorque(0.1, 80.0);
    EXPECT_EQ(engine.torque, 53.0);
    engine.UpdateTorque(0.1, 10.0);
    EXPECT_EQ(engine.torque, 47.0);
    engine.UpdateTorque(10.0, 10.0);
    EXPECT_EQ(engine.torque, 19.0);
    EXPECT_EQ(Param("E1_TRQ"), 19.0);
}

namespace {

void SetParam(const char* name, double value) {
    WriteCockpitNumber(name, value);
}

} // namespace

TEST(Engine, TorqueTargetsAndRatesOfEachCase) {
    const double dt = 0.1;
    const struct {
        const char* what;
        bool lit;
        int32_t lever;
        double leverPosition;
        bool starter;
        double ng;
        double np;
        double maxTorque;
        double demand;
        double torque;
        double after;
    } cases[] = {
        // Lit below FLY: toward lerp(5, 19, lever) at the present torque per second.
        {"idle, rising", true, Engine::IDLE, 0.5, false, 63.0, 70.0, 144.0, 0.0, 10.0,
         10.0 + 10.0 * dt / 2.0},
        {"idle, falling", true, Engine::IDLE, 0.5, false, 63.0, 70.0, 144.0, 0.0, 20.0, 20.0 - 20.0 * dt},
        {"light-off: the lit rate replaces the starter's", true, Engine::IDLE, 0.0, true, 40.0, 2.0, 144.0,
         0.0, 0.4, 0.4 + 0.4 * dt / 2.0},
        // Not lit: the starter holds 0.5 % above 5 % NG, else toward 0.
        {"starter above 5 % NG", false, Engine::OFF, 0.0, true, 10.0, 0.0, 0.0, 0.0, 0.0, 0.01 * dt / 2.0},
        {"starter below 5 % NG", false, Engine::OFF, 0.0, true, 4.0, 0.0, 0.0, 0.0, 1.0, 1.0 - 0.5 * dt},
        {"no starter", false, Engine::OFF, 0.0, false, 4.0, 0.0, 0.0, 0.0, 1.0, 0.0},
        // Lit at FLY: the demand limited to 19..maxTorque (the upper bound
        // tested first), times NP.
        {"fly, demand within limits", true, Engine::FLY, 1.0, false, 90.0, 50.0, 144.0, 80.0, 39.0, 40.0},
        {"fly, less available than the floor, small demand", true, Engine::FLY, 1.0, false, 90.0, 100.0, 10.0,
         5.0, 18.0, 19.0},
        {"fly, less available than the floor, larger demand", true, Engine::FLY, 1.0, false, 90.0, 50.0, 10.0,
         15.0, 18.0, 18.0 - 60.0 * dt},
    };
    for (const auto& c : cases) {
        Engine engine;
        engine.SetEngineNumber(1);
        engine.ColdStart();
        engine.combustion = c.lit;
        engine.powerLeverState = c.lever;
        engine.powerLeverPosition = c.leverPosition;
        engine.starterEngaged = c.starter;
        engine.ng = c.ng;
        engine.np = c.np;
        engine.maxTorque = c.maxTorque;
        engine.torque = c.torque;
        engine.UpdateTorque(dt, c.demand);
        EXPECT_DOUBLE_EQ(engine.torque, c.after) << c.what;
        EXPECT_EQ(Param("E1_TRQ"), engine.torque) << c.what;
    }
}

TEST(Engine, PowerTurbineStepIsReducedTowardTheGovernedSpeedOnly) {
    // Lit at FLY with the gas generator's target at 90 %: the NP target is
    // 100 × NG / 90. Full step 10 %/s × 0.1 s; reduced to 0.7 of it when
    // falling toward a target above 100 or rising toward one of 100 or less.
    const struct {
        double np;
        double ng;
        double after;
    } cases[] = {
        {110.0, 94.5, 110.0 - 0.7 * 10.0 * 0.1}, // falling toward 105
        {95.0, 94.5, 95.0 + 10.0 * 0.1},         // rising toward 105
        {105.0, 81.0, 105.0 - 10.0 * 0.1},       // falling toward 90
        {80.0, 81.0, 80.0 + 0.7 * 10.0 * 0.1},   // rising toward 90
        {80.0, 90.0, 80.0 + 0.7 * 10.0 * 0.1},   // rising toward exactly 100
    };
    for (const auto& c : cases) {
        Engine engine;
        engine.SetEngineNumber(1);
        engine.HotStart();
        engine.ngTarget = 90.0;
        engine.ng = c.ng;
        engine.np = c.np;
        engine.UpdatePowerTurbine(0.1);
        EXPECT_EQ(engine.np, c.after) << "NP " << c.np << ", NG " << c.ng;
    }
}

TEST_F(EngineStart, SoundTriggersAreReadBackAndClearedOnlyByTheOtherCases) {
    // Cranking: "on" writes only over an exact 0, "off" only over an exact 1;
    // the shutdown triggers are cleared here.
    SetParam("SND_INST_ENG1_SHUTDOWN", 1.0);
    SetParam("SND_INST_ENG1_SHUTDOWN_SHORT", 1.0);
    SetParam("SND_INST_ENG1_COMBUST", 1.0);
    SetParam("SND_INST_ENG1_STARTER", 0.5);
    SetParam("SND_CONT_ENG1_STARTER_IDLE", 0.5);
    Step(engine, in, 1);
    EXPECT_EQ(Param("SND_INST_ENG1_SHUTDOWN"), 0.0);
    EXPECT_EQ(Param("SND_INST_ENG1_SHUTDOWN_SHORT"), 0.0);
    EXPECT_EQ(Param("SND_INST_ENG1_COMBUST"), 0.0);
    EXPECT_EQ(Param("SND_INST_ENG1_STARTER"), 0.5);
    EXPECT_EQ(Param("SND_CONT_ENG1_STARTER_IDLE"), 0.5);

    // Power lost at 30 %: the short run-down sounds and stays on while the
    // shutdown goes on.
    engine.ng = 30.0;
    SetParam("SND_INST_ENG1_STARTER", 1.0);
    in.powered = false;
    Step(engine, in, 1);
    EXPECT_EQ(Param("SND_INST_ENG1_STARTER"), 0.0);
    EXPECT_EQ(Param("SND_INST_ENG1_SHUTDOWN"), 0.0);
    EXPECT_EQ(Param("SND_INST_ENG1_SHUTDOWN_SHORT"), 1.0);
    Step(engine, in, 10);
    EXPECT_EQ(Param("SND_INST_ENG1_SHUTDOWN_SHORT"), 1.0);

    // The short one does not start while the long one reads on.
    SetParam("SND_INST_ENG1_SHUTDOWN_SHORT", 0.0);
    SetParam("SND_INST_ENG1_SHUTDOWN", 1.0);
    Step(engine, in, 1);
    EXPECT_EQ(Param("SND_INST_ENG1_SHUTDOWN_SHORT"), 0.0);
    EXPECT_EQ(Param("SND_INST_ENG1_SHUTDOWN"), 1.0);
}

TEST(Engine, EachEngineWritesOnlyTheLightsOfItsNumber) {
    const char* const lights[2][4] = {
        {"CAP_1ENGSTARTER", "CAP_1ENGOILTEMP", "CAP_1ENGOILPRESS", "MCP_1ENGOUT"},
        {"CAP_2ENGSTARTER", "CAP_2ENGOILTEMP", "CAP_2ENGOILPRESS", "MCP_2ENGOUT"},
    };
    // A cold engine: starter out, oil cool, no oil pressure, NG below 55 %.
    const double expected[4] = {0.0, 0.0, 1.0, 1.0};
    for (int number = 1; number <= 2; ++number) {
        for (const auto& side : lights) {
            for (const char* light : side) {
                SetParam(light, 0.5);
            }
        }
        Engine engine;
        engine.SetEngineNumber(number);
        engine.ColdStart();
        Step(engine, Inputs{}, 1);
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(Param(lights[number - 1][i]), expected[i]) << "engine " << number;
            EXPECT_EQ(Param(lights[2 - number][i]), 0.5) << "engine " << number;
        }
    }
}
