#pragma once

// Loads the built plug-in by path the way the host does, resolves its
// exports by name and unloads it again. Use TARVOK_EXPORT(plugin, name) to get
// an export as a correctly typed function pointer:
//
//   PluginLibrary plugin;
//   auto simulate = TARVOK_EXPORT(plugin, ed_fm_simulate);
//   simulate(0.01);

#include "plugin/Exports.h"

#include <string>

class PluginLibrary {
public:
    // Loads the plug-in at `path` (default: the one this build made).
    explicit PluginLibrary(const std::string& path = TARVOK_PLUGIN_PATH);
    // Unloads it, when still loaded.
    ~PluginLibrary();
    PluginLibrary(const PluginLibrary&) = delete;
    PluginLibrary& operator=(const PluginLibrary&) = delete;

    bool IsLoaded() const { return handle != nullptr; }
    // The address of an export, or null when the plug-in does not export it.
    void* Symbol(const char* name) const;
    template <typename F> F Resolve(const char* name) const { return reinterpret_cast<F>(Symbol(name)); }

    // Unloads the plug-in; true when the system reported no error.
    bool Unload();
    // True while any reference keeps the plug-in at `path` in this process.
    static bool IsResident(const std::string& path = TARVOK_PLUGIN_PATH);
    // The folder of a library path ("." for a bare file name).
    static std::string LibraryFolder(const std::string& path);

private:
    void* handle = nullptr; // library handle; null once unloaded
};

#define TARVOK_EXPORT(plugin, name) (plugin).Resolve<decltype(&name)>(#name)
