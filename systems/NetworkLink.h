#pragma once

#include "core/CockpitApiTable.h"

// The TCP target feed of the door gunners.
// One global object of the plug-in, built while the library loads; so far it
// holds its own copy of the host cockpit functions, bound when it is built.
class NetworkLink {
public:
    NetworkLink();

    CockpitApiTable api; // own copy of the host cockpit functions
};
