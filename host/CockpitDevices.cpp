#include "host/CockpitDevices.h"

namespace cockpit {

void avCommunicator::setOnOff(bool value) {
    on = value;
}

avBasicElectric::~avBasicElectric() = default;

void avBasicElectric::setElecPower(bool power) {
    elecPower = power;
}

void avBasicElectric::switchElecOnOff(bool on) {
    elecPower = on;
}

bool avBasicElectric::getElecPower() const {
    return elecPower;
}

avDevice::avDevice() = default;
avDevice::~avDevice() = default;

void avDevice::initialize(unsigned char deviceId, const ed::string& deviceName, const ed::string&) {
    id = deviceId;
    name = deviceName.c_str();
}

void avDevice::release() {}

void avDevice::SetCommand(int, float) {
    ++baseSetCommandCalls;
}

void avDevice::update() {
    ++baseUpdateCalls;
}

void avDevice::post_initialize() {
    ++basePostInitializeCalls;
}

void avDevice::make_default_activity(double period) {
    defaultActivityPeriod = period;
}

avBaseRadio::avBaseRadio(RadioGUI_Type type, const FrequencyRanges& ranges, unsigned char value)
    : guiType(type), band(ranges), guiValue(value) {}

avBaseRadio::~avBaseRadio() = default;

void avBaseRadio::initialize(unsigned char deviceId, const ed::string& deviceName, const ed::string& script) {
    avDevice::initialize(deviceId, deviceName, script);
}

void avBaseRadio::release() {}

void avBaseRadio::post_initialize() {
    avDevice::post_initialize();
}

void avBaseRadio::setElecPower(bool power) {
    avBasicElectric::setElecPower(power);
}

bool avBaseRadio::getElecPower() const {
    return avBasicElectric::getElecPower();
}

int avBaseRadio::ReportPresetFrequency() {
    return presetFrequency;
}

void avBaseRadio::set_modulation(int value) {
    modulation = value;
}

void avBaseRadio::DoNothingWithArgument(void*) {}

void avBaseRadio::DoNothing() {}

void avBaseRadio::set_tuned_frequency(int hz) {
    tunedFrequency = hz;
}

avIntercomV2::avIntercomV2() = default;
avIntercomV2::~avIntercomV2() = default;

void avIntercomV2::initialize(unsigned char deviceId, const ed::string& deviceName,
                              const ed::string& script) {
    avDevice::initialize(deviceId, deviceName, script);
}

void avIntercomV2::release() {}

void avIntercomV2::post_initialize() {
    avDevice::post_initialize();
}

void avIntercomV2::setCommunicator(avCommunicator& value) {
    communicator = &value;
    ++setCommunicatorCalls;
}

avDevice* devices_keeper::get(const ed::string& deviceName) {
    ++standinGetCalls;
    const auto it = devices.find(deviceName.c_str() != nullptr ? deviceName.c_str() : "");
    return it == devices.end() ? nullptr : it->second;
}

void devices_keeper::standinAdd(const std::string& deviceName, avDevice* device) {
    devices[deviceName] = device;
}

void devices_keeper::standinClear() {
    devices.clear();
}

ccCockpitContext* ccCockpitContext::contexts[4] = {};

std::vector<std::pair<avDevice*, int>>& standin_listened_commands() {
    static std::vector<std::pair<avDevice*, int>> commands;
    return commands;
}

void listen_command(avDevice* device, int command) {
    standin_listened_commands().emplace_back(device, command);
}

} // namespace cockpit
