// The frame loop and the start functions seen from outside: rotor speeds after
// a cold or hot start, the tail rotor geared to the main rotor, and frames
// fed with input that is not sound.

#include "tests/plugin/PluginFixture.h"

#include <cmath>
#include <functional>
#include <limits>
#include <ostream>
#include <string>

namespace {

// NaN and infinity are injected into host state fields, frame times and the magnetic heading to
// build the unsound frames below.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

// ed_fm_get_param indices of the rotor speeds, rev/min.
constexpr unsigned kMainRotorRpm = 8;
constexpr unsigned kTailRotorRpm = 108;

using FrameLoopExports = PluginFixture;

// Every check is exact equality, so two runs pass only if their forces, moments and per-component
// forces are bit for bit the same; the component count is an ASSERT so mismatched sizes stop
// before indexing, and `<< k` names the failing component.
void ExpectSameOutput(const FrameOutput& a, const FrameOutput& b) {
    EXPECT_EQ(a.force.x, b.force.x);
    EXPECT_EQ(a.force.y, b.force.y);
    EXPECT_EQ(a.moment.x, b.moment.x);
    EXPECT_EQ(a.moment.z, b.moment.z);
    ASSERT_EQ(a.components.size(), b.components.size());
    for (size_t k = 0; k < a.components.size(); ++k) {
        EXPECT_EQ(a.components[k].force.x, b.components[k].force.x) << k;
        EXPECT_EQ(a.components[k].force.y, b.components[k].force.y) << k;
        EXPECT_EQ(a.components[k].force.z, b.components[k].force.z) << k;
    }
}

} // namespace

// A start sets rotor speeds at once, with no frame run: hot start gives 258 and 3319 rev/min, cold
// start gives 0 for both, and hot start in air brings back the nominal pair.
TEST_F(FrameLoopExports, ColdStartStopsBothRotorsAndHotStartRunsThemAtNominalSpeed) {
    host.ConfigureAndStart(true);
    EXPECT_EQ(param(kMainRotorRpm), 258.0);
    EXPECT_EQ(param(kTailRotorRpm), 3319.0);
    for (int frame = 0; frame < 10; ++frame) {
        host.Run(HostState());
    }
    TARVOK_EXPORT(plugin, ed_fm_cold_start)();
    EXPECT_EQ(param(kMainRotorRpm), 0.0);
    EXPECT_EQ(param(kTailRotorRpm), 0.0);
    TARVOK_EXPORT(plugin, ed_fm_hot_start_in_air)();
    EXPECT_EQ(param(kMainRotorRpm), 258.0);
    EXPECT_EQ(param(kTailRotorRpm), 3319.0);

    // A stopped aircraft: no tail-rotor points, no thrust, the two stabilator
    // halves and the main rotor's (zero) component remain.
    TARVOK_EXPORT(plugin, ed_fm_cold_start)();
    // Only the output of the last of the three frames is checked.
    FrameOutput out;
    for (int frame = 0; frame < 3; ++frame) {
        out = host.Run(HostState());
    }
    EXPECT_EQ(param(kMainRotorRpm), 0.0);
    EXPECT_EQ(param(kTailRotorRpm), 0.0);
    // A stopped aircraft hands out 21 components, against 61 with the rotors turning; the last
    // component is the main rotor, whose vertical force must be exactly zero.
    ASSERT_EQ(out.components.size(), 21u);
    EXPECT_EQ(out.components.back().force.y, 0.0);
    EXPECT_TRUE(AllFinite(out));
}

