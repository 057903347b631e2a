// Fuel system: the tanks' fill and draw, feed and fuel flow, burn with direct
// and cross feed, the auxiliary and station 3 transfers, the host's station
// and internal amounts, the starts and the gauges.
//
// The gauges are read back through the system's own table of host functions,
// bound to the stand-in cockpit library that the tests link.

#include "systems/FuelSystem.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

constexpr double kPoundsPerLitre = 1.7416498;
constexpr double kTransferRate = 0.382778826527966; // litres per second from one tank
const double kNaN = std::numeric_limits<double>::quiet_NaN();
const double kInf = std::numeric_limits<double>::infinity();

double Gauge(const FuelSystem& fuel, const char* name) {
    return fuel.api.ReadNumber(name);
}

// The flow law written out: pounds per hour, converted to litres per hour.
double Flow(double torque) {
    return 16.0 * std::pow(torque, 0.62) * 5.0 / 2.0 * 0.574168239791949;
}

class FuelSystemTest : public ::testing::Test {
protected:
    void SetUp() override { fuel.ColdStart(); }

    FuelSystem fuel;
};

} // namespace

TEST(FuelTank, FillAndDrawStayWithinTheTankAndReturnWhatDidNotMove) {
    FuelTank tank(100.0, 40.0);
    EXPECT_EQ(tank.Fill(50.0), 0.0);
    EXPECT_EQ(tank.quantity, 90.0);
    EXPECT_EQ(tank.Fill(25.0), 15.0); // the excess over the capacity
    EXPECT_EQ(tank.quantity, 100.0);
    EXPECT_EQ(tank.Draw(30.0), 0.0);
    EXPECT_EQ(tank.quantity, 70.0);
    EXPECT_EQ(tank.Draw(100.0), 30.0); // the shortfall
    EXPECT_EQ(tank.quantity, 0.0);
    // A negative fill takes fuel out, never below empty.
    tank.quantity = 10.0;
    EXPECT_EQ(tank.Fill(-25.0), 0.0);
    EXPECT_EQ(tank.quantity, 0.0);
    // SetQuantity keeps the quantity within 0..capacity.
    tank.SetQuantity(150.0);
    EXPECT_EQ(tank.quantity, 100.0);
    tank.SetQuantity(-5.0);
    EXPECT_EQ(tank.quantity, 0.0);
}

TEST(FuelTank, LoadAndGiveReturnWhatMoved) {
    struct Case {
        double quantity, amount;
        double took, after;
    };
    const Case cases[] = {
        {40.0, 50.0, 50.0, 90.0},   // all of it fits
        {40.0, 0.1, 0.1, 40.1},     // all of it, not the rounded change 40.1 - 40
        {40.0, 75.0, 60.0, 100.0},  // up to full
        {40.0, 1e300, 60.0, 100.0}, // a huge amount still fills only the room
        {40.0, -25.0, -25.0, 15.0}, // a negative amount takes fuel out
        {40.0, -65.0, -40.0, 0.0},  // ... no more than the tank holds
        {40.0, -40.0, -40.0, 0.0},  // ... down to exactly empty
        {0.0, 0.0, 0.0, 0.0},
    };
    for (const Case& c : cases) {
        FuelTank tank(100.0, c.quantity);
        EXPECT_EQ(tank.Load(c.amount), c.took) << c.quantity << " + " << c.amount;
        EXPECT_EQ(tank.quantity, c.after) << c.quantity << " + " << c.amount;
    }
    // Give: all of the amount while the tank holds it, else what it held.
    FuelTank tank(100.0, 0.3);
    EXPECT_EQ(tank.Give(0.1), 0.1);
    EXPECT_EQ(tank.Give(0.5), 0.3 - 0.1);
    EXPECT_EQ(tank.quantity, 0.0);
    EXPECT_EQ(tank.Give(0.5), 0.0);
}

TEST(FuelSystemFlow, FlowFollowsTorqueAndNeedsAPositiveFiniteTorque) {
    // 100 % torque: 695.1 lb/h, 399.1 L/h.
    EXPECT_NEAR(FuelSystem::FuelFlow(100.0) * kPoundsPerLitre, 695.1, 0.05);
    EXPECT_NEAR(FuelSystem::FuelFlow(100.0), 399.1, 0.05);
    EXPECT_EQ(FuelSystem::FuelFlow(100.0), Flow(100.0));
    EXPECT_EQ(FuelSystem::FuelFlow(37.5), Flow(37.5));
    for (double torque : {0.0, -0.0, -3.0, kNaN, kInf, -kInf}) {
        EXPECT_EQ(FuelSystem::FuelFlow(torque), 0.0) << torque;
    }
}

