/*
 * Exports the host's cockpit functions and logs each call: nearly every function stores its name
 * in lastCall, and successful decorated-name lookups are counted per name. Parameters live in the
 * ParameterStore and are reached through handles; a parameter holds a number or a text, and each
 * update marks the other form absent. Decorated names are resolved first against the device
 * methods, then against a fixed table of recording functions, the context array and the
 * aircraft-interface getter. The aircraft interface is a static object whose first word points to
 * 128 counting operations, two of which become position queries when the table is built. The
 * standin_* functions read and clear this log and switch the interface on or off.
 */
#include "host/CockpitBase.h"

#include "host/AircraftQueries.h"
#include "host/CockpitDevices.h"
#include "host/DecoratedSymbols.h"
#include "host/ParameterStore.h"
#include "host/StandInInternal.h"

#include <charconv>
#include <cstring>
#include <map>
#include <string>
#include <utility>

namespace {

// What the stand-in has been asked: the host function that ran last and how
// often each decorated name was resolved.
const char* lastCall = "";
// A function-local static, built on first use, so it exists whenever a lookup is counted;
// standin_reset_log empties it.
std::map<std::string, int>& LookupCounts() {
    static std::map<std::string, int> counts;
    return counts;
}

// The host methods behind the decorated names. Each is called as a plain
// function with the object first; the stand-ins ignore their arguments and
// only record the call. The methods that the script module calls on devices
// are those of the stand-in devices (StandInDevices.h).
#define STANDIN_METHOD(function, decorated)                                                                  \
    void function(void*) {                                                                                   \
        lastCall = decorated;                                                                                \
    }

// Each expansion defines a function that only stores its decorated name in lastCall;
// kDecoratedSymbols maps the same strings to these functions.
STANDIN_METHOD(RadioMacSetElecPower, "?setElecPower@avRadio_MAC@cockpit@@UEAAX_N@Z")
STANDIN_METHOD(BaseRadioExtIsOn, "?ext_is_on@avBaseRadio@cockpit@@MEBA_NXZ")
STANDIN_METHOD(RadioMacPerformInitState, "?perform_init_state@avRadio_MAC@cockpit@@MEAAXXZ")
STANDIN_METHOD(IntercomIsOn, "?isOn@avIntercom@cockpit@@UEBA_NXZ")
STANDIN_METHOD(BaseRadioSetElecPower, "?setElecPower@avBaseRadio@cockpit@@UEAAX_N@Z")
STANDIN_METHOD(ElectricGetAcBus, "?getACbus@avSimpleElectricSystem@cockpit@@QEAAAEAVWire@Elec@EagleFM@@H@Z")
STANDIN_METHOD(UhfGetKnobsFrequency, "?get_knobs_frequency@avUHF_ARC_164@cockpit@@IEBAHXZ")
STANDIN_METHOD(IntercomMakeSetup, "?makeSetupForCommunicator@avIntercom@cockpit@@MEAA_NI@Z")
STANDIN_METHOD(CommunicatorIsOn, "?isOn@avCommunicator@cockpit@@QEBA_NXZ")
STANDIN_METHOD(CommunicatorIsTransmitterOn, "?isTransmitterOn@avCommunicator@cockpit@@QEBA_NXZ")
STANDIN_METHOD(CommunicatorIsReceiverOn, "?isReceiverOn@avCommunicator@cockpit@@QEBA_NXZ")
STANDIN_METHOD(CommunicatorSendNetMessage, "?sendNetMessage@avCommunicator@cockpit@@IEAAX_N@Z")
STANDIN_METHOD(GetCommunicator, "?c_get_communicator@cockpit@@YAPEAVwHumanCommunicator@@XZ")

#undef STANDIN_METHOD

// The host's aircraft interface, returned by cockpit::c_LA: an object whose
// first word points to a table of operations. Each operation of the stand-in
// only counts its calls, by position in the table, and takes the object as
// its one argument.
constexpr int kAircraftOperationCount = 128;
int aircraftOperationCalls[kAircraftOperationCount] = {};
bool aircraftInterfacePresent = true;

// One instantiation per slot, so each table entry increments its own counter although all share
// one body.
template <int Slot> void AircraftOperation(void*) {
    lastCall = "aircraft interface operation";
    ++aircraftOperationCalls[Slot];
}

// The pack expansion fills operations in order, so with the sequence 0..127 operations[i] counts
// into aircraftOperationCalls[i].
template <int... Slots> struct AircraftTable {
    void* operations[sizeof...(Slots)] = {reinterpret_cast<void*>(&AircraftOperation<Slots>)...};
};

template <int... Slots> AircraftTable<Slots...> MakeAircraftTable(std::integer_sequence<int, Slots...>) {
    return AircraftTable<Slots...>();
}

// Two of the operations answer position queries (host/AircraftQueries.cpp).
const auto aircraftTable = [] {
    // Builds the 128-entry table and then overwrites slots 38 and 39 with the position queries,
    // inside the same one-time initialisation.
    auto table = MakeAircraftTable(std::make_integer_sequence<int, kAircraftOperationCount>());
    InstallAircraftQueries(table.operations, kAircraftOperationCount);
    return table;
}();

struct AircraftInterface {
    void* const* table; // the table of operations, first word of the object
};
// The only member is the table pointer, so a caller reading the object's first word gets the
// table.
const AircraftInterface aircraftInterface = {aircraftTable.operations};

// cockpit::c_LA: the aircraft interface, or null while the stand-in is told
// that the host has none.
void* GetAircraftInterface() {
    lastCall = "cockpit::c_LA";
    return aircraftInterfacePresent ? const_cast<AircraftInterface*>(&aircraftInterface) : nullptr;
}

// Searched only after ResolveDeviceMethod finds nothing; the context entry points to a data array
// rather than a function, hence the static_cast.
const DecoratedSymbol kDecoratedSymbols[] = {
    {"?setElecPower@avRadio_MAC@cockpit@@UEAAX_N@Z", reinterpret_cast<void*>(&RadioMacSetElecPower)},
    {"?ext_is_on@avBaseRadio@cockpit@@MEBA_NXZ", reinterpret_cast<void*>(&BaseRadioExtIsOn)},
    {"?perform_init_state@avRadio_MAC@cockpit@@MEAAXXZ", reinterpret_cast<void*>(&RadioMacPerformInitState)},
    {"?isOn@avIntercom@cockpit@@UEBA_NXZ", reinterpret_cast<void*>(&IntercomIsOn)},
    {"?setElecPower@avBaseRadio@cockpit@@UEAAX_N@Z", reinterpret_cast<void*>(&BaseRadioSetElecPower)},
    {"?getACbus@avSimpleElectricSystem@cockpit@@QEAAAEAVWire@Elec@EagleFM@@H@Z",
     reinterpret_cast<void*>(&ElectricGetAcBus)},
    {"?get_knobs_frequency@avUHF_ARC_164@cockpit@@IEBAHXZ", reinterpret_cast<void*>(&UhfGetKnobsFrequency)},
    {"?makeSetupForCommunicator@avIntercom@cockpit@@MEAA_NI@Z", reinterpret_cast<void*>(&IntercomMakeSetup)},
    {"?isOn@avCommunicator@cockpit@@QEBA_NXZ", reinterpret_cast<void*>(&CommunicatorIsOn)},
    {"?isTransmitterOn@avCommunicator@cockpit@@QEBA_NXZ",
     reinterpret_cast<void*>(&CommunicatorIsTransmitterOn)},
    {"?isReceiverOn@avCommunicator@cockpit@@QEBA_NXZ", reinterpret_cast<void*>(&CommunicatorIsReceiverOn)},
    {"?sendNetMessage@avCommunicator@cockpit@@IEAAX_N@Z",
     reinterpret_cast<void*>(&CommunicatorSendNetMessage)},
    {"?c_get_communicator@cockpit@@YAPEAVwHumanCommunicator@@XZ", reinterpret_cast<void*>(&GetCommunicator)},
    {"?contexts@ccCockpitContext@cockpit@@0PAV12@A", static_cast<void*>(cockpit::ccCockpitContext::contexts)},
    {"?c_LA@cockpit@@YAPEAVwAircraftInterface@@XZ", reinterpret_cast<void*>(&GetAircraftInterface)},
};

// The text form of a parameter: its text, or its number in the shortest
// decimal form that reads back to the same double.
bool ParameterText(const CockpitParameter& parameter, std::string& out) {
    // When both flags are set the text is returned, not the number.
    if (parameter.hasText) {
        out = parameter.text;
        return true;
    }
    if (parameter.hasNumber) {
        char digits[64];
        // to_chars without a format writes the shortest form that reads back to the same double,
        // e.g. 2.0 gives "2" and 0.1 gives "0.1".
        const std::to_chars_result r = std::to_chars(digits, digits + sizeof(digits), parameter.number);
        out.assign(digits, r.ptr);
        return true;
    }
    return false;
}

} // namespace

