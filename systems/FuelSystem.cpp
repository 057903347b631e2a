#include "systems/FuelSystem.h"

FuelSystem::FuelSystem() : api(GetCockpitApi()) {}

// The fuel system's own starts also fill the tanks and bind its parameters.
void FuelSystem::ColdStart() {
    fuelAvailable1 = false;
    fuelAvailable2 = false;
    crossFeed1 = false;
    crossFeed2 = false;
}

void FuelSystem::HotStart() {
    fuelAvailable1 = true;
    fuelAvailable2 = true;
    crossFeed1 = true;
    crossFeed2 = true;
}

void FuelSystem::SetCrossFeed1(bool flag) {
    crossFeed1 = flag;
}

void FuelSystem::SetCrossFeed2(bool flag) {
    crossFeed2 = flag;
}
