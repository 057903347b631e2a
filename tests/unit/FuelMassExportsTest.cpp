// The host's fuel and mass exchange and the frame's fuel, torque-demand and
// mass steps, called through the plug-in's exports with the globals
// inspected. Each case runs in a process of its own, from the state right
// after load.

#include "core/MathUtil.h"
#include "plugin/CockpitAccess.h"
#include "plugin/Exports.h"
#include "plugin/Globals.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

const double kNaN = std::numeric_limits<double>::quiet_NaN();

// ed_fm_change_mass with every output; returns whether it reported.
bool ChangeMass(double& deltaMass) {
    double rest[6] = {};
    return ed_fm_change_mass(&deltaMass, &rest[0], &rest[1], &rest[2], &rest[3], &rest[4], &rest[5]);
}

} // namespace

TEST(FuelExports, HostFuelReachesTheTanksAndTheMassChange) {
    // External fuel is taken as the host gives it, as internal fuel is.
    ed_fm_set_external_fuel(6, 79.0);
    EXPECT_EQ(fuelSystem.stationTank6.quantity, 79.0);
    EXPECT_EQ(ed_fm_get_external_fuel(), 79.0);
    EXPECT_EQ(massProperties.pendingMassDelta, -79.0);

    ed_fm_set_internal_fuel(2000.0);
    EXPECT_EQ(ed_fm_get_internal_fuel(), 2000.0);
    EXPECT_EQ(fuelSystem.internalFuel, 2000.0);
    EXPECT_EQ(massProperties.pendingMassDelta, -2079.0);

    ed_fm_refueling_add_fuel(100.0);
    EXPECT_EQ(ed_fm_get_internal_fuel(), 2100.0);
    EXPECT_EQ(massProperties.pendingMassDelta, -2179.0);

    // Amounts that are no number change nothing at all.
    ed_fm_set_internal_fuel(kNaN);
    ed_fm_set_external_fuel(6, kNaN);
    ed_fm_refueling_add_fuel(std::numeric_limits<double>::infinity());
    EXPECT_EQ(ed_fm_get_internal_fuel(), 2100.0);
    EXPECT_EQ(ed_fm_get_external_fuel(), 79.0);
    EXPECT_EQ(massProperties.pendingMassDelta, -2179.0);

    // The mass handed over grows by the fuel added; then nothing is due.
    double deltaMass = 10.0;
    ASSERT_TRUE(ChangeMass(deltaMass));
    EXPECT_EQ(deltaMass, 2189.0);
    deltaMass = 0.0;
    EXPECT_FALSE(ChangeMass(deltaMass));
    EXPECT_EQ(deltaMass, 0.0);

    ed_fm_unlimited_fuel(true);
    EXPECT_TRUE(fuelSystem.unlimitedFuel);
}

TEST(FuelExports, ChangeMassWithOutputsTheHostLeavesOut) {
    massProperties.AddFuelBurned(2.5);
    // No place for the mass: the change stays pending.
    EXPECT_FALSE(ed_fm_change_mass(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr));
    EXPECT_EQ(massProperties.pendingMassDelta, 2.5);
    double deltaMass = 0.0;
    EXPECT_TRUE(ed_fm_change_mass(&deltaMass, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr));
    EXPECT_EQ(deltaMass, -2.5);
    EXPECT_EQ(massProperties.pendingMassDelta, 0.0);
}

