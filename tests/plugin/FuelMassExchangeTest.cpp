// The host's fuel and mass exchange through the loaded plug-in: fuel the host
// loads reaches the tanks and comes back as mass gained; fuel that leaves the
// tanks over frames comes back as mass lost, and fuel moved between tanks
// changes no mass. Over any sequence of host calls the mass handed over adds
// up to the change of the fuel aboard, one unit of fuel weighing one
// kilogram.

#include "tests/plugin/PluginFixture.h"

#include <cfloat>
#include <cmath>
#include <functional>
#include <limits>
#include <ostream>
#include <sstream>
#include <string>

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

TEST_F(FuelMassExchange, ExternalFuelComesBackAsMassGained) {
    setExternalFuel(6, 79.0);
    EXPECT_EQ(externalFuel(), 79.0); // taken as the host gives it, as internal fuel is
    setExternalFuel(2, 50.0);        // no tank at station 2: no fuel, no mass
    EXPECT_EQ(externalFuel(), 79.0);

    double deltaMass = 1000.0;
    ASSERT_TRUE(TakeMass(deltaMass));
    EXPECT_EQ(deltaMass, 1000.0 + 79.0);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(shift[i], 0.0);
        EXPECT_EQ(inertia[i], 0.0);
    }
    // Nothing further is due, and nothing is written.
    EXPECT_FALSE(TakeMass(deltaMass));
    EXPECT_EQ(deltaMass, 1079.0);
    EXPECT_EQ(shift[0], 9.0);

    addFuel(20.0);
    ASSERT_TRUE(TakeMass(deltaMass));
    EXPECT_EQ(deltaMass, 1099.0);
    EXPECT_DOUBLE_EQ(internalFuel(), 20.0);
}

