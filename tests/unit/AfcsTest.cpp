// AFCS switches: the switch flags, the derived trim and FPS flags, the trim
// button and the starts. The switches are parameters of the stand-in cockpit
// library linked into the tests; each case runs in a process of its own.

#include "systems/Afcs.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

class AfcsTest : public ::testing::Test {
protected:
    void Write(const char* name, double value) const { afcs.api.WriteNumber(name, value); }
    void Switches(double boost, double sas1, double sas2, double trim, double fps) const {
        Write("AFCS_BOOST", boost);
        Write("AFCS_SAS1", sas1);
        Write("AFCS_SAS2", sas2);
        Write("AFCS_TRIM", trim);
        Write("AFCS_FPS", fps);
    }

    Afcs afcs;
};

} // namespace

TEST_F(AfcsTest, FpsNeedsTrimAndASasChannel) {
    afcs.ColdStart();
    const struct {
        double sas1, sas2, trim, fps;
        bool trimActive, fpsActive;
    } cases[] = {
        {0, 0, 1, 1, true, false}, // FPS with both SAS channels off
        {1, 0, 1, 1, true, true},  {0, 1, 1, 1, true, true},
        {1, 1, 1, 1, true, true},  {1, 1, 0, 1, false, false}, // FPS without trim
        {1, 1, 1, 0, true, false}, {0, 0, 0, 0, false, false},
    };
    for (const auto& c : cases) {
        Switches(0, c.sas1, c.sas2, c.trim, c.fps);
        afcs.Update(0.01, true);
        EXPECT_EQ(afcs.sas1, c.sas1 > 0);
        EXPECT_EQ(afcs.sas2, c.sas2 > 0);
        EXPECT_EQ(afcs.trimSwitch, c.trim > 0);
        EXPECT_EQ(afcs.fpsSwitch, c.fps > 0);
        EXPECT_EQ(afcs.trimActive, c.trimActive) << c.sas1 << c.sas2 << c.trim << c.fps;
        EXPECT_EQ(afcs.fpsActive, c.fpsActive) << c.sas1 << c.sas2 << c.trim << c.fps;
    }
}

TEST_F(AfcsTest, SwitchValuesAboveZeroAreOn) {
    afcs.HotStart();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const struct {
        double value;
        bool on;
    } cases[] = {{0.0, false}, {-0.0, false}, {1e-300, true}, {0.5, true},
                 {1.0, true},  {-1.0, false}, {nan, false}};
    for (const auto& c : cases) {
        Switches(c.value, c.value, c.value, c.value, c.value);
        afcs.Update(0.01, true);
        EXPECT_EQ(afcs.boost, c.on) << c.value;
        EXPECT_EQ(afcs.sas1, c.on) << c.value;
        EXPECT_EQ(afcs.sas2, c.on) << c.value;
        EXPECT_EQ(afcs.trimSwitch, c.on) << c.value;
        EXPECT_EQ(afcs.fpsSwitch, c.on) << c.value;
    }
}

// Pressing the trim button removes trim and FPS from the next update on;
// releasing it restores them at the update after.
TEST_F(AfcsTest, TheTrimButtonSuspendsTrimAndFpsUntilTheNextUpdate) {
    afcs.HotStart();
    Switches(0, 1, 0, 1, 1);
    afcs.Update(0.01, true);
    ASSERT_TRUE(afcs.fpsActive);

    afcs.SetTrimRelease(true);
    EXPECT_TRUE(afcs.trimActive); // not before the next update
    afcs.Update(0.01, true);
    EXPECT_FALSE(afcs.trimActive);
    EXPECT_FALSE(afcs.fpsActive);
    EXPECT_TRUE(afcs.trimSwitch);

    afcs.SetTrimRelease(false);
    EXPECT_FALSE(afcs.fpsActive);
    afcs.Update(0.01, true);
    EXPECT_TRUE(afcs.trimActive);
    EXPECT_TRUE(afcs.fpsActive);
}

// The switches apply with or without power.
TEST_F(AfcsTest, PowerDoesNotEnterTheFlags) {
    afcs.ColdStart();
    Switches(1, 1, 1, 1, 1);
    afcs.Update(0.01, false);
    EXPECT_TRUE(afcs.boost);
    EXPECT_TRUE(afcs.fpsActive);
}

// A start recomputes the derived flags from the switch states of the last
// update and the trim button, and keeps the switch flags.
TEST_F(AfcsTest, StartsRecomputeTheDerivedFlags) {
    afcs.ColdStart();
    EXPECT_FALSE(afcs.trimActive || afcs.fpsActive);
    Switches(1, 0, 1, 1, 1);
    afcs.Update(0.01, true);
    afcs.SetTrimRelease(true);
    afcs.HotStart();
    EXPECT_FALSE(afcs.trimActive);
    EXPECT_FALSE(afcs.fpsActive);
    EXPECT_TRUE(afcs.sas2);
    EXPECT_TRUE(afcs.boost);
    afcs.SetTrimRelease(false);
    afcs.ColdStart();
    EXPECT_TRUE(afcs.trimActive);
    EXPECT_TRUE(afcs.fpsActive);
}

// Before any start the handles are unbound: an update reads every switch as
// off instead of passing the host a null handle.
TEST_F(AfcsTest, AnUpdateBeforeAnyStartReadsEverySwitchAsOff) {
    Switches(1, 1, 1, 1, 1);
    EXPECT_EQ(afcs.boostHandle, nullptr);
    afcs.Update(0.01, true);
    EXPECT_FALSE(afcs.boost || afcs.sas1 || afcs.sas2 || afcs.trimSwitch || afcs.fpsSwitch);
    EXPECT_FALSE(afcs.trimActive || afcs.fpsActive);
    afcs.ColdStart();
    afcs.Update(0.01, true);
    EXPECT_TRUE(afcs.fpsActive);
}
