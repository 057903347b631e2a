#include "tests/plugin/StandInUi.h"

#include <dlfcn.h>

namespace {
using CountFn = int (*)();
using CallFn = int (*)(unsigned int);
using LogFn = const char* (*)();
using ResetFn = void (*)();

// The library lies beside the stand-in cockpit library.
std::string LibraryPath() {
    const std::string cockpit = TARVOK_COCKPITBASE_PATH;
    const std::size_t slash = cockpit.find_last_of('/');
    const std::string folder = slash == std::string::npos ? std::string(".") : cockpit.substr(0, slash);
    return folder + "/libImGui.so";
}
} // namespace

StandInUi::StandInUi() {
    handle = dlopen(LibraryPath().c_str(), RTLD_NOW | RTLD_LOCAL);
}

StandInUi::~StandInUi() {
    if (handle != nullptr) {
        dlclose(handle);
    }
}

void* StandInUi::Symbol(const char* name) const {
    return handle != nullptr ? dlsym(handle, name) : nullptr;
}

int StandInUi::RegisteredCount() const {
    return reinterpret_cast<CountFn>(Symbol("standin_ui_registered_count"))();
}

int StandInUi::Call(unsigned int registration) const {
    return reinterpret_cast<CallFn>(Symbol("standin_ui_call"))(registration);
}

std::string StandInUi::Log() const {
    return reinterpret_cast<LogFn>(Symbol("standin_ui_log"))();
}

void StandInUi::ResetLog() const {
    reinterpret_cast<ResetFn>(Symbol("standin_ui_reset_log"))();
}
