#pragma once

#include "core/CockpitApiTable.h"

// The fuel tanks, feed and transfer.
// One global object of the plug-in, built while the library loads; so far it
// holds its own copy of the host cockpit functions, bound when it is built.
class FuelSystem {
public:
    FuelSystem();

    // Placeholder of the fuel system's own starts, enough for the engines to
    // see fuel: the feed and cross-feed flags only.
    void ColdStart();
    void HotStart();
    // Cross-feed of engine 1 (from the right main tank) and engine 2 (from
    // the left one).
    void SetCrossFeed1(bool flag);
    void SetCrossFeed2(bool flag);

    CockpitApiTable api;         // own copy of the host cockpit functions
    bool fuelAvailable1 = false; // left main tank can feed (computed each Update)
    bool fuelAvailable2 = false; // right main tank can feed
    bool crossFeed1 = false;     // engine 1 draws from the right main tank
    bool crossFeed2 = false;     // engine 2 draws from the left main tank
};
