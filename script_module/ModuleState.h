#pragma once

#include "script_module/HostDevice.h"
#include "script_module/RadioApiTable.h"

#include <vector>

// What the script module keeps between calls. One instance per loaded module,
// shared by every script state of the process that loads it; all of it is
// empty, null or false at load. The pointers name host objects that the host
// owns and may destroy without telling the module.
struct ModuleState {
    RadioApiTable radioApi;           // bound anew by every set-up call
    void* intercomDevice = nullptr;   // host intercom object; used by PTT
    void* radioPowerTarget = nullptr; // electric-power interface of the radio Setup wired
    HostDevice::SetElecPowerFn radioPowerFunction = nullptr; // that interface's setElecPower
    bool lastPowerState = false;                             // last value SetPower passed on
    std::vector<void*> communicators; // host communicators in the order SetupRadios added them
};
