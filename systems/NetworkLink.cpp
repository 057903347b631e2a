#include "systems/NetworkLink.h"

NetworkLink::NetworkLink() : api(GetCockpitApi()) {}
