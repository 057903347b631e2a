#pragma once

#include "core/CockpitApiTable.h"

// The auxiliary power unit.
// One global object of the plug-in, built while the library loads; so far it
// holds its own copy of the host cockpit functions, bound when it is built.
class Apu {
public:
    Apu();

    CockpitApiTable api; // own copy of the host cockpit functions
    double rpm = 0.0;    // APU speed, % (0..100); read by the electrical system's APU generator
};
