#include "host/StandInDevices.h"

#include "host/DecoratedSymbols.h"
#include "host/StandInInternal.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace {

// The host's layout where the script module looks into a device object.
struct DeviceObject {
    // 32 bytes here put the script registration, and so the link, at offset 32.
    unsigned char leadingParts[32];        // parts before the script registration
    unsigned char scriptRegistration[8];   // the device's link points here
    // 32 + 8 + 144 = 184, the offset of the electric-power interface.
    unsigned char middleParts[144];        // parts up to the electric-power interface
    const void* const* electricOperations; // electric-power interface: its table of operations
};
// A change to any of the array sizes above breaks the offsets the module relies on, and these
// checks catch it at compile time.
static_assert(offsetof(DeviceObject, scriptRegistration) == 32, "link offset");
static_assert(offsetof(DeviceObject, electricOperations) == 184, "electric-power interface offset");

struct Part {
    std::string label; // "<device>.comm" or "<device>.dc2"
};

struct Device {
    // The host's methods receive the address of this member, and DeviceOf and LabelOf compare
    // against it.
    DeviceObject object = {};   // what the host's methods are called on
    int kind = STANDIN_RADIO;   // StandInDeviceKind
    std::string label;          // name in the log
    std::unique_ptr<Part> part; // a radio's communicator or an electric system's DC bus 2 wire
};

// Holding each Device through a unique_ptr means that growing the vector moves only pointers, so
// every object and link address handed out stays put. Nothing is ever removed.
std::vector<std::unique_ptr<Device>>& Devices() {
    static std::vector<std::unique_ptr<Device>> devices;
    return devices;
}

std::string& Log() {
    static std::string log;
    return log;
}

// Linear search by object address; a communicator, a wire or any pointer not made here gives null.
Device* DeviceOf(const void* object) {
    for (const std::unique_ptr<Device>& device : Devices()) {
        if (&device->object == object) {
            return device.get();
        }
    }
    return nullptr;
}

// Label of a device, communicator or wire; "?" for anything else, "null" for null.
std::string LabelOf(const void* object) {
    if (object == nullptr) {
        return "null";
    }
    for (const std::unique_ptr<Device>& device : Devices()) {
        if (&device->object == object) {
            return device->label;
        }
        // A device's part is checked in the same pass, so communicators and wires get their labels
        // as well.
        if (device->part.get() == object) {
            return device->part->label;
        }
    }
    return "?";
}

// For example, LogCall("getDCbus", elec, "2") appends "getDCbus elec 2" and a newline; an empty
// argument leaves out the second space.
void LogCall(const char* method, const void* object, const std::string& argument = std::string()) {
    std::string& log = Log();
    log += method;
    log += ' ';
    log += LabelOf(object);
    if (!argument.empty()) {
        log += ' ';
        log += argument;
    }
    log += '\n';
}

// Each name serves both as the recorded last call and as the key in kDeviceMethods, so the two
// always agree.
const char* const kConnectElectric =
    "?connect_electric@avUHF_ARC_164@cockpit@@IEAAXAEAVItemBase@Elec@EagleFM@@@Z";
const char* const kGetCommunicator = "?getCommunicator@avBaseRadio@cockpit@@QEAAAEAVavCommunicator@2@XZ";
const char* const kSetAsCurrent = "?setAsCurrent@avCommunicator@cockpit@@QEAAXXZ";
const char* const kGetDcBus = "?getDCbus@avSimpleElectricSystem@cockpit@@QEAAAEAVWire@Elec@EagleFM@@H@Z";
const char* const kPushToTalk = "?pushToTalk@avIntercom@cockpit@@IEAAX_N@Z";
const char* const kSetOnOff = "?setOnOff@avCommunicator@cockpit@@QEAAX_N@Z";
const char* const kSetTransmitterOnOff = "?setTransmitterOnOff@avCommunicator@cockpit@@QEAAX_N@Z";
const char* const kSetReceiverOnOff = "?setReceiverOnOff@avCommunicator@cockpit@@QEAAX_N@Z";

