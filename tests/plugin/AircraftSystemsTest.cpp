// The electrical system, the AFCS switches and the stabilator seen from
// outside: switch commands and cockpit switches in, bus parameters, the
// stabilator's animation argument and the force-feel parameters out. Each
// case runs in a process of its own.

#include "tests/plugin/PluginFixture.h"

#include <functional>
#include <iterator>
#include <vector>

namespace {

using AircraftSystems = PluginFixture;

// ed_fm_get_param indices.
constexpr unsigned kStabilatorFlag = 2006;
constexpr unsigned kPitchFeel = 2123;
constexpr unsigned kRollFeel = 2127;

constexpr int kStabilatorArgument = 14;

} // namespace

TEST_F(AircraftSystems, SlewCommandsMoveTheStabilatorArgument) {
    ConfigureAndStart(false); // manual mode, position 0
    Frame(0.01);
    EdDrawArgument args[16] = {};
    drawArgs(args, 16);
    EXPECT_EQ(args[kStabilatorArgument].f, 0.0f);

    // Each slew moves half the last frame time at most: 0.005 here.
    for (int i = 0; i < 3; ++i) {
        command(3051, 1.0f);
    }
    drawArgs(args, 16);
    EXPECT_EQ(args[kStabilatorArgument].f, static_cast<float>(0.005 + 0.005 + 0.005));
    command(3050, 1.0f);
    drawArgs(args, 16);
    EXPECT_EQ(args[kStabilatorArgument].f, static_cast<float>(0.005 + 0.005 + 0.005 - 0.005));

    // Slews stop at −1.
    for (int i = 0; i < 500; ++i) {
        command(3050, 1.0f);
    }
    drawArgs(args, 16);
    EXPECT_EQ(args[kStabilatorArgument].f, -1.0f);

    EXPECT_EQ(param(kStabilatorFlag), 1.0);
    command(3052, 1.0f);
    EXPECT_EQ(param(kStabilatorFlag), 0.0);
}

// From a cold start the stabilator in automatic mode waits for power; the
// battery switch powers the DC essential bus, and from the next frame on the
// actuator drives toward the hover schedule (39°, position 1.2).
TEST_F(AircraftSystems, TheBatteryPowersTheStabilatorActuator) {
    ConfigureAndStart(false);
    cockpit.SetNumber("AFCS_STABAUTO", 1.0);
    Frames(5);
    EXPECT_EQ(cockpit.Number("DC_ESS_BUS_ON", -1.0), 0.0);
    EdDrawArgument args[16] = {};
    drawArgs(args, 16);
    EXPECT_EQ(args[kStabilatorArgument].f, 0.0f);

    command(3013, 1.0f);
    Frame();
    EXPECT_EQ(cockpit.Number("DC_ESS_BUS_ON", -1.0), 1.0);
    EXPECT_EQ(cockpit.Number("DC_BUS1_ON", -1.0), 1.0);
    EXPECT_EQ(cockpit.Number("AC_ESS_BUS_ON", -1.0), 0.0);
    Frames(100); // 1 s at 0.4 per second
    drawArgs(args, 16);
    EXPECT_NEAR(args[kStabilatorArgument].f, 0.4f, 0.005f);
    EXPECT_EQ(cockpit.Number("CAP_STABILATOR", -1.0), 0.0);

    // Battery off: the DC essential bus holds one more frame, then the
    // actuator stops where it is.
    command(3013, 0.0f);
    Frames(2);
    EXPECT_EQ(cockpit.Number("DC_ESS_BUS_ON", -1.0), 0.0);
    drawArgs(args, 16);
    const float stopped = args[kStabilatorArgument].f;
    Frames(50);
    drawArgs(args, 16);
    EXPECT_EQ(args[kStabilatorArgument].f, stopped);
}

