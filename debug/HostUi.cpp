/*
 * Each call opens the host's interface module by name, looks up one export by its decorated name
 * and calls it through a cast to a matching function type. The LoadedModule object is local to the
 * call.
 */
#include "debug/HostUi.h"

#include "platform/LoadedModule.h"

#include <utility>

namespace {
using RegisterFn = unsigned int (*)(ImGui::ed::reg_lambda callback);
using UnregisterFn = void (*)(unsigned int handle);
using CloseCurrentPopupFn = void (*)();
} // namespace

const char* const HostUi::kModuleName = "ImGui.dll";
const char* const HostUi::kRegisterName =
    "?reg@ed@ImGui@@YAIV?$function@$$A6A?AW4reg_lambda_call_result@ed@ImGui@@XZ@std@@@Z";
const char* const HostUi::kUnregisterName = "?unreg@ed@ImGui@@YAXI@Z";
const char* const HostUi::kCloseCurrentPopupName = "?CloseCurrentPopup@ImGui@@YAXXZ";

unsigned int HostUi::Register(ImGui::ed::reg_lambda callback) {
    const LoadedModule module(kModuleName);
    auto fn = reinterpret_cast<RegisterFn>(module.FindSymbol(kRegisterName));
    // A missing export yields handle 0, which callers treat as no registration held.
    if (fn == nullptr) {
        return 0;
    }
    // The callback is moved into the host function's by-value parameter.
    return fn(std::move(callback));
}

void HostUi::Unregister(unsigned int handle) {
    const LoadedModule module(kModuleName);
    auto fn = reinterpret_cast<UnregisterFn>(module.FindSymbol(kUnregisterName));
    if (fn != nullptr) {
        fn(handle);
    }
}

void HostUi::CloseCurrentPopup() {
    const LoadedModule module(kModuleName);
    auto fn = reinterpret_cast<CloseCurrentPopupFn>(module.FindSymbol(kCloseCurrentPopupName));
    if (fn != nullptr) {
        fn();
    }
}
