// The host's numbered commands seen from outside: commands in through
// ed_fm_set_command, a frame, and the control positions back through the
// cockpit parameters the pilot controls publish, the parameter indices and the
// animation arguments. Each case runs in a process of its own.

#include "tests/plugin/PluginFixture.h"

#include <cmath>
#include <limits>
#include <vector>

namespace {

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();

// The seven parameters the pilot controls publish every frame.
const char* const kPublished[] = {"ROLL_INPUT", "PITCH_INPUT", "COLLECTIVE_INPUT", "PEDAL_INPUT",
                                  "PITCH_TRIM", "ROLL_TRIM",   "PEDAL_TRIM"};

using CommandDispatch = PluginFixture;

} // namespace

// The collective axis shows the pre-step unclipped: value v gives the
// collective (1 − v) / 2, published as "COLLECTIVE_INPUT" and parameter 9.
TEST_F(CommandDispatch, ValuesAboveOneAreUnpackedBeforeTheTable) {
    struct Case {
        float value;       // as the host sends it
        double collective; // (1 − pre-stepped value) / 2
    };
    const Case cases[] = {
        {1.5f, -0.5},  // 0.5 · 8 − 2 = 2.0
        {1.125f, 1.0}, // 0.125 · 8 − 2 = −1.0
        {1.0f, 0.0},   // exactly 1 stays
        {2.25f, 0.5},  // 0.25 · 8 − 2 = 0.0
        {3.0f, 1.5},   // 0 · 8 − 2 = −2.0
        {0.5f, 0.25},  // below 1: unchanged
        {1e30f, 1.5},  // a whole number: −2.0
        {kInf, 1.5},   // fractional part 0 as well: −2.0
    };
    ConfigureAndStart();
    for (const Case& c : cases) {
        command(2087, c.value);
        Frame();
        EXPECT_DOUBLE_EQ(cockpit.Number("COLLECTIVE_INPUT", 99.0), c.collective) << c.value;
        EXPECT_DOUBLE_EQ(param(9), c.collective) << c.value;
    }
}

TEST_F(CommandDispatch, AxisCommandsArePublishedAndReachTheModel) {
    ConfigureAndStart();
    command(2001, 0.3f);  // cyclic pitch
    command(2002, -0.2f); // cyclic roll
    command(2003, 0.4f);  // pedals
    command(2087, 0.0f);  // collective half up
    // Nothing moves before the frame: the pilot controls publish in it.
    EXPECT_FALSE(std::isfinite(cockpit.Number("PITCH_INPUT", kNaN)));
    Frame();

    EXPECT_NEAR(cockpit.Number("PITCH_INPUT"), 0.3, 1e-7);
    EXPECT_NEAR(cockpit.Number("ROLL_INPUT"), -0.2, 1e-7);
    EXPECT_NEAR(cockpit.Number("PEDAL_INPUT"), 0.4, 1e-7);
    EXPECT_EQ(cockpit.Number("COLLECTIVE_INPUT"), 0.5);
    EXPECT_EQ(cockpit.Number("PITCH_TRIM", 9.0), 0.0);
    EXPECT_EQ(param(9), 0.5);
    EXPECT_EQ(param(109), static_cast<double>(0.4f));

    EdDrawArgument args[400] = {};
    drawArgs(args, 400);
    EXPECT_EQ(args[9].f, 0.5f);
    EXPECT_EQ(args[11].f, -0.2f);
    EXPECT_EQ(args[15].f, 0.3f);

    // An axis beyond its travel is published clipped.
    command(2001, -1.0f);
    command(2002, 1.0f);
    Frame();
    EXPECT_EQ(cockpit.Number("PITCH_INPUT"), -1.0);
    EXPECT_EQ(cockpit.Number("ROLL_INPUT"), 1.0);
}

