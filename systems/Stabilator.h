#pragma once

#include "core/CockpitApiTable.h"

// The stabilator schedule and actuator.
// One global object of the plug-in, built while the library loads; so far it
// holds its own copy of the host cockpit functions, bound when it is built.
class Stabilator {
public:
    Stabilator();

    CockpitApiTable api; // own copy of the host cockpit functions
};
