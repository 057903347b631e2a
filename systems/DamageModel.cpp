#include "systems/DamageModel.h"

DamageModel::DamageModel() : api(GetCockpitApi()) {}
