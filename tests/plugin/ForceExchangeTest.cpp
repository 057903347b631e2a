// The force exchange seen by the host: after each frame it collects the total
// force at the centre of mass, the total moment and the force components one
// by one, last pushed first, until the plug-in answers false.

#include "tests/plugin/PluginFixture.h"

#include <cmath>
#include <functional>

namespace {

// Hub of the main rotor and root of both stabilator halves, body axes, m.
const Triple kMainRotorHub{0.413, 1.032, 0.0};
const double kStabilatorRootX = static_cast<double>(-9.135f);
const double kStabilatorRootY = static_cast<double>(-0.962f);
// Segment width of a stabilator half: 2.2 m span over 10 segments.
const double kStabilatorSegmentWidth = static_cast<double>(2.2f) / 10;
// Tail-rotor hub, body axes, m.
const Triple kTailRotorHub{-9.624, 1.075, 0.521};
// Force points per frame: four tail blades of ten segments, ten per
// stabilator half.
constexpr size_t kTailRotorPoints = 40;
constexpr size_t kStabilatorHalfPoints = 10;

// Frames of 10 ms after a hot start with the collective half up: the rotor's
// smoothed collective has passed the zero-thrust pitch by then.
constexpr int kWarmUpFrames = 30;

void ExpectSame(const Triple& a, const Triple& b, const char* what) {
    EXPECT_EQ(a.x, b.x) << what;
    EXPECT_EQ(a.y, b.y) << what;
    EXPECT_EQ(a.z, b.z) << what;
}

// Loads a fresh plug-in, configures and hot-starts it, lifts the collective
// half way and runs `frames` frames of a hover; `beforeLast` runs before the
// last one, which is fed `last`. Returns what the host collected in the last
// frame.
FrameOutput HotHover(int frames, const std::function<void(const PluginLibrary&)>& beforeLast = nullptr,
                     const HostState& last = HostState()) {
    PluginLibrary plugin;
    EXPECT_TRUE(plugin.IsLoaded());
    const HostFrame host(plugin);
    host.ConfigureAndStart(true);
    host.SetCollective(0.5);
    const HostState state;
    FrameOutput out;
    for (int frame = 0; frame < frames; ++frame) {
        const bool isLast = frame == frames - 1;
        if (isLast && beforeLast) {
            beforeLast(plugin);
        }
        out = host.Run(isLast ? last : state);
    }
    return out;
}

using ForceExchange = PluginFixture;

} // namespace

TEST_F(ForceExchange, TheFirstFrameAfterConfigureHandsOutNothing) {
    host.ConfigureAndStart(true);
    HostState state;
    state.velocity = {30, -2, 1}; // a flying aircraft, so the fuselage would have forces
    host.Feed(state);
    // Values the plug-in must overwrite.
    double fx = 7, fy = 7, fz = 7, px = 7, py = 7, pz = 7, mx = 7, my = 7, mz = 7;
    host.Simulate(0.01);
    TARVOK_EXPORT(plugin, ed_fm_add_local_force)(&fx, &fy, &fz, &px, &py, &pz);
    TARVOK_EXPORT(plugin, ed_fm_add_local_moment)(&mx, &my, &mz);
    EXPECT_EQ(fx, 0.0);
    EXPECT_EQ(fy, 0.0);
    EXPECT_EQ(fz, 0.0);
    EXPECT_EQ(px, 0.1);
    EXPECT_EQ(py, -0.2);
    EXPECT_EQ(pz, 0.05);
    EXPECT_EQ(mx, 0.0);
    EXPECT_EQ(my, 0.0);
    EXPECT_EQ(mz, 0.0);
    EXPECT_FALSE(TARVOK_EXPORT(plugin, ed_fm_add_local_force_component)(&fx, &fy, &fz, &px, &py, &pz));
    EXPECT_EQ(fx, 0.0); // nothing written on false
    // The start's rotor speeds are untouched by the initialising frame.
    EXPECT_EQ(TARVOK_EXPORT(plugin, ed_fm_get_param)(8), 258.0);
    EXPECT_EQ(TARVOK_EXPORT(plugin, ed_fm_get_param)(108), 3319.0);

    // The next frame computes.
    const FrameOutput out = host.Run(state);
    EXPECT_EQ(out.components.size(), 1 + kTailRotorPoints + 2 * kStabilatorHalfPoints);
    EXPECT_NE(out.force.x, 0.0);
}