TEST_F(AircraftSystems, HotStartPublishesPoweredBusesBeforeTheFirstFrame) {
    ConfigureAndStart(true);
    for (const char* name :
         {"DC_ESS_BUS_ON", "DC_BUS1_ON", "DC_BUS2_ON", "AC_ESS_BUS_ON", "AC_BUS1_ON", "AC_BUS2_ON", "GEN1_ON",
          "GEN2_ON", "CONV_1_ON", "CONV_2_ON", "SND_CONT_AC", "SND_CONT_DC"}) {
        EXPECT_EQ(cockpit.Number(name, -1.0), 1.0) << name;
    }
    EXPECT_EQ(cockpit.Number("APU_GEN_ON", -1.0), 0.0);
    EXPECT_NEAR(cockpit.Number("BATTERY_CHARGE"), 24.0, 1e-6);
}

// The boost switch takes the stick's last movement out of the force feel;
// the trim switch makes the trim, not the stick, the felt position.
TEST_F(AircraftSystems, BoostAndTrimSwitchesChangeTheForceFeel) {
    ConfigureAndStart(false);
    cockpit.SetNumber("CYCLIC_BOOST_FORCE", 100.0); // limit 100 / 50 = 2
    Frame();
    command(2001, 0.5f);  // pitch moved by 0.5: 200 × 0.5 limited to 2
    command(2002, -0.5f); // roll moved by −0.5
    EXPECT_EQ(param(kPitchFeel), 0.5 - 2.0);
    EXPECT_EQ(param(kRollFeel), -0.5 + 2.0);

    cockpit.SetNumber("AFCS_BOOST", 1.0);
    Frame();
    EXPECT_EQ(param(kPitchFeel), 0.5);
    EXPECT_EQ(param(kRollFeel), -0.5);

    cockpit.SetNumber("AFCS_TRIM", 1.0);
    Frame();
    EXPECT_EQ(param(kPitchFeel), 0.0); // trim centred
    EXPECT_EQ(param(kRollFeel), 0.0);
    // While the trim button is held trim is not active: the stick is felt.
    command(4025, 1.0f);
    Frame();
    EXPECT_EQ(param(kPitchFeel), 0.5);
}

// A frame of negative time passes no time for the systems: engines, APU,
// transmission, battery and stabilator stay where the last frame left them
// (a step back would run each of them backwards), and a slew after it moves
// by no time either. Each reading moves in an ordinary frame.
TEST_F(AircraftSystems, AFrameOfNegativeTimeMovesNoSystem) {
    struct Reading {
        const char* name;
        std::function<double()> read;
    };
    EdDrawArgument args[16] = {};
    const Reading readings[] = {
        {"E1_NG", [&] { return cockpit.Number("E1_NG"); }},
        {"E1 NP", [&] { return param(101); }},
        {"E1_TRQ", [&] { return cockpit.Number("E1_TRQ"); }},
        {"E2_TRQ", [&] { return cockpit.Number("E2_TRQ"); }},
        {"E1_TGT", [&] { return cockpit.Number("E1_TGT"); }},
        {"APU speed", [&] { return param(403); }},
        {"governed rotor speed", [&] { return param(303); }},
        {"BATTERY_CHARGE", [&] { return cockpit.Number("BATTERY_CHARGE"); }},
        {"stabilator",
         [&] {
             drawArgs(args, 16);
             return static_cast<double>(args[kStabilatorArgument].f);
         }},
    };
    TARVOK_EXPORT(plugin, ed_fm_set_internal_fuel)(1000.0);
    ConfigureAndStart(true);
    cockpit.SetNumber("AFCS_STABAUTO", 1.0);
    command(3024, 1.0f); // APU on
    command(2087, 1.0f); // collective down: the rotor speed and torques move
    Frames(3);
    std::vector<double> before;
    for (const Reading& r : readings) {
        before.push_back(r.read());
    }
    for (double dt : {-0.01, -10.0}) {
        Frame(dt);
        for (std::size_t i = 0; i < std::size(readings); ++i) {
            EXPECT_EQ(readings[i].read(), before[i]) << readings[i].name << " after " << dt << " s";
        }
    }
    command(3051, 1.0f);
    EXPECT_EQ(readings[std::size(readings) - 1].read(), before.back());
    Frame(0.01);
    for (std::size_t i = 0; i < std::size(readings); ++i) {
        EXPECT_NE(readings[i].read(), before[i]) << readings[i].name;
    }
}
