// The damage record and the refuelling probe. The probe position comes from
// the stand-in cockpit library's "PROBE_STATE", which every case starts
// without (each case runs in a process of its own).

#include "systems/DamageModel.h"

#include "host/CockpitBase.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

namespace {
void PublishProbeState(double value) {
    ed_cockpit_update_parameter_with_number(ed_cockpit_get_parameter_handle("PROBE_STATE"), value);
}
} // namespace

TEST(DamageRecord, NeedsRepairBeforeTheFirstStartUntilAResetOrARepair) {
    DamageModel damage;
    // A model that has never been started reports that it needs repair.
    EXPECT_TRUE(damage.NeedsRepair());
    damage.Reset();
    EXPECT_FALSE(damage.NeedsRepair());

    DamageModel repaired;
    repaired.Repair();
    EXPECT_FALSE(repaired.NeedsRepair());
}

TEST(DamageRecord, StoresCellsZeroTo136AndIgnoresEveryOtherNumber) {
    DamageModel damage;
    damage.Reset();
    for (const int32_t cell :
         {137, -1, 1000, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()}) {
        // Integrity 0.0 would need repair if it were stored, so NeedsRepair staying false shows
        // that the number was ignored, including at both int32 extremes.
        damage.OnDamage(cell, 0.0);
        EXPECT_FALSE(damage.NeedsRepair()) << cell;
    }
    // The two ends of the accepted range, each checked from a fresh Reset.
    for (const int32_t cell : {0, 136}) {
        damage.Reset();
        damage.OnDamage(cell, 0.25);
        EXPECT_EQ(damage.cellIntegrity[cell], 0.25) << cell;
        EXPECT_TRUE(damage.NeedsRepair()) << cell;
    }
}

TEST(DamageRecord, OnlyACellBelowOneNeedsRepair) {
    const struct {
        double integrity;
        bool needsRepair;
    } cases[] = {{1.0, false}, {1.5, false}, {0.999, true}, {0.0, true}, {-0.5, true}};
    for (const auto& c : cases) {
        DamageModel damage;
        damage.Reset();
        damage.OnDamage(64, c.integrity);
        EXPECT_EQ(damage.NeedsRepair(), c.needsRepair) << c.integrity;
        damage.Repair();
        EXPECT_FALSE(damage.NeedsRepair()) << c.integrity;
    }
}

TEST(DamageRecord, ImmortalIgnoresDamageAndSurvivesAStart) {
    DamageModel damage;
    damage.Reset();
    damage.SetImmortal(true);
    damage.OnDamage(64, 0.5);
    // The cell stays at 1.0, so immortality blocks the write rather than hiding it from
    // NeedsRepair.
    EXPECT_EQ(damage.cellIntegrity[64], 1.0);
    EXPECT_FALSE(damage.NeedsRepair());

    damage.Reset();
    // Reset leaves the immortal flag as it was.
    EXPECT_TRUE(damage.immortal);
    damage.SetImmortal(false);
    damage.OnDamage(64, 0.5);
    EXPECT_TRUE(damage.NeedsRepair());
}

TEST(RefuellingProbe, ExtendedOnlyBeyondNinetyFivePercent) {
    DamageModel damage;
    const struct {
        double published;
        bool extended;
    } cases[] = {{0.0, false},
                 {0.95, false},
                 {0.951, true},
                 {1.0, true},
                 {std::numeric_limits<double>::quiet_NaN(), false}};
    for (const auto& c : cases) {
        PublishProbeState(c.published);
        damage.UpdateProbeState(0.01);
        EXPECT_EQ(damage.IsProbeExtended(), c.extended) << c.published;
    }
}

TEST(RefuellingProbe, PositionIsTakenOnlyByTheUpdateAndAMissingOneIsRetracted) {
    DamageModel damage;
    damage.probeState = 1.0;
    damage.UpdateProbeState(0.01); // "PROBE_STATE" was never published
    // An unpublished parameter reads as 0.0, the retracted position.
    EXPECT_EQ(damage.probeState, 0.0);

    PublishProbeState(1.0);
    // Publishing alone changes nothing: the model sees the new position only at its next update.
    EXPECT_FALSE(damage.IsProbeExtended());
    // A zero time step is enough to take the position.
    damage.UpdateProbeState(0.0);
    EXPECT_TRUE(damage.IsProbeExtended());
}

TEST(RefuellingProbe, SwitchSurvivesAStartAndARepair) {
    DamageModel damage;
    EXPECT_FALSE(damage.GetProbeSwitch());
    damage.SetProbeSwitch(true);
    damage.Reset();
    // Neither Reset nor Repair clears the probe switch.
    damage.Repair();
    EXPECT_TRUE(damage.GetProbeSwitch());
    damage.SetProbeSwitch(false);
    EXPECT_FALSE(damage.GetProbeSwitch());
}
