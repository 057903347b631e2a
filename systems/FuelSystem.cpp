#include "systems/FuelSystem.h"

#include <algorithm>
#include <cmath>

#include "systems/SystemHelpers.h"

namespace {

// Pounds per litre of fuel on the gauges (0.79 kg/L × 2.20462 lb/kg).
constexpr double kPoundsPerLitre = 1.7416498;
// Litres per pound, the reciprocal; fixed amounts below are pound values.
constexpr double kLitresPerPound = 0.574168239791949;
// A main tank below 1000 lb calls for the auxiliary transfer.
constexpr double kTransferMainTankLevel = 574.168239791949; // litres
// ... as long as the main tanks and station 3 hold less than 2200 lb.
constexpr double kTransferTotalLimit = 2200.0; // lb
// Transfer rate of one auxiliary tank: 40 lb per minute.
constexpr double kTransferRate = 0.382778826527966; // litres per second
constexpr double kSecondsPerHour = 3600.0;

// Gauge parameters, in the order of FuelSystem::parameterHandles.
enum Parameter {
    CurrentFuelLeft = 0,
    CurrentFuelRight,
    AuxFuel0,
    AuxFuel1,
    AuxFuel5,
    AuxFuel6,
    CurrentFuelTotal,
    Engine1FuelFlow,
    Engine2FuelFlow,
};

const char* const kParameterNames[FuelSystem::kParameterCount] = {
    "CURRENT_FUEL_L", "CURRENT_FUEL_R", "AUX_FUEL_P0",  "AUX_FUEL_P1",  "AUX_FUEL_P5",
    "AUX_FUEL_P6",    "CURRENT_FUELT",  "E1_FUEL_FLOW", "E2_FUEL_FLOW",
};

} // namespace

FuelSystem::FuelSystem() : api(GetCockpitApi()) {}

double FuelSystem::FillTanks() {
    const double before = GetInternalFuel() + GetExternalFuel();
    // Direct assignments from the host's last amounts, kept within each
    // tank's capacity.
    mainLeft.SetQuantity(internalFuel / 2.0);
    mainRight.SetQuantity(internalFuel / 2.0);
    stationTank0.SetQuantity(stationFuel[Station0]);
    stationTank1.SetQuantity(stationFuel[Station1]);
    stationTank5.SetQuantity(stationFuel[Station5]);
    stationTank6.SetQuantity(stationFuel[Station6]);
    stationTank3.SetQuantity(stationFuel[Station3]);
    return GetInternalFuel() + GetExternalFuel() - before;
}

double FuelSystem::ColdStart() {
    fuelAvailable1 = false;
    fuelAvailable2 = false;
    crossFeed1 = false;
    crossFeed2 = false;
    const double loaded = FillTanks();
    BindParameters();
    return loaded;
}

double FuelSystem::HotStart() {
    fuelAvailable1 = true;
    fuelAvailable2 = true;
    crossFeed1 = true;
    crossFeed2 = true;
    const double loaded = FillTanks();
    BindParameters();
    return loaded;
}

void FuelSystem::BindParameters() {
    for (int i = 0; i < kParameterCount; ++i) {
        parameterHandles[i] = api.GetParameterHandle(kParameterNames[i]);
    }
}

double FuelSystem::FuelFlow(double torque) {
    // The law needs a positive torque; none (or one that is no finite number)
    // burns nothing.
    if (!(torque > 0.0) || !std::isfinite(torque)) {
        return 0.0;
    }
    // Pounds per hour, converted to litres per hour.
    return 16.0 * std::pow(torque, 0.62) * 5.0 / 2.0 * kLitresPerPound;
}

void FuelSystem::TransferFrom(FuelTank& tank, double step) {
    const double amount = std::min(step, tank.quantity);
    double excess = mainRight.Fill(amount / 2.0);
    excess += mainLeft.Fill(amount / 2.0);
    tank.Draw(amount - excess);
}