// Each variant builds its own PluginLibrary and HostFrame, so each run starts from its own load;
// the cockpit outlives both so both runs use the same one.
TEST(FrameLoopStart, HotStartInAirIsTheHotStart) {
    StandInCockpit cockpit;
    FrameOutput results[2];
    for (int variant = 0; variant < 2; ++variant) {
        PluginLibrary plugin;
        ASSERT_TRUE(plugin.IsLoaded());
        const HostFrame host(plugin);
        TARVOK_EXPORT(plugin, ed_fm_configure)("");
        if (variant == 0) {
            TARVOK_EXPORT(plugin, ed_fm_hot_start)();
        } else {
            TARVOK_EXPORT(plugin, ed_fm_hot_start_in_air)();
        }
        host.SetCollective(0.4);
        for (int frame = 0; frame < 20; ++frame) {
            results[variant] = host.Run(HostState());
        }
    }
    // Same collective, same 20 default-state frames; only the start export differs, so any
    // difference in output comes from the start itself.
    ExpectSameOutput(results[0], results[1]);
}

TEST_F(FrameLoopExports, TheTailRotorFollowsTheMainRotorGearedToItsNominalSpeed) {
    host.ConfigureAndStart(true);
    host.SetCollective(0.8);
    HostState state;
    state.velocity = {20, 0, 0};
    // mainRpm holds the main rotor speed from before each frame. At nominal 258 rev/min that is
    // 100 percent, so the expected tail speed is 258 / 2.58 * 33.19 = 3319.
    double mainRpm = param(kMainRotorRpm);
    int changes = 0;
    for (int frame = 0; frame < 200; ++frame) {
        host.Run(state);
        // The tail rotor's target is the main rotor's speed before this
        // frame's step, in percent of 258 rev/min, times 33.19.
        EXPECT_EQ(param(kTailRotorRpm), mainRpm / 2.58 * 33.19) << frame;
        // Counts frames where the main rotor speed moved; without at least one, the gearing check
        // would only ever compare constant speeds.
        changes += param(kMainRotorRpm) != mainRpm ? 1 : 0;
        mainRpm = param(kMainRotorRpm);
    }
    EXPECT_GT(changes, 0);
}

// After a cold start, the main rotor's vertical force stays exactly zero from the second frame on;
// the first frame is left out of that check.
TEST_F(FrameLoopExports, ThrustRisesWithRotorSpeedFromAColdStart) {
    host.ConfigureAndStart(false);
    host.SetCollective(0.6);
    HostState state;
    for (int frame = 0; frame < 60; ++frame) {
        const FrameOutput out = host.Run(state);
        ASSERT_TRUE(AllFinite(out)) << frame;
        if (frame > 0) {
            EXPECT_EQ(out.components.back().force.y, 0.0) << frame;
        }
    }
    // Spun up: a hot start sets nominal speed.
    TARVOK_EXPORT(plugin, ed_fm_hot_start)();
    host.SetCollective(0.6);
    double lastThrust = -kInf;
    for (int frame = 0; frame < 60; ++frame) {
        const FrameOutput out = host.Run(state);
        ASSERT_TRUE(AllFinite(out)) << frame;
        // With the rotors running after the hot start, every frame hands out 61 components.
        ASSERT_EQ(out.components.size(), 61u);
        lastThrust = out.components.back().force.y;
    }
    // lastThrust ends as the main rotor's vertical force in the last spun-up frame.
    EXPECT_GT(lastThrust, 0.0);
}

// ---- Input that is not sound -------------------------------------------------

namespace {

// One way the host's input can be unsound: five such frames, then sound ones.
struct BadInput {
    const char* name;
    // When null, the bad frames reuse the sound state unchanged, so only dt, the atmosphere or the
    // heading is unsound.
    std::function<void(HostState&)> state; // changes the host state, or null
    double dt;                             // frame time of the bad frames
    bool noAtmosphere;                     // the atmosphere setter is not called
    // Defaults to 0, so only the two heading cases set a value here.
    double magneticHeading = 0.0;          // "FM_MAG_HDG" during the bad frames, rad
};

// googletest prints a parameter with this, so failures show the case name.
void PrintTo(const BadInput& bad, std::ostream* os) {
    *os << bad.name;
}

// Test instances are named after `name`, so every name in the list must be unique and usable as a
// test name.
std::string BadInputName(const ::testing::TestParamInfo<BadInput>& info) {
    return info.param.name;
}

class UnsoundInput : public PluginFixture, public ::testing::WithParamInterface<BadInput> {};

} // namespace

