#include "host/Inter.h"

IOptions::~IOptions() = default;
ICommandDialogsPanel::~ICommandDialogsPanel() = default;

void StandInCommandDialogsPanel::Operation7(bool value) {
    // Only the flag shows, as "7(true)" or "7(false)".
    calls.push_back(value ? "7(true)" : "7(false)");
}

void StandInCommandDialogsPanel::Operation8() {
    calls.push_back("8()");
}

void StandInCommandDialogsPanel::Operation9(int value) {
    calls.push_back("9(" + std::to_string(value) + ")");
}

bool StandInCommandDialogsPanel::Operation17() {
    calls.push_back("17()");
    return answer17;
}

StandInOptions& standin_options() {
    static StandInOptions options;
    return options;
}

StandInCommandDialogsPanel& standin_command_dialogs_panel() {
    static StandInCommandDialogsPanel panel;
    return panel;
}

IOptions* globalOptions = &standin_options();
ICommandDialogsPanel* globalCommandDialogsPanel = &standin_command_dialogs_panel();
