#include "systems/BladeSlapSound.h"

BladeSlapSound::BladeSlapSound() : api(GetCockpitApi()) {}
