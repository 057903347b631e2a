#pragma once

#include "core/CockpitApiTable.h"

// The pilot's control axes, trim and force feel.
// One global object of the plug-in, built while the library loads; so far it
// holds its own copy of the host cockpit functions, bound when it is built.
class PilotControls {
public:
    PilotControls();

    CockpitApiTable api; // own copy of the host cockpit functions
};
