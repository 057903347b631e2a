#include "systems/DoorGunner.h"

DoorGunner::DoorGunner() = default;
