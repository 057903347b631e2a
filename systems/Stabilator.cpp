#include "systems/Stabilator.h"

Stabilator::Stabilator() : api(GetCockpitApi()) {}