TEST_F(FuelSystemTest, BurnIsGatedByEachSidesOwnTankAndDrawnFromTheFeedingTank) {
    const double burn1 = Flow(80.0) / 3600.0 * 2.0; // engine 1 at 80 %, 2 s
    const double burn2 = Flow(40.0) / 3600.0 * 2.0; // engine 2 at 40 %, 2 s
    struct Case {
        const char* what;
        double left, right;
        bool crossFeed1, crossFeed2, unlimited;
        bool available1, available2;
        double leftAfter, rightAfter, burned;
    };
    const Case cases[] = {
        {"direct feed", 500, 600, false, false, false, true, true, 500 - burn1, 600 - burn2, burn1 + burn2},
        {"engine 1 cross-fed", 500, 600, true, false, false, true, true, 500, 600 - burn1 - burn2,
         burn1 + burn2},
        {"both cross-fed", 500, 600, true, true, false, true, true, 500 - burn2, 600 - burn1, burn1 + burn2},
        {"left empty", 0, 600, false, false, false, false, true, 0, 600 - burn2, burn2},
        {"left empty, engine 1 cross-fed", 0, 600, true, false, false, false, true, 0, 600 - burn2, burn2},
        // What the feeding tank cannot give is not burned: unlimited fuel
        // runs the engine on an empty tank, a cross-feed from a dry tank
        // draws nothing, a nearly empty tank gives what it holds.
        {"left empty, unlimited fuel", 0, 600, false, false, true, true, true, 0, 600 - burn2, burn2},
        {"engine 1 cross-fed from the empty right tank", 500, 0, true, false, false, true, false, 500, 0, 0},
        {"both tanks nearly empty", 0.001, 0.002, false, false, false, true, true, 0, 0, 0.001 + 0.002},
    };
    for (const Case& c : cases) {
        fuel.mainLeft.quantity = c.left;
        fuel.mainRight.quantity = c.right;
        fuel.crossFeed1 = c.crossFeed1;
        fuel.crossFeed2 = c.crossFeed2;
        fuel.SetUnlimitedFuel(c.unlimited);
        fuel.Update(2.0, 80.0, 40.0);
        EXPECT_EQ(fuel.fuelAvailable1, c.available1) << c.what;
        EXPECT_EQ(fuel.fuelAvailable2, c.available2) << c.what;
        EXPECT_DOUBLE_EQ(fuel.mainLeft.quantity, c.leftAfter) << c.what;
        EXPECT_DOUBLE_EQ(fuel.mainRight.quantity, c.rightAfter) << c.what;
        EXPECT_DOUBLE_EQ(fuel.GetFuelBurned(), c.burned) << c.what;
    }
    EXPECT_EQ(Gauge(fuel, "E1_FUEL_FLOW"), Flow(80.0));
    EXPECT_EQ(Gauge(fuel, "E2_FUEL_FLOW"), Flow(40.0));
    fuel.ResetFuelBurned();
    EXPECT_EQ(fuel.GetFuelBurned(), 0.0);
}

TEST_F(FuelSystemTest, AFrameTimeThatIsNoNumberMovesNoFuel) {
    fuel.mainLeft.quantity = 500.0;
    fuel.mainRight.quantity = 500.0;
    fuel.stationTank3.quantity = 100.0;
    for (double dt : {kNaN, kInf, -0.5}) {
        fuel.Update(dt, 100.0, 100.0);
        EXPECT_EQ(fuel.GetFuelBurned(), 0.0) << dt;
        EXPECT_EQ(fuel.mainLeft.quantity, 500.0) << dt;
        EXPECT_EQ(fuel.stationTank3.quantity, 100.0) << dt;
    }
}

