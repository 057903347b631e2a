#include "systems/ElectricalSystem.h"

ElectricalSystem::ElectricalSystem() : api(GetCockpitApi()) {}
