#include "tests/plugin/PluginLibrary.h"

#include "host_program/SharedLibrary.h"

#include <string>

PluginLibrary::PluginLibrary(const std::string& path) {
#ifdef _WIN32
    // A Windows host has its user-interface library loaded before any
    // plug-in, which finds it among the loaded modules; on Linux the
    // plug-in's own link brings the stand-in in. Loaded once, kept loaded.
    static void* const uiLibrary = SharedLibrary::Open(LibraryFolder(path) + "/ImGui.dll");
    (void)uiLibrary;
#endif
    handle = SharedLibrary::Open(path);
}

PluginLibrary::~PluginLibrary() {
    Unload();
}

void* PluginLibrary::Symbol(const char* name) const {
    return SharedLibrary::Symbol(handle, name);
}

bool PluginLibrary::Unload() {
    if (handle == nullptr) {
        return true;
    }
    const bool ok = SharedLibrary::Close(handle);
    handle = nullptr;
    return ok;
}

bool PluginLibrary::IsResident(const std::string& path) {
    return SharedLibrary::IsResident(path);
}

std::string PluginLibrary::LibraryFolder(const std::string& path) {
    const std::size_t slash = path.find_last_of("/\\");
    return slash == std::string::npos ? std::string(".") : path.substr(0, slash);
}
