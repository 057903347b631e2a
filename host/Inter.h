#pragma once

// The stand-in for the host's interface library (Inter), built as
// libInter.so: the user's options and the command-dialogs panel, each
// reached through a global pointer of the library.
//
// The operations carry the names of their places in the host's tables
// (Operation7 is the panel's operation 7, counting from 0); what they mean is
// the host's. The stand-ins record every call as a line such as "7(false)"
// and answer with what a test has set.

#include "host/HostExport.h"

#include <string>
#include <vector>

// A record of the user's options. The program reads only its byte 11.
struct OptionsRecord {
    unsigned char bytes[16] = {};
};

class TARVOK_HOST_EXPORT IOptions {
public:
    virtual ~IOptions();
    virtual const OptionsRecord& Operation13() const = 0;
};

class TARVOK_HOST_EXPORT ICommandDialogsPanel {
public:
    virtual ~ICommandDialogsPanel();
    virtual void Operation7(bool value) = 0;
    virtual void Operation8() = 0;
    virtual void Operation9(int value) = 0;
    virtual bool Operation17() = 0;
};

// The host's options and command-dialogs panel (null while the host has none).
TARVOK_HOST_EXPORT extern IOptions* globalOptions;
TARVOK_HOST_EXPORT extern ICommandDialogsPanel* globalCommandDialogsPanel;

// The stand-in objects behind the two globals.
class TARVOK_HOST_EXPORT StandInOptions : public IOptions {
public:
    const OptionsRecord& Operation13() const override { return record; }
    OptionsRecord record;
};

class TARVOK_HOST_EXPORT StandInCommandDialogsPanel : public ICommandDialogsPanel {
public:
    void Operation7(bool value) override;
    void Operation8() override;
    void Operation9(int value) override;
    bool Operation17() override;

    bool answer17 = false;          // what Operation17 answers
    std::vector<std::string> calls; // "7(true)", "8()", "9(254)", "17()", oldest first
};

TARVOK_HOST_EXPORT StandInOptions& standin_options();
TARVOK_HOST_EXPORT StandInCommandDialogsPanel& standin_command_dialogs_panel();