// Each key moves its axis by 0.005 per frame while its value is exactly 1.
TEST_F(CommandDispatch, KeyCommandsStepTheirAxisPerFrameWhileHeld) {
    struct Case {
        int command;
        const char* published;
        double step; // per frame
    };
    const Case cases[] = {
        {3105, "COLLECTIVE_INPUT", 0.005}, {3107, "PITCH_INPUT", 0.005}, {3108, "PITCH_INPUT", -0.005},
        {3109, "ROLL_INPUT", 0.005},       {3110, "ROLL_INPUT", -0.005}, {3111, "PEDAL_INPUT", 0.005},
        {3112, "PEDAL_INPUT", -0.005},
    };
    ConfigureAndStart();
    for (const Case& c : cases) {
        coldStart(); // every axis back to 0
        command(c.command, 1.0f);
        Frames(4);
        EXPECT_NEAR(cockpit.Number(c.published), 4 * c.step, 1e-6) << c.command;
        command(c.command, 0.5f); // only exactly 1.0 holds the key
        Frames(3);
        EXPECT_NEAR(cockpit.Number(c.published), 4 * c.step, 1e-6) << c.command;
    }
    // Collective down stops at the bottom of its travel.
    coldStart();
    command(3106, 1.0f);
    Frames(3);
    EXPECT_EQ(cockpit.Number("COLLECTIVE_INPUT", 9.0), 0.0);
}

// Trim button pressed (4025) and released (4026) with the stick at pitch 0.3,
// roll −0.2, for each cyclic trim type, with and without force feedback.
TEST_F(CommandDispatch, TrimReleaseByTypeWithAndWithoutForceFeedback) {
    struct Case {
        double trimType;
        bool ffb;
        double pitchTrim;   // after the release and one frame
        double rollTrim;    // after the release and one frame
        double pitchOutput; // "PITCH_INPUT" after that frame
    };
    const Case cases[] = {
        {1.0, true, 0.3, -0.2, 0.3},     // the stick position becomes the trim
        {1.0, false, 0.3, -0.2, 0.6},    // the trim adds to the stick
        {2.0, true, 0.015, -0.015, 0.3}, // the trim moves 0.015 per frame toward the stick
        {2.0, false, 0.015, -0.015, 0.315},
        {3.0, true, 0.3, -0.2, 0.3},        // trim and hold: with feedback the stick stays held
        {3.0, false, 0.3, -0.2, 0.3},       // without: held stick zeroed, the trim alone
        {2.9, false, 0.015, -0.015, 0.315}, // truncated to type 2
        {0.0, false, 0.0, 0.0, 0.3},        // no trim action
        {-0.5, false, 0.0, 0.0, 0.3},       // truncated to 0
    };
    configure("");
    for (const Case& c : cases) {
        coldStart();
        command(4027, 0.0f); // trims and holds cleared
        cockpit.SetNumber("CYCLIC_TRIM_TYPE", c.trimType);
        cockpit.SetNumber("FFB_ENABLED", c.ffb ? 1.0 : 0.0);
        command(2001, 0.3f);
        command(2002, -0.2f);
        Frame();
        command(4025, 1.0f);
        EXPECT_EQ(param(2124), 0.0) << "trim button held";
        command(4026, 0.0f);
        Frame();
        EXPECT_EQ(param(2124), 1.0);
        EXPECT_NEAR(cockpit.Number("PITCH_TRIM"), c.pitchTrim, 1e-6) << c.trimType << " ffb " << c.ffb;
        EXPECT_NEAR(cockpit.Number("ROLL_TRIM"), c.rollTrim, 1e-6) << c.trimType << " ffb " << c.ffb;
        EXPECT_NEAR(cockpit.Number("PITCH_INPUT"), c.pitchOutput, 1e-6) << c.trimType << " ffb " << c.ffb;
    }
}

TEST_F(CommandDispatch, ReleaseWithoutPressingChangesNoTrim) {
    ConfigureAndStart();
    cockpit.SetNumber("CYCLIC_TRIM_TYPE", 1.0);
    cockpit.SetNumber("PEDAL_TRIM_TYPE", 1.0);
    command(2001, 0.3f);
    command(2003, 0.4f);
    Frame();
    command(4026, 0.0f);
    Frame();
    EXPECT_EQ(cockpit.Number("PITCH_TRIM", 9.0), 0.0);
    EXPECT_EQ(cockpit.Number("PEDAL_TRIM", 9.0), 0.0);
}

