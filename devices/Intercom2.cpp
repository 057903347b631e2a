/*
 * Each update compares the transmit selector with its cockpit parameter. On a change it hands the
 * named radio's communicator to the host intercom. Radios are looked up by name on every use.
 */
#include "devices/Intercom2.h"

#include "core/CockpitApiTable.h"
#include "core/CockpitContext.h"
#include "host/Inter.h"

#include <cmath>

namespace cockpit {

namespace {

// The radio device of that name in the context, or null.
BaseRadio* FindRadio(ccCockpitContext* context, const char* name) {
    if (context == nullptr) {
        return nullptr;
    }
    // dynamic_cast gives null for a device that is not a BaseRadio, so such a device counts as
    // missing.
    return dynamic_cast<BaseRadio*>(context->devices.get(ed::string(name)));
}

} // namespace

avIntercom2::avIntercom2() {
    // Starts at 2 (UHF), so the first update rebinds only if the parameter reads otherwise.
    transmitSelector = 2;
}

avIntercom2::~avIntercom2() = default;

void avIntercom2::initialize(unsigned char id, const ed::string& name, const ed::string& script) {
    avIntercomV2::initialize(id, name, script);
    make_default_activity(kActivityPeriod);
    listen_command(this, kDialogsCommand);
}

void avIntercom2::post_initialize() {
    avIntercomV2::post_initialize();
    // Each radio that is found is tuned once here; a missing one is skipped.
    SelectCommunicator();
    const Radios radios = LookUpRadios();
    if (radios.uhf != nullptr) {
        radios.uhf->Tune(kUhfStartFrequency);
    }
    if (radios.vhf != nullptr) {
        radios.vhf->Tune(kOtherStartFrequency);
    }
    if (radios.fm1 != nullptr) {
        radios.fm1->Tune(kOtherStartFrequency);
    }
    if (radios.fm2 != nullptr) {
        radios.fm2->Tune(kOtherStartFrequency);
    }
}

void avIntercom2::update() {
    avDevice::update();
    const CockpitApiTable api = GetCockpitApi();
    const double value = api.ReadNumber("PLT_ICP_XMIT");
    // Comparing as double keeps a fractional value such as 2.5 unequal to 2 on every frame. It is
    // then truncated again and the communicator rebound on each update.
    if (value != static_cast<double>(transmitSelector)) {
        transmitSelector = SelectorFromParameter(value);
        SelectCommunicator();
    }
}

void avIntercom2::SetCommand(int command, float) {
    const Radios radios = LookUpRadios();
    if (command != kDialogsCommand) {
        return;
    }
    ICommandDialogsPanel* panel = globalCommandDialogsPanel;
    if (panel == nullptr) {
        return;
    }
    // While Operation17 reports true, the panel gets Operation7(false) and nothing else.
    if (panel->Operation17()) {
        panel->Operation7(false);
        return;
    }
    // When byte 11 of Operation13's result is set, the panel is pointed at device 254 instead of a
    // radio.
    if (globalOptions != nullptr && globalOptions->Operation13().bytes[11] != 0) {
        panel->Operation9(kOptionsDeviceId);
        panel->Operation8();
        return;
    }
    // With no radio selected, the panel is left untouched.
    BaseRadio* radio = SelectedRadio(radios, transmitSelector);
    if (radio != nullptr) {
        panel->Operation9(static_cast<int>(radio->ID()));
        panel->Operation7(true);
    }
}

void avIntercom2::SelectCommunicator() {
    BaseRadio* radio = SelectedRadio(LookUpRadios(), transmitSelector);
    if (radio != nullptr) {
        setCommunicator(radio->getCommunicator());
    }
}

avIntercom2::Radios avIntercom2::LookUpRadios() {
    ccCockpitContext* context = GetCockpitContext();
    Radios radios;
    radios.uhf = FindRadio(context, "UHF_RADIO");
    radios.vhf = FindRadio(context, "VHF_RADIO");
    radios.fm1 = FindRadio(context, "FM1_RADIO");
    radios.fm2 = FindRadio(context, "FM2_RADIO");
    return radios;
}

BaseRadio* avIntercom2::SelectedRadio(const Radios& radios, int selector) {
    switch (selector) {
    case 1:
        return radios.fm1;
    case 2:
        return radios.uhf;
    case 3:
        return radios.vhf;
    case 4:
        return radios.fm2;
    default:
        return nullptr;
    }
}

int avIntercom2::SelectorFromParameter(double value) {
    // Truncating a value outside the int range (or NaN) is undefined.
    if (!std::isfinite(value) || value <= -2147483649.0 || value >= 2147483648.0) {
        return 0;
    }
    return static_cast<int>(value);
}

} // namespace cockpit
