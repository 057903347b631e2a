#pragma once

// The stand-in for the host's user-interface library, built as libImGui.so
// (ImGui.dll on Windows).
//
// It keeps the window callbacks that plug-ins register: ImGui::ed::reg takes a
// callback by value and answers a handle (1, 2, 3, ... in the order of the
// registrations, never reused), ImGui::ed::unreg removes the callback with
// that handle (a handle that is 0 or not registered removes nothing), and
// ImGui::CloseCurrentPopup only records that it ran. The three are served by
// their decorated names through the resolver
// (platform/DecoratedSymbolResolver.h), as the plug-in looks them up.
//
// The standin_ui_* functions exist for tests: they call a registered
// callback as the host's drawing would and show what was asked, in order.

#include <functional>

#define UILIBRARY_EXPORT __attribute__((visibility("default")))

namespace ImGui {
namespace ed {
// What a window callback answers after each call.
enum reg_lambda_call_result : int {};
using reg_lambda = std::function<reg_lambda_call_result()>;

unsigned int reg(reg_lambda callback);
void unreg(unsigned int handle);
} // namespace ed

void CloseCurrentPopup();
} // namespace ImGui

extern "C" {

// Address for a decorated host name, or null.
UILIBRARY_EXPORT void* ed_resolve_decorated_symbol(const char* decoratedName);

// Number of callbacks registered now.
UILIBRARY_EXPORT int standin_ui_registered_count();
// Calls the callback registered under `handle` and returns its answer; −1
// when no callback has that handle.
UILIBRARY_EXPORT int standin_ui_call(unsigned int handle);
// The calls received since the last reset, in order, each ended by ';':
// "reg 1;" (with the handle answered), "unreg 1;" (with the handle given),
// "close;".
UILIBRARY_EXPORT const char* standin_ui_log();
// Empties the log; the registrations stay.
UILIBRARY_EXPORT void standin_ui_reset_log();
}
