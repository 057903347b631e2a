#pragma once

#include <string>

// A module (shared library) that is already loaded into this process, found
// by name without ever loading it, and the addresses of its exports.
//
// Names are given as on Windows ("CockpitBase.dll"). On Windows the handle
// comes from GetModuleHandleW and symbols from GetProcAddress. On POSIX the
// name maps to the shared object "libCockpitBase.so", which is found with
// dlopen(RTLD_NOLOAD); the extra reference that dlopen takes is dropped when
// this object is destroyed. Decorated C++ names that an ELF symbol cannot
// carry are served by the module's resolver (DecoratedSymbolResolver.h); on
// Windows a module that does not export such a name itself is asked through
// the same resolver.
class LoadedModule {
public:
    explicit LoadedModule(const char* moduleName);
    ~LoadedModule();
    LoadedModule(const LoadedModule&) = delete;
    LoadedModule& operator=(const LoadedModule&) = delete;

    // True when the module was found among the loaded ones.
    bool IsLoaded() const { return handle != nullptr; }

    // Address of the export with this exact name; null when the module is not
    // loaded, the name is null or the module does not export it.
    void* FindSymbol(const char* symbolName) const;

    // The shared-object file name that stands for a Windows module name on
    // this platform ("CockpitBase.dll" -> "libCockpitBase.so" on POSIX; the
    // name itself on Windows).
    static std::string PlatformFileName(const char* moduleName);

private:
    // The module's own export of that name, or null; the handle is not null.
    void* FindExport(const char* name) const;

    void* handle = nullptr; // OS module handle; null when the module is not loaded
};
