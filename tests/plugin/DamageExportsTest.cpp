// The damage record, the refuelling probe and the blade-slap sound seen from
// outside: damage, repair and immortality through the host's functions, the
// probe through command 3046, a frame and parameter 2104, and the slap level
// the frame publishes. Each case runs in a process of its own.

#include "tests/plugin/PluginFixture.h"

namespace {

using DamageExports = PluginFixture;
using RefuellingProbe = PluginFixture;
using BladeSlap = PluginFixture;

// Index of the probe value among the host's parameters.
constexpr unsigned kProbeParameter = 2104;

} // namespace

TEST_F(DamageExports, RepairIsNeededBeforeTheFirstStartAndAfterDamageUntilRepaired) {
    auto onDamage = TARVOK_EXPORT(plugin, ed_fm_on_damage);
    auto repair = TARVOK_EXPORT(plugin, ed_fm_repair);
    auto needsRepair = TARVOK_EXPORT(plugin, ed_fm_need_to_be_repaired);

    EXPECT_TRUE(needsRepair());
    ConfigureAndStart();
    EXPECT_FALSE(needsRepair());

    onDamage(64, 0.5);
    EXPECT_TRUE(needsRepair());
    repair();
    EXPECT_FALSE(needsRepair());

    onDamage(136, 0.999);
    EXPECT_TRUE(needsRepair());
    hotStart(); // a start resets the record as well
    EXPECT_FALSE(needsRepair());

    for (const int cell : {137, -1}) {
        onDamage(cell, 0.0);
        EXPECT_FALSE(needsRepair()) << cell;
    }
    onDamage(0, 1.0);
    EXPECT_FALSE(needsRepair());
}

TEST_F(DamageExports, ImmortalIgnoresDamageAcrossStartsUntilCleared) {
    auto onDamage = TARVOK_EXPORT(plugin, ed_fm_on_damage);
    auto needsRepair = TARVOK_EXPORT(plugin, ed_fm_need_to_be_repaired);
    auto setImmortal = TARVOK_EXPORT(plugin, ed_fm_set_immortal);

    ConfigureAndStart();
    setImmortal(true);
    onDamage(64, 0.5);
    EXPECT_FALSE(needsRepair());
    coldStart();
    onDamage(64, 0.0);
    EXPECT_FALSE(needsRepair());

    setImmortal(false);
    onDamage(64, 0.5);
    EXPECT_TRUE(needsRepair());
}

TEST_F(RefuellingProbe, ReportedOnlyWhenSwitchedOnAndExtendedAsReadInTheLastFrame) {
    ConfigureAndStart();
    cockpit.SetNumber("PROBE_STATE", 1.0);
    command(3046, 1.0f);
    EXPECT_EQ(param(kProbeParameter), 0.0); // the position is read in the frame
    Frame();
    EXPECT_EQ(param(kProbeParameter), 1.0);

    command(3046, 0.0f);
    EXPECT_EQ(param(kProbeParameter), 0.0);
    command(3046, 1.5f); // unpacked to 2.0: on
    EXPECT_EQ(param(kProbeParameter), 1.0);

    const struct {
        double published;
        double reported;
    } positions[] = {{0.95, 0.0}, {0.951, 1.0}, {0.0, 0.0}};
    for (const auto& p : positions) {
        cockpit.SetNumber("PROBE_STATE", p.published);
        Frame();
        EXPECT_EQ(param(kProbeParameter), p.reported) << p.published;
    }
}

TEST_F(RefuellingProbe, SwitchSurvivesAStart) {
    ConfigureAndStart();
    command(3046, 1.0f);
    coldStart();
    cockpit.SetNumber("PROBE_STATE", 1.0);
    Frame();
    EXPECT_EQ(param(kProbeParameter), 1.0);
}

// With no airspeed supplied the slap level follows the load factor alone:
// 1.7 g gives 0.5 in the air and nothing with weight on the wheels.
TEST_F(BladeSlap, LevelFollowsTheLoadFactorInTheAirAndIsSilentOnTheGround) {
    ConfigureAndStart(true);
    const double g = 9.81;
    for (const double wow : {0.0, 0.3}) {
        cockpit.SetNumber("FM_WOW_TAIL", wow);
        setBodyAxis(0, 0.7 * g, 0, 0, -2.0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
        simulate(0.01);
        EXPECT_DOUBLE_EQ(cockpit.Number("SND_ALWS_BLADE_SLAP", -1.0), wow > 0.0 ? 0.0 : 0.5) << wow;
        EXPECT_DOUBLE_EQ(cockpit.Number("paramDebugBladeSlapG", -1.0), 0.5) << wow;
        EXPECT_DOUBLE_EQ(cockpit.Number("paramDebugG", -1.0), 1.7) << wow;
        EXPECT_EQ(cockpit.Number("paramDebugBladeSlap", -1.0), 0.0) << wow;
    }
}
