// The fuselage file, found from the install path the host hands over: the
// file FM/fuselage_config.json beside the aircraft's Cockpit folder. The path
// is handed over as the host writes it on this platform (with backslashes on
// Windows).

#include "tests/plugin/HostFrame.h"
#include "tests/plugin/PluginLibrary.h"
#include "tests/plugin/StandInCockpit.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace {

std::string InstallPath(const std::string& aircraft) {
    std::string path = TARVOK_TEST_SOURCE_DIR "/data/fuselage/" + aircraft;
#ifdef _WIN32
    std::replace(path.begin(), path.end(), '/', '\\');
#endif
    return path;
}

// The total (fuselage) force after a few frames of forward flight with the
// plug-in given `installPath`.
Triple ForwardFlightForce(const std::string& installPath) {
    StandInCockpit cockpit;
    PluginLibrary plugin;
    EXPECT_TRUE(plugin.IsLoaded());
    const HostFrame host(plugin);
    TARVOK_EXPORT(plugin, ed_fm_set_plugin_data_install_path)(installPath.c_str());
    host.ConfigureAndStart(true);
    HostState state;
    state.velocity = {40, -1, 3};
    FrameOutput out;
    for (int frame = 0; frame < 5; ++frame) {
        out = host.Run(state);
    }
    TARVOK_EXPORT(plugin, ed_fm_release)();
    return out.force;
}

} // namespace

TEST(FuselageFile, FoundThroughTheInstallPathItSetsTheFuselageForce) {
    const Triple withoutFile = ForwardFlightForce(InstallPath("no_such_aircraft"));
    const Triple fromFile = ForwardFlightForce(InstallPath("valid_quirks"));
    const Triple fromSameFileAgain = ForwardFlightForce(InstallPath("valid_quirks"));
    EXPECT_NE(fromFile.x, withoutFile.x);
    EXPECT_NE(fromFile.y, withoutFile.y);
    EXPECT_NE(fromFile.z, withoutFile.z);
    EXPECT_EQ(fromSameFileAgain.x, fromFile.x);
    EXPECT_EQ(fromSameFileAgain.y, fromFile.y);
    EXPECT_EQ(fromSameFileAgain.z, fromFile.z);
}
