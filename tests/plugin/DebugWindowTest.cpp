// The debug window seen from outside: the plug-in's configure registers its
// callback with the stand-in user-interface library, release removes it and
// closes the current popup. Each case runs in a process of its own, so the
// library's handles start at 1.

#include "tests/plugin/PluginLibrary.h"
#include "tests/plugin/StandInUi.h"

#include <gtest/gtest.h>

namespace {

class DebugWindow : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(ui.IsLoaded());
        ASSERT_TRUE(plugin.IsLoaded());
        ui.ResetLog();
    }

    StandInUi ui;
    PluginLibrary plugin;
    decltype(&ed_fm_configure) configure = TARVOK_EXPORT(plugin, ed_fm_configure);
    decltype(&ed_fm_release) release = TARVOK_EXPORT(plugin, ed_fm_release);
    decltype(&ed_fm_cold_start) coldStart = TARVOK_EXPORT(plugin, ed_fm_cold_start);
    decltype(&ed_fm_simulate) simulate = TARVOK_EXPORT(plugin, ed_fm_simulate);
};

} // namespace

TEST_F(DebugWindow, LoadingRegistersNothing) {
    EXPECT_EQ(ui.RegisteredCount(), 0);
    EXPECT_EQ(ui.Log(), "");
}

TEST_F(DebugWindow, ConfigureRegistersACallbackAnsweringOneAndReleaseRemovesIt) {
    configure("");
    EXPECT_EQ(ui.Log(), "reg 1;");
    ASSERT_EQ(ui.RegisteredCount(), 1);
    coldStart();
    simulate(0.01);
    EXPECT_EQ(ui.Call(1), 1);
    EXPECT_EQ(ui.Call(1), 1);

    release();
    EXPECT_EQ(ui.Log(), "reg 1;unreg 1;close;");
    EXPECT_EQ(ui.RegisteredCount(), 0);
    EXPECT_EQ(ui.Call(1), -1);
}

TEST_F(DebugWindow, ReleaseWithoutConfigureRemovesHandleZeroAndClosesThePopup) {
    release();
    EXPECT_EQ(ui.Log(), "unreg 0;close;");
}

TEST_F(DebugWindow, ConfigureTwiceThenReleaseOnceLeavesNothingRegistered) {
    configure("");
    configure("");
    EXPECT_EQ(ui.RegisteredCount(), 1);
    EXPECT_EQ(ui.Call(2), 1);
    release();
    EXPECT_EQ(ui.RegisteredCount(), 0);
    EXPECT_EQ(ui.Log(), "reg 1;unreg 1;reg 2;unreg 2;close;");
}

TEST_F(DebugWindow, UnloadingWithoutReleaseTakesTheCallbackAlong) {
    configure("");
    ASSERT_EQ(ui.RegisteredCount(), 1);
    ASSERT_TRUE(plugin.Unload());
    EXPECT_FALSE(PluginLibrary::IsResident());
    EXPECT_EQ(ui.RegisteredCount(), 0);
    EXPECT_EQ(ui.Log(), "reg 1;unreg 1;");
}
