// The transmission: the governed rotor speed following the faster power
// turbine, the oil temperature and pressure, the low-rotor-speed light and
// the two transmission sounds, read back from the stand-in cockpit library.
// Each case runs in its own process.

#include "systems/Transmission.h"
#include "plugin/CockpitAccess.h"
#include "plugin/Globals.h"

#include <gtest/gtest.h>

namespace {

double Param(const char* name) {
    return ReadCockpitNumber(name);
}

} // namespace

TEST(Transmission, RotorSpeedFollowsTheFasterPowerTurbineAt5PercentPerSecond) {
    Transmission transmission;
    transmission.HotStart();
    EXPECT_EQ(transmission.rotorSpeed, 100.0);
    EXPECT_EQ(transmission.GetRotorSpeedFraction(), 1.0);

    transmission.Update(0.1, 15.0, 102.0, 0.0, true, false, 1.0, 0.0);
    EXPECT_DOUBLE_EQ(transmission.rotorSpeed, 100.5);
    transmission.Update(0.4, 15.0, 0.0, 102.0, false, true, 0.0, 1.0);
    EXPECT_EQ(transmission.rotorSpeed, 102.0);

    // Both power turbines stopped: down at 5 %/s to 0, and not below.
    transmission.Update(1.0, 15.0, 0.0, 0.0, false, false, 0.0, 0.0);
    EXPECT_EQ(transmission.rotorSpeed, 97.0);
    transmission.Update(100.0, 15.0, -3.0, -4.0, false, false, 0.0, 0.0);
    EXPECT_EQ(transmission.rotorSpeed, 0.0);
}

TEST(Transmission, OilFollowsRotorSpeedWhileAnEngineRunsAndTheOutsideAirOtherwise) {
    Transmission transmission;
    transmission.HotStart();
    EXPECT_EQ(transmission.oilPressure, 65.0);

    // Running at 100 %: toward 63 at 10 per second, toward 85 °C at 4 °C/s.
    transmission.Update(0.1, 15.0, 100.0, 100.0, true, true, 1.0, 1.0);
    EXPECT_EQ(transmission.oilPressure, 64.0);
    EXPECT_DOUBLE_EQ(transmission.oilTemperature, 0.4);
    EXPECT_EQ(Param("XMSN_PRESS"), 64.0);
    EXPECT_DOUBLE_EQ(Param("XMSN_TEMP"), 0.4);

    // At 50 %, 15 °C outside: targets 50 °C and 31.5.
    transmission.rotorSpeed = 50.0;
    transmission.Update(100.0, 15.0, 50.0, 0.0, true, false, 1.0, 0.0);
    EXPECT_EQ(transmission.oilTemperature, 50.0);
    EXPECT_EQ(transmission.oilPressure, 31.5);

    // Both engines out: pressure toward 0, temperature toward the outside
    // air, whatever the rotor speed.
    transmission.Update(1.0, -10.0, 100.0, 100.0, false, false, 1.0, 1.0);
    EXPECT_EQ(transmission.oilPressure, 21.5);
    EXPECT_EQ(transmission.oilTemperature, 46.0);
    EXPECT_FALSE(transmission.engineRunning);
}

TEST(Transmission, LowRotorSpeedLightAndSounds) {
    Transmission transmission;
    transmission.ColdStart();
    const struct {
        double rotorSpeed;
        double lever1;
        double lever2;
        double lowLight;
        double idleSound;
        double flySound;
    } cases[] = {
        {96.0, 0.0, 0.0, 0.0, 0.1, 0.0},   // the 0.4 product limited to 0.1
        {95.99, 0.0, 0.0, 1.0, 0.1, 0.0},  //
        {100.0, 1.0, 0.0, 0.0, 0.0, 1.0},  //
        {100.0, -2.0, 6.0, 0.0, 0.0, 1.0}, // the larger lever, limited to 1
        {20.0, 0.0, 0.0, 1.0, 0.08, 0.0},  //
        {100.0, 0.5, 0.4, 0.0, 0.1, 0.5},  //
    };
    for (const auto& c : cases) {
        transmission.rotorSpeed = c.rotorSpeed;
        // A zero step keeps the rotor speed where it was set.
        transmission.Update(0.0, 15.0, c.rotorSpeed, 0.0, true, true, c.lever1, c.lever2);
        EXPECT_EQ(Param("MCP_LOWROTORRPM"), c.lowLight) << c.rotorSpeed;
        EXPECT_DOUBLE_EQ(Param("SND_CONT_XMSN_IDLE"), c.idleSound) << c.rotorSpeed << " " << c.lever1;
        EXPECT_EQ(Param("SND_CONT_XMSN_FLY"), c.flySound) << c.lever1 << " " << c.lever2;
    }
}

TEST(Transmission, TheRotorSpeedGaugeShowsTheRotorModel) {
    Transmission transmission;
    transmission.HotStart();
    helicopterModel->mainRotor.rotorSpeedPercent = 97.25f;
    transmission.Update(0.01, 15.0, 100.0, 100.0, true, true, 1.0, 1.0);
    EXPECT_EQ(Param("RRPM"), 97.25);
}