TEST(FuelFrame, FuelBurnedInAFrameBecomesThePendingMassChange) {
    ed_fm_configure("");
    ed_fm_set_internal_fuel(2000.0);
    ed_fm_hot_start();
    EXPECT_EQ(fuelSystem.mainLeft.quantity, 1000.0);
    double deltaMass = 0.0;
    ASSERT_TRUE(ChangeMass(deltaMass));

    // The fuel system runs on the engines' torques of the previous frame:
    // the engines set their own later in the frame.
    engine1.torque = 100.0;
    engine2.torque = 50.0;
    const double burn = (FuelSystem::FuelFlow(100.0) + FuelSystem::FuelFlow(50.0)) / 3600.0 * 0.5;
    ed_fm_simulate(0.5);
    EXPECT_EQ(fuelSystem.GetFuelBurned(), 0.0); // handed on at the end of the frame
    EXPECT_DOUBLE_EQ(massProperties.pendingMassDelta, burn);
    EXPECT_DOUBLE_EQ(ed_fm_get_internal_fuel(), 2000.0 - burn);
    EXPECT_EQ(ReadCockpitNumber("E1_FUEL_FLOW"), FuelSystem::FuelFlow(100.0));
    EXPECT_EQ(ReadCockpitNumber("E2_FUEL_FLOW"), FuelSystem::FuelFlow(50.0));

    // The next frame burns at the torques the engines left.
    const double next =
        (FuelSystem::FuelFlow(engine1.torque) + FuelSystem::FuelFlow(engine2.torque)) / 3600.0 * 0.5;
    ed_fm_simulate(0.5);
    EXPECT_DOUBLE_EQ(massProperties.pendingMassDelta, burn + next);

    deltaMass = 0.0;
    ASSERT_TRUE(ChangeMass(deltaMass));
    EXPECT_DOUBLE_EQ(deltaMass, -(burn + next));
}

TEST(FuelFrame, ColdStartStopsTheFeedUntilTheFirstFrame) {
    ed_fm_configure("");
    ed_fm_set_internal_fuel(400.0);
    ed_fm_hot_start();
    ed_fm_cold_start();
    EXPECT_FALSE(fuelSystem.fuelAvailable1 || fuelSystem.fuelAvailable2);
    EXPECT_FALSE(fuelSystem.crossFeed1 || fuelSystem.crossFeed2);
    ed_fm_simulate(0.01);
    EXPECT_TRUE(fuelSystem.fuelAvailable1 && fuelSystem.fuelAvailable2);
}

TEST(FuelCommands, AuxiliaryTransferSwitchAndPair) {
    struct Case {
        int command;
        float value;
        bool transfer1, transfer2;
    };
    const Case cases[] = {
        {3053, 1.0f, true, false},   {3055, 0.5f, true, true},    {3053, 0.0f, false, true},
        {3055, -1.0f, false, false}, {3053, 1.25f, false, false}, // 1.25 arrives as 0.25 · 8 − 2 = 0
        {3053, 1.5f, true, false},   {3054, 1.0f, true, false},   // 3054 reaches nothing
    };
    for (const Case& c : cases) {
        ed_fm_set_command(c.command, c.value);
        EXPECT_EQ(fuelSystem.auxTransfer1, c.transfer1) << c.command << " " << c.value;
        EXPECT_EQ(fuelSystem.auxTransfer2, c.transfer2) << c.command << " " << c.value;
    }
}

TEST(TorqueDemandFrame, FactorsComeFromTheFrameAndDebugForceFromTheMainRotorThrust) {
    ed_fm_configure("");
    ed_fm_hot_start();
    // 20 °/s of roll rate, pedals centred.
    ed_fm_set_current_state_body_axis(0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, DegToRad(20.0), 0, 0, 0, 0, 0, 0,
                                      0);
    helicopterModel->mainRotor.totalThrust = 1000.0;
    WriteCockpitNumber("paramDebugAirspeed", 5.0);
    ed_fm_simulate(0.01);
    EXPECT_DOUBLE_EQ(powerRequiredChart.rollRateFactor, 0.98);
    EXPECT_DOUBLE_EQ(powerRequiredChart.pedalFactor, 1.0);
    // The thrust of the model's step before this frame's.
    EXPECT_DOUBLE_EQ(ReadCockpitNumber("DEBUG_FORCEZ"), (1000.0 + 9.8) * -300.0);
    EXPECT_EQ(ReadCockpitNumber("paramDebugAirspeed"), 0.0);
}
