// The script module as the cockpit scripts use it: loaded with require from a
// Lua state, its functions called with good and bad arguments, and the host
// methods that reach the stand-in devices read back from their log. Every
// case runs in a process of its own, so the module's state starts empty.

#include "host_program/SharedLibrary.h"
#include "tests/script/ScriptHost.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <map>
#include <string>
#include <vector>

namespace {

using Results = std::vector<std::string>;
using Messages = std::vector<std::string>;

// Device ids of the cockpit scripts.
constexpr int kUhf = 10;
constexpr int kVhf = 11;
constexpr int kFm = 12;
constexpr int kMute = 13; // a radio without a communicator
constexpr int kIntercom = 20;
constexpr int kElectric = 30;
constexpr int kDeadElectric = 31; // an electric system without DC bus 2
constexpr int kNullLink = 40;     // a device whose link is null
constexpr int kMissing = 99;      // no such device

// Device look-ups that go wrong: errors without a position, raised by a
// script (97, 96) or a C function (94: string.rep's "bad argument #2 to 'rep'
// ..."), errors that are a link (92) or a link's text (91), and links that
// are no light userdata: strings (95, 93, and 87, which reads as one's text),
// a function (89) and a full userdata (88), whose texts read as a link's too.
const char* const kFailingLookUps = "local get = GetDevice "
                                    "GetDevice = function(id) "
                                    "  if id == 89 then return {link = print} end "
                                    "  if id == 88 then return {link = newproxy()} end "
                                    "  if id == 87 then return {link = 'userdata: 0x21'} end "
                                    "  if id == 97 then error('Device 97 not found', 0) end "
                                    "  if id == 96 then error('bad id', 0) end "
                                    "  if id == 94 then return string.rep(id) end "
                                    "  if id == 92 then error(get(20).link) end "
                                    "  if id == 91 then error(string.sub(tostring(get(20).link), 10), 0) end "
                                    "  if id == 95 then return {link = 'userdata: bad'} end "
                                    "  if id == 93 then return {link = 'userdata: 0x7f00junk'} end "
                                    "  return get(id) "
                                    "end";

const char* const kSyntax = "Syntax: Mervox(devices.UHF_RADIO, devices.INTERCOM, devices.ELECTRIC_SYSTEM)";

Messages InitError(int code) {
    return {"Error " + std::to_string(code) + " Initializing Radio", kSyntax};
}

// The switch-on sequence of a radio (SetupRadio, SetupRadios).
std::string SwitchedOn(const std::string& radio) {
    return "setOnOff " + radio + ".comm 1\nsetReceiverOnOff " + radio + ".comm 1\nsetTransmitterOnOff " +
           radio + ".comm 1\nsetElecPower " + radio + " 1\nsetAsCurrent " + radio + ".comm\n";
}

// A radio wired to the bus and switched on by SetupRadios.
std::string WiredAndSwitchedOn(const std::string& radio) {
    return "connect_electric " + radio + " elec.dc2\ngetCommunicator " + radio + "\n" + SwitchedOn(radio);
}

// The calls of a successful Setup: the current communicator before the power.
std::string SetUpCalls(const std::string& radio) {
    return "getDCbus elec 2\nconnect_electric " + radio + " elec.dc2\ngetCommunicator " + radio +
           "\nsetOnOff " + radio + ".comm 1\nsetReceiverOnOff " + radio + ".comm 1\nsetTransmitterOnOff " +
           radio + ".comm 1\nsetAsCurrent " + radio + ".comm\nsetElecPower " + radio + " 1\n";
}

std::string ObjectText(void* link) {
    char text[64];
    std::snprintf(text, sizeof(text), "%p", static_cast<void*>(static_cast<char*>(link) - 32));
    return text;
}

class ScriptModule : public ::testing::Test {
protected:
    void SetUp() override {
        StandInLibraries::LoadCockpit();
        links[kUhf] = StandInLibraries::CreateRadio("uhf");
        links[kVhf] = StandInLibraries::CreateRadio("vhf");
        links[kFm] = StandInLibraries::CreateRadio("fm");
        links[kMute] = StandInLibraries::CreateRadio("mute", false);
        links[kIntercom] = StandInLibraries::CreateIntercom("ics");
        links[kElectric] = StandInLibraries::CreateElectricSystem("elec");
        links[kDeadElectric] = StandInLibraries::CreateElectricSystem("dead", false);
        links[kNullLink] = nullptr;
        Prepare(host);
    }

