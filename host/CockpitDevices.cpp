#include "host/CockpitDevices.h"

#include <sstream>

namespace cockpit {

// A function-local static is built on its first call, so the log exists whenever any library's
// code first logs, whatever the order of static initialisation.
std::vector<std::string>& standin_device_calls() {
    static std::vector<std::string> calls;
    return calls;
}

namespace {

template <typename Argument>
void LogCall(const std::string& device, const char* operation, Argument argument) {
    std::ostringstream line;
    line << device << '.' << operation << '(' << argument << ')';
    standin_device_calls().push_back(line.str());
}

void LogCall(const std::string& device, const char* operation) {
    standin_device_calls().push_back(device + '.' + operation + "()");
}

} // namespace

void avCommunicator::setOnOff(bool value) {
    on = value;
    LogCall("communicator", "setOnOff", value);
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

// The name is copied into a std::string so it outlives the host's argument, and the script name is
// not kept. Until this runs the name is empty, and logged lines start with a dot, as in
// ".post_initialize()".
void avDevice::initialize(unsigned char deviceId, const ed::string& deviceName, const ed::string&) {
    id = deviceId;
    name = deviceName.c_str();
    LogCall(name, "initialize");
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
    LogCall(name, "post_initialize");
}

void avDevice::make_default_activity(double period) {
    defaultActivityPeriod = period;
    LogCall(name, "make_default_activity", period);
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
    LogCall(name, "setElecPower", power);
}

bool avBaseRadio::getElecPower() const {
    return avBasicElectric::getElecPower();
}

// The three operations the program overrides log their call here, and this
// one answers -1 rather than the preset frequency, so that a test sees
// whenever the host's version runs in place of the program's.
int avBaseRadio::ReportPresetFrequency() {
    LogCall(name, "ReportPresetFrequency");
    return -1;
}

void avBaseRadio::set_modulation(int value) {
    modulation = value;
    LogCall(name, "set_modulation", value);
}

void avBaseRadio::set_transmitter_power(float power) {
    transmitterPower = power;
    LogCall(name, "set_transmitter_power", power);
}

void avBaseRadio::set_squelch(bool on) {
    squelch = on;
    LogCall(name, "set_squelch", on);
}

void avBaseRadio::DoNothingWithArgument(void*) {
    LogCall(name, "DoNothingWithArgument");
}

void avBaseRadio::DoNothing() {
    LogCall(name, "DoNothing");
}

void avBaseRadio::set_tuned_frequency(int hz) {
    tunedFrequency = hz;
    LogCall(name, "set_tuned_frequency", hz);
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
    LogCall(name, "setCommunicator");
}

avDevice* devices_keeper::get(const ed::string& deviceName) {
    ++standinGetCalls;
    // Every call is counted, whether found or not. A name never passed to standinAdd, such as
    // "UHF_RADIO" on a fresh keeper, gives null.
    const auto it = devices.find(deviceName.c_str() != nullptr ? deviceName.c_str() : "");
    return it == devices.end() ? nullptr : it->second;
}

void devices_keeper::standinAdd(const std::string& deviceName, avDevice* device) {
    // Assigning through the map replaces an earlier device of the same name instead of keeping
    // both.
    devices[deviceName] = device;
}

void devices_keeper::standinClear() {
    devices.clear();
}

// All four start null, so there is no current cockpit until a caller stores one in element 0.
ccCockpitContext* ccCockpitContext::contexts[4] = {};

std::vector<std::pair<avDevice*, int>>& standin_listened_commands() {
    static std::vector<std::pair<avDevice*, int>> commands;
    return commands;
}

void listen_command(avDevice* device, int command) {
    standin_listened_commands().emplace_back(device, command);
    // A null device is still recorded as a subscription and logged under "null", e.g.
    // "null.listen_command(7)".
    LogCall(device != nullptr ? device->name : std::string("null"), "listen_command", command);
}

} // namespace cockpit
