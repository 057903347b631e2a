// The whole aircraft as a host uses it: the host loads the plug-in, hands it
// its fuel, configures and cold-starts it and then feeds a hover at rest in
// every frame, collecting forces and mass changes after each. The pilot's
// switches and levers reach it only as commands: battery and generators,
// APU, engine 1 on APU air, engine 2 on cross-bleed from engine 1, both
// power levers through IDLE to FLY, then the collective up. What the pilot
// sees is read through ed_fm_get_param and the cockpit parameters.

#include "tests/plugin/PluginFixture.h"

#include <cmath>

namespace {

// ed_fm_get_param indices.
constexpr int kMainRotorRpm = 8;
constexpr int kEngine1Np = 101;
constexpr int kEngine1Ng = 103;
constexpr int kTailRotorRpm = 108;
constexpr int kEngine2Ng = 203;
constexpr int kRotorSpeed = 303; // governed rotor speed, fraction of nominal
constexpr int kApuSpeed = 403;   // fraction of full speed

// Commands.
constexpr int kBattery = 3013;
constexpr int kGenerator1 = 3016;
constexpr int kGenerator2 = 3017;
constexpr int kAirSource = 3023; // > 0 APU, < 0 cross-bleed
constexpr int kApuSwitch = 3024;
constexpr int kPowerLever1 = 3028; // < −0.05 OFF, > 0.95 FLY, else IDLE
constexpr int kPowerLever2 = 3029;
constexpr int kFuelSelector1 = 3030; // 0.25 < v <= 0.75: open, direct feed
constexpr int kFuelSelector2 = 3031;
constexpr int kStarter1 = 3034;
constexpr int kStarter2 = 3035;

constexpr double kNominalMainRotorRpm = 258.0;
constexpr double kNominalTailRotorRpm = 3319.0;
constexpr double kInternalFuel = 1000.0; // handed over by the host, kg (= litres)

constexpr double kDt = 0.02; // host frame, s

class ColdStart : public PluginFixture {
protected:
    double Cockpit(const char* name) const { return cockpit.Number(name, -1.0); }

    // The host's mass exchange after a frame: adds a reported change to
    // `massHandedOver`.
    void TakeMassChange() {
        double delta = 0.0, x = 0.0, y = 0.0, z = 0.0, ix = 0.0, iy = 0.0, iz = 0.0;
        if (TARVOK_EXPORT(plugin, ed_fm_change_mass)(&delta, &x, &y, &z, &ix, &iy, &iz)) {
            massHandedOver += delta;
        }
    }

    // Host frames for `seconds` of a hover at rest: state, frame, forces,
    // mass change.
    void Fly(double seconds) {
        const long frames = std::lround(seconds / kDt);
        for (long i = 0; i < frames; ++i) {
            last = host.Run(state, kDt);
            allFinite = allFinite && AllFinite(last);
            TakeMassChange();
        }
    }

    HostState state;           // hover at rest, 100 m up
    FrameOutput last;          // what the host collected in the latest frame
    bool allFinite = true;     // every number the host collected was finite
    double massHandedOver = 0; // sum of the reported mass changes, kg
};

} // namespace