TEST_F(FuelMassExchange, FuelThatLeavesTheTanksOverFramesIsMassLost) {
    setInternalFuel(1200.0);
    setExternalFuel(3, 100.0); // station 3 transfers to the main tanks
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

// ---- The mass handed over follows the fuel aboard ---------------------------

namespace {

// Engine fuel selectors: 0.25 < v <= 0.75 open on direct feed, above 0.75
// open on cross-feed from the opposite main tank.
constexpr int kFuelSelector1 = 3030;
constexpr int kFuelSelector2 = 3031;
// Auxiliary transfer switch, and its pair selector (on: stations 1 and 5).
constexpr int kAuxTransfer = 3053;
constexpr int kAuxTransferPair = 3055;

// The fuel gauges, written by every frame once a start has bound them.
const char* const kFuelGauges[] = {"CURRENT_FUEL_L", "CURRENT_FUEL_R", "AUX_FUEL_P0",
                                   "AUX_FUEL_P1",    "AUX_FUEL_P5",    "AUX_FUEL_P6",
                                   "CURRENT_FUELT",  "E1_FUEL_FLOW",   "E2_FUEL_FLOW"};

// Mass and fuel agree to 1e-9 kg, plus the rounding of sums as large as the
// fuel aboard.
double Tolerance(double fuel) {
    return 1e-9 + 1e-14 * std::fabs(fuel);
}

// An amount as a failure message shows it: 1e+300, not 301 digits.
std::string Text(double amount) {
    std::ostringstream text;
    text << amount;
    return text.str();
}

class MassFollowsFuel;

// One sequence of host calls, run from the state right after load.
struct FuelSequence {
    const char* name;
    std::function<void(MassFollowsFuel&)> run;
};

void PrintTo(const FuelSequence& sequence, std::ostream* os) {
    *os << sequence.name;
}

std::string SequenceName(const ::testing::TestParamInfo<FuelSequence>& info) {
    return info.param.name;
}

// After every host call, the host's own step: take the mass change, which
// must equal the change of the fuel aboard that the call made, and add it
// up; at the end the sum must equal the fuel aboard, which is 0 after load.
// Whatever amounts the host hands in, the mass change, the fuel amounts and
// the fuel gauges handed back are finite numbers.
class MassFollowsFuel : public FuelMassExchange, public ::testing::WithParamInterface<FuelSequence> {
public:
    using FuelMassExchange::cockpit;
    using FuelMassExchange::externalFuel;
    using FuelMassExchange::Fuel;
    using FuelMassExchange::internalFuel;

    void SetInternal(double amount) {
        setInternalFuel(amount);
        Check("ed_fm_set_internal_fuel(" + Text(amount) + ")");
    }
    void SetExternal(int station, double amount) {
        setExternalFuel(station, amount);
        Check("ed_fm_set_external_fuel(" + std::to_string(station) + ", " + Text(amount) + ")");
    }
    void Add(double amount) {
        addFuel(amount);
        Check("ed_fm_refueling_add_fuel(" + Text(amount) + ")");
    }
    void Unlimited(bool flag) { TARVOK_EXPORT(plugin, ed_fm_unlimited_fuel)(flag); }
    void Start(bool hot) {
        ConfigureAndStart(hot);
        Check(hot ? "hot start" : "cold start");
    }
    void Command(int number, float value) { command(number, value); }
    // Frames of dt seconds, the mass taken after each; returns the fuel
    // that left the aircraft meanwhile.
    double Fly(int frames, double dt = 0.1) {
        const double before = Fuel();
        for (int i = 0; i < frames; ++i) {
            Frame(dt);
            Check("frame " + std::to_string(i));
        }
        return before - Fuel();
    }

    double handedOver = 0.0; // sum of the mass changes taken, kg
    double lastDelta = 0.0;  // mass change taken after the latest call, kg

private:
    // Each call's mass change equals the change of the fuel aboard it made.
    void Check(const std::string& step) {
        double delta = 0.0;
        if (TakeMass(delta)) {
            handedOver += delta;
        }
        lastDelta = delta;
        const double fuel = Fuel();
        EXPECT_TRUE(std::isfinite(delta) && std::isfinite(internalFuel()) && std::isfinite(externalFuel()))
            << "after " << step << ": mass change " << delta << ", internal " << internalFuel()
            << ", external " << externalFuel();
        for (const char* gauge : kFuelGauges) {
            EXPECT_TRUE(std::isfinite(cockpit.Number(gauge))) << gauge << " after " << step;
        }
        EXPECT_NEAR(delta, fuel - lastFuel, Tolerance(fuel)) << "after " << step;
        lastFuel = fuel;
    }

    double lastFuel = 0.0; // fuel aboard after the previous call
};

const FuelSequence kSequences[] = {
    {"InternalOnly",
     [](MassFollowsFuel& t) {
         t.SetInternal(1000.0);
         t.Start(true);
         EXPECT_GT(t.Fly(100), 0.0);
         t.Add(150.0);
         t.SetInternal(0.0);
     }},
    {"ExternalOnly",
     [](MassFollowsFuel& t) {
         t.SetExternal(3, 20.0);
         EXPECT_EQ(t.externalFuel(), 20.0); // what the host set
         t.Unlimited(true);                 // the engines run while station 3 feeds the main tanks
         t.Start(true);
         t.Fly(600);
         EXPECT_EQ(t.externalFuel(), 0.0);
         t.Unlimited(false);
         t.Fly(100);
         EXPECT_LT(t.Fuel(), 20.0);
     }},
    {"StationWithoutTank",
     [](MassFollowsFuel& t) {
         for (int station : {-1, 2, 4, 7}) {
             t.SetExternal(station, 300.0);
         }
         EXPECT_EQ(t.Fuel(), 0.0);
     }},
    {"UnlimitedFuelOnEmptyTanks",
     [](MassFollowsFuel& t) {
         t.Unlimited(true);
         t.Start(true);
         t.Fly(300);
         EXPECT_GT(t.cockpit.Number("E1_FUEL_FLOW"), 0.0); // the engines run on no fuel aboard
     }},
    {"CrossFeedFromADryTank",
     [](MassFollowsFuel& t) {
         t.SetInternal(2.0);
         t.Start(true);
         // Both engines draw from the right tank; the left one stays full and
         // keeps engine 1's burn going after the right one runs dry.
         t.Command(kFuelSelector1, 1.0f);
         t.Command(kFuelSelector2, 0.5f);
         t.Fly(300);
         EXPECT_EQ(t.internalFuel(), 1.0);
     }},
    {"RepeatedSet",
     [](MassFollowsFuel& t) {
         t.SetInternal(2000.0);
         t.SetInternal(2000.0);
         EXPECT_EQ(t.internalFuel(), 2724.0);
     }},
    {"RefuellingBeyondCapacity",
     [](MassFollowsFuel& t) {
         t.SetInternal(2000.0);
         t.SetInternal(2000.0);
         t.Start(false);
         t.Add(1000.0);
         EXPECT_EQ(t.internalFuel(), 2724.0);
         t.SetExternal(0, 100.0);
         t.SetExternal(0, 5000.0); // a tank holding fuel keeps its size
         t.Add(10.0);
         t.SetExternal(0, 0.0); // emptied
     }},
    {"LoadAboveCapacityThenStart",
     [](MassFollowsFuel& t) {
         t.SetInternal(3000.0);
         t.SetExternal(1, 100.0);
         t.SetExternal(1, 2000.0);
         const double loaded = t.Fuel();
         t.Start(false);
         t.Start(true);
         EXPECT_EQ(t.Fuel(), loaded); // nothing the host loaded is lost
         t.Fly(100);
     }},
    {"FuelBurnedThenSecondStart",
     [](MassFollowsFuel& t) {
         t.SetInternal(1000.0);
         t.SetExternal(3, 300.0);
         // Each start refills the tanks from the host's last amounts.
         for (bool hot : {true, false}) {
             t.Start(true);
             EXPECT_GT(t.Fly(100), 0.0);
             t.Start(hot);
             EXPECT_EQ(t.Fuel(), 1300.0);
         }
     }},
    {"AmountsOutOfRange",
     [](MassFollowsFuel& t) {
         t.SetInternal(200.0);
         t.Add(-500.0); // takes out what the main tanks hold, no more
         EXPECT_EQ(t.internalFuel(), 0.0);
         t.SetExternal(3, 30.0);
         t.SetExternal(3, -50.0);
         EXPECT_EQ(t.externalFuel(), 0.0);
         t.SetInternal(1e300);
         EXPECT_EQ(t.internalFuel(), 2724.0);
         t.Start(true);
         t.SetInternal(-1e300);
         t.Start(false);
     }},
    {"HugeAmountsOnBothStationsThenStarts",
     [](MassFollowsFuel& t) {
         t.SetInternal(1000.0);
         t.SetExternal(1, 300.0);
         t.SetExternal(5, DBL_MAX);
         t.SetExternal(6, DBL_MAX);
         const double loaded = t.Fuel();
         t.Start(false);
         t.Start(true);
         EXPECT_EQ(t.Fuel(), loaded); // the refill from the same amounts changes nothing
         // Stations 1 and 5 feed the low main tanks while the engines burn.
         t.Command(kAuxTransfer, 1.0f);
         t.Command(kAuxTransferPair, 1.0f);
         EXPECT_GT(t.Fly(50), 0.0);
         t.Start(false); // refills what was burned and transferred
         t.Add(DBL_MAX);
         t.Add(-DBL_MAX);
         t.SetInternal(DBL_MAX);
         t.SetExternal(3, DBL_MAX);
         t.SetExternal(0, -DBL_MAX);
         t.Start(true);
         t.SetExternal(5, 0.0);
         t.SetInternal(-DBL_MAX);
         t.Start(false);
     }},
    {"HugeAmountOnOneStationThenARefill",
     [](MassFollowsFuel& t) {
         t.SetInternal(1000.0);
         t.Add(-400.0);
         t.SetExternal(0, 1e300);
         t.Start(false);
         // The start's refill of the main tanks is handed over in full, not
         // lost in the sum with the station's fuel.
         EXPECT_NEAR(t.lastDelta, 400.0, 1e-9);
         t.Start(true);
         const double burned = t.Fly(100);
         EXPECT_GT(burned, 0.0);
         t.Start(true);
         EXPECT_NEAR(t.lastDelta, burned, Tolerance(t.Fuel()));
     }},
    {"AmountsThatAreNoNumber",
     [](MassFollowsFuel& t) {
         t.SetInternal(800.0);
         t.SetExternal(3, 100.0);
         t.Start(true);
         // Neither the tanks nor the amounts kept for the next start change.
         for (double amount :
              {std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity(),
               std::numeric_limits<double>::quiet_NaN()}) {
             t.SetInternal(amount);
             t.Add(amount);
             for (int station : {0, 1, 3, 5, 6}) {
                 t.SetExternal(station, amount);
             }
             EXPECT_EQ(t.internalFuel(), 800.0);
             EXPECT_EQ(t.externalFuel(), 100.0);
         }
         t.Fly(20);
         t.Start(false);
         EXPECT_EQ(t.Fuel(), 900.0);
     }},
};

} // namespace

TEST_P(MassFollowsFuel, MassHandedOverEqualsTheChangeOfTheFuelAboard) {
    GetParam().run(*this);
    // The fuel aboard after load is 0.
    EXPECT_NEAR(handedOver, Fuel(), Tolerance(Fuel()));
}

INSTANTIATE_TEST_SUITE_P(HostCalls, MassFollowsFuel, ::testing::ValuesIn(kSequences), SequenceName);
