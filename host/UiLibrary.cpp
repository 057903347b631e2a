#include "host/UiLibrary.h"

#include "host/DecoratedSymbols.h"

#include <cstring>
#include <map>
#include <string>
#include <utility>

namespace {

// The registrations. Never freed: like the host's own library, the stand-in
// outlives the plug-ins, and a callback left behind by a plug-in that is gone
// must not be destroyed through its code at exit.
std::map<unsigned int, ImGui::ed::reg_lambda>& Registrations() {
    static auto* registrations = new std::map<unsigned int, ImGui::ed::reg_lambda>();
    return *registrations;
}

unsigned int lastHandle = 0;

std::string& Log() {
    static auto* log = new std::string();
    return *log;
}

const DecoratedSymbol kDecoratedSymbols[] = {
    {"?reg@ed@ImGui@@YAIV?$function@$$A6A?AW4reg_lambda_call_result@ed@ImGui@@XZ@std@@@Z",
     reinterpret_cast<void*>(&ImGui::ed::reg)},
    {"?unreg@ed@ImGui@@YAXI@Z", reinterpret_cast<void*>(&ImGui::ed::unreg)},
    {"?CloseCurrentPopup@ImGui@@YAXXZ", reinterpret_cast<void*>(&ImGui::CloseCurrentPopup)},
};

} // namespace

namespace ImGui {
namespace ed {

unsigned int reg(reg_lambda callback) {
    const unsigned int handle = ++lastHandle;
    Registrations()[handle] = std::move(callback);
    Log() += "reg " + std::to_string(handle) + ";";
    return handle;
}

void unreg(unsigned int handle) {
    Registrations().erase(handle);
    Log() += "unreg " + std::to_string(handle) + ";";
}

} // namespace ed

void CloseCurrentPopup() {
    Log() += "close;";
}

} // namespace ImGui

extern "C" {

void* ed_resolve_decorated_symbol(const char* decoratedName) {
    return FindDecoratedSymbol(kDecoratedSymbols, decoratedName);
}

int standin_ui_registered_count() {
    return static_cast<int>(Registrations().size());
}

int standin_ui_call(unsigned int handle) {
    const auto it = Registrations().find(handle);
    if (it == Registrations().end() || !it->second) {
        return -1;
    }
    return static_cast<int>(it->second());
}

const char* standin_ui_log() {
    return Log().c_str();
}

void standin_ui_reset_log() {
    Log().clear();
}
}
