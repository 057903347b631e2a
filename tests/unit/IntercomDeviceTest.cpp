// The intercom device: the transmitting radio it follows from "PLT_ICP_XMIT",
// the radios' tuning at start-up and command 179, in a stand-in cockpit with
// four radios.

#include "devices/Intercom2.h"
#include "host/CockpitBase.h"
#include "host/Inter.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

using cockpit::avIntercom2;
using cockpit::BaseRadio;

namespace {

// The parameter is looked up by name on every write, so each call lands on the same parameter that
// update() reads.
void SetTransmitSelector(double value) {
    ed_cockpit_update_parameter_with_number(ed_cockpit_get_parameter_handle("PLT_ICP_XMIT"), value);
}

// Each radio gets its own ID (10 to 13) and is registered under the name the intercom looks up.
// The context goes into slot 0 before the intercom initialises, and the panel record is cleared so
// that each test sees only its own panel calls.
class IntercomTest : public ::testing::Test {
protected:
    void SetUp() override {
        uhf.initialize(10, "UHF_RADIO", "");
        vhf.initialize(11, "VHF_RADIO", "");
        fm1.initialize(12, "FM1_RADIO", "");
        fm2.initialize(13, "FM2_RADIO", "");
        context.devices.standinAdd("UHF_RADIO", &uhf);
        context.devices.standinAdd("VHF_RADIO", &vhf);
        context.devices.standinAdd("FM1_RADIO", &fm1);
        context.devices.standinAdd("FM2_RADIO", &fm2);
        cockpit::ccCockpitContext::contexts[0] = &context;
        intercom.initialize(20, "INTERCOM", "");
        panel().calls.clear();
    }
    // Clearing slot 0 keeps later tests from reaching this fixture's context after it is
    // destroyed.
    void TearDown() override { cockpit::ccCockpitContext::contexts[0] = nullptr; }

    static StandInCommandDialogsPanel& panel() { return standin_command_dialogs_panel(); }

    cockpit::ccCockpitContext context;
    BaseRadio uhf, vhf, fm1, fm2;
    avIntercom2 intercom;
};

} // namespace

TEST_F(IntercomTest, InitialiseSetsTheActivityAndListensToCommand179) {
    // A default-built intercom starts at selector 2, which the later tests show maps to UHF.
    const avIntercom2 fresh;
    EXPECT_EQ(fresh.transmitSelector, 2);
    EXPECT_EQ(intercom.ID(), 20);
    EXPECT_EQ(intercom.defaultActivityPeriod, 0.05);
    const auto& listened = cockpit::standin_listened_commands();
    ASSERT_EQ(listened.size(), 1u);
    EXPECT_EQ(listened[0].first, &intercom);
    EXPECT_EQ(listened[0].second, 179);
    // In this order, after the host intercom's own initialise.
    const std::vector<std::string>& calls = cockpit::standin_device_calls();
    // Only the last three recorded calls are compared, because the four radios' initialise calls
    // come before them.
    ASSERT_GE(calls.size(), 3u);
    EXPECT_EQ(std::vector<std::string>(calls.end() - 3, calls.end()),
              (std::vector<std::string>{"INTERCOM.initialize()", "INTERCOM.make_default_activity(0.05)",
                                        "INTERCOM.listen_command(179)"}));
}

TEST_F(IntercomTest, PostInitialiseSelectsUhfAndTunesTheRadios) {
    // The counter is read first so only post_initialize's lookups are counted: two passes over
    // four names gives 8.
    const int lookupsBefore = context.devices.standinGetCalls;
    cockpit::standin_device_calls().clear();
    intercom.post_initialize();
    EXPECT_EQ(intercom.basePostInitializeCalls, 1);
    EXPECT_EQ(intercom.communicator, &uhf.getCommunicator());
    EXPECT_EQ(intercom.setCommunicatorCalls, 1);
    EXPECT_EQ(uhf.tunedFrequency, 225000000);
    EXPECT_EQ(vhf.tunedFrequency, 30000000);
    EXPECT_EQ(fm1.tunedFrequency, 30000000);
    EXPECT_EQ(fm2.tunedFrequency, 30000000);
    // Two lookups of four radios: the selection's and the tuning's.
    EXPECT_EQ(context.devices.standinGetCalls - lookupsBefore, 8);
    // The selection comes before the tuning, and the radios are tuned in order.
    EXPECT_EQ(cockpit::standin_device_calls(),
              (std::vector<std::string>{
                  "INTERCOM.post_initialize()", "INTERCOM.setCommunicator()",
                  "UHF_RADIO.set_tuned_frequency(225000000)", "VHF_RADIO.set_tuned_frequency(30000000)",
                  "FM1_RADIO.set_tuned_frequency(30000000)", "FM2_RADIO.set_tuned_frequency(30000000)"}));
}

