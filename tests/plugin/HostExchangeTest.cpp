// A host's frame seen from outside: state in through the exports, commands in,
// cockpit parameters and outputs back through the stand-in cockpit library.

#include "tests/plugin/PluginLibrary.h"
#include "tests/plugin/StandInCockpit.h"

#include <gtest/gtest.h>

TEST(HostExchange, AFramePublishesStateAndBrakesToTheCockpit) {
    StandInCockpit cockpit;
    PluginLibrary plugin;
    ASSERT_TRUE(plugin.IsLoaded());
    TARVOK_EXPORT(plugin, ed_fm_configure)("");
    TARVOK_EXPORT(plugin, ed_fm_cold_start)();

    TARVOK_EXPORT(plugin, ed_fm_set_atmosphere)(0, 300.0, 340, 1.2, 101325, 0, 0, 0);
    TARVOK_EXPORT(plugin, ed_fm_set_current_state_body_axis)
    (0, 0, 0, 15.0, -2.0, 0.5, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
    TARVOK_EXPORT(plugin, ed_fm_set_command)(3101, 0.0f);  // parking brake on
    TARVOK_EXPORT(plugin, ed_fm_set_command)(3103, 0.25f); // right wheel brake
    TARVOK_EXPORT(plugin, ed_fm_simulate)(0.02);

    EXPECT_EQ(cockpit.Number("GROUNDSPEED_X"), 15.0);
    EXPECT_EQ(cockpit.Number("GROUNDSPEED_Y"), -2.0);
    EXPECT_EQ(cockpit.Number("GROUNDSPEED_Z"), 0.5);
    EXPECT_EQ(cockpit.Number("FAT_GAUGE"), 300.0 - 273.15);
    EXPECT_EQ(cockpit.Number("WHEEL_BRAKES"), 1.0);
    EXPECT_EQ(cockpit.Number("WHEEL_BRAKE_RIGHT"), 0.25);
    EXPECT_EQ(TARVOK_EXPORT(plugin, ed_fm_get_param)(2021), 1.0);

    // A start releases the brakes; the next frame publishes it.
    TARVOK_EXPORT(plugin, ed_fm_hot_start)();
    TARVOK_EXPORT(plugin, ed_fm_simulate)(0.02);
    EXPECT_EQ(cockpit.Number("WHEEL_BRAKES", -1.0), 0.0);
    EXPECT_EQ(TARVOK_EXPORT(plugin, ed_fm_get_param)(2021), 0.0);
}
