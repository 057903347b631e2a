#include "tests/plugin/StandInUi.h"

#include "host_program/SharedLibrary.h"
#include "tests/plugin/PluginLibrary.h"

namespace {
using CountFn = int (*)();
using CallFn = int (*)(unsigned int);
using LogFn = const char* (*)();
using ResetFn = void (*)();

// The library lies beside the stand-in cockpit library.
std::string LibraryPath() {
    // HostFileName gives the platform file name for the base name, which is joined to the cockpit
    // library's folder.
    return PluginLibrary::LibraryFolder(TARVOK_COCKPITBASE_PATH) + "/" + SharedLibrary::HostFileName("ImGui");
}
} // namespace

StandInUi::StandInUi() {
    handle = SharedLibrary::Open(LibraryPath());
}

StandInUi::~StandInUi() {
    if (handle != nullptr) {
        SharedLibrary::Close(handle);
    }
}

void* StandInUi::Symbol(const char* name) const {
    return SharedLibrary::Symbol(handle, name);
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
