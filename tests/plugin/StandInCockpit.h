#pragma once

// Reads and writes the stand-in host cockpit library's parameters by name,
// as the host's cockpit scripts would. It loads libCockpitBase.so itself, so
// parameters keep their values while the plug-in is loaded and unloaded.

#include <string>

class StandInCockpit {
public:
    explicit StandInCockpit(const std::string& path = TARVOK_COCKPITBASE_PATH);
    ~StandInCockpit();
    StandInCockpit(const StandInCockpit&) = delete;
    StandInCockpit& operator=(const StandInCockpit&) = delete;

    bool IsLoaded() const { return handle != nullptr; }

    void SetNumber(const char* name, double value) const;
    void SetString(const char* name, const char* text) const;
    // True and the number when the parameter has one; false otherwise.
    bool GetNumber(const char* name, double& value) const;
    // The number, or `fallback` when the parameter has none.
    double Number(const char* name, double fallback = 0.0) const;
    std::string String(const char* name) const;

    // Name of the stand-in host function that ran last.
    std::string LastCall() const;
    // How often the decorated name was looked up since the last reset.
    int LookupCount(const char* decoratedName) const;
    void ResetLog() const;

    void* Symbol(const char* name) const;

private:
    void* handle = nullptr; // library handle of the stand-in
};
