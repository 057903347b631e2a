#include "platform/LoadedModule.h"

#include "platform/DecoratedSymbolResolver.h"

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

void* LoadedModule::FindSymbol(const char* symbolName) const {
    if (handle == nullptr || symbolName == nullptr) {
        return nullptr;
    }
    HMODULE module = static_cast<HMODULE>(handle);
    FARPROC address = GetProcAddress(module, symbolName);
    if (address != nullptr) {
        return reinterpret_cast<void*>(address);
    }
    // The host's own libraries export their decorated names directly and are
    // answered above. Libraries built with GNU tools (the stand-ins) serve
    // those names from one table through the same resolver as on POSIX.
    FARPROC resolver = GetProcAddress(module, TARVOK_DECORATED_SYMBOL_RESOLVER);
    if (resolver == nullptr) {
        return nullptr;
    }
    return reinterpret_cast<DecoratedSymbolResolverFn>(reinterpret_cast<void*>(resolver))(symbolName);
}
