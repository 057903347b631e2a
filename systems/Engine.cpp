#include "systems/Engine.h"

Engine::Engine() : api(GetCockpitApi()) {}
