/*
 * Builds the radio on the host's avBaseRadio and sets its start state in two steps: initialize
 * sets the activity and modulation, then post_initialize powers and tunes it.
 */
#include "devices/BaseRadio.h"

#include <iterator>
#include <vector>

namespace cockpit {

// The band list is copied from radioBand into a vector for FrequencyRanges, which also takes the
// 25 kHz step.
BaseRadio::BaseRadio()
    : avBaseRadio(static_cast<RadioGUI_Type>(0),
                  FrequencyRanges(std::vector<FrequencyRange>(std::begin(radioBand), std::end(radioBand)),
                                  kChannelStep),
                  kHostRadioValue) {
    activityPeriod = 0.05;
}

BaseRadio::~BaseRadio() = default;

void BaseRadio::initialize(unsigned char id, const ed::string& name, const ed::string& script) {
    avBaseRadio::initialize(id, name, script);
    make_default_activity(activityPeriod);
    set_modulation(0);
}

void BaseRadio::post_initialize() {
    avBaseRadio::post_initialize();
    // Power is set through the avBasicElectric base reached from this radio.
    avBasicElectric& electric = *this;
    electric.setElecPower(true);
    getCommunicator().setOnOff(true);
    stateWord = 0;
    set_transmitter_power(kTransmitterPower);
    set_tuned_frequency(kStartFrequency);
    set_squelch(true);
}

void BaseRadio::update() {}

int BaseRadio::ReportPresetFrequency() {
    return get_preset_frequency();
}

void BaseRadio::DoNothingWithArgument(void*) {}

void BaseRadio::DoNothing() {}

void BaseRadio::Tune(int hz) {
    set_tuned_frequency(hz);
}

} // namespace cockpit