    // Gives a script state the devices and the module.
    void Prepare(ScriptHost& state) {
        for (const auto& [id, link] : links) {
            state.AddDevice(id, link);
        }
        EXPECT_EQ(state.Run("return type(require('Mervox'))"), Results{"table"});
        StandInLibraries::ClearDeviceLog();
    }

    // Runs the code and returns the calls it made on the devices.
    std::string Calls(const std::string& code, const Results& expected) {
        StandInLibraries::ClearDeviceLog();
        EXPECT_EQ(host.Run(code), expected) << code;
        return StandInLibraries::DeviceLog();
    }

    std::map<int, void*> links;
    ScriptHost host;
};

} // namespace

TEST_F(ScriptModule, RegistersTheSevenFunctionsInTheGlobalModuleTable) {
    EXPECT_EQ(host.Run("return rawequal(require('Mervox'), Mervox)"), Results{"true"});
    EXPECT_EQ(
        host.Run("local names = {} "
                 "for name, value in pairs(Mervox) do names[#names + 1] = name .. ':' .. type(value) end "
                 "table.sort(names) return table.concat(names, ' ')"),
        Results{"EOapp:function PTT:function SetPower:function Setup:function SetupIntercom:function "
                "SetupRadio:function SetupRadios:function"});
    EXPECT_EQ(host.Run("return Mervox.EOapp(1, 'x')"), Results{});
    EXPECT_EQ(StandInLibraries::DeviceLog(), "");
}

TEST_F(ScriptModule, SetupWiresThePowersAndSwitchesOnTheRadio) {
    EXPECT_EQ(Calls("return Mervox.Setup(10, 20, 30)", {"1"}), SetUpCalls("uhf"));
    EXPECT_TRUE(host.messages.empty());
    // Setup lists no communicator for the push-to-talk.
    EXPECT_EQ(Calls("return Mervox.PTT()", {"0"}), "");
    EXPECT_EQ(host.messages, Messages{"PTT out of range"});
}

TEST_F(ScriptModule, SetPowerPassesOnlyChangesOfTheScriptTruthToSetupsRadio) {
    // Before any Setup there is nothing to switch.
    EXPECT_EQ(Calls("return Mervox.SetPower(true)", {}), "");
    host.Run("Mervox.Setup(10, 20, 30)");
    struct Step {
        const char* call;
        const char* calls;
    };
    const Step steps[] = {
        {"Mervox.SetPower(false)", ""}, // the last state passed on is still off
        {"Mervox.SetPower(true)", "setElecPower uhf 1\n"},
        {"Mervox.SetPower(1)", ""},
        {"Mervox.SetPower(false)", "setElecPower uhf 0\n"},
        {"Mervox.SetPower(0)", "setElecPower uhf 1\n"}, // 0 is true to a script
        {"Mervox.SetPower(nil)", "setElecPower uhf 0\n"},
        {"Mervox.SetPower('off')", "setElecPower uhf 1\n"},
        {"Mervox.SetPower()", "setElecPower uhf 0\n"},
    };
    for (const Step& step : steps) {
        EXPECT_EQ(Calls(std::string("return ") + step.call, {}), step.calls) << step.call;
    }
    // A later Setup takes over the power target and keeps the last state.
    EXPECT_EQ(Calls("return Mervox.Setup(11, 20, 30)", {"1"}), SetUpCalls("vhf"));
    EXPECT_EQ(Calls("return Mervox.SetPower(false)", {}), "");
    EXPECT_EQ(Calls("return Mervox.SetPower(true)", {}), "setElecPower vhf 1\n");
}