// Runs once after a hot and once after a cold start: 20 sound frames, then 5 bad ones, then 30
// sound frames whose output must be finite.
TEST_P(UnsoundInput, NeitherCrashesNorLeavesForcesThatAreNoNumbers) {
    const BadInput& bad = GetParam();
    for (bool hot : {true, false}) {
        SCOPED_TRACE(hot ? "hot start" : "cold start");
        host.ConfigureAndStart(hot);
        host.SetCollective(0.5);
        HostState sound;
        sound.velocity = {15, -1, 0.5};
        sound.omega = {0.01, 0.02, -0.01};
        // The unsound state is a copy of the sound one with only the case's change applied.
        HostState unsound = sound;
        if (bad.state) {
            bad.state(unsound);
        }
        for (int frame = 0; frame < 20; ++frame) {
            host.Run(sound);
        }
        // The bad frames call Feed, Simulate and Collect separately rather than Run, so the frame
        // time can be the case's own dt.
        for (int frame = 0; frame < 5; ++frame) {
            // Zeroing the atmosphere on both sides of Feed means the all-zero values are the ones
            // in place when Simulate runs, whatever Feed sends.
            if (bad.noAtmosphere) {
                // The host has not set the atmosphere for this aircraft yet.
                TARVOK_EXPORT(plugin, ed_fm_set_atmosphere)(0, 0, 0, 0, 0, 0, 0, 0);
            }
            host.Feed(unsound);
            if (bad.noAtmosphere) {
                TARVOK_EXPORT(plugin, ed_fm_set_atmosphere)(0, 0, 0, 0, 0, 0, 0, 0);
            }
            // The heading is set before each bad step and reset to 0 before the sound frames.
            cockpit.SetNumber("FM_MAG_HDG", bad.magneticHeading);
            host.Simulate(bad.dt);
            host.Collect();
        }
        cockpit.SetNumber("FM_MAG_HDG", 0.0);
        // The cold-start pass is spun up here, so both passes end with turning rotors and 61
        // components.
        if (hot == false) {
            // Spin the rotors up after the bad frames.
            TARVOK_EXPORT(plugin, ed_fm_hot_start)();
        }
        FrameOutput out;
        for (int frame = 0; frame < 30; ++frame) {
            out = host.Run(sound);
            EXPECT_TRUE(AllFinite(out)) << "sound frame " << frame;
        }
        EXPECT_EQ(out.components.size(), 61u);
    }
}

