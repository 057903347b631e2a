#pragma once

// The aircraft's intercom device. It chooses the transmitting radio.
//
// The cockpit parameter "PLT_ICP_XMIT" names the radio, read into
// transmitSelector on every update: 1 "FM1_RADIO", 2 "UHF_RADIO",
// 3 "VHF_RADIO", 4 "FM2_RADIO"; any other value names none. When the value
// changes, the named radio's communicator becomes the host intercom's.
// Post-initialisation selects the communicator and tunes the radios once
// ("UHF_RADIO" to 225 MHz, the others to 30 MHz). Command 179 drives the
// host's command-dialogs panel for the selected radio.
//
// The radios are looked up by name in the current cockpit context on every
// use; a radio that is missing, or a device of that name that is not a
// BaseRadio, is skipped. Without a current context none is found.

#include "devices/BaseRadio.h"
#include "host/CockpitDevices.h"

namespace cockpit {

class avIntercom2 : public avIntercomV2 {
public:
    static constexpr int kDialogsCommand = 179;           // the command the intercom listens to
    static constexpr double kActivityPeriod = 0.05;       // s
    static constexpr int kUhfStartFrequency = 225000000;  // Hz
    static constexpr int kOtherStartFrequency = 30000000; // Hz, VHF and both FM radios
    static constexpr int kOptionsDeviceId = 254; // device id handed to the panel when the options byte is set

    // The four radios of the current cockpit; null where not found.
    struct Radios {
        BaseRadio* uhf = nullptr;
        BaseRadio* vhf = nullptr;
        BaseRadio* fm1 = nullptr;
        BaseRadio* fm2 = nullptr;
    };

    int transmitSelector; // 1 FM1, 2 UHF, 3 VHF, 4 FM2; any other value: none

    avIntercom2();
    ~avIntercom2() override;

    // The host intercom's initialise, the device activity and command 179.
    void initialize(unsigned char id, const ed::string& name, const ed::string& script) override;
    // The host intercom's post-initialise, the communicator, the radios' tuning.
    void post_initialize() override;
    // Follows "PLT_ICP_XMIT" into transmitSelector.
    void update() override;
    // Command 179 drives the command-dialogs panel; others do nothing.
    void SetCommand(int command, float value) override;

    // Hands the selected radio's communicator to the host intercom.
    void SelectCommunicator();

    // Looks the four radios up in the current cockpit context, in the order
    // "UHF_RADIO", "VHF_RADIO", "FM1_RADIO", "FM2_RADIO".
    static Radios LookUpRadios();
    // The radio that `selector` names, or null.
    static BaseRadio* SelectedRadio(const Radios& radios, int selector);
    // The selector for a "PLT_ICP_XMIT" value: truncated toward zero; 0 for a
    // value that is not finite or lies outside the 32-bit range.
    static int SelectorFromParameter(double value);
};

} // namespace cockpit