TEST_F(ScriptModule, SetupAnswersEachFailureWithItsCodeAndTwoMessages) {
    struct Case {
        const char* call;
        int code;
        const char* calls; // what reached the devices first
    };
    const Case cases[] = {
        {"Mervox.Setup(0, 20, 30)", -1, ""},
        {"Mervox.Setup(10, 0, 30)", -1, ""},
        {"Mervox.Setup(10, 20)", -1, ""},
        {"Mervox.Setup('uhf', 20, 30)", -1, ""},
        {"Mervox.Setup(99, 20, 30)", -2, ""}, // GetDevice(99).link fails: its message is no address
        {"Mervox.Setup(10, 99, 30)", -2, ""},
        {"Mervox.Setup(10, 20, 99)", -2, ""},
        {"Mervox.Setup(40, 20, 30)", -2, ""}, // a null link
        // A look-up that fails with a message is no device, nor is a string
        // that is not a link's, whatever address its characters would spell.
        {"Mervox.Setup(97, 20, 30)", -2, ""},
        {"Mervox.Setup(10, 97, 30)", -2, ""},
        {"Mervox.Setup(10, 96, 30)", -2, ""},
        {"Mervox.Setup(10, 20, 94)", -2, ""},
        {"Mervox.Setup(10, 95, 30)", -2, ""},
        {"Mervox.Setup(93, 20, 30)", -2, ""},
        // A failed look-up's message is never read, even when it is a link's text.
        {"Mervox.Setup(10, 91, 30)", -2, ""},
        // Only a light userdata is a link, at each of the three positions.
        {"Mervox.Setup(89, 20, 30)", -2, ""},
        {"Mervox.Setup(10, 89, 30)", -2, ""},
        {"Mervox.Setup(10, 20, 89)", -2, ""},
        {"Mervox.Setup(88, 20, 30)", -2, ""},
        {"Mervox.Setup(10, 88, 30)", -2, ""},
        {"Mervox.Setup(10, 20, 88)", -2, ""},
        {"Mervox.Setup(87, 20, 30)", -2, ""},
        {"Mervox.Setup(10, 87, 30)", -2, ""},
        {"Mervox.Setup(10, 20, 87)", -2, ""},
        // A look-up that raises something other than a text is -1.
        {"Mervox.Setup(10, 20, 92)", -1, ""},
        {"Mervox.Setup(10, 20, 31)", -3, "getDCbus dead 2\n"},
        {"Mervox.Setup(13, 20, 30)", -4,
         "getDCbus elec 2\nconnect_electric mute elec.dc2\ngetCommunicator mute\n"},
        // The links are read after the ids: a 32-bit id of 2^32 is 0.
        {"Mervox.Setup(4294967296, 20, 30)", -1, ""},
        // A number without an integer value reads as 0.
        {"Mervox.Setup(0/0, 20, 30)", -1, ""},
        {"Mervox.Setup(10, math.huge, 30)", -1, ""},
        {"Mervox.Setup(10, 20, -2^70)", -1, ""},
    };
    host.Run(kFailingLookUps);
    for (const Case& c : cases) {
        host.messages.clear();
        EXPECT_EQ(Calls(std::string("return ") + c.call, {std::to_string(c.code)}), c.calls) << c.call;
        EXPECT_EQ(host.messages, InitError(c.code)) << c.call;
    }
    // A failure before the power step leaves no power target.
    EXPECT_EQ(Calls("return Mervox.SetPower(true)", {}), "");
}

TEST_F(ScriptModule, SetupTakesNoArgumentForADeviceAndANonTextLookUpErrorIsMinusOne) {
    // Extra arguments are dropped: the devices still come from the ids.
    EXPECT_EQ(Calls("return Mervox.Setup(10, 20, 30, GetDevice(11).link, 'x')", {"1"}), SetUpCalls("uhf"));
    // A device look-up that raises something other than a text is -1.
    host.Run("GetDevice = function(id) error({id}) end");
    host.messages.clear();
    EXPECT_EQ(Calls("return Mervox.Setup(10, 20, 30)", {"-1"}), "");
    EXPECT_EQ(host.messages, InitError(-1));
}

