// Electrical system: sources and bus logic, battery drain and charge, the
// one-frame lag of the DC essential bus, the starts and the published
// parameters. The system binds its parameters in the stand-in cockpit
// library linked into the tests; each case runs in a process of its own, so
// the parameters start empty.

#include "systems/ElectricalSystem.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

namespace {

class ElectricalSystemTest : public ::testing::Test {
protected:
    double Read(const char* name) const { return system.api.ReadNumber(name); }
    void Write(const char* name, double value) const { system.api.WriteNumber(name, value); }

    ElectricalSystem system;
};

// The published bus, source and converter flags, in publishing order.
const char* const kFlagParameters[] = {
    "DC_ESS_BUS_ON", "DC_BUS1_ON", "DC_BUS2_ON", "AC_ESS_BUS_ON", "AC_BUS1_ON",  "AC_BUS2_ON", "GEN1_ON",
    "GEN2_ON",       "APU_GEN_ON", "CONV_1_ON",  "CONV_2_ON",     "SND_CONT_AC", "SND_CONT_DC"};

} // namespace

TEST_F(ElectricalSystemTest, BuiltAndColdStartedAllOffWithAFullBattery) {
    EXPECT_EQ(system.batteryCharge, 24.0);
    EXPECT_NE(system.dcEssBusHandle, nullptr); // bound when built
    EXPECT_NE(system.externalPowerHandle, nullptr);

    system.HotStart();
    system.SetExternalPowerSwitch(1.0);
    system.SetApuGeneratorSwitch(1.0f);
    system.batteryCharge = 10.0;
    system.ColdStart();
    const bool flags[] = {system.batterySwitch,    system.externalPowerSwitch,
                          system.externalPowerOn,  system.generator1Switch,
                          system.generator2Switch, system.apuGeneratorSwitch,
                          system.acBus1,           system.acBus2,
                          system.acEssBus,         system.dcBus1,
                          system.dcBus2,           system.dcEssBus};
    for (bool flag : flags) {
        EXPECT_FALSE(flag);
    }
    EXPECT_EQ(system.batteryCharge, 24.0);
}

TEST_F(ElectricalSystemTest, HotStartPowersEveryBusAndPublishesAtOnce) {
    system.HotStart();
    EXPECT_TRUE(system.batterySwitch);
    EXPECT_TRUE(system.generator1Switch);
    EXPECT_TRUE(system.generator2Switch);
    EXPECT_FALSE(system.apuGeneratorSwitch);
    EXPECT_FALSE(system.externalPowerSwitch);
    for (const char* name : kFlagParameters) {
        EXPECT_EQ(Read(name), name == std::string("APU_GEN_ON") ? 0.0 : 1.0) << name;
    }
    // One update of 1e-7 s: the drain, then the charge (a converter runs).
    const double expected = (24.0 - (1e-7 / 1320) * 24) + 1e-7 / 10;
    EXPECT_EQ(system.batteryCharge, expected);
    EXPECT_EQ(Read("BATTERY_CHARGE"), expected);
}

TEST_F(ElectricalSystemTest, BatteryAloneFeedsTheDcBusesUntilItRunsDown) {
    system.ColdStart();
    system.SetBatterySwitch(1.0f);
    system.Update(0.0, 0.0, 0.0, true);
    EXPECT_TRUE(system.dcBus1);
    EXPECT_TRUE(system.dcBus2);
    EXPECT_TRUE(system.dcEssBus); // the battery powers it in the same update
    EXPECT_FALSE(system.acBus1 || system.acBus2 || system.acEssBus);
    EXPECT_EQ(Read("DC_ESS_BUS_ON"), 1.0);
    EXPECT_EQ(Read("CONV_1_ON"), 0.0);

    // 24 V / 1320 s: about 858 s to fall to 8.4 V, without charging.
    for (int second = 1; second <= 857; ++second) {
        system.Update(1.0, 0.0, 0.0, true);
    }
    EXPECT_NEAR(system.batteryCharge, 24.0 - 857 * 24.0 / 1320, 1e-9);
    EXPECT_TRUE(system.dcBus1);
    system.Update(1.0, 0.0, 0.0, true);
    system.Update(1.0, 0.0, 0.0, true);
    EXPECT_LT(system.batteryCharge, 8.4);
    EXPECT_FALSE(system.dcBus1);
    EXPECT_FALSE(system.dcBus2);
    // The voltage keeps falling while the switch stays on; no lower limit.
    for (int second = 0; second < 1000; ++second) {
        system.Update(1.0, 0.0, 0.0, true);
    }
    EXPECT_LT(system.batteryCharge, 0.0);
    EXPECT_EQ(Read("BATTERY_CHARGE"), system.batteryCharge);
}

