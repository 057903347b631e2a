#pragma once

#include "core/CockpitApiTable.h"

// The damage record and the refuelling probe.
// One global object of the plug-in, built while the library loads; so far it
// holds its own copy of the host cockpit functions, bound when it is built.
class DamageModel {
public:
    DamageModel();

    CockpitApiTable api; // own copy of the host cockpit functions
};
