#pragma once

#include "core/CockpitApiTable.h"

// Battery, generators and electrical buses.
// One global object of the plug-in, built while the library loads; so far it
// holds its own copy of the host cockpit functions, bound when it is built.
class ElectricalSystem {
public:
    ElectricalSystem();

    CockpitApiTable api;   // own copy of the host cockpit functions
    bool dcEssBus = false; // DC essential bus powered
};