TEST_F(ElectricalSystemTest, BatteryCountsDownToExactlyEightPointFourVolts) {
    system.ColdStart();
    system.SetBatterySwitch(1.0f);
    const struct {
        double charge;
        bool available;
    } cases[] = {{8.4, true}, {8.399999999999999, false}, {8.41, true}, {0.0, false}};
    for (const auto& c : cases) {
        system.ColdStart();
        system.SetBatterySwitch(1.0f);
        system.batteryCharge = c.charge;
        system.Update(0.0, 0.0, 0.0, true);
        EXPECT_EQ(system.dcBus1, c.available) << c.charge;
        EXPECT_EQ(system.dcEssBus, c.available) << c.charge;
    }
    // Switched off, a full battery feeds nothing.
    system.ColdStart();
    system.Update(1.0, 0.0, 0.0, true);
    EXPECT_FALSE(system.dcBus1 || system.dcEssBus);
    EXPECT_EQ(system.batteryCharge, 24.0); // and does not drain
}

TEST_F(ElectricalSystemTest, SourcesAndTheirThresholds) {
    const struct {
        const char* what;
        double rotorFraction;
        double apuSpeed; // %
        bool onGround;
        bool externalSwitch;
        double externalPower; // "EXTERNAL_POWER"
        bool gen1, gen2, apuGen, acBus1, acBus2;
    } cases[] = {
        {"rotor at 0.9 in the air", 0.9, 0.0, false, false, 0.0, true, true, false, true, true},
        {"rotor at 0.9 on the ground", 0.9, 0.0, true, false, 0.0, false, false, false, false, false},
        {"rotor at 0.95 on the ground", 0.95, 0.0, true, false, 0.0, true, true, false, true, true},
        {"rotor at 0.85 in the air", 0.85, 0.0, false, false, 0.0, true, true, false, true, true},
        {"rotor just below 0.85 in the air", 0.8499999, 0.0, false, false, 0.0, false, false, false, false,
         false},
        {"APU at 89.9 %", 0.0, 89.9, true, false, 0.0, false, false, false, false, false},
        {"APU at 90 %", 0.0, 90.0, true, false, 0.0, false, false, true, true, true},
        {"external switch without the ground unit", 0.0, 0.0, true, true, 0.0, false, false, false, false,
         false},
        {"ground unit without the switch", 0.0, 0.0, true, false, 1.0, false, false, false, false, false},
        {"external power", 0.0, 0.0, true, true, 1.0, false, false, false, true, true},
        {"rotor speed that is no number", std::numeric_limits<double>::quiet_NaN(), 0.0, false, false, 0.0,
         false, false, false, false, false},
    };
    for (const auto& c : cases) {
        system.ColdStart();
        system.SetGenerator1Switch(1.0f);
        system.SetGenerator2Switch(1.0f);
        system.SetApuGeneratorSwitch(1.0f);
        system.SetExternalPowerSwitch(c.externalSwitch ? 1.0 : 0.0);
        Write("EXTERNAL_POWER", c.externalPower);
        system.Update(0.01, c.rotorFraction, c.apuSpeed, c.onGround);
        EXPECT_EQ(Read("GEN1_ON"), c.gen1 ? 1.0 : 0.0) << c.what;
        EXPECT_EQ(Read("GEN2_ON"), c.gen2 ? 1.0 : 0.0) << c.what;
        EXPECT_EQ(Read("APU_GEN_ON"), c.apuGen ? 1.0 : 0.0) << c.what;
        EXPECT_EQ(system.acBus1, c.acBus1) << c.what;
        EXPECT_EQ(system.acBus2, c.acBus2) << c.what;
        EXPECT_EQ(system.acEssBus, c.acBus1) << c.what;
        EXPECT_EQ(Read("CONV_1_ON"), c.acBus1 ? 1.0 : 0.0) << c.what;
        EXPECT_EQ(Read("CONV_2_ON"), c.acBus2 ? 1.0 : 0.0) << c.what;
        // Without the battery the DC buses run from the converters alone.
        EXPECT_EQ(system.dcBus1, c.acBus1) << c.what;
        EXPECT_EQ(system.dcBus2, c.acBus2) << c.what;
        EXPECT_EQ(system.externalPowerOn, c.externalSwitch && c.externalPower > 0) << c.what;
    }
}