TEST_F(CommandDispatch, PedalTrimTypes) {
    struct Case {
        double trimType;
        double pedalTrim;  // after the release and one frame
        double pedalInput; // "PEDAL_INPUT" after that frame
    };
    const Case cases[] = {
        {1.0, 0.4, 0.8},     // trim adds to the pedals
        {2.0, 0.015, 0.415}, // moving toward 0.4
        {3.0, 0.4, 0.4},     // held: the trim alone
    };
    configure("");
    for (const Case& c : cases) {
        coldStart();
        command(4027, 0.0f);
        cockpit.SetNumber("PEDAL_TRIM_TYPE", c.trimType);
        cockpit.SetNumber("FFB_ENABLED", 1.0); // makes no difference to the pedals
        command(2003, 0.4f);
        Frame();
        command(4025, 1.0f);
        command(4026, 0.0f);
        Frame();
        EXPECT_NEAR(cockpit.Number("PEDAL_TRIM"), c.pedalTrim, 1e-6) << c.trimType;
        EXPECT_NEAR(cockpit.Number("PEDAL_INPUT"), c.pedalInput, 1e-6) << c.trimType;
    }
}

// The trim hat (4017 to 4020) steps the cyclic trims by the command's value,
// limited on the side it moves toward; 4027 clears them.
TEST_F(CommandDispatch, TrimHatStepsAndTrimReset) {
    ConfigureAndStart();
    command(4017, 0.25f);
    command(4020, 0.5f);
    Frame();
    EXPECT_EQ(cockpit.Number("PITCH_TRIM"), 0.25);
    EXPECT_EQ(cockpit.Number("ROLL_TRIM"), 0.5);
    command(4018, 0.5f);
    command(4019, 1.0f);
    command(4019, 1.0f); // 0.5 − 2 stops at −1
    Frame();
    EXPECT_EQ(cockpit.Number("PITCH_TRIM"), -0.25);
    EXPECT_EQ(cockpit.Number("ROLL_TRIM"), -1.0);
    EXPECT_EQ(cockpit.Number("PITCH_INPUT"), -0.25); // no force feedback: the trim is in the output
    command(4027, 0.0f);
    Frame();
    EXPECT_EQ(cockpit.Number("PITCH_TRIM", 9.0), 0.0);
    EXPECT_EQ(cockpit.Number("ROLL_TRIM", 9.0), 0.0);
}

TEST_F(CommandDispatch, NumbersOutsideTheTableChangeNothing) {
    ConfigureAndStart();
    for (int number : {0, -1, 1, 2000, 2004, 3022, 3099, 3113, 4021, 4022, 4023, 4024, 99999}) {
        command(number, 1.0f);
    }
    Frames(3);
    for (const char* name : kPublished) {
        EXPECT_EQ(cockpit.Number(name, 9.0), 0.0) << name;
    }
    EXPECT_EQ(param(2011), 0.0);
    EXPECT_EQ(param(2021), 0.0);
}

