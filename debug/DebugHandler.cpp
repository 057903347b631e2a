#include "debug/DebugHandler.h"

#include "debug/HostUi.h"
#include "helicopter/HelicopterModel.h"

uint32_t debugWindowHandle = 0;

namespace {

// What the window callback answers the host after every call.
constexpr ImGui::ed::reg_lambda_call_result kCallbackResult =
    static_cast<ImGui::ed::reg_lambda_call_result>(1);

// The window callback: the panels are never drawn, so it only fetches the
// model (which exists from load on) and answers.
ImGui::ed::reg_lambda_call_result DebugWindow() {
    static_cast<void>(HelicopterModel::GetInstance());
    return kCallbackResult;
}

} // namespace

DebugHandler::DebugHandler() = default;

DebugHandler::~DebugHandler() {
    if (debugWindowHandle != 0) {
        HostUi::Unregister(debugWindowHandle);
        debugWindowHandle = 0;
    }
}

void DebugHandler::run() {
    // A second registration would leave the first one's handle lost and its
    // callback registered for good.
    if (debugWindowHandle != 0) {
        HostUi::Unregister(debugWindowHandle);
        debugWindowHandle = 0;
    }
    debugWindowHandle = HostUi::Register(ImGui::ed::reg_lambda(&DebugWindow));
}

void DebugHandler::Stop() {
    HostUi::Unregister(debugWindowHandle);
    debugWindowHandle = 0;
    HostUi::CloseCurrentPopup();
}