// The intercom writes 225000000 to UHF and 30000000 to the others, and each radio's own
// post-initialise writes its own value, so the later write stays: UHF keeps the intercom's, VHF
// gets 251000000.
TEST_F(IntercomTest, WhicheverIsPostInitialisedLaterDecidesTheStartFrequency) {
    uhf.post_initialize();
    intercom.post_initialize();
    EXPECT_EQ(uhf.tunedFrequency, 225000000);
    vhf.post_initialize();
    EXPECT_EQ(vhf.tunedFrequency, 251000000);
    EXPECT_EQ(fm1.tunedFrequency, 30000000);
}

// Only FM1 is a radio here. The device under UHF_RADIO fails the radio check, so selector 2 finds
// no communicator. VHF and FM2 are not registered and stay at 0.
TEST_F(IntercomTest, MissingRadiosAndOtherDevicesAreSkipped) {
    cockpit::avDevice notARadio;
    context.devices.standinClear();
    context.devices.standinAdd("UHF_RADIO", &notARadio);
    context.devices.standinAdd("FM1_RADIO", &fm1);
    intercom.post_initialize();
    EXPECT_EQ(intercom.communicator, nullptr);
    EXPECT_EQ(intercom.setCommunicatorCalls, 0);
    EXPECT_EQ(fm1.tunedFrequency, 30000000);
    EXPECT_EQ(uhf.tunedFrequency, 0);
    EXPECT_EQ(vhf.tunedFrequency, 0);

    // Without a current cockpit context nothing is found.
    cockpit::ccCockpitContext::contexts[0] = nullptr;
    // With no current context every lookup fails. SetCommand(179) still queries the panel (17())
    // but finds no radio to offer.
    intercom.post_initialize();
    intercom.transmitSelector = 1;
    intercom.SelectCommunicator();
    intercom.SetCommand(179, 1.0f);
    EXPECT_EQ(intercom.setCommunicatorCalls, 0);
    EXPECT_EQ(panel().calls, (std::vector<std::string>{"17()"}));
}

TEST_F(IntercomTest, UpdateFollowsTheTransmitSelectorParameter) {
    struct Step {
        double parameter;
        int expectedSelector;
        int expectedSelections; // setCommunicator calls so far
        const BaseRadio* expectedRadio;
    };
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    intercom.post_initialize(); // UHF, one selection
    // Steps run in order and each depends on the one before. A selection happens when the
    // parameter differs from the stored selector before truncation, so 2.5 against the stored 2
    // selects on every update. Values naming no radio (0, negatives, NaN, out of int range stored
    // as 0) keep the last communicator and add no call.
    const Step steps[] = {
        {3.0, 3, 2, &vhf},   // selects VHF on the next update...
        {3.0, 3, 2, &vhf},   // ...once
        {1.0, 1, 3, &fm1},   //
        {4.0, 4, 4, &fm2},   //
        {2.5, 2, 5, &uhf},   // stored as 2, so it differs again...
        {2.5, 2, 6, &uhf},   // ...and selects on every update
        {0.0, 0, 6, &uhf},   // names no radio: the last selection stays
        {-1.7, -1, 6, &uhf}, //
        {3.9, 3, 7, &vhf},   // truncated toward zero
        {nan, 0, 7, &vhf},   // not a number: no radio
        {1e12, 0, 7, &vhf},  // outside the 32-bit range: no radio
        {-inf, 0, 7, &vhf},  //
        {4.0, 4, 8, &fm2},   //
    };
    int updates = 0;
    for (const Step& s : steps) {
        SetTransmitSelector(s.parameter);
        intercom.update();
        ++updates;
        EXPECT_EQ(intercom.transmitSelector, s.expectedSelector) << "parameter " << s.parameter;
        EXPECT_EQ(intercom.setCommunicatorCalls, s.expectedSelections) << "parameter " << s.parameter;
        // The const_cast is only there so getCommunicator can be called on the expected radio.
        EXPECT_EQ(intercom.communicator, &const_cast<BaseRadio*>(s.expectedRadio)->getCommunicator())
            << "parameter " << s.parameter;
    }
    // Every update also runs the base update exactly once.
    EXPECT_EQ(intercom.baseUpdateCalls, updates);
}