TEST_F(ColdStart, APilotStartsTheAircraftFromColdAndLifts) {
    // The host: install path, fuel, configure, cold start.
    TARVOK_EXPORT(plugin, ed_fm_set_plugin_data_install_path)("/aircraft/Tarvok");
    TARVOK_EXPORT(plugin, ed_fm_set_internal_fuel)(kInternalFuel);
    host.ConfigureAndStart(false);
    const auto internalFuel = TARVOK_EXPORT(plugin, ed_fm_get_internal_fuel);
    ASSERT_EQ(internalFuel(), kInternalFuel);
    TakeMassChange();
    EXPECT_EQ(massHandedOver, kInternalFuel); // the fuel loaded is mass gained
    massHandedOver = 0.0;

    // Cold and dark: nothing powered, nothing turning.
    Fly(1.0);
    EXPECT_EQ(Cockpit("DC_ESS_BUS_ON"), 0.0);
    EXPECT_EQ(param(kApuSpeed), 0.0);
    EXPECT_EQ(param(kEngine1Ng), 0.0);
    EXPECT_EQ(param(kMainRotorRpm), 0.0);

    // Battery on (and the generators, for later): the DC essential bus comes
    // up on the battery in the next frame.
    command(kBattery, 1.0f);
    command(kGenerator1, 1.0f);
    command(kGenerator2, 1.0f);
    Fly(kDt);
    EXPECT_EQ(Cockpit("DC_ESS_BUS_ON"), 1.0);
    EXPECT_EQ(Cockpit("GEN1_ON"), 0.0);

    // APU on: it spools up at 13 %/s and runs at full speed after 7.7 s.
    command(kApuSwitch, 1.0f);
    Fly(3.0);
    EXPECT_GT(param(kApuSpeed), 0.3);
    EXPECT_LT(param(kApuSpeed), 0.5);
    Fly(5.0);
    EXPECT_EQ(param(kApuSpeed), 1.0);
    EXPECT_EQ(Cockpit("CAP_APU"), 1.0);

    // Engine 1 on APU air: fuel selector open, starter held. The starter
    // cranks NG to 27 % in 10 s and holds it there with the lever at OFF.
    command(kAirSource, 1.0f);
    command(kFuelSelector1, 0.5f);
    command(kStarter1, 1.0f);
    Fly(5.0);
    EXPECT_EQ(Cockpit("CAP_1ENGSTARTER"), 1.0);
    EXPECT_GT(param(kEngine1Ng), 0.1);
    EXPECT_LT(param(kEngine1Ng), 0.27);
    Fly(6.0);
    EXPECT_NEAR(param(kEngine1Ng), 0.27, 1e-12);
    EXPECT_EQ(param(kEngine2Ng), 0.0);

    // Power lever 1 to IDLE: light-off, NG climbs at 1 %/s, the starter drops
    // out above 60 % and the engine settles at idle, 63 % NG and 40 % NP.
    command(kPowerLever1, 0.0f);
    Fly(1.0);
    EXPECT_EQ(Cockpit("SND_INST_ENG1_COMBUST"), 1.0);
    EXPECT_GT(param(kEngine1Ng), 0.275);
    Fly(37.0);
    command(kStarter1, 0.0f);
    EXPECT_NEAR(param(kEngine1Ng), 0.63, 1e-12);
    EXPECT_EQ(Cockpit("CAP_1ENGSTARTER"), 0.0);
    EXPECT_GT(Cockpit("E1_OILPRESS"), 22.0);
    EXPECT_GT(Cockpit("E1_TGT"), 400.0);
    // The rotor follows the power turbine (the main rotor within a frame's
    // run-down against its load).
    EXPECT_NEAR(param(kEngine1Np), 0.40, 1e-9);
    EXPECT_NEAR(param(kRotorSpeed), 0.40, 1e-9);
    EXPECT_NEAR(param(kMainRotorRpm), 0.40 * kNominalMainRotorRpm, 0.01 * kNominalMainRotorRpm);
    EXPECT_NEAR(param(kTailRotorRpm), 0.40 * kNominalTailRotorRpm, 0.01 * kNominalTailRotorRpm);
    EXPECT_EQ(Cockpit("MCP_LOWROTORRPM"), 1.0);

    // Engine 2 on cross-bleed air from engine 1, the same way.
    command(kAirSource, -1.0f);
    command(kFuelSelector2, 0.5f);
    command(kStarter2, 1.0f);
    Fly(11.0);
    EXPECT_NEAR(param(kEngine2Ng), 0.27, 1e-12);
    command(kPowerLever2, 0.0f);
    Fly(38.0);
    command(kStarter2, 0.0f);
    EXPECT_NEAR(param(kEngine2Ng), 0.63, 1e-12);
    EXPECT_EQ(Cockpit("CAP_2ENGSTARTER"), 0.0);
    EXPECT_NEAR(param(kEngine1Ng), 0.63, 1e-12);

    // Both power levers to FLY: the power turbines and the rotor run up to
    // 100 % (at most 5 %/s), and the generators come on line.
    command(kPowerLever1, 1.0f);
    command(kPowerLever2, 1.0f);
    Fly(5.0);
    EXPECT_GT(param(kRotorSpeed), 0.5);
    EXPECT_LT(param(kRotorSpeed), 0.9);
    Fly(15.0);
    EXPECT_NEAR(param(kRotorSpeed), 1.0, 1e-9);
    EXPECT_NEAR(param(kEngine1Np), 1.0, 1e-9);
    EXPECT_GE(param(kEngine1Ng), 0.86);
    EXPECT_GE(param(kEngine2Ng), 0.86);
    EXPECT_NEAR(param(kMainRotorRpm), kNominalMainRotorRpm, 0.01 * kNominalMainRotorRpm);
    EXPECT_NEAR(param(kTailRotorRpm), kNominalTailRotorRpm, 0.01 * kNominalTailRotorRpm);
    EXPECT_EQ(Cockpit("MCP_LOWROTORRPM"), 0.0);
    EXPECT_EQ(Cockpit("MCP_1ENGOUT"), 0.0);
    EXPECT_EQ(Cockpit("MCP_2ENGOUT"), 0.0);
    EXPECT_EQ(Cockpit("GEN1_ON"), 1.0);
    EXPECT_EQ(Cockpit("GEN2_ON"), 1.0);
    EXPECT_EQ(Cockpit("AC_ESS_BUS_ON"), 1.0);

    // Collective up in steps: the main rotor's thrust, the last component the
    // host receives, grows, and so do the engines' torque and NG while the
    // rotor stays near its nominal speed.
    double previousLift = -INFINITY;
    double previousTorque = -INFINITY;
    for (const double collective : {0.0, 0.3, 0.6}) {
        host.SetCollective(collective);
        Fly(3.0);
        ASSERT_FALSE(last.components.empty()) << collective;
        const double lift = last.components.back().force.y;
        const double torque = Cockpit("E1_TRQ");
        EXPECT_GT(lift, previousLift) << collective;
        EXPECT_GT(torque, previousTorque) << collective;
        EXPECT_NEAR(param(kRotorSpeed), 1.0, 0.03) << collective;
        previousLift = lift;
        previousTorque = torque;
    }
    // At 0.6 the rotor lifts about the aircraft's weight.
    const double weight = state.mass * 9.81;
    EXPECT_GT(previousLift, 0.5 * weight);
    EXPECT_LT(previousLift, 2.0 * weight);
    EXPECT_GT(param(kEngine1Ng), 0.87);
    EXPECT_TRUE(allFinite);

    // Every litre the engines burned has reached the host as a kilogram lost.
    const double burned = kInternalFuel - internalFuel();
    EXPECT_GT(burned, 1.0);
    EXPECT_GT(Cockpit("E1_FUEL_FLOW"), 0.0);
    EXPECT_NEAR(massHandedOver, -burned, 1e-9 * kInternalFuel);
}