TEST_F(FuelSystemTest, AuxiliaryPairTransfersIntoTheMainTanksWhileTheyRunLow) {
    fuel.mainLeft.quantity = 500.0;
    fuel.mainRight.quantity = 500.0;
    fuel.stationTank0.quantity = 1703.44;
    fuel.stationTank6.quantity = 1703.44;
    fuel.stationTank1.quantity = 50.0;
    fuel.stationTank5.quantity = 50.0;
    fuel.auxTransfer1 = true;
    const double dt = 0.5;
    const double step = kTransferRate * dt;

    fuel.Update(dt, 0.0, 0.0);
    EXPECT_DOUBLE_EQ(fuel.stationTank0.quantity, 1703.44 - step);
    EXPECT_DOUBLE_EQ(fuel.stationTank6.quantity, 1703.44 - step);
    EXPECT_DOUBLE_EQ(fuel.mainLeft.quantity, 500.0 + step);
    EXPECT_DOUBLE_EQ(fuel.mainRight.quantity, 500.0 + step);
    EXPECT_EQ(fuel.stationTank1.quantity, 50.0);
    // The total gauge is taken before the frame's transfers.
    EXPECT_DOUBLE_EQ(Gauge(fuel, "CURRENT_FUELT"), 1000.0 * kPoundsPerLitre);

    // The other pair once selected.
    fuel.auxTransfer2 = true;
    fuel.Update(dt, 0.0, 0.0);
    EXPECT_DOUBLE_EQ(fuel.stationTank1.quantity, 50.0 - step);
    EXPECT_DOUBLE_EQ(fuel.stationTank5.quantity, 50.0 - step);

    // With one tank of the pair empty, the other stops too.
    fuel.stationTank5.quantity = 0.0;
    const double left = fuel.mainLeft.quantity;
    fuel.Update(dt, 0.0, 0.0);
    EXPECT_DOUBLE_EQ(fuel.stationTank1.quantity, 50.0 - step);
    EXPECT_EQ(fuel.mainLeft.quantity, left);

    // A tank holding less than a step gives what it holds.
    fuel.stationTank5.quantity = 0.05;
    fuel.Update(dt, 0.0, 0.0);
    EXPECT_EQ(fuel.stationTank5.quantity, 0.0);
    EXPECT_DOUBLE_EQ(fuel.mainLeft.quantity, left + (step + 0.05) / 2.0);
}

TEST_F(FuelSystemTest, AuxiliaryTransferConditionsAreTestedBeforeTheFrame) {
    const double lowLevel = 574.168239791949; // 1000 lb
    struct Case {
        const char* what;
        bool on;
        double left, right, station3;
        bool moves;
    };
    const Case cases[] = {
        {"switch off", false, 500, 500, 0, false},
        {"one main tank low", true, lowLevel, lowLevel - 0.001, 0, true},
        {"both main tanks at 1000 lb", true, lowLevel, lowLevel, 0, false},
        // 1263 L is 2199.7 lb, 1264 L is 2201.4 lb.
        {"total just below 2200 lb", true, 500, 500, 263, true},
        {"total above 2200 lb", true, 500, 500, 264, false},
    };
    for (const Case& c : cases) {
        fuel.auxTransfer1 = c.on;
        fuel.auxTransfer2 = false;
        fuel.mainLeft.quantity = c.left;
        fuel.mainRight.quantity = c.right;
        fuel.stationTank3.quantity = c.station3;
        fuel.stationTank0.quantity = 100.0;
        fuel.stationTank6.quantity = 100.0;
        fuel.Update(1.0, 0.0, 0.0);
        EXPECT_EQ(fuel.stationTank0.quantity < 100.0, c.moves) << c.what;
        EXPECT_EQ(fuel.stationTank6.quantity < 100.0, c.moves) << c.what;
    }
}

TEST_F(FuelSystemTest, StationThreeAlwaysTransfersAndKeepsWhatTheMainTanksCannotTake) {
    const double step = kTransferRate * 2.0;
    fuel.mainLeft.quantity = 100.0;
    fuel.mainRight.quantity = 100.0;
    fuel.stationTank3.quantity = 100.0;
    fuel.Update(2.0, 0.0, 0.0);
    EXPECT_DOUBLE_EQ(fuel.stationTank3.quantity, 100.0 - step);
    EXPECT_DOUBLE_EQ(fuel.mainLeft.quantity, 100.0 + step / 2.0);
    EXPECT_DOUBLE_EQ(fuel.mainRight.quantity, 100.0 + step / 2.0);

    // Main tanks full: nothing moves.
    fuel.mainLeft.quantity = 1362.0;
    fuel.mainRight.quantity = 1362.0;
    fuel.stationTank3.quantity = 100.0;
    fuel.Update(2.0, 0.0, 0.0);
    EXPECT_EQ(fuel.stationTank3.quantity, 100.0);
    EXPECT_EQ(fuel.mainLeft.quantity, 1362.0);

    // Room for part of it in the left tank only: the rest stays behind.
    fuel.mainLeft.quantity = 1361.9;
    fuel.Update(2.0, 0.0, 0.0);
    EXPECT_EQ(fuel.mainLeft.quantity, 1362.0);
    EXPECT_DOUBLE_EQ(fuel.stationTank3.quantity, 100.0 - (1362.0 - 1361.9));
}

