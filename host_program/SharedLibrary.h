#pragma once

// Shared libraries loaded by path, the way a host loads them: dlopen on POSIX,
// LoadLibrary on Windows. Library names given without a folder are looked up
// among the libraries already loaded.

#include <string>

namespace SharedLibrary {

// The file-name ending of a shared library here: ".so" or ".dll".
extern const char* const kSuffix;
// The file name of a host library by its base name: "libCockpitBase.so" on
// POSIX, "CockpitBase.dll" on Windows.
std::string HostFileName(const char* baseName);

// Loads the library at `path`; null when it cannot be loaded (see Error()).
void* Open(const std::string& path);
// The address of an export, or null.
void* Symbol(void* library, const char* name);
// Gives back the reference Open took; true when the system reported no error.
bool Close(void* library);
// True while the library at `path` (or with that file name) is in the
// process. Takes no lasting reference.
bool IsResident(const std::string& path);
// What the system said about the last failure.
std::string Error();

} // namespace SharedLibrary