// The host methods, called as plain functions with the object first. A null
// object is only recorded: it must never be read.
void ConnectElectric(void* radio, void* wire) {
    // The call is recorded before the null check, so a null object still counts as the last call,
    // as the header describes.
    RecordHostCall(kConnectElectric);
    if (radio != nullptr) {
        // The wire shows as "null" for a null pointer and "?" for one not made here.
        LogCall("connect_electric", radio, LabelOf(wire));
    }
}

void* GetCommunicator(void* radio) {
    RecordHostCall(kGetCommunicator);
    if (radio == nullptr) {
        return nullptr;
    }
    LogCall("getCommunicator", radio);
    Device* device = DeviceOf(radio);
    // An intercom, an electric system, a radio made without its part, or an unknown object all
    // give null.
    return device != nullptr && device->kind == STANDIN_RADIO ? device->part.get() : nullptr;
}

void SetAsCurrent(void* communicator) {
    RecordHostCall(kSetAsCurrent);
    if (communicator != nullptr) {
        LogCall("setAsCurrent", communicator);
    }
}

void* GetDcBus(void* electricSystem, int bus) {
    RecordHostCall(kGetDcBus);
    if (electricSystem == nullptr) {
        return nullptr;
    }
    LogCall("getDCbus", electricSystem, std::to_string(bus));
    Device* device = DeviceOf(electricSystem);
    // The call has already been logged; only bus 2 of an electric system has a wire, and any other
    // bus number gives null.
    if (device == nullptr || device->kind != STANDIN_ELECTRIC_SYSTEM || bus != 2) {
        return nullptr;
    }
    return device->part.get();
}

// Defines a two-argument method that records its decorated name and logs on as "1" or "0",
// skipping the log for a null object.
#define STANDIN_SWITCH_METHOD(function, logName, decorated)                                                  \
    void function(void* object, bool on) {                                                                   \
        RecordHostCall(decorated);                                                                           \
        if (object != nullptr) {                                                                             \
            LogCall(logName, object, on ? "1" : "0");                                                        \
        }                                                                                                    \
    }

STANDIN_SWITCH_METHOD(PushToTalk, "pushToTalk", kPushToTalk)
STANDIN_SWITCH_METHOD(SetOnOff, "setOnOff", kSetOnOff)
STANDIN_SWITCH_METHOD(SetTransmitterOnOff, "setTransmitterOnOff", kSetTransmitterOnOff)
STANDIN_SWITCH_METHOD(SetReceiverOnOff, "setReceiverOnOff", kSetReceiverOnOff)

#undef STANDIN_SWITCH_METHOD

// A radio's setElecPower(bool), the first operation of its electric-power
// interface; called with the interface first.
void SetElecPower(void* electricInterface, bool on) {
    // The interface pointer is the address of the electricOperations member, so subtracting its
    // offset gives back the object. For example, an object at 0x1000 has its interface at 0x10B8
    // (184 in), which gives 0x1000 and so the radio's label.
    const std::uintptr_t object =
        reinterpret_cast<std::uintptr_t>(electricInterface) - offsetof(DeviceObject, electricOperations);
    LogCall("setElecPower", reinterpret_cast<const void*>(object), on ? "1" : "0");
}

// Every device's electricOperations points at this table, whose first and only entry is
// setElecPower.
const void* const kElectricOperations[] = {reinterpret_cast<const void*>(&SetElecPower)};

// Further methods that the script module's table binds but never calls; they
// only record the call.
#define STANDIN_RECORDER(function, decorated)                                                                \
    void function(void*) {                                                                                   \
        RecordHostCall(decorated);                                                                           \
    }

