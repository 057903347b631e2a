#pragma once

#include <cstdint>

// The debug window: a window callback registered with the host's
// user-interface hook while a flight model is configured. The host calls the
// callback from its interface drawing; it draws nothing, only makes sure the
// helicopter model exists, and answers the host 1.
//
// run registers the callback (the plug-in's configure), Stop removes it and
// closes the host's current popup (the plug-in's release). The object holds
// no state; the handle of the registration is debugWindowHandle. At most one
// registration is held: a run while one is held removes it first, and a
// registration still held when the library unloads is removed then, so the
// host never keeps a callback whose code is gone.
class DebugHandler {
public:
    DebugHandler();
    ~DebugHandler();
    DebugHandler(const DebugHandler&) = delete;
    DebugHandler& operator=(const DebugHandler&) = delete;

    // Registers the window callback with the host and keeps its handle.
    void run();
    // Removes the registration (also when there is none: the host is then
    // asked to remove handle 0), forgets its handle and closes the host's
    // current popup.
    void Stop();
};

// The handle the host gave the current registration; 0 when none is held.
extern uint32_t debugWindowHandle;
