#include "systems/PilotControls.h"

PilotControls::PilotControls() : api(GetCockpitApi()) {}
