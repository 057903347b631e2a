// Mass change handed to the host: the first hand-off after load, fuel burned
// over frames, fuel added by the host.

#include "systems/MassProperties.h"

#include <gtest/gtest.h>

TEST(MassProperties, FirstHandOffAfterLoadResetsTheInertiaAndHandsOverTheMass) {
    MassProperties mass;
    ASSERT_TRUE(mass.HasMassChanged());
    double out[7] = {5.0, 1.0, 2.0, 3.0, 4.0, 5.0, 6.0};
    mass.TakeMassChange(out[0], out[1], out[2], out[3], out[4], out[5], out[6]);
    EXPECT_EQ(out[0], 5.0); // decremented by nothing, not replaced
    for (int i = 1; i < 7; ++i) {
        EXPECT_EQ(out[i], 0.0) << i;
    }
    EXPECT_FALSE(mass.HasMassChanged());
    EXPECT_EQ(mass.inertia.y, MassProperties::kReferenceInertiaY);

    // Any change of the inertia calls for a hand-off again.
    mass.inertia.z = 0.0;
    EXPECT_TRUE(mass.HasMassChanged());
}

TEST(MassProperties, FuelBurnedIsMassLostAndFuelAddedMassGained) {
    MassProperties mass;
    double out[7] = {};
    mass.TakeMassChange(out[0], out[1], out[2], out[3], out[4], out[5], out[6]);

    for (int frame = 0; frame < 3; ++frame) {
        mass.AddFuelBurned(0.01);
    }
    ASSERT_TRUE(mass.HasMassChanged());
    double deltaMass = 0.0;
    mass.TakeMassChange(deltaMass, out[1], out[2], out[3], out[4], out[5], out[6]);
    EXPECT_DOUBLE_EQ(deltaMass, -0.03);
    EXPECT_EQ(mass.pendingMassDelta, 0.0);

    // A refuel of 100 kg.
    mass.AddFuelLoaded(100.0);
    EXPECT_EQ(mass.pendingMassDelta, -100.0);
    deltaMass = 0.0;
    mass.TakeMassChange(deltaMass, out[1], out[2], out[3], out[4], out[5], out[6]);
    EXPECT_EQ(deltaMass, 100.0);
}
