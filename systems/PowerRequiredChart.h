#pragma once

#include "core/CockpitApiTable.h"

// The torque-required estimate and its correction factors.
// One global object of the plug-in, built while the library loads; so far it
// holds its own copy of the host cockpit functions, bound when it is built.
class PowerRequiredChart {
public:
    PowerRequiredChart();

    CockpitApiTable api; // own copy of the host cockpit functions
};