void FuelSystem::Update(double dt, double torque1, double torque2) {
    // A frame time that is no finite, non-negative number moves no fuel.
    dt = UsableFrameTimeOrZero(dt);

    fuelAvailable1 = mainLeft.quantity > 0.0 || unlimitedFuel;
    fuelAvailable2 = mainRight.quantity > 0.0 || unlimitedFuel;

    const double flow1 = FuelFlow(torque1);
    const double flow2 = FuelFlow(torque2);
    Write(Engine1FuelFlow, flow1);
    Write(Engine2FuelFlow, flow2);

    // Each engine burns only while its own side's tank can feed, also when
    // it is cross-fed; a draw the tank cannot cover empties it. What the
    // tanks could not give (a dry tank feeding across, unlimited fuel on
    // empty tanks) never left them and is not counted as burned.
    const double burn1 = fuelAvailable1 ? flow1 / kSecondsPerHour * dt : 0.0;
    const double burn2 = fuelAvailable2 ? flow2 / kSecondsPerHour * dt : 0.0;
    const double drawn1 = (crossFeed1 ? mainRight : mainLeft).Give(burn1);
    const double drawn2 = (crossFeed2 ? mainLeft : mainRight).Give(burn2);
    fuelBurned = drawn1 + drawn2;

    const double total = (mainRight.quantity + mainLeft.quantity + stationTank3.quantity) * kPoundsPerLitre;
    const double step = kTransferRate * dt;

    if (auxTransfer1 &&
        (mainLeft.quantity < kTransferMainTankLevel || mainRight.quantity < kTransferMainTankLevel) &&
        total < kTransferTotalLimit) {
        FuelTank& first = auxTransfer2 ? stationTank1 : stationTank0;
        FuelTank& second = auxTransfer2 ? stationTank5 : stationTank6;
        if (first.quantity > 0.0 && second.quantity > 0.0) {
            TransferFrom(first, step);
            TransferFrom(second, step);
        }
    }
    TransferFrom(stationTank3, step);

    Write(CurrentFuelLeft, (mainLeft.quantity + stationTank3.quantity / 2.0) * kPoundsPerLitre);
    Write(CurrentFuelRight, (mainRight.quantity + stationTank3.quantity / 2.0) * kPoundsPerLitre);
    Write(AuxFuel0, stationTank0.quantity * kPoundsPerLitre);
    Write(AuxFuel1, stationTank1.quantity * kPoundsPerLitre);
    Write(AuxFuel5, stationTank5.quantity * kPoundsPerLitre);
    Write(AuxFuel6, stationTank6.quantity * kPoundsPerLitre);
    Write(CurrentFuelTotal, total);
}

void FuelSystem::Write(int index, double value) const {
    // Before the handles are bound (no start yet) nothing is written.
    if (parameterHandles[index] != nullptr) {
        api.SetParameterNumber(parameterHandles[index], value);
    }
}

double FuelSystem::GetInternalFuel() const {
    return mainLeft.quantity + mainRight.quantity;
}

double FuelSystem::GetExternalFuel() const {
    return stationTank6.quantity + stationTank5.quantity + stationTank1.quantity + stationTank0.quantity +
           stationTank3.quantity;
}

double FuelSystem::GetFuelBurned() const {
    return fuelBurned;
}

void FuelSystem::ResetFuelBurned() {
    fuelBurned = 0.0;
}

double FuelSystem::SetInternalFuel(double amount) {
    // An amount that is no finite number changes nothing.
    if (!std::isfinite(amount)) {
        return 0.0;
    }
    internalFuel = amount;
    return AddFuel(amount);
}

double FuelSystem::AddFuel(double amount) {
    if (!std::isfinite(amount)) {
        return 0.0;
    }
    // What either tank cannot take is dropped.
    const double left = mainLeft.Load(amount / 2.0);
    return left + mainRight.Load(amount / 2.0);
}

double FuelSystem::SetExternalFuel(int station, double amount) {
    if (!std::isfinite(amount)) {
        return 0.0;
    }
    FuelTank* tank = nullptr;
    int index = 0;
    switch (station) {
    case 0:
        tank = &stationTank0;
        index = Station0;
        break;
    case 1:
        tank = &stationTank1;
        index = Station1;
        break;
    case 3:
        tank = &stationTank3;
        index = Station3;
        break;
    case 5:
        tank = &stationTank5;
        index = Station5;
        break;
    case 6:
        tank = &stationTank6;
        index = Station6;
        break;
    default: // no tank at that station
        return 0.0;
    }
    double loaded = 0.0;
    if (amount == 0.0) {
        loaded = -tank->quantity;
        tank->SetQuantity(0.0);
    } else if (tank->quantity == 0.0 && amount > 200.0) {
        // An empty tank loaded with more than 200 L takes the size of its
        // load, no larger than the bound that keeps the fuel aboard finite.
        tank->SetCapacity(std::min(amount, kLargestStationTank));
    }
    loaded += tank->Load(amount);
    stationFuel[index] = amount;
    return loaded;
}

void FuelSystem::SetUnlimitedFuel(bool flag) {
    unlimitedFuel = flag;
}

void FuelSystem::SetCrossFeed1(bool flag) {
    crossFeed1 = flag;
}

void FuelSystem::SetCrossFeed2(bool flag) {
    crossFeed2 = flag;
}
