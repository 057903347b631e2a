#pragma once

// A black-box test fixture: the stand-in cockpit library and the built
// plug-in, loaded as the host loads them, the host's frame driver on it, the
// exports the command and output tests use and a helper that feeds a level
// hover and runs a frame.

#include "tests/plugin/HostFrame.h"
#include "tests/plugin/PluginLibrary.h"
#include "tests/plugin/StandInCockpit.h"

#include <gtest/gtest.h>

class PluginFixture : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(cockpit.IsLoaded());
        ASSERT_TRUE(plugin.IsLoaded());
    }

    // Configures the model and starts it (hot: rotors at nominal speed).
    void ConfigureAndStart(bool hot = false) const { host.ConfigureAndStart(hot); }

    // One host frame of dt seconds in sea-level air, level and at rest,
    // 500 m above the surface.
    void Frame(double dt = 0.01) const {
        setAtmosphere(0.0, 288.15, 340.294, 1.225, 101325.0, 0.0, 0.0, 0.0);
        setCurrentState(0, 0, 0, 0, 0, 0, 0, 500.0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1);
        setBodyAxis(0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
        setMassState(7000.0, 0, 0, 0, 7631.899, 50436.427, 54232.718);
        setSurface(0.0, 0.0, 0, 0.0, 1.0, 0.0);
        simulate(dt);
    }

    void Frames(int count, double dt = 0.01) const {
        for (int i = 0; i < count; ++i) {
            Frame(dt);
        }
    }

    StandInCockpit cockpit;
    PluginLibrary plugin;
    HostFrame host{plugin};
    decltype(&ed_fm_configure) configure = TARVOK_EXPORT(plugin, ed_fm_configure);
    decltype(&ed_fm_cold_start) coldStart = TARVOK_EXPORT(plugin, ed_fm_cold_start);
    decltype(&ed_fm_hot_start) hotStart = TARVOK_EXPORT(plugin, ed_fm_hot_start);
    decltype(&ed_fm_simulate) simulate = TARVOK_EXPORT(plugin, ed_fm_simulate);
    decltype(&ed_fm_set_atmosphere) setAtmosphere = TARVOK_EXPORT(plugin, ed_fm_set_atmosphere);
    decltype(&ed_fm_set_current_state) setCurrentState = TARVOK_EXPORT(plugin, ed_fm_set_current_state);
    decltype(&ed_fm_set_current_state_body_axis) setBodyAxis =
        TARVOK_EXPORT(plugin, ed_fm_set_current_state_body_axis);
    decltype(&ed_fm_set_current_mass_state) setMassState =
        TARVOK_EXPORT(plugin, ed_fm_set_current_mass_state);
    decltype(&ed_fm_set_surface) setSurface = TARVOK_EXPORT(plugin, ed_fm_set_surface);
    decltype(&ed_fm_set_command) command = TARVOK_EXPORT(plugin, ed_fm_set_command);
    decltype(&ed_fm_get_param) param = TARVOK_EXPORT(plugin, ed_fm_get_param);
    decltype(&ed_fm_set_draw_args) drawArgs = TARVOK_EXPORT(plugin, ed_fm_set_draw_args);
};
