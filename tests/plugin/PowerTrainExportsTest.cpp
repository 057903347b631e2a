// The engines, transmission and rotor speed seen from outside: a hot start
// keeps the rotor at its nominal speed through the frames, and the power
// levers' commands shut the engines down with the rotor following them.
// Read through ed_fm_get_param and the stand-in cockpit's parameters.

#include "tests/plugin/PluginFixture.h"

namespace {

// ed_fm_get_param indices.
constexpr unsigned kMainRotorRpm = 8;
constexpr unsigned kEngine1Np = 101;
constexpr unsigned kEngine1Ng = 103;
constexpr unsigned kEngine2Ng = 203;
constexpr unsigned kRotorSpeed = 303; // governed rotor speed, fraction of nominal

constexpr double kNominalRpm = 258.0; // main rotor, rev/min

class PowerTrainExports : public PluginFixture {
protected:
    // A fuel load for the main tanks, then the hot start.
    void HotStart() const {
        TARVOK_EXPORT(plugin, ed_fm_set_internal_fuel)(1000.0);
        ConfigureAndStart(true);
    }
};

} // namespace

TEST_F(PowerTrainExports, AHotStartKeepsTheRotorAtNominalSpeed) {
    HotStart();
    EXPECT_EQ(param(kRotorSpeed), 1.0);
    // Five seconds: the engines settle with NP at 100 % (NG between 86 %
    // at no demand and 88.5 % at the floor of the demand), and the governed
    // rotor speed comes back to 100 % after a small overshoot.
    for (int second = 1; second <= 5; ++second) {
        Frames(100);
        EXPECT_NEAR(param(kRotorSpeed), 1.0, 0.03) << second << " s";
        EXPECT_NEAR(param(kMainRotorRpm), kNominalRpm, 0.03 * kNominalRpm) << second << " s";
    }
    // Settled, to rounding.
    EXPECT_NEAR(param(kRotorSpeed), 1.0, 1e-9);
    EXPECT_NEAR(param(kEngine1Np), 1.0, 1e-9);
    EXPECT_NEAR(param(kEngine1Ng), 0.8725, 0.0126);
    EXPECT_NEAR(param(kEngine2Ng), 0.8725, 0.0126);
    EXPECT_NEAR(param(kMainRotorRpm), kNominalRpm, 0.01 * kNominalRpm);
    EXPECT_NEAR(cockpit.Number("E1_NP"), 100.0, 1e-7);
    EXPECT_NEAR(cockpit.Number("E2_NP"), 100.0, 1e-7);
    EXPECT_EQ(cockpit.Number("MCP_LOWROTORRPM"), 0.0);
    EXPECT_EQ(cockpit.Number("MCP_1ENGOUT"), 0.0);
}

TEST_F(PowerTrainExports, PowerLeversOffShutTheEnginesDownAndTheRotorFollows) {
    HotStart();
    Frames(500);
    ASSERT_NEAR(param(kRotorSpeed), 1.0, 1e-9);

    // Engine 1 off: its gas generator runs down at 3 %/s; engine 2 keeps the
    // rotor turning.
    const double ng = param(kEngine1Ng);
    command(3028, -1.0f);
    Frames(100);
    EXPECT_NEAR(param(kEngine1Ng), ng - 0.03, 1e-9);
    EXPECT_GT(param(kEngine2Ng), 0.85);
    EXPECT_NEAR(param(kRotorSpeed), 1.0, 0.03);

    // Engine 2 off too: the governed speed falls at 5 %/s and the rotor runs
    // down behind it.
    command(3029, -1.0f);
    const double rotorSpeed = param(kRotorSpeed);
    Frames(200);
    EXPECT_NEAR(param(kRotorSpeed), rotorSpeed - 0.1, 1e-9);
    EXPECT_EQ(cockpit.Number("MCP_LOWROTORRPM"), 1.0);
    Frames(800);
    EXPECT_NEAR(param(kRotorSpeed), rotorSpeed - 0.5, 1e-9);
    EXPECT_LT(param(kMainRotorRpm), 0.9 * kNominalRpm);
    EXPECT_EQ(cockpit.Number("SND_INST_ENG2_SHUTDOWN"), 1.0);
}