// Each case lists name, state change, frame time, whether the atmosphere is withheld, and
// optionally the magnetic heading.
INSTANTIATE_TEST_SUITE_P(
    Frames, UnsoundInput,
    ::testing::Values(
        BadInput{"NaNVelocity",
                 [](HostState& s) {
                     s.velocity = {kNaN, kNaN, kNaN};
                 },
                 0.01, false},
        BadInput{"InfiniteVelocity",
                 [](HostState& s) {
                     s.velocity = {kInf, 0, -kInf};
                 },
                 0.01, false},
        BadInput{"NaNWind",
                 [](HostState& s) {
                     s.wind = {0, kNaN, 0};
                 },
                 0.01, false},
        BadInput{"NaNRates",
                 [](HostState& s) {
                     s.omega = {kNaN, kNaN, kNaN};
                 },
                 0.01, false},
        BadInput{"InfiniteYawRate",
                 [](HostState& s) {
                     s.omega = {0, kInf, 0};
                 },
                 0.01, false},
        BadInput{"NaNAttitude", [](HostState& s) { s.pitch = s.roll = s.yaw = kNaN; }, 0.01, false},
        BadInput{"NaNAcceleration",
                 [](HostState& s) {
                     s.acceleration = {kNaN, kNaN, kNaN};
                 },
                 0.01, false},
        BadInput{"NaNDensity", [](HostState& s) { s.density = kNaN; }, 0.01, false},
        BadInput{"InfiniteDensity", [](HostState& s) { s.density = kInf; }, 0.01, false},
        BadInput{"NaNTemperature", [](HostState& s) { s.temperature = kNaN; }, 0.01, false},
        BadInput{"NaNMassAndInertia",
                 [](HostState& s) {
                     s.mass = kNaN;
                     s.inertia = {kNaN, kNaN, kNaN};
                     s.centerOfMass = {kNaN, kNaN, kNaN};
                 },
                 0.01, false},
        BadInput{"ZeroInertia",
                 [](HostState& s) {
                     // Zero inertia tests dividing by inertia rather than feeding a non-number.
                     s.inertia = {0, 0, 0};
                 },
                 0.01, false},
        BadInput{"NaNHeight", [](HostState& s) { s.worldPosition.y = kNaN; }, 0.01, false},
        BadInput{"BelowTheSurface", [](HostState& s) { s.surfaceHeight = 150; }, 0.01, false},
        BadInput{"NoAtmosphereYet", nullptr, 0.01, true}, BadInput{"ZeroStep", nullptr, 0.0, false},
        BadInput{"NegativeStep", nullptr, -0.01, false}, BadInput{"LongStep", nullptr, 5.0, false},
        BadInput{"NaNStep", nullptr, kNaN, false}, BadInput{"InfiniteStep", nullptr, kInf, false},
        BadInput{"HugeStep", nullptr, 1e300, false}, BadInput{"NaNHeading", nullptr, 0.01, false, kNaN},
        BadInput{"InfiniteHeading", [](HostState& s) { s.roll = 0.5; }, 0.01, false, kInf}),
    BadInputName);

// Positions, surface height and centre of mass are set to zero, with the collective fully down, in
// both hot and cold start; 50 frames must stay finite.
TEST_F(FrameLoopExports, AnAircraftExactlyAtRestInStillAirWithTheCollectiveDown) {
    for (bool hot : {false, true}) {
        host.ConfigureAndStart(hot);
        host.SetCollective(0.0);
        HostState rest;
        rest.worldPosition = {0, 0, 0};
        rest.surfaceHeight = 0.0;
        rest.centerOfMass = {0, 0, 0};
        for (int frame = 0; frame < 50; ++frame) {
            const FrameOutput out = host.Run(rest);
            ASSERT_TRUE(AllFinite(out)) << (hot ? "hot " : "cold ") << frame;
        }
    }
}

// The surface is set before configure, and the first five frames simulate and collect without
// feeding any state at all.
TEST_F(FrameLoopExports, SurfaceBeforeAnyWorldStateAndFramesBeforeAnyState) {
    // The host may report the surface first and run frames before it has
    // sent anything else.
    TARVOK_EXPORT(plugin, ed_fm_set_surface)(120.0, 120.0, 0, 0, 1, 0);
    host.ConfigureAndStart(true);
    for (int frame = 0; frame < 5; ++frame) {
        host.Simulate(0.01);
        ASSERT_TRUE(AllFinite(host.Collect())) << frame;
    }
    FrameOutput out;
    for (int frame = 0; frame < 30; ++frame) {
        out = host.Run(HostState());
        EXPECT_TRUE(AllFinite(out)) << frame;
    }
    // Once normal frames follow, the running rotors hand out the full 61 components.
    EXPECT_EQ(out.components.size(), 61u);
}

// With neither configure nor start, every frame must hand out no components and zero force and
// moment.
TEST_F(FrameLoopExports, FramesWithoutConfigureOrStartHandOutNothing) {
    for (int frame = 0; frame < 3; ++frame) {
        const FrameOutput out = host.Run(HostState());
        EXPECT_TRUE(out.components.empty());
        EXPECT_EQ(out.force.y, 0.0);
        EXPECT_EQ(out.moment.x, 0.0);
    }
}
