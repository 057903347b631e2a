#include "systems/FuelSystem.h"

FuelSystem::FuelSystem() : api(GetCockpitApi()) {}