TEST_F(ScriptModule, SetupRadioSwitchesOnTheRadioWhoseScriptRuns) {
    host.SetSelf(links[kUhf]);
    EXPECT_EQ(Calls("return Mervox.SetupRadio()", {}), "getCommunicator uhf\n" + SwitchedOn("uhf"));
    EXPECT_TRUE(host.messages.empty());
    // Nothing is listed, and the power target stays unset.
    EXPECT_EQ(Calls("return Mervox.PTT(1)", {"0"}), "");
    EXPECT_EQ(Calls("return Mervox.SetPower(true)", {}), "");

    host.SetSelf(links[kMute]);
    EXPECT_EQ(Calls("return Mervox.SetupRadio()", {}), "getCommunicator mute\n");
}

TEST_F(ScriptModule, SetupRadioWithoutADeviceOnlyTellsTheUser) {
    struct Case {
        const char* setup; // how the script environment is prepared
        const char* call;
    };
    const Case cases[] = {
        {"", "Mervox.SetupRadio()"},              // GetSelf answers nil
        {"GetSelf = nil", "Mervox.SetupRadio()"}, // no GetSelf at all
        {"GetSelf = function() return {link = 5} end", "Mervox.SetupRadio()"},
        {"GetSelf = function() return GetDevice(10) end",
         "Mervox.SetupRadio(7)"}, // 7 stands where the link would
    };
    for (const Case& c : cases) {
        host.messages.clear();
        host.Run(c.setup);
        EXPECT_EQ(Calls(std::string("return ") + c.call, {}), "") << c.setup;
        EXPECT_EQ(host.messages, Messages{"Error in Radio Setup"}) << c.setup;
    }
}

TEST_F(ScriptModule, SetupRadiosWiresListsAndKeysEachRadio) {
    EXPECT_EQ(Calls("return Mervox.SetupRadios(30, 20, 3, 10, 11, 12)", {}),
              "getDCbus elec 2\n" + WiredAndSwitchedOn("uhf") + WiredAndSwitchedOn("vhf") +
                  WiredAndSwitchedOn("fm"));
    EXPECT_TRUE(host.messages.empty());

    EXPECT_EQ(Calls("return Mervox.PTT(2)", {"1"}), "setAsCurrent vhf.comm\npushToTalk ics 1\n");
    EXPECT_EQ(Calls("return Mervox.PTT()", {"1"}), "setAsCurrent uhf.comm\npushToTalk ics 1\n");
    EXPECT_EQ(Calls("return Mervox.PTT(3, 'extra')", {"1"}), "setAsCurrent fm.comm\npushToTalk ics 1\n");
    EXPECT_EQ(Calls("return Mervox.PTT('2')", {"1"}), "setAsCurrent vhf.comm\npushToTalk ics 1\n");
    // The number is used by its low 32 bits: 2^32 + 3 is 3.
    EXPECT_EQ(Calls("return Mervox.PTT(4294967299)", {"1"}), "setAsCurrent fm.comm\npushToTalk ics 1\n");

    for (const char* outOfRange :
         {"0", "nil", "4", "-1", "'first'", "-2147483648", "2147483648", "0/0", "math.huge", "-math.huge"}) {
        host.messages.clear();
        testing::internal::CaptureStdout();
        EXPECT_EQ(Calls(std::string("return Mervox.PTT(") + outOfRange + ")", {"0"}), "") << outOfRange;
        EXPECT_EQ(testing::internal::GetCapturedStdout(), "PTT out of range\n") << outOfRange;
        EXPECT_EQ(host.messages, Messages{"PTT out of range"}) << outOfRange;
    }

    // A second call appends again: the list then holds uhf twice.
    host.Run("Mervox.SetupRadios(30, 20, 1, 10)");
    EXPECT_EQ(Calls("return Mervox.PTT(4)", {"1"}), "setAsCurrent uhf.comm\npushToTalk ics 1\n");
}