void RecordHostCall(const char* name) {
    lastCall = name;
}

extern "C" {

void* ed_cockpit_get_parameter_handle(const char* name) {
    lastCall = "ed_cockpit_get_parameter_handle";
    return ParameterStore::Instance().GetOrCreate(name);
}

void ed_cockpit_update_parameter_with_number(void* handle, double value) {
    lastCall = "ed_cockpit_update_parameter_with_number";
    CockpitParameter* parameter = ParameterStore::Instance().FromHandle(handle);
    if (parameter == nullptr) {
        return;
    }
    parameter->hasNumber = true;
    parameter->number = value;
    // Setting a number drops the text, so later string reads give the number's digits.
    parameter->hasText = false;
    parameter->text.clear();
}

void ed_cockpit_update_parameter_with_string(void* handle, const char* text) {
    lastCall = "ed_cockpit_update_parameter_with_string";
    CockpitParameter* parameter = ParameterStore::Instance().FromHandle(handle);
    if (parameter == nullptr || text == nullptr) {
        return;
    }
    parameter->hasText = true;
    parameter->text = text;
    // The old number stays stored, but with hasNumber false value_to_number and compare ignore it.
    parameter->hasNumber = false;
}

bool ed_cockpit_parameter_value_to_number(void* handle, double* value, bool /*interpolated*/) {
    lastCall = "ed_cockpit_parameter_value_to_number";
    const CockpitParameter* parameter = ParameterStore::Instance().FromHandle(handle);
    if (parameter == nullptr || !parameter->hasNumber || value == nullptr) {
        return false;
    }
    *value = parameter->number;
    return true;
}

bool ed_cockpit_parameter_value_to_string(void* handle, char* buffer, unsigned size) {
    lastCall = "ed_cockpit_parameter_value_to_string";
    const CockpitParameter* parameter = ParameterStore::Instance().FromHandle(handle);
    std::string text;
    if (parameter == nullptr || buffer == nullptr || size == 0 || !ParameterText(*parameter, text)) {
        return false;
    }
    // Copies at most size-1 characters and always terminates; e.g. text "12345" with size 4 writes
    // "123" and still returns true.
    const std::size_t length = text.size() < size - 1 ? text.size() : size - 1;
    std::memcpy(buffer, text.data(), length);
    buffer[length] = '\0';
    return true;
}

bool ed_cockpit_compare_parameters(void* handle1, void* handle2) {
    lastCall = "ed_cockpit_compare_parameters";
    const ParameterStore& store = ParameterStore::Instance();
    const CockpitParameter* a = store.FromHandle(handle1);
    const CockpitParameter* b = store.FromHandle(handle2);
    if (a == nullptr || b == nullptr) {
        return false;
    }
    // Numbers compare by value; a number against a text-only parameter, or two parameters with
    // neither form, never match.
    if (a->hasNumber && b->hasNumber) {
        return a->number == b->number;
    }
    return a->hasText && b->hasText && a->text == b->text;
}

void ed_cockpit_set_draw_argument(int, float) {
    lastCall = "ed_cockpit_set_draw_argument";
}

void ed_cockpit_set_action_digital(int) {
    lastCall = "ed_cockpit_set_action_digital";
}

// A null name returns null without touching lastCall or the counts.
void* ed_resolve_decorated_symbol(const char* decoratedName) {
    if (decoratedName == nullptr) {
        return nullptr;
    }
    void* address = ResolveDeviceMethod(decoratedName);
    if (address == nullptr) {
        address = FindDecoratedSymbol(kDecoratedSymbols, decoratedName);
    }
    if (address != nullptr) {
        // Only successful lookups are counted, keyed by the full decorated name.
        ++LookupCounts()[decoratedName];
    }
    return address;
}

const char* standin_last_call() {
    return lastCall;
}

int standin_lookup_count(const char* decoratedName) {
    if (decoratedName == nullptr) {
        return 0;
    }
    const auto it = LookupCounts().find(decoratedName);
    return it == LookupCounts().end() ? 0 : it->second;
}

// Clears the call name, the lookup counts and every operation counter; parameter values and the
// interface switch stay as they are.
void standin_reset_log() {
    lastCall = "";
    LookupCounts().clear();
    for (int& calls : aircraftOperationCalls) {
        calls = 0;
    }
}

// Affects only later c_LA calls; an interface pointer already returned keeps pointing to the same
// static object.
void standin_set_aircraft_interface(bool present) {
    aircraftInterfacePresent = present;
}

int standin_aircraft_operation_calls(int slot) {
    if (slot < 0 || slot >= kAircraftOperationCount) {
        return 0;
    }
    return aircraftOperationCalls[slot];
}

// Slots 38 and 39 always contribute 0, since their entries were replaced by queries that do not
// count calls.
int standin_aircraft_operation_calls_total() {
    int total = 0;
    for (int calls : aircraftOperationCalls) {
        total += calls;
    }
    return total;
}
}
