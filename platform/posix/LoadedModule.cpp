#include "platform/LoadedModule.h"

#include <dlfcn.h>

std::string LoadedModule::PlatformFileName(const char* moduleName) {
    if (moduleName == nullptr) {
        return std::string();
    }
    std::string base(moduleName);
    const std::size_t n = base.size();
    if (n > 4 && (base.compare(n - 4, 4, ".dll") == 0 || base.compare(n - 4, 4, ".DLL") == 0)) {
        base.erase(n - 4);
    }
    return "lib" + base + ".so";
}

LoadedModule::LoadedModule(const char* moduleName) {
    if (moduleName == nullptr) {
        return;
    }
    const std::string fileName = PlatformFileName(moduleName);
    // RTLD_NOLOAD only finds a library that is already loaded; it never loads
    // one. It does take a reference, which the destructor gives back.
    handle = dlopen(fileName.c_str(), RTLD_NOW | RTLD_NOLOAD);
}

LoadedModule::~LoadedModule() {
    if (handle != nullptr) {
        dlclose(handle);
    }
}

void* LoadedModule::FindExport(const char* name) const {
    // Never ask dlsym with a null handle: that would search the whole process
    // (FindSymbol asks only with a module found).
    return dlsym(handle, name);
}
