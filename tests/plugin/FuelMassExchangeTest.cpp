// The host's fuel and mass exchange through the loaded plug-in: fuel the host
// loads reaches the tanks and comes back as mass gained; fuel that leaves the
// tanks over frames comes back as mass lost, and fuel moved between tanks
// changes no mass.

#include "tests/plugin/PluginFixture.h"

namespace {

constexpr double kPoundsPerLitre = 1.7416498;

class FuelMassExchange : public PluginFixture {
protected:
    // One call of ed_fm_change_mass; returns whether it reported, adding the
    // change to `deltaMass` as the host does.
    bool TakeMass(double& deltaMass) const {
        shift[0] = shift[1] = shift[2] = inertia[0] = inertia[1] = inertia[2] = 9.0;
        return changeMass(&deltaMass, &shift[0], &shift[1], &shift[2], &inertia[0], &inertia[1], &inertia[2]);
    }

    double Fuel() const { return internalFuel() + externalFuel(); }

    mutable double shift[3] = {};
    mutable double inertia[3] = {};
    decltype(&ed_fm_change_mass) changeMass = TARVOK_EXPORT(plugin, ed_fm_change_mass);
    decltype(&ed_fm_set_internal_fuel) setInternalFuel = TARVOK_EXPORT(plugin, ed_fm_set_internal_fuel);
    decltype(&ed_fm_get_internal_fuel) internalFuel = TARVOK_EXPORT(plugin, ed_fm_get_internal_fuel);
    decltype(&ed_fm_set_external_fuel) setExternalFuel = TARVOK_EXPORT(plugin, ed_fm_set_external_fuel);
    decltype(&ed_fm_get_external_fuel) externalFuel = TARVOK_EXPORT(plugin, ed_fm_get_external_fuel);
    decltype(&ed_fm_refueling_add_fuel) addFuel = TARVOK_EXPORT(plugin, ed_fm_refueling_add_fuel);
};

} // namespace

TEST_F(FuelMassExchange, ExternalFuelInKilogramsComesBackAsMassGained) {
    setExternalFuel(6, 79.0);
    EXPECT_DOUBLE_EQ(externalFuel(), 100.0); // litres
    setExternalFuel(2, 50.0);                // no tank at station 2, but the host's mass is taken off
    EXPECT_DOUBLE_EQ(externalFuel(), 100.0);

    double deltaMass = 1000.0;
    ASSERT_TRUE(TakeMass(deltaMass));
    EXPECT_EQ(deltaMass, 1000.0 + 79.0 + 50.0);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(shift[i], 0.0);
        EXPECT_EQ(inertia[i], 0.0);
    }
    // Nothing further is due, and nothing is written.
    EXPECT_FALSE(TakeMass(deltaMass));
    EXPECT_EQ(deltaMass, 1129.0);
    EXPECT_EQ(shift[0], 9.0);

    addFuel(20.0);
    ASSERT_TRUE(TakeMass(deltaMass));
    EXPECT_EQ(deltaMass, 1149.0);
    EXPECT_DOUBLE_EQ(internalFuel(), 20.0);
}

TEST_F(FuelMassExchange, FuelThatLeavesTheTanksOverFramesIsMassLost) {
    setInternalFuel(1200.0);
    setExternalFuel(3, 79.0); // 100 L at station 3, which transfers to the main tanks
    ConfigureAndStart(true);
    double deltaMass = 0.0;
    ASSERT_TRUE(TakeMass(deltaMass));
    const double fuelBefore = Fuel();
    EXPECT_DOUBLE_EQ(fuelBefore, 1300.0);

    double massChange = 0.0;
    for (int frame = 0; frame < 50; ++frame) {
        Frame(0.1);
        double delta = 0.0;
        if (TakeMass(delta)) {
            massChange += delta;
        }
    }
    // Station 3 fed the main tanks; whatever the engines burned left the mass.
    EXPECT_LT(externalFuel(), 100.0);
    EXPECT_GE(fuelBefore - Fuel(), -1e-9);
    EXPECT_NEAR(massChange, -(fuelBefore - Fuel()), 1e-9);
    // The total gauge in pounds, taken before the frame's last transfer,
    // which moves fuel within the main tanks and station 3 only.
    EXPECT_NEAR(cockpit.Number("CURRENT_FUELT"), Fuel() * kPoundsPerLitre, 1e-9);
}