// Generator 1 alone feeds AC bus 1 only; DC bus 2 then runs from DC bus 1.
TEST_F(ElectricalSystemTest, GeneratorOneAloneFeedsBusOneAndDcBusTwoThroughDcBusOne) {
    system.ColdStart();
    system.SetGenerator1Switch(1.0f);
    system.Update(0.01, 1.0, 0.0, false);
    EXPECT_TRUE(system.acBus1);
    EXPECT_FALSE(system.acBus2);
    EXPECT_EQ(Read("CONV_1_ON"), 1.0);
    EXPECT_EQ(Read("CONV_2_ON"), 0.0);
    EXPECT_TRUE(system.dcBus1);
    EXPECT_TRUE(system.dcBus2);
}

TEST_F(ElectricalSystemTest, TheDcEssentialBusFollowsTheDcBusesOneFrameLate) {
    system.ColdStart();
    system.SetGenerator2Switch(1.0f);
    system.Update(0.01, 1.0, 0.0, false);
    EXPECT_TRUE(system.dcBus2);
    EXPECT_FALSE(system.dcEssBus); // the DC buses were off before this update
    system.Update(0.01, 1.0, 0.0, false);
    EXPECT_TRUE(system.dcEssBus);

    // Everything off: one more frame on the DC buses of the previous update.
    system.SetGenerator2Switch(0.0f);
    system.Update(0.01, 1.0, 0.0, false);
    EXPECT_FALSE(system.dcBus1 || system.dcBus2);
    EXPECT_TRUE(system.dcEssBus);
    EXPECT_EQ(Read("DC_ESS_BUS_ON"), 1.0);
    EXPECT_EQ(Read("SND_CONT_DC"), 1.0);
    system.Update(0.01, 1.0, 0.0, false);
    EXPECT_FALSE(system.dcEssBus);
    EXPECT_EQ(Read("DC_ESS_BUS_ON"), 0.0);
    EXPECT_EQ(Read("SND_CONT_DC"), 0.0);
}

TEST_F(ElectricalSystemTest, TheBatteryChargesWhileAConverterRuns) {
    system.ColdStart();
    system.SetBatterySwitch(1.0f);
    system.SetGenerator1Switch(1.0f);
    system.batteryCharge = 20.0;
    system.Update(1.0, 1.0, 0.0, false);
    // Net change per second: +0.1 − 24/1320 V.
    EXPECT_EQ(system.batteryCharge, (20.0 - (1.0 / 1320) * 24) + 1.0 / 10);

    // Below 24 V after the drain it charges once more and passes 24 V
    // slightly; above 24 V it only drains.
    system.batteryCharge = 24.0;
    system.Update(1.0, 1.0, 0.0, false);
    const double over = (24.0 - (1.0 / 1320) * 24) + 0.1;
    EXPECT_EQ(system.batteryCharge, over);
    system.Update(1.0, 1.0, 0.0, false);
    EXPECT_EQ(system.batteryCharge, over - (1.0 / 1320) * 24);

    // Switched off with AC power: it charges without draining.
    system.SetBatterySwitch(0.0f);
    system.batteryCharge = 10.0;
    system.Update(2.0, 1.0, 0.0, false);
    EXPECT_EQ(system.batteryCharge, 10.2);
}

TEST_F(ElectricalSystemTest, SwitchesTakeValuesAboveZeroAsOn) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const struct {
        float value;
        bool on;
    } cases[] = {{1.0f, true}, {0.5f, true}, {1e-30f, true}, {0.0f, false}, {-1.0f, false}, {nan, false}};
    for (const auto& c : cases) {
        system.SetBatterySwitch(c.value);
        system.SetExternalPowerSwitch(static_cast<double>(c.value));
        system.SetApuGeneratorSwitch(c.value);
        system.SetGenerator1Switch(c.value);
        system.SetGenerator2Switch(c.value);
        EXPECT_EQ(system.batterySwitch, c.on) << c.value;
        EXPECT_EQ(system.externalPowerSwitch, c.on) << c.value;
        EXPECT_EQ(system.apuGeneratorSwitch, c.on) << c.value;
        EXPECT_EQ(system.generator1Switch, c.on) << c.value;
        EXPECT_EQ(system.generator2Switch, c.on) << c.value;
    }
}

// A frame time that is no number, or a negative one, passes no time for the
// battery, so its voltage stays a number and a switched-on battery never
// charges by draining backwards; the buses are still computed and published.
TEST_F(ElectricalSystemTest, AFrameTimeThatIsNoNumberOrNegativeLeavesTheBatteryAlone) {
    system.HotStart();
    system.batteryCharge = 20.0;
    for (double dt : {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(),
                      -std::numeric_limits<double>::infinity(), -0.5}) {
        system.Update(dt, 1.0, 0.0, false);
        EXPECT_EQ(system.batteryCharge, 20.0) << dt;
        EXPECT_EQ(Read("BATTERY_CHARGE"), 20.0) << dt;
        EXPECT_TRUE(system.dcEssBus) << dt;
    }
}
