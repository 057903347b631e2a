#pragma once

#include "core/CockpitApiTable.h"
#include "systems/FuelTank.h"

// The fuel tanks, the engines' feed and fuel flow, and the transfer from the
// auxiliary tanks.
//
// Two main tanks feed the engines: the left one engine 1, the right one
// engine 2, or the other side's engine when that engine is cross-fed. Five
// auxiliary station tanks (stations 0, 1, 3, 5 and 6), which the host loads
// as external fuel, transfer into the main tanks: station 3 always, one pair
// (0 and 6, or 1 and 5) while the auxiliary transfer is switched on and the
// main tanks run low.
//
// Every quantity is in litres, internal and external fuel alike taken as the
// host gives them; the mass handed to the host counts one litre as one
// kilogram, as the host's fuel amounts do. The gauges show pounds (1.7416498
// lb per litre, fuel at 0.79 kg per litre) and the fuel flow litres per
// hour. Engine torque is in percent, the frame time in seconds.
//
// Every operation that changes the fuel aboard (a set, an add, a start's
// refill, a frame's draws) reports the change it made, so that the mass
// handed to the host follows the tanks; transfers between tanks change
// nothing.
//
// Amounts the host hands in: one that is no finite number changes nothing.
// Any finite amount is accepted, and each tank holds what fits: the main
// tanks have a fixed size, and a station tank that takes the size of its load
// is made no larger than kLargestStationTank. So the fuel aboard stays below
// 2^23 L whatever the host hands in, where sums of the tanks resolve about
// 1e-9 L: every amount, sum, gauge and reported change is a finite number, a
// start's refill of the main tanks is not lost next to a huge station load,
// and the mass handed over equals the fuel aboard.
class FuelSystem {
public:
    // Number of cockpit parameters written by Update.
    static constexpr int kParameterCount = 9;
    // Largest size a station tank takes from its load, litres: far beyond any
    // tank the aircraft carries.
    static constexpr double kLargestStationTank = 1.0e6;
    // Order of the station entries in stationFuel.
    enum StationIndex { Station0 = 0, Station1, Station5, Station6, Station3, StationCount };

    FuelSystem();

    // Tanks refilled from the host's last amounts; feed off. Returns the
    // change of the fuel aboard, litres.
    double ColdStart();
    // The same tanks; feed on.
    double HotStart();
    // Looks the gauge parameters' handles up by name.
    void BindParameters();

    // One frame: feed, fuel flow from the engines' torques (percent, of the
    // previous frame), burn, transfer and gauges. dt in seconds.
    void Update(double dt, double torque1, double torque2);

    // Fuel in the two main tanks, litres.
    double GetInternalFuel() const;
    // Fuel in the five station tanks, litres.
    double GetExternalFuel() const;
    // Fuel the latest Update drew from the tanks for the engines, litres.
    double GetFuelBurned() const;
    void ResetFuelBurned();

    // The host's internal fuel, litres: kept for the next start and added to
    // the main tanks now. Returns what the tanks took, litres.
    double SetInternalFuel(double amount);
    // Adds fuel to the main tanks, half to each (a negative amount takes it
    // out); what a tank cannot take is dropped. Returns what the tanks took,
    // litres.
    double AddFuel(double amount);
    // The host's fuel for one station tank (0, 1, 3, 5 or 6; any other
    // station has none), litres: 0 empties the tank; an empty tank given more
    // than 200 L takes the size of the load, up to kLargestStationTank. Returns
    // the change of the tank's fuel.
    double SetExternalFuel(int station, double amount);
    void SetUnlimitedFuel(bool flag);
    void SetCrossFeed1(bool flag);
    void SetCrossFeed2(bool flag);

    // Fuel flow of one engine at the given torque, litres per hour.
    static double FuelFlow(double torque);

    bool unlimitedFuel = false; // host's unlimited-fuel setting
    double fuelBurned = 0.0;    // fuel drawn for the engines by the latest Update, litres
    double internalFuel = 0.0;  // host's internal fuel, split between the main tanks at each start, litres
    double stationFuel[StationCount] = {}; // host's fuel for stations 0, 1, 5, 6 and 3, litres
    FuelTank mainLeft{1362.0, 0.0};        // left main tank, feeds engine 1, litres
    FuelTank mainRight{1362.0, 0.0};       // right main tank, feeds engine 2, litres
    FuelTank stationTank6{1703.44, 0.0};   // auxiliary tank at station 6, litres
    FuelTank stationTank5{1703.44, 0.0};   // auxiliary tank at station 5, litres
    FuelTank stationTank0{1703.44, 0.0};   // auxiliary tank at station 0, litres
    FuelTank stationTank1{1703.44, 0.0};   // auxiliary tank at station 1, litres
    FuelTank stationTank3{1271.9, 0.0};    // auxiliary tank at station 3, litres
    CockpitApiTable api;                   // own copy of the host cockpit functions
    bool fuelAvailable1 = false;           // left main tank can feed
    bool fuelAvailable2 = false;           // right main tank can feed
    bool crossFeed1 = false;               // engine 1 draws from the right main tank
    bool crossFeed2 = false;               // engine 2 draws from the left main tank
    bool auxTransfer1 = false;             // auxiliary transfer switched on
    bool auxTransfer2 = false;             // pair selected: false stations 0 and 6, true stations 1 and 5
    void* parameterHandles[kParameterCount] =
        {}; // CURRENT_FUEL_L, _R, AUX_FUEL_P0, P1, P5, P6, CURRENT_FUELT, E1_, E2_FUEL_FLOW

private:
    // Returns the change of the fuel aboard, litres.
    double FillTanks();
    // Moves up to `step` litres from `tank` into the main tanks, half to
    // each; what they cannot take stays in `tank`.
    void TransferFrom(FuelTank& tank, double step);
    void Write(int index, double value) const;
};
