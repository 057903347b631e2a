#pragma once

#include "core/CockpitApiTable.h"

// The main transmission and rotor-speed drive.
// One global object of the plug-in, built while the library loads; so far it
// holds its own copy of the host cockpit functions, bound when it is built.
class Transmission {
public:
    Transmission();

    CockpitApiTable api;     // own copy of the host cockpit functions
    double rotorSpeed = 0.0; // governed rotor speed NR, percent of nominal
};
