// The host's damage functions against the two records they feed: the damage
// record and the helicopter model's own cells, which drive the rotors.

#include "plugin/Exports.h"
#include "plugin/Globals.h"

#include <gtest/gtest.h>

TEST(DamageExportsRecords, WhileImmortalOnlyTheModelTakesTheDamageAndRepairRestoresBoth) {
    ed_fm_configure("");
    ed_fm_cold_start();
    ed_fm_set_immortal(true);
    ed_fm_on_damage(64, 0.5);
    EXPECT_EQ(damageModel.cellIntegrity[64], 1.0);
    EXPECT_EQ(helicopterModel->damageCells[64], 0.5f);
    EXPECT_FALSE(ed_fm_need_to_be_repaired());

    ed_fm_set_immortal(false);
    ed_fm_on_damage(65, 0.25);
    EXPECT_EQ(damageModel.cellIntegrity[65], 0.25);
    EXPECT_EQ(helicopterModel->damageCells[65], 0.25f);

    ed_fm_repair();
    EXPECT_EQ(damageModel.cellIntegrity[65], 1.0);
    for (const float cell : helicopterModel->damageCells) {
        EXPECT_EQ(cell, 1.0f);
    }
    EXPECT_FALSE(ed_fm_need_to_be_repaired());
}