TEST_F(ForceExchange, ComponentsComeLastPushedFirstAndAreConsumed) {
    host.ConfigureAndStart(true);
    host.SetCollective(0.5);
    HostState state;
    FrameOutput out;
    for (int frame = 0; frame < kWarmUpFrames; ++frame) {
        out = host.Run(state);
    }
    ASSERT_EQ(out.components.size(), 1 + kTailRotorPoints + 2 * kStabilatorHalfPoints);

    // Left stabilator half, outermost segment first, then the right half.
    size_t k = 0;
    for (double side : {-1.0, 1.0}) {
        for (int segment = 9; segment >= 0; --segment, ++k) {
            const Triple& p = out.components[k].point;
            EXPECT_EQ(p.x, kStabilatorRootX) << k;
            EXPECT_EQ(p.y, kStabilatorRootY) << k;
            EXPECT_EQ(p.z, side * segment * kStabilatorSegmentWidth) << k;
        }
    }
    // Then the tail rotor's points, all within a blade length of its hub.
    for (; k < 2 * kStabilatorHalfPoints + kTailRotorPoints; ++k) {
        const Triple& p = out.components[k].point;
        const double distance =
            std::hypot(p.x - kTailRotorHub.x, p.y - kTailRotorHub.y, p.z - kTailRotorHub.z);
        EXPECT_LE(distance, 1.6764 + 1e-9) << k;
    }
    // Last the main rotor's thrust, at the hub; half collective lifts.
    const Component& mainRotor = out.components.back();
    ExpectSame(mainRotor.point, kMainRotorHub, "main-rotor hub");
    EXPECT_GT(mainRotor.force.y, 0.0);

    // Handing out consumed the count: a second pass gets nothing, while the
    // total force and moment can be asked again.
    EXPECT_TRUE(host.Collect().components.empty());
    const FrameOutput again = host.Collect();
    ExpectSame(again.force, out.force, "force");
    ExpectSame(again.moment, out.moment, "moment");
}

TEST_F(ForceExchange, TheTotalForceActsAtTheCentreOfMass) {
    host.ConfigureAndStart(true);
    HostState state;
    state.velocity = {40, -1, 3}; // forward flight: the fuselage has drag
    state.centerOfMass = {-0.3, 0.25, 0.02};
    FrameOutput out;
    for (int frame = 0; frame < kWarmUpFrames; ++frame) {
        out = host.Run(state);
    }
    ExpectSame(out.forcePoint, state.centerOfMass, "point of the total force");
    EXPECT_LT(out.force.x, 0.0); // drag
    EXPECT_NE(out.moment.y, 0.0);
    // None of the components is the total force: the rotor and stabilator
    // forces reach the host only as components.
    for (const Component& c : out.components) {
        EXPECT_FALSE(c.point.x == state.centerOfMass.x && c.point.y == state.centerOfMass.y);
    }
}

TEST_F(ForceExchange, AGlobalForceIsNeverReported) {
    host.ConfigureAndStart(true);
    host.Run(HostState());
    host.Run(HostState());
    double v[6] = {1, 2, 3, 4, 5, 6};
    TARVOK_EXPORT(plugin, ed_fm_add_global_force)(&v[0], &v[1], &v[2], &v[3], &v[4], &v[5]);
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(v[i], i + 1.0);
    }
}

