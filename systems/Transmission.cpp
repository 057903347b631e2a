#include "systems/Transmission.h"

Transmission::Transmission() : api(GetCockpitApi()) {}
