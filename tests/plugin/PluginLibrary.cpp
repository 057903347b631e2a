#include "tests/plugin/PluginLibrary.h"

#include <dlfcn.h>

PluginLibrary::PluginLibrary(const std::string& path) {
    handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
}

PluginLibrary::~PluginLibrary() {
    Unload();
}

void* PluginLibrary::Symbol(const char* name) const {
    if (handle == nullptr || name == nullptr) {
        return nullptr;
    }
    return dlsym(handle, name);
}

bool PluginLibrary::Unload() {
    if (handle == nullptr) {
        return true;
    }
    const bool ok = dlclose(handle) == 0;
    handle = nullptr;
    return ok;
}

bool PluginLibrary::IsResident(const std::string& path) {
    void* probe = dlopen(path.c_str(), RTLD_NOW | RTLD_NOLOAD);
    if (probe == nullptr) {
        return false;
    }
    dlclose(probe);
    return true;
}
