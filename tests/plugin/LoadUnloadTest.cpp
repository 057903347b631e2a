// Loading, start-up and unloading of the built plug-in, seen from outside.

#include "host_program/SharedLibrary.h"
#include "tests/plugin/PluginLibrary.h"
#include "tests/plugin/StandInCockpit.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

namespace {

// Any decorated name of the cockpit table: every table bound asks the
// stand-in's resolver for it exactly once.
const char* const kBindMarker = "?setElecPower@avRadio_MAC@cockpit@@UEAAX_N@Z";

// Reads the expected export names, one per line, from exports.txt under the test source folder,
// skipping blank lines. A missing file yields an empty list, which then fails the size check.
std::vector<std::string> ExpectedExports() {
    std::ifstream file(TARVOK_TEST_SOURCE_DIR "/plugin/exports.txt");
    std::vector<std::string> names;
    for (std::string line; std::getline(file, line);) {
        if (!line.empty()) {
            names.push_back(line);
        }
    }
    return names;
}

// Walks a full lifecycle: install path, configure, cold start, mission start, three frames, a hot
// start with one more frame, then release. The unload checks therefore follow real work, not just
// a bare load.
void RunLifecycle(const PluginLibrary& plugin) {
    TARVOK_EXPORT(plugin, ed_fm_set_plugin_data_install_path)("/aircraft/Tarvok");
    TARVOK_EXPORT(plugin, ed_fm_configure)("");
    TARVOK_EXPORT(plugin, ed_fm_cold_start)();
    TARVOK_EXPORT(plugin, ed_on_mission_start)();
    for (int frame = 0; frame < 3; ++frame) {
        TARVOK_EXPORT(plugin, ed_fm_simulate)(0.01);
    }
    TARVOK_EXPORT(plugin, ed_fm_hot_start)();
    TARVOK_EXPORT(plugin, ed_fm_simulate)(0.01);
    TARVOK_EXPORT(plugin, ed_fm_release)();
}

} // namespace

TEST(PluginLoad, ExportsEveryHostFunctionAndNeedsOnlyTheCockpitLibraryBesideIt) {
    PluginLibrary plugin;
    ASSERT_TRUE(plugin.IsLoaded()) << SharedLibrary::Error();
    const std::vector<std::string> names = ExpectedExports();
    // Pins the count, so a name dropped from the file fails here instead of going unchecked.
    ASSERT_EQ(names.size(), 36u);
    for (const std::string& name : names) {
        EXPECT_NE(plugin.Symbol(name.c_str()), nullptr) << name;
    }
    // Internal names stay hidden.
    EXPECT_EQ(plugin.Symbol("cockpitApi"), nullptr);
    // Both a plain internal name and a mangled one must resolve to null.
    EXPECT_EQ(plugin.Symbol("_Z13GetCockpitApiv"), nullptr);
    // Loading the plug-in alone brought its cockpit library in.
    EXPECT_TRUE(PluginLibrary::IsResident(SharedLibrary::HostFileName("CockpitBase")));
}

TEST(PluginLoad, LoadingBindsOneCockpitTablePerSystemAndOneForTheCoreUnloadingNone) {
    StandInCockpit cockpit;
    ASSERT_TRUE(cockpit.IsLoaded());
    cockpit.ResetLog();
    PluginLibrary plugin;
    ASSERT_TRUE(plugin.IsLoaded()) << SharedLibrary::Error();
    // Thirteen systems take their copy (both engines, transmission, torque
    // chart, blade slap, fuel, damage, electrical, stabilator, APU, AFCS,
    // network link, pilot controls), then the core its own.
    EXPECT_EQ(cockpit.LookupCount(kBindMarker), 14);
    // The count is unchanged after the unload, so unloading bound no further table.
    ASSERT_TRUE(plugin.Unload());
    EXPECT_EQ(cockpit.LookupCount(kBindMarker), 14);
}

// No exports are called; each unload must still take the library out of the process, and a failure
// reports the iteration at which it stayed.
TEST(PluginLoad, TwentyLoadsAndUnloadsWithoutCalls) {
    for (int i = 0; i < 20; ++i) {
        PluginLibrary plugin;
        ASSERT_TRUE(plugin.IsLoaded()) << SharedLibrary::Error();
        ASSERT_TRUE(PluginLibrary::IsResident());
        ASSERT_TRUE(plugin.Unload());
        // Nothing pins the library: it is really gone.
        ASSERT_FALSE(PluginLibrary::IsResident()) << "still resident after unload " << i;
    }
}