// A value that is not a number leaves its axis, trim or brake as it was, and
// is not echoed to the cockpit; an infinite axis value is full travel on its
// side. No control output becomes NaN.
TEST_F(CommandDispatch, NonFiniteValuesLeaveNoNaN) {
    ConfigureAndStart();
    command(2001, 0.3f);
    command(2002, -0.2f);
    command(2003, 0.4f);
    command(2087, 0.0f);
    command(4017, 0.25f);
    command(3100, 0.5f);
    Frame();
    command(3031, 0.5f); // engine 2 fuel selector, also lighting and PDU test
    for (int number : {2001, 2002, 2003, 2087, 4017, 4018, 4019, 4020, 3100, 3102, 3103, 3104, 3031}) {
        command(number, kNaN);
    }
    command(3031, -kInf);
    EXPECT_EQ(cockpit.Number("NON_FLT_LIGHTING", kNaN), 0.5);
    EXPECT_EQ(cockpit.Number("PDU_TEST", kNaN), 0.5);
    Frame();
    EXPECT_NEAR(cockpit.Number("PITCH_INPUT"), 0.55, 1e-6);
    EXPECT_NEAR(cockpit.Number("ROLL_INPUT"), -0.2, 1e-6);
    EXPECT_NEAR(cockpit.Number("PEDAL_INPUT"), 0.4, 1e-6);
    EXPECT_EQ(cockpit.Number("COLLECTIVE_INPUT"), 0.5);
    EXPECT_EQ(cockpit.Number("PITCH_TRIM"), 0.25);
    EXPECT_EQ(param(2011), 0.5);
    EXPECT_EQ(param(2021), 0.5);

    // +inf is unpacked to −2 before the table (see below); −inf reaches the
    // receivers.
    command(2087, -kInf); // collective fully up
    command(2001, -kInf); // stick fully aft
    command(4019, -kInf); // roll trim to its stop
    command(3102, -kInf); // not a brake position: ignored
    command(3103, -kInf);
    Frame();
    EXPECT_EQ(cockpit.Number("COLLECTIVE_INPUT"), 1.0);
    EXPECT_EQ(cockpit.Number("ROLL_TRIM"), 1.0);
    EXPECT_EQ(param(2011), 0.5);
    EXPECT_EQ(param(2021), 0.5);

    for (const char* name : kPublished) {
        EXPECT_TRUE(std::isfinite(cockpit.Number(name, kNaN))) << name;
    }
    for (unsigned index : {9u, 109u, 2011u, 2021u, 2124u}) {
        EXPECT_TRUE(std::isfinite(param(index))) << index;
    }
    EdDrawArgument args[704] = {};
    drawArgs(args, 704);
    for (int a : {9, 11, 15, 374, 501, 502}) {
        EXPECT_TRUE(std::isfinite(args[a].f)) << a;
    }
}

// +inf is above 1 and has no fractional part: the pre-step makes it −2, as it
// does any large whole value, so a power lever goes OFF and weapons hold. −inf
// is below every threshold: OFF and hold as well.
TEST_F(CommandDispatch, InfiniteValuesSelectWhatLargeFiniteOnesSelect) {
    TARVOK_EXPORT(plugin, ed_fm_set_internal_fuel)(1000.0);
    ConfigureAndStart(true);
    Frames(500);
    const double ng1 = param(103);
    const double ng2 = param(203);
    ASSERT_GT(ng1, 0.85);
    ASSERT_GT(ng2, 0.85);
    command(3028, kInf);
    command(3029, -kInf);
    command(3057, 1.0f);
    Frame();
    EXPECT_EQ(cockpit.Number("GUNNER_ROE", -1.0), 1.0);
    command(3057, kInf);
    Frames(99);
    EXPECT_EQ(cockpit.Number("GUNNER_ROE", -1.0), 0.0);
    // OFF: the gas generators run down at 3 %/s.
    EXPECT_NEAR(param(103), ng1 - 0.03, 1e-9);
    EXPECT_NEAR(param(203), ng2 - 0.03, 1e-9);
    command(3057, 1.0f);
    command(3057, -kInf);
    Frame();
    EXPECT_EQ(cockpit.Number("GUNNER_ROE", -1.0), 0.0);
}

// Command 1669 calls the operation at position 113 of the host's aircraft
// interface, and nothing else of it; without an interface it does nothing.
TEST_F(CommandDispatch, HostAircraftOperationThroughTheAircraftInterface) {
    using SetPresentFn = void (*)(bool);
    using CallsFn = int (*)(int);
    using TotalFn = int (*)();
    auto setPresent = reinterpret_cast<SetPresentFn>(cockpit.Symbol("standin_set_aircraft_interface"));
    auto calls = reinterpret_cast<CallsFn>(cockpit.Symbol("standin_aircraft_operation_calls"));
    auto total = reinterpret_cast<TotalFn>(cockpit.Symbol("standin_aircraft_operation_calls_total"));
    ASSERT_NE(setPresent, nullptr);
    ASSERT_NE(calls, nullptr);
    ASSERT_NE(total, nullptr);
    cockpit.ResetLog();
    setPresent(true);

    command(1669, 0.0f); // works before configure too: it only asks the host
    command(1669, 1.5f);
    EXPECT_EQ(calls(113), 2);
    EXPECT_EQ(total(), 2);

    setPresent(false);
    command(1669, 1.0f);
    EXPECT_EQ(total(), 2);
    EXPECT_EQ(cockpit.LastCall(), "cockpit::c_LA");
    setPresent(true);
}