TEST_F(IntercomTest, Command179DrivesTheDialogsPanel) {
    struct Case {
        const char* what;
        bool panelAnswer;
        unsigned char optionsByte;
        int selector;
        bool removeVhf;
        std::vector<std::string> expected;
    };
    // Columns: the panel's answer to call 17, options byte 11, the selector and whether VHF is
    // unregistered. A true answer gives 7(false) whatever the radio. A set byte gives 9(254) then
    // 8(). Otherwise the selected radio's ID (VHF 11, FM2 13) goes to 9, then 7(true).
    const Case cases[] = {
        {"panel answers true", true, 1, 3, false, {"17()", "7(false)"}},
        {"panel answers true, no radio", true, 0, 0, false, {"17()", "7(false)"}},
        {"options byte set", false, 1, 3, false, {"17()", "9(254)", "8()"}},
        {"VHF selected", false, 0, 3, false, {"17()", "9(11)", "7(true)"}},
        {"FM2 selected", false, 0, 4, false, {"17()", "9(13)", "7(true)"}},
        {"no radio selected", false, 0, 0, false, {"17()"}},
        {"selected radio missing", false, 0, 3, true, {"17()"}},
    };
    for (const Case& c : cases) {
        panel().calls.clear();
        panel().answer17 = c.panelAnswer;
        standin_options().record.bytes[11] = c.optionsByte;
        intercom.transmitSelector = c.selector;
        if (c.removeVhf) {
            // Registering a null pointer under the name makes the lookup find nothing. Being the
            // last case, the removal does not leak into the others.
            context.devices.standinAdd("VHF_RADIO", nullptr);
        }
        intercom.SetCommand(179, 0.0f);
        EXPECT_EQ(panel().calls, c.expected) << c.what;
        // The selector is only read.
        EXPECT_EQ(intercom.transmitSelector, c.selector) << c.what;
    }
    // Command 179 is handled entirely by the intercom, never passed to the base.
    EXPECT_EQ(intercom.baseSetCommandCalls, 0);
}

TEST_F(IntercomTest, OtherCommandsOnlyLookTheRadiosUp) {
    const int lookupsBefore = context.devices.standinGetCalls;
    // Any other command only looks up the four radios, with no panel call or selection.
    intercom.SetCommand(180, 1.0f);
    EXPECT_EQ(context.devices.standinGetCalls - lookupsBefore, 4);
    EXPECT_TRUE(panel().calls.empty());
    EXPECT_EQ(intercom.baseSetCommandCalls, 0);
    EXPECT_EQ(intercom.setCommunicatorCalls, 0);
}

TEST_F(IntercomTest, Command179WithoutAPanelOrOptionsIsSafe) {
    // Both globals are saved and restored so later tests see them unchanged. With no panel,
    // command 179 records nothing at all.
    ICommandDialogsPanel* const savedPanel = globalCommandDialogsPanel;
    IOptions* const savedOptions = globalOptions;
    globalCommandDialogsPanel = nullptr;
    intercom.SetCommand(179, 0.0f);
    globalCommandDialogsPanel = savedPanel;
    EXPECT_TRUE(panel().calls.empty());

    // Without options the selected radio is offered.
    globalOptions = nullptr;
    // With no options the byte check is skipped, so the default selector 2 offers UHF, ID 10.
    intercom.SetCommand(179, 0.0f);
    globalOptions = savedOptions;
    EXPECT_EQ(panel().calls, (std::vector<std::string>{"17()", "9(10)", "7(true)"}));
}