STANDIN_RECORDER(IlsConnectElecPower, "?connectElecPower@avILS@cockpit@@UEAAXAEAVItemBase@Elec@EagleFM@@0@Z")
STANDIN_RECORDER(IlsGetElecPower, "?getElecPower@avILS@cockpit@@UEBA_NXZ")
STANDIN_RECORDER(IlsSetFrequencyMHz, "?setFrequencyMHz@avILS@cockpit@@QEAAXH@Z")
STANDIN_RECORDER(IlsSetFrequencyKHz, "?setFrequencyKHz@avILS@cockpit@@QEAAXH@Z")
STANDIN_RECORDER(IlsGetLocalizerDeviation, "?getLocalizerDeviation@avILS@cockpit@@QEBANXZ")
STANDIN_RECORDER(IlsGetGlideslopeDeviation, "?getGlideslopeDeviation@avILS@cockpit@@QEBANXZ")
STANDIN_RECORDER(SeekerSetScanRadius, "?setScanRadius@avSidewinderSeeker@cockpit@@QEAAXN@Z")

#undef STANDIN_RECORDER

const DecoratedSymbol kDeviceMethods[] = {
    {kConnectElectric, reinterpret_cast<void*>(&ConnectElectric)},
    {kGetCommunicator, reinterpret_cast<void*>(&GetCommunicator)},
    {kSetAsCurrent, reinterpret_cast<void*>(&SetAsCurrent)},
    {kGetDcBus, reinterpret_cast<void*>(&GetDcBus)},
    {kPushToTalk, reinterpret_cast<void*>(&PushToTalk)},
    {kSetOnOff, reinterpret_cast<void*>(&SetOnOff)},
    {kSetTransmitterOnOff, reinterpret_cast<void*>(&SetTransmitterOnOff)},
    {kSetReceiverOnOff, reinterpret_cast<void*>(&SetReceiverOnOff)},
    {"?connectElecPower@avILS@cockpit@@UEAAXAEAVItemBase@Elec@EagleFM@@0@Z",
     reinterpret_cast<void*>(&IlsConnectElecPower)},
    {"?getElecPower@avILS@cockpit@@UEBA_NXZ", reinterpret_cast<void*>(&IlsGetElecPower)},
    {"?setFrequencyMHz@avILS@cockpit@@QEAAXH@Z", reinterpret_cast<void*>(&IlsSetFrequencyMHz)},
    {"?setFrequencyKHz@avILS@cockpit@@QEAAXH@Z", reinterpret_cast<void*>(&IlsSetFrequencyKHz)},
    {"?getLocalizerDeviation@avILS@cockpit@@QEBANXZ", reinterpret_cast<void*>(&IlsGetLocalizerDeviation)},
    {"?getGlideslopeDeviation@avILS@cockpit@@QEBANXZ", reinterpret_cast<void*>(&IlsGetGlideslopeDeviation)},
    {"?setScanRadius@avSidewinderSeeker@cockpit@@QEAAXN@Z", reinterpret_cast<void*>(&SeekerSetScanRadius)},
};

} // namespace

void* ResolveDeviceMethod(const char* decoratedName) {
    return FindDecoratedSymbol(kDeviceMethods, decoratedName);
}

extern "C" {

// A null label becomes empty, so its part would be labelled ".comm" or ".dc2". A label of "uhf"
// gives the part "uhf.comm".
void* standin_create_device(int kind, const char* label, bool withPart) {
    auto device = std::make_unique<Device>();
    device->kind = kind;
    device->label = label != nullptr ? label : "";
    // Every kind gets the table, so setElecPower can be reached through any device.
    device->object.electricOperations = kElectricOperations;
    // withPart does nothing for an intercom or any other kind.
    if (withPart && kind == STANDIN_RADIO) {
        device->part = std::make_unique<Part>(Part{device->label + ".comm"});
    } else if (withPart && kind == STANDIN_ELECTRIC_SYSTEM) {
        device->part = std::make_unique<Part>(Part{device->label + ".dc2"});
    }
    // The address is taken before the move. Moving the unique_ptr leaves the Device where it is,
    // so the link stays valid.
    void* link = device->object.scriptRegistration;
    Devices().push_back(std::move(device));
    return link;
}

// Appending to or clearing the log can invalidate this pointer, so the text should be copied
// before the next call on a device.
const char* standin_device_log() {
    return Log().c_str();
}

void standin_clear_device_log() {
    // Only the log is emptied; the devices and their links remain.
    Log().clear();
}
}
