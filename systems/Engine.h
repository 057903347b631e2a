#pragma once

#include "core/CockpitApiTable.h"

// One of the two turboshaft engines (engine1, engine2).
// One global object of the plug-in, built while the library loads; so far it
// holds its own copy of the host cockpit functions, bound when it is built.
class Engine {
public:
    Engine();

    CockpitApiTable api; // own copy of the host cockpit functions
    double torque = 0.0; // output torque, percent
};