TEST_F(ScriptModule, SetupRadiosGoesOnPastMissingRadiosAndStopsAtTheLastIdGiven) {
    // The second of three is missing.
    EXPECT_EQ(Calls("return Mervox.SetupRadios(30, 20, 3, 10, 99, 12)", {}),
              "getDCbus elec 2\n" + WiredAndSwitchedOn("uhf") + WiredAndSwitchedOn("fm"));
    EXPECT_EQ(host.messages, Messages{"Error in Radio 2 Setup"});
    // A count beyond the ids given, and a radio without a communicator, which
    // is wired but neither switched on nor listed.
    host.messages.clear();
    EXPECT_EQ(Calls("return Mervox.SetupRadios(30, 20, 5, 13, 11)", {}),
              "getDCbus elec 2\nconnect_electric mute elec.dc2\ngetCommunicator mute\n" +
                  WiredAndSwitchedOn("vhf"));
    EXPECT_TRUE(host.messages.empty());
    EXPECT_EQ(Calls("return Mervox.PTT(3)", {"1"}), "setAsCurrent vhf.comm\npushToTalk ics 1\n");
    EXPECT_EQ(Calls("return Mervox.PTT(4)", {"0"}), "");
    // A negative count handles no radio.
    EXPECT_EQ(Calls("return Mervox.SetupRadios(30, 20, -1, 10)", {}), "getDCbus elec 2\n");
}

TEST_F(ScriptModule, SetupRadiosFailures) {
    struct Case {
        const char* call;
        Results results;
        const char* calls;
        Messages messages;
    };
    const Messages missingIntercom = InitError(-2);
    const Messages missingFirstThenNoBus = {"Error in Radio 1 Setup", InitError(-3)[0], kSyntax};
    const Case cases[] = {
        {"Mervox.SetupRadios(0, 20, 1, 10)", {"-1"}, "", InitError(-1)},
        {"Mervox.SetupRadios(30, 0, 1, 10)", {"-1"}, "", InitError(-1)},
        {"Mervox.SetupRadios(30, 20, 0, 10)", {"-1"}, "", InitError(-1)},
        {"Mervox.SetupRadios(30, 20)", {"-1"}, "", InitError(-1)},
        {"Mervox.SetupRadios(30, 20, 0/0, 10)", {"-1"}, "", InitError(-1)},
        // No DC bus 2: the error comes with the first radio found.
        {"Mervox.SetupRadios(31, 20, 2, 10, 11)", {"-3"}, "getDCbus dead 2\n", InitError(-3)},
        {"Mervox.SetupRadios(31, 20, 2, 99, 11)", {"-3"}, "getDCbus dead 2\n", missingFirstThenNoBus},
        {"Mervox.SetupRadios(99, 20, 2, 10, 11)", {"-3"}, "", InitError(-3)},
        // No radio found: only the intercom decides.
        {"Mervox.SetupRadios(31, 20, 1, 99)", {}, "getDCbus dead 2\n", {"Error in Radio 1 Setup"}},
        {"Mervox.SetupRadios(31, 99, 1, 99)",
         {"-2"},
         "getDCbus dead 2\n",
         {"Error in Radio 1 Setup", InitError(-2)[0], kSyntax}},
        // The intercom is missing after the radios were handled.
        {"Mervox.SetupRadios(30, 40, 1, 10)", {"-2"}, "getDCbus elec 2\n", missingIntercom},
    };
    for (const Case& c : cases) {
        host.messages.clear();
        const std::string calls = Calls(std::string("return ") + c.call, c.results);
        EXPECT_EQ(calls.substr(0, std::string(c.calls).size()), c.calls) << c.call;
        EXPECT_EQ(host.messages, c.messages) << c.call;
    }
}

