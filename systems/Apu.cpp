#include "systems/Apu.h"

Apu::Apu() : api(GetCockpitApi()) {}
