#include "host_program/SharedLibrary.h"

#ifdef _WIN32
#define WIN32_LEAN_AND_MEAN
#include <windows.h>
#else
#include <dlfcn.h>
#endif

namespace SharedLibrary {

#ifdef _WIN32

const char* const kSuffix = ".dll";

std::string HostFileName(const char* baseName) {
    return std::string(baseName) + kSuffix;
}

void* Open(const std::string& path) {
    return reinterpret_cast<void*>(LoadLibraryA(path.c_str()));
}

void* Symbol(void* library, const char* name) {
    if (library == nullptr || name == nullptr) {
        return nullptr;
    }
    return reinterpret_cast<void*>(GetProcAddress(static_cast<HMODULE>(library), name));
}

bool Close(void* library) {
    return FreeLibrary(static_cast<HMODULE>(library)) != 0;
}

bool IsResident(const std::string& path) {
    // GetModuleHandle never loads and takes no reference.
    return GetModuleHandleA(path.c_str()) != nullptr;
}

std::string Error() {
    return "Windows error " + std::to_string(GetLastError());
}

#else

const char* const kSuffix = ".so";

std::string HostFileName(const char* baseName) {
    return "lib" + std::string(baseName) + kSuffix;
}

void* Open(const std::string& path) {
    return dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
}

void* Symbol(void* library, const char* name) {
    // Never ask dlsym with a null handle: that would search the whole process.
    if (library == nullptr || name == nullptr) {
        return nullptr;
    }
    return dlsym(library, name);
}

bool Close(void* library) {
    return dlclose(library) == 0;
}

bool IsResident(const std::string& path) {
    // RTLD_NOLOAD finds a loaded library only; the reference it takes is
    // given back at once.
    void* probe = dlopen(path.c_str(), RTLD_NOW | RTLD_NOLOAD);
    if (probe == nullptr) {
        return false;
    }
    dlclose(probe);
    return true;
}

std::string Error() {
    const char* error = dlerror();
    return error != nullptr ? error : "no error reported";
}

#endif

} // namespace SharedLibrary