TEST(PluginLoad, TwentyLoadsAndUnloadsWithTheLifecycleBetween) {
    StandInCockpit cockpit;
    for (int i = 0; i < 20; ++i) {
        PluginLibrary plugin;
        ASSERT_TRUE(plugin.IsLoaded()) << SharedLibrary::Error();
        // The lifecycle runs between load and unload, so nothing done by frames or by release may
        // keep the library resident.
        RunLifecycle(plugin);
        ASSERT_TRUE(plugin.Unload());
        ASSERT_FALSE(PluginLibrary::IsResident()) << "still resident after unload " << i;
    }
    // The frames of the last load reached the cockpit.
    double brakes = -1.0;
    EXPECT_TRUE(cockpit.GetNumber("WHEEL_BRAKES", brakes));
    // The last lifecycle ends with a hot start and a frame; the start releases the brakes, so 0
    // was published.
    EXPECT_EQ(brakes, 0.0);
}

TEST(PluginLoad, EveryFunctionAnswersBeforeConfigureAndAfterRelease) {
    PluginLibrary plugin;
    ASSERT_TRUE(plugin.IsLoaded());
    // Every output slot starts at 42, so any write by a function with nothing to report shows in
    // the final check.
    double out[15];
    for (double& v : out) {
        v = 42.0;
    }
    const EdSuspensionFeedback gear = {{1, 2, 3}, {4, 5, 6}, {7, 8}};
    EdDrawArgument args[4] = {};
    // Pass 0 runs before any configure, and pass 1 runs after configure(nullptr) and release, so
    // both cases see the same calls.
    for (int pass = 0; pass < 2; ++pass) {
        TARVOK_EXPORT(plugin, ed_fm_set_atmosphere)(0, 288, 340, 1.2, 101325, 0, 0, 0);
        TARVOK_EXPORT(plugin, ed_fm_set_current_state)
        (0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1);
        TARVOK_EXPORT(plugin, ed_fm_set_current_state_body_axis)
        (0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
        TARVOK_EXPORT(plugin, ed_fm_set_current_mass_state)(7000, 0, 0, 0, 1, 1, 1);
        TARVOK_EXPORT(plugin, ed_fm_set_surface)(0, 0, 0, 0, 1, 0);
        TARVOK_EXPORT(plugin, ed_fm_suspension_feedback)(0, &gear);
        // Null feedback, a zero-length null draw array and null paths check that null inputs are
        // accepted.
        TARVOK_EXPORT(plugin, ed_fm_suspension_feedback)(1, nullptr);
        TARVOK_EXPORT(plugin, ed_fm_simulate)(0.01);
        TARVOK_EXPORT(plugin, ed_fm_add_global_force)(&out[0], &out[1], &out[2], &out[3], &out[4], &out[5]);
        // ed_fm_make_balance must answer false and leave all fifteen outputs at 42.
        EXPECT_FALSE(TARVOK_EXPORT(plugin, ed_fm_make_balance)(
            &out[0], &out[1], &out[2], &out[3], &out[4], &out[5], &out[6], &out[7], &out[8], &out[9],
            &out[10], &out[11], &out[12], &out[13], &out[14]));
        EXPECT_FALSE(TARVOK_EXPORT(plugin, ed_fm_pop_simulation_event)(out));
        EXPECT_FALSE(TARVOK_EXPORT(plugin, ed_fm_enable_debug_info)());
        EXPECT_EQ(TARVOK_EXPORT(plugin, ed_fm_get_shake_amplitude)(), 0.0);
        TARVOK_EXPORT(plugin, ed_fm_set_draw_args)(args, 4);
        TARVOK_EXPORT(plugin, ed_fm_set_draw_args)(nullptr, 0);
        TARVOK_EXPORT(plugin, ed_fm_set_plugin_data_install_path)(nullptr);
        TARVOK_EXPORT(plugin, ed_fm_configure)(nullptr);
        TARVOK_EXPORT(plugin, ed_fm_release)();
    }
    // Functions without anything to report wrote nothing.
    for (double v : out) {
        EXPECT_EQ(v, 42.0);
    }
}
