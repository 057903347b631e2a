#pragma once

#include "core/CockpitApiTable.h"

// The automatic flight control switches (boost, SAS, trim, FPS).
// One global object of the plug-in, built while the library loads; so far it
// holds its own copy of the host cockpit functions, bound when it is built.
class Afcs {
public:
    Afcs();

    CockpitApiTable api; // own copy of the host cockpit functions
};
