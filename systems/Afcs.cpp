#include "systems/Afcs.h"

Afcs::Afcs() : api(GetCockpitApi()) {}
