#include "systems/MassProperties.h"

MassProperties::MassProperties() = default;