TEST_F(ScriptModule, RadiosListedBeforeAFailureStayAndKeyOnceAnIntercomIsSet) {
    // The intercom is missing: -2, but uhf is wired, switched on and listed.
    EXPECT_EQ(Calls("return Mervox.SetupRadios(30, 99, 1, 10)", {"-2"}),
              "getDCbus elec 2\n" + WiredAndSwitchedOn("uhf"));
    EXPECT_EQ(Calls("return Mervox.PTT(1)", {"0"}), "");
    // SetupIntercom supplies it.
    host.messages.clear();
    EXPECT_EQ(Calls("return Mervox.SetupIntercom(20)", {}), "");
    EXPECT_EQ(host.messages, Messages{"Intercom: 20 " + ObjectText(links[kIntercom])});
    EXPECT_EQ(Calls("return Mervox.PTT(1)", {"1"}), "setAsCurrent uhf.comm\npushToTalk ics 1\n");
    // A failing SetupIntercom drops it again.
    host.Run("Mervox.SetupIntercom(5)");
    EXPECT_EQ(Calls("return Mervox.PTT(1)", {"0"}), "");
    // Setup keeps the intercom it read even when the radio is missing...
    EXPECT_EQ(host.Run("return Mervox.Setup(99, 20, 30)"), Results{"-2"});
    EXPECT_EQ(Calls("return Mervox.PTT(1)", {"1"}), "setAsCurrent uhf.comm\npushToTalk ics 1\n");
    // ...and drops it when the intercom is the one missing...
    EXPECT_EQ(host.Run("return Mervox.Setup(10, 99, 30)"), Results{"-2"});
    EXPECT_EQ(Calls("return Mervox.PTT(1)", {"0"}), "");
    // ...also when its look-up fails with a text that spells an address.
    host.Run("Mervox.SetupIntercom(20)");
    host.Run(kFailingLookUps);
    EXPECT_EQ(host.Run("return Mervox.Setup(10, 97, 30)"), Results{"-2"});
    EXPECT_EQ(Calls("return Mervox.PTT(1)", {"0"}), "");
    // ...or when its link is no light userdata: nothing is keyed on it.
    for (const char* intercom : {"89", "88", "87"}) {
        host.Run("Mervox.SetupIntercom(20)");
        host.messages.clear();
        const std::string setup = std::string("return Mervox.Setup(10, ") + intercom + ", 30)";
        EXPECT_EQ(Calls(setup, {"-2"}), "") << intercom;
        EXPECT_EQ(Calls("return Mervox.PTT(1)", {"0"}), "") << intercom;
        EXPECT_EQ(host.messages, InitError(-2)) << intercom;
    }
}

TEST_F(ScriptModule, SetupIntercomFailures) {
    char nullObject[32];
    std::snprintf(nullObject, sizeof(nullObject), "%p", static_cast<void*>(nullptr));
    struct Case {
        const char* call;
        const char* result;
        Messages messages;
    };
    const Case cases[] = {
        {"Mervox.SetupIntercom(0)", "-1", InitError(-1)},
        {"Mervox.SetupIntercom()", "-1", InitError(-1)},
        {"Mervox.SetupIntercom(5)",
         "-2",
         {"Intercom: 5 " + std::string(nullObject), InitError(-2)[0], kSyntax}},
        {"Mervox.SetupIntercom(40)",
         "-2",
         {"Intercom: 40 " + std::string(nullObject), InitError(-2)[0], kSyntax}},
        // A second argument stands where the chunk's result would: a number is
        // no device.
        {"Mervox.SetupIntercom(20, 7)",
         "-2",
         {"Intercom: 20 " + std::string(nullObject), InitError(-2)[0], kSyntax}},
        // A look-up that fails is no device, even when its error is a link.
        {"Mervox.SetupIntercom(92)",
         "-2",
         {"Intercom: 92 " + std::string(nullObject), InitError(-2)[0], kSyntax}},
    };
    host.Run(kFailingLookUps);
    for (const Case& c : cases) {
        host.messages.clear();
        EXPECT_EQ(Calls(std::string("return ") + c.call, {c.result}), "") << c.call;
        EXPECT_EQ(host.messages, c.messages) << c.call;
    }
}