// Damage cells scale the main-rotor component by their integrity factor, so
// the same hover run with and without the report differs by exactly that
// factor. Each run loads a fresh plug-in.
TEST(ForceExchangeDamage, CellsScaleTheMainRotorComponentAndRepairRestoresIt) {
    StandInCockpit cockpit;
    const FrameOutput intact = HotHover(kWarmUpFrames);
    const Triple thrust = intact.components.back().force;
    ASSERT_GT(thrust.y, 0.0);

    struct Case {
        const char* what;
        std::function<void(const PluginLibrary&)> damage;
        double factor;
    };
    const auto onDamage = [](int cell, double integrity) {
        return [cell, integrity](const PluginLibrary& p) {
            TARVOK_EXPORT(p, ed_fm_on_damage)(cell, integrity);
        };
    };
    const Case cases[] = {
        {"inner section of blade 1 lost", onDamage(64, 0.0), 1.0 - 0.75},
        {"outer section of blade 1 lost", onDamage(66, 0.0), 1.0 - 0.05},
        {"centre section of blade 2 at half", onDamage(68, 0.5), 1.0 - 0.5 * 0.25},
        {"all four inner sections lost",
         [](const PluginLibrary& p) {
             for (int cell : {64, 67, 70, 73}) {
                 TARVOK_EXPORT(p, ed_fm_on_damage)(cell, 0.0);
             }
         },
         0.0},
        {"a cell no rotor reads", onDamage(10, 0.0), 1.0},
        {"cell 137 is no cell", onDamage(137, 0.0), 1.0},
        {"cell -1 is no cell", onDamage(-1, 0.0), 1.0},
        {"far outside the cells", onDamage(-2147483647 - 1, 0.0), 1.0},
        {"repaired",
         [](const PluginLibrary& p) {
             for (int cell = 0; cell < 137; ++cell) {
                 TARVOK_EXPORT(p, ed_fm_on_damage)(cell, 0.0);
             }
             TARVOK_EXPORT(p, ed_fm_repair)();
         },
         1.0},
    };
    for (const Case& c : cases) {
        const FrameOutput out = HotHover(kWarmUpFrames, c.damage);
        ASSERT_EQ(out.components.size(), intact.components.size()) << c.what;
        const Triple& force = out.components.back().force;
        EXPECT_EQ(force.x, c.factor * thrust.x) << c.what;
        EXPECT_EQ(force.y, c.factor * thrust.y) << c.what;
        EXPECT_EQ(force.z, c.factor * thrust.z) << c.what;
        // Nothing else changes.
        ExpectSame(out.components.front().force, intact.components.front().force, c.what);
        ExpectSame(out.force, intact.force, c.what);
    }
}

TEST(ForceExchangeDamage, ALostTailRotorKeepsItsComponentsWithZeroForce) {
    StandInCockpit cockpit;
    const FrameOutput out = HotHover(kWarmUpFrames, [](const PluginLibrary& p) {
        TARVOK_EXPORT(p, ed_fm_on_damage)
        (136, 0.0);
    });
    ASSERT_EQ(out.components.size(), 1 + kTailRotorPoints + 2 * kStabilatorHalfPoints);
    for (size_t k = 2 * kStabilatorHalfPoints; k < 2 * kStabilatorHalfPoints + kTailRotorPoints; ++k) {
        EXPECT_EQ(std::fabs(out.components[k].force.x) + std::fabs(out.components[k].force.y) +
                      std::fabs(out.components[k].force.z),
                  0.0)
            << k;
    }
    EXPECT_GT(out.components.back().force.y, 0.0);
}

TEST_F(ForceExchange, ASecondConfigureRestoresTheConfiguredState) {
    host.ConfigureAndStart(true);
    host.SetCollective(0.5);
    const HostState state;
    for (int cell : {64, 67, 70, 73, 136}) {
        TARVOK_EXPORT(plugin, ed_fm_on_damage)(cell, 0.0);
    }
    FrameOutput damaged;
    for (int frame = 0; frame < kWarmUpFrames; ++frame) {
        damaged = host.Run(state);
    }
    ASSERT_EQ(damaged.components.back().force.y, 0.0);

    // Configure again: the next frame only initialises, the cells are intact.
    TARVOK_EXPORT(plugin, ed_fm_configure)("");
    EXPECT_TRUE(host.Collect().components.empty());
    const FrameOutput first = host.Run(state);
    EXPECT_TRUE(first.components.empty());
    EXPECT_EQ(first.force.x, 0.0);
    EXPECT_EQ(first.moment.x, 0.0);
    const FrameOutput second = host.Run(state);
    ASSERT_EQ(second.components.size(), 1 + kTailRotorPoints + 2 * kStabilatorHalfPoints);
    EXPECT_GT(second.components.back().force.y, 0.0);
    double tailForce = 0.0;
    for (size_t k = 2 * kStabilatorHalfPoints; k < 2 * kStabilatorHalfPoints + kTailRotorPoints; ++k) {
        tailForce += std::fabs(second.components[k].force.z);
    }
    EXPECT_GT(tailForce, 0.0);
}

