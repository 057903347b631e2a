#pragma once

// The stand-in host user-interface library (libImGui.so or ImGui.dll, beside the stand-in
// cockpit library), as a test sees it: what it was asked and the callbacks it
// holds. It loads the library itself, which then stays in the process.

#include <string>

class StandInUi {
public:
    StandInUi();
    ~StandInUi();
    StandInUi(const StandInUi&) = delete;
    StandInUi& operator=(const StandInUi&) = delete;

    bool IsLoaded() const { return handle != nullptr; }

    // Callbacks registered now.
    int RegisteredCount() const;
    // Calls the callback with this handle as the host's drawing would; −1
    // when none has it.
    int Call(unsigned int registration) const;
    // The calls received since the last reset: "reg 1;unreg 1;close;".
    std::string Log() const;
    void ResetLog() const;

private:
    void* Symbol(const char* name) const;

    void* handle = nullptr; // library handle of the stand-in
};