TEST_F(ScriptModule, EveryScriptStateOfTheProcessSharesTheModuleState) {
    ScriptHost other;
    Prepare(other);
    host.Run("Mervox.Setup(10, 20, 30) Mervox.SetupRadios(30, 20, 1, 11)");
    StandInLibraries::ClearDeviceLog();
    EXPECT_EQ(other.Run("Mervox.SetPower(true) return Mervox.PTT(1)"), Results{"1"});
    EXPECT_EQ(StandInLibraries::DeviceLog(), "setElecPower uhf 1\nsetAsCurrent vhf.comm\npushToTalk ics 1\n");
}

TEST_F(ScriptModule, MessagesReachTheUserAsTextsAndTheirFailuresChangeNoResult) {
    host.Run("shown = {} print_message_to_user = function(...) "
             "shown[#shown + 1] = select('#', ...) .. ' ' .. type((...)) end");
    EXPECT_EQ(host.Run("return Mervox.Setup(0, 1, 1)"), Results{"-1"});
    EXPECT_EQ(host.Run("return shown[1], shown[2], shown[3]"), (Results{"1 string", "1 string", "nil"}));

    host.Run("print_message_to_user = function() error('display gone') end");
    EXPECT_EQ(host.Run("return Mervox.SetupIntercom(5)"), Results{"-2"});
    host.Run("print_message_to_user = nil");
    EXPECT_EQ(host.Run("return Mervox.PTT()"), Results{"0"});
    EXPECT_EQ(host.Run("return Mervox.SetupRadios(30, 20, 1, 10)"), Results{});
}

namespace {

// A device object in this test's own memory, for a process without the host
// cockpit library: its electric-power interface counts setElecPower calls.
int powerCalls = 0;
void CountPower(void*, bool) {
    ++powerCalls;
}
const void* const kCountingOperations[] = {reinterpret_cast<const void*>(&CountPower)};

struct FakeDevice {
    alignas(8) unsigned char bytes[256] = {};
    FakeDevice() {
        const void* const* operations = kCountingOperations;
        std::memcpy(bytes + 184, &operations, sizeof(operations));
    }
    void* Link() { return bytes + 32; }
};

} // namespace

TEST(ScriptModuleWithoutHost, NoMissingHostFunctionIsCalled) {
    ASSERT_FALSE(SharedLibrary::IsResident(SharedLibrary::HostFileName("CockpitBase")));
    FakeDevice radio;
    FakeDevice intercom;
    FakeDevice electric;
    ScriptHost host;
    host.AddDevice(kUhf, radio.Link());
    host.AddDevice(kIntercom, intercom.Link());
    host.AddDevice(kElectric, electric.Link());
    host.SetSelf(radio.Link());
    host.Run("require('Mervox')");
    // Without getDCbus there is no wire, without getCommunicator no communicator.
    EXPECT_EQ(host.Run("return Mervox.Setup(10, 20, 30)"), Results{"-3"});
    EXPECT_EQ(host.Run("return Mervox.SetupRadios(30, 20, 1, 10)"), Results{"-3"});
    EXPECT_EQ(host.Run("return Mervox.SetupRadio()"), Results{});
    EXPECT_EQ(host.Run("return Mervox.SetupIntercom(20)"), Results{});
    EXPECT_EQ(host.Run("Mervox.SetPower(true) return Mervox.PTT()"), Results{"0"});
    EXPECT_EQ(powerCalls, 0);
    EXPECT_EQ(host.messages, (Messages{InitError(-3)[0], kSyntax, InitError(-3)[0], kSyntax,
                                       "Intercom: 20 " + ObjectText(intercom.Link()), "PTT out of range"}));
}