TEST_F(ForceExchange, ReleaseEmptiesTheForceList) {
    host.ConfigureAndStart(true);
    host.Run(HostState());
    host.Feed(HostState());
    host.Simulate(0.01);
    TARVOK_EXPORT(plugin, ed_fm_release)();
    const FrameOutput out = host.Collect();
    EXPECT_TRUE(out.components.empty());
    EXPECT_EQ(out.force.x, 0.0);
    EXPECT_EQ(out.moment.z, 0.0);
}

TEST_F(ForceExchange, TheConstantAnswers) {
    EXPECT_FALSE(TARVOK_EXPORT(plugin, ed_fm_enable_debug_info)());
    EXPECT_EQ(TARVOK_EXPORT(plugin, ed_fm_get_shake_amplitude)(), 0.0);
    double v[15];
    for (double& x : v) {
        x = 3.0;
    }
    EXPECT_FALSE(TARVOK_EXPORT(plugin, ed_fm_make_balance)(&v[0], &v[1], &v[2], &v[3], &v[4], &v[5], &v[6],
                                                           &v[7], &v[8], &v[9], &v[10], &v[11], &v[12],
                                                           &v[13], &v[14]));
    for (double x : v) {
        EXPECT_EQ(x, 3.0);
    }
    char event[64] = {};
    EXPECT_FALSE(TARVOK_EXPORT(plugin, ed_fm_pop_simulation_event)(event));
    EXPECT_EQ(event[0], 0);
}

TEST_F(ForceExchange, NullOutReferencesAreSkipped) {
    host.ConfigureAndStart(true);
    host.Run(HostState());
    host.Feed(HostState());
    host.Simulate(0.01);
    double fy = 0.0;
    TARVOK_EXPORT(plugin, ed_fm_add_local_force)(nullptr, &fy, nullptr, nullptr, nullptr, nullptr);
    TARVOK_EXPORT(plugin, ed_fm_add_local_moment)(nullptr, nullptr, nullptr);
    double py = 0.0;
    int handedOut = 0;
    while (TARVOK_EXPORT(plugin, ed_fm_add_local_force_component)(nullptr, nullptr, nullptr, nullptr, &py,
                                                                  nullptr)) {
        ++handedOut;
    }
    EXPECT_EQ(handedOut, 61);
    EXPECT_EQ(py, 1.032); // the main rotor's hub comes last
}

// Host state that is no number keeps what the plug-in last had: a frame of
// NaN or infinite input from the host hands back the same finite forces as a
// frame that repeats the last good state.
TEST(ForceExchangeBadState, NonFiniteHostStateKeepsTheLastGoodValues) {
    const double nan = std::nan("");
    const double inf = HUGE_VAL;
    const HostState good;
    HostState bad = good;
    bad.temperature = nan;
    bad.density = inf;
    bad.worldPosition = {nan, nan, -inf};
    bad.velocity = {nan, inf, nan};
    bad.wind = {inf, nan, nan};
    bad.omega = {nan, nan, nan};
    bad.yaw = nan;
    bad.pitch = inf;
    bad.roll = nan;
    bad.mass = nan;
    bad.centerOfMass = {nan, nan, nan};
    bad.inertia = {inf, nan, nan};
    bad.surfaceHeight = nan;

    const FrameOutput expected = HotHover(kWarmUpFrames + 1, nullptr, good);
    const FrameOutput out = HotHover(kWarmUpFrames + 1, nullptr, bad);
    ASSERT_TRUE(AllFinite(out));
    ExpectSame(out.force, expected.force, "total force");
    ExpectSame(out.forcePoint, expected.forcePoint, "force point");
    ExpectSame(out.moment, expected.moment, "total moment");
    ASSERT_EQ(out.components.size(), expected.components.size());
    for (size_t i = 0; i < out.components.size(); ++i) {
        ExpectSame(out.components[i].force, expected.components[i].force, "component force");
    }
}