TEST_F(FuelSystemTest, ExternalFuelPerStation) {
    // No tank at station 2: nothing loaded.
    EXPECT_EQ(fuel.SetExternalFuel(2, 500.0), 0.0);
    EXPECT_EQ(fuel.GetExternalFuel(), 0.0);

    // An empty tank given more than 200 L takes its size from the load.
    EXPECT_EQ(fuel.SetExternalFuel(6, 300.0), 300.0);
    EXPECT_EQ(fuel.stationTank6.capacity, 300.0);
    EXPECT_EQ(fuel.stationTank6.quantity, 300.0);
    EXPECT_EQ(fuel.stationFuel[FuelSystem::Station6], 300.0);

    // A tank holding fuel adds to it and keeps its size.
    fuel.SetExternalFuel(0, 100.0);
    EXPECT_EQ(fuel.SetExternalFuel(0, 150.0), 150.0);
    EXPECT_EQ(fuel.stationTank0.quantity, 250.0);
    EXPECT_EQ(fuel.stationTank0.capacity, 1703.44);
    EXPECT_EQ(fuel.stationFuel[FuelSystem::Station0], 150.0);

    // Up to its size only.
    fuel.SetExternalFuel(3, 100.0);
    EXPECT_EQ(fuel.SetExternalFuel(3, 5000.0), 1271.9 - 100.0);
    EXPECT_EQ(fuel.stationTank3.quantity, 1271.9);

    // 0 empties the tank.
    EXPECT_EQ(fuel.SetExternalFuel(6, 0.0), -300.0);
    EXPECT_EQ(fuel.stationTank6.quantity, 0.0);
    EXPECT_EQ(fuel.stationFuel[FuelSystem::Station6], 0.0);

    // An amount that is no number changes nothing.
    EXPECT_EQ(fuel.SetExternalFuel(0, kNaN), 0.0);
    EXPECT_EQ(fuel.SetExternalFuel(1, kInf), 0.0);
    EXPECT_EQ(fuel.stationTank0.quantity, 250.0);
    EXPECT_EQ(fuel.stationTank1.quantity, 0.0);
    EXPECT_EQ(fuel.stationFuel[FuelSystem::Station0], 150.0);

    EXPECT_EQ(fuel.GetExternalFuel(), 250.0 + 1271.9);

    // A start loads each station with the host's last amount, and reports
    // the change: station 0 drops from 250 L to 150 L.
    fuel.SetExternalFuel(5, 80.0);
    EXPECT_EQ(fuel.ColdStart(), -100.0);
    EXPECT_EQ(fuel.stationTank0.quantity, 150.0);
    EXPECT_EQ(fuel.stationTank3.quantity, 1271.9); // 5000 L, within the tank's size
    EXPECT_EQ(fuel.stationTank5.quantity, 80.0);
    EXPECT_EQ(fuel.stationTank6.quantity, 0.0);
}

TEST_F(FuelSystemTest, AStationTankTakesTheSizeOfAHugeLoadOnlyUpToTheBound) {
    const double largest = FuelSystem::kLargestStationTank;
    struct Case {
        double amount, size;
    };
    const Case cases[] = {
        {5000.0, 5000.0},
        {largest, largest},
        {largest * 2.0, largest},
        {std::numeric_limits<double>::max(), largest},
    };
    for (const Case& c : cases) {
        FuelSystem system;
        EXPECT_EQ(system.SetExternalFuel(6, c.amount), c.size) << c.amount;
        EXPECT_EQ(system.stationTank6.capacity, c.size) << c.amount;
        EXPECT_EQ(system.stationFuel[FuelSystem::Station6], c.amount) << c.amount;
        EXPECT_EQ(system.ColdStart(), 0.0) << c.amount; // refilled from the same amount
        EXPECT_EQ(system.stationTank6.quantity, c.size) << c.amount;
    }

    // Every station at the largest amount: the fuel aboard stays finite, and
    // a start's refill of the main tanks is handed over in full.
    for (int station : {0, 1, 3, 5, 6}) {
        fuel.SetExternalFuel(station, std::numeric_limits<double>::max());
    }
    EXPECT_EQ(fuel.GetExternalFuel(), 5.0 * largest);
    fuel.SetInternalFuel(1000.0);
    fuel.AddFuel(-400.0);
    EXPECT_EQ(fuel.HotStart(), 400.0);
}

