#include "platform/LoadedModule.h"

#define WIN32_LEAN_AND_MEAN
#include <windows.h>

std::string LoadedModule::PlatformFileName(const char* moduleName) {
    return moduleName != nullptr ? std::string(moduleName) : std::string();
}

LoadedModule::LoadedModule(const char* moduleName) {
    if (moduleName == nullptr) {
        return;
    }
    // Module names are plain ASCII; widen them character by character.
    std::wstring wide;
    for (const char* c = moduleName; *c != '\0'; ++c) {
        wide.push_back(static_cast<wchar_t>(static_cast<unsigned char>(*c)));
    }
    // GetModuleHandleW never loads a module and takes no reference.
    handle = reinterpret_cast<void*>(GetModuleHandleW(wide.c_str()));
}

LoadedModule::~LoadedModule() = default;

void* LoadedModule::FindExport(const char* name) const {
    return reinterpret_cast<void*>(GetProcAddress(static_cast<HMODULE>(handle), name));
}
