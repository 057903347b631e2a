#pragma once

#include "plugin/Globals.h"

// Reading and writing a cockpit parameter by name through the plug-in core's
// cockpitApi. The handle is looked up anew at every use.
inline double ReadCockpitNumber(const char* name) {
    return cockpitApi.ReadNumber(name);
}

inline void WriteCockpitNumber(const char* name, double value) {
    cockpitApi.WriteNumber(name, value);
}
