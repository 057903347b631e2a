#pragma once

#include "core/CockpitApiTable.h"

// The blade-slap sound level.
// One global object of the plug-in, built while the library loads; so far it
// holds its own copy of the host cockpit functions, bound when it is built.
class BladeSlapSound {
public:
    BladeSlapSound();

    CockpitApiTable api; // own copy of the host cockpit functions
};
