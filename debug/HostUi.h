#pragma once

#include <functional>

// The host's user-interface library and the three of its functions that the
// debug window uses, looked up by name in the already loaded module at every
// use (platform/LoadedModule.h). A module or function that is missing makes
// the call a no-op: registering then answers the handle 0.

namespace ImGui {
namespace ed {
// What a registered window callback answers the host after each call. The
// values are the host's; the plug-in answers 1.
enum reg_lambda_call_result : int {};
// The function object that the host's registration takes, by value.
using reg_lambda = std::function<reg_lambda_call_result()>;
} // namespace ed
} // namespace ImGui

class HostUi {
public:
    // The host module, as the host names it.
    static const char* const kModuleName;
    // Export names of ImGui::ed::reg, ImGui::ed::unreg and
    // ImGui::CloseCurrentPopup.
    static const char* const kRegisterName;
    static const char* const kUnregisterName;
    static const char* const kCloseCurrentPopupName;

    // ImGui::ed::reg: hands the callback to the host and returns the handle
    // of the registration; 0 when the host function is missing.
    static unsigned int Register(ImGui::ed::reg_lambda callback);
    // ImGui::ed::unreg with the handle.
    static void Unregister(unsigned int handle);
    // ImGui::CloseCurrentPopup.
    static void CloseCurrentPopup();
};
