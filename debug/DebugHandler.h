#pragma once

// The debug window's registration with the host's UI hook.
// A global object of the plug-in, built while the library loads; it holds no
// state yet.
class DebugHandler {
public:
    DebugHandler();
};