TEST_F(FuelSystemTest, InternalFuelFillsTheMainTanksAndRefillsThemAtEveryStart) {
    // Each call reports what the tanks took.
    EXPECT_EQ(fuel.SetInternalFuel(2000.0), 2000.0);
    EXPECT_EQ(fuel.mainLeft.quantity, 1000.0);
    EXPECT_EQ(fuel.mainRight.quantity, 1000.0);
    EXPECT_EQ(fuel.SetInternalFuel(2000.0), 724.0);
    EXPECT_EQ(fuel.GetInternalFuel(), 2724.0); // both full, the rest lost
    EXPECT_EQ(fuel.HotStart(), -724.0);
    EXPECT_EQ(fuel.mainLeft.quantity, 1000.0);
    EXPECT_EQ(fuel.mainRight.quantity, 1000.0);

    // More than the tanks hold fills them at a start too.
    EXPECT_EQ(fuel.SetInternalFuel(3000.0), 724.0);
    EXPECT_EQ(fuel.ColdStart(), 0.0);
    EXPECT_EQ(fuel.mainLeft.quantity, 1362.0);
    EXPECT_EQ(fuel.mainRight.quantity, 1362.0);

    EXPECT_EQ(fuel.SetInternalFuel(kNaN), 0.0);
    EXPECT_EQ(fuel.internalFuel, 3000.0);
    EXPECT_EQ(fuel.GetInternalFuel(), 2724.0);

    // AddFuel reports what both tanks took; the rest is dropped.
    fuel.mainLeft.quantity = 1300.0;
    fuel.mainRight.quantity = 1350.0;
    EXPECT_EQ(fuel.AddFuel(200.0), 62.0 + 12.0);
    EXPECT_EQ(fuel.mainLeft.quantity, 1362.0);
    EXPECT_EQ(fuel.internalFuel, 3000.0);
    EXPECT_EQ(fuel.AddFuel(kInf), 0.0);
}

TEST_F(FuelSystemTest, StartsSetFeedAndCrossFeedAndKeepTheSwitches) {
    fuel.auxTransfer1 = true;
    fuel.auxTransfer2 = true;
    fuel.SetUnlimitedFuel(true);
    fuel.HotStart();
    EXPECT_TRUE(fuel.fuelAvailable1 && fuel.fuelAvailable2 && fuel.crossFeed1 && fuel.crossFeed2);
    fuel.ColdStart();
    EXPECT_FALSE(fuel.fuelAvailable1 || fuel.fuelAvailable2 || fuel.crossFeed1 || fuel.crossFeed2);
    EXPECT_TRUE(fuel.auxTransfer1 && fuel.auxTransfer2 && fuel.unlimitedFuel);
}

TEST_F(FuelSystemTest, GaugesShowPoundsWithHalfOfStationThreeOnEachSide) {
    fuel.mainLeft.quantity = 1000.0;
    fuel.mainRight.quantity = 400.0;
    fuel.stationTank3.quantity = 200.0;
    fuel.stationTank0.quantity = 10.0;
    fuel.stationTank1.quantity = 11.0;
    fuel.stationTank5.quantity = 15.0;
    fuel.stationTank6.quantity = 16.0;
    fuel.Update(0.0, 0.0, 0.0);
    EXPECT_EQ(Gauge(fuel, "CURRENT_FUEL_L"), 1100.0 * kPoundsPerLitre);
    EXPECT_EQ(Gauge(fuel, "CURRENT_FUEL_R"), 500.0 * kPoundsPerLitre);
    EXPECT_EQ(Gauge(fuel, "CURRENT_FUELT"), 1600.0 * kPoundsPerLitre);
    EXPECT_EQ(Gauge(fuel, "AUX_FUEL_P0"), 10.0 * kPoundsPerLitre);
    EXPECT_EQ(Gauge(fuel, "AUX_FUEL_P1"), 11.0 * kPoundsPerLitre);
    EXPECT_EQ(Gauge(fuel, "AUX_FUEL_P5"), 15.0 * kPoundsPerLitre);
    EXPECT_EQ(Gauge(fuel, "AUX_FUEL_P6"), 16.0 * kPoundsPerLitre);
}
