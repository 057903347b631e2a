#include "script_module/ScriptFunctions.h"

#include "script_module/HostDevice.h"
#include "script_module/ModuleState.h"
#include "script_module/ScriptMessages.h"

#include <cstdint>
#include <cstdio>

namespace Mervox {
namespace {

ModuleState state;

// The DC bus the radios are wired to.
constexpr int kRadioBus = 2;

// Chunks that fetch a device's link. A device id is an integer, so the text
// holds nothing but digits that the module wrote itself.
constexpr const char* kDeviceLinkChunk = "return GetDevice(%d).link\n";
constexpr const char* kSelfLinkChunk = "return GetSelf().link";

// An id, count or number argument: a value that is not a number reads as 0;
// the value, truncated toward zero, is used as a 32-bit signed integer (its
// low 32 bits). A number beyond the 64-bit range, NaN and the infinities
// included, has no integer value and reads as 0 too; it is never converted,
// since that conversion is undefined.
std::int32_t IntegerArgument(lua_State* L, int index) {
    const lua_Number value = lua_tonumber(L, index);
    constexpr lua_Number kLimit = 9223372036854775808.0; // 2^63
    if (!(value >= -kLimit && value < kLimit)) {
        return 0;
    }
    return static_cast<std::int32_t>(static_cast<std::int64_t>(value));
}

// Runs the chunk and leaves exactly one value on top of the stack: the
// chunk's first result, or the error value when it fails to load or run.
// True when it ran; a chunk that failed found no device, whatever its error
// value looks like.
bool RunChunk(lua_State* L, const char* text) {
    const int base = lua_gettop(L);
    const bool ran = luaL_loadstring(L, text) == 0 && lua_pcall(L, 0, LUA_MULTRET, 0) == 0;
    lua_settop(L, base + 1);
    return ran;
}

bool RunDeviceChunk(lua_State* L, const char* format, std::int32_t id) {
    char text[96];
    std::snprintf(text, sizeof(text), format, static_cast<int>(id));
    return RunChunk(L, text);
}

// The device object of a link value on the stack: a light userdata that is not
// null. Anything else (nil, a number, a string, a function or full userdata, a
// failed chunk's error) means no device, whatever its text would read as.
void* DeviceAt(lua_State* L, int index, bool chunkRan) {
    if (!chunkRan || lua_type(L, index) != LUA_TLIGHTUSERDATA) {
        return nullptr;
    }
    return HostDevice::FromLinkAddress(lua_touserdata(L, index));
}

// Runs the link chunk for the id, reads the device from its result on top of
// the stack and pops that result.
void* DeviceOfId(lua_State* L, std::int32_t id) {
    const bool ran = RunDeviceChunk(L, kDeviceLinkChunk, id);
    void* device = DeviceAt(L, -1, ran);
    lua_pop(L, 1);
    return device;
}

void BindHostFunctions() {
    RadioApiTable fresh;
    state.radioApi = LoadRadioApi(fresh);
}

void SetRadioPower(void* radio, bool on) {
    void* electric = HostDevice::ElectricInterfaceOf(radio);
    const HostDevice::SetElecPowerFn setElecPower = HostDevice::SetElecPowerOf(electric);
    if (setElecPower != nullptr) {
        setElecPower(electric, on);
    }
}

// Communicator on, receiver, transmitter, radio power, then the current one.
void SwitchOnRadio(void* radio, void* communicator) {
    const RadioApiTable& api = state.radioApi;
    api.SetOnOff(communicator, true);
    api.SetReceiverOnOff(communicator, true);
    api.SetTransmitterOnOff(communicator, true);
    SetRadioPower(radio, true);
    api.SetAsCurrent(communicator);
}

} // namespace

int Setup(lua_State* L) {
    const std::int32_t radioId = IntegerArgument(L, 1);
    const std::int32_t intercomId = IntegerArgument(L, 2);
    const std::int32_t electricId = IntegerArgument(L, 3);
    if (radioId == 0 || intercomId == 0 || electricId == 0) {
        return ReportInitError(L, -1);
    }
    // The device links go to positions 4 to 6; arguments beyond the three ids
    // are dropped so that none is ever taken for a device.
    lua_settop(L, 3);
    const bool ran[] = {RunDeviceChunk(L, kDeviceLinkChunk, radioId),
                        RunDeviceChunk(L, kDeviceLinkChunk, intercomId),
                        RunDeviceChunk(L, kDeviceLinkChunk, electricId)};
    // A look-up that failed with a text finds no device (-2); one that failed
    // with anything else has no text (-1).
    for (int index = 4; index <= 6; ++index) {
        if (!ran[index - 4] && lua_type(L, index) != LUA_TSTRING) {
            return ReportInitError(L, -1);
        }
    }
    BindHostFunctions();
    void* radio = DeviceAt(L, 4, ran[0]);
    void* electricSystem = DeviceAt(L, 6, ran[2]);
    void* intercom = DeviceAt(L, 5, ran[1]);
    state.intercomDevice = intercom;
    if (radio == nullptr || electricSystem == nullptr || intercom == nullptr) {
        return ReportInitError(L, -2);
    }
    const RadioApiTable& api = state.radioApi;
    void* wire = api.GetDcBus(electricSystem, kRadioBus);
    if (wire == nullptr) {
        return ReportInitError(L, -3);
    }
    api.ConnectElectric(radio, wire);
    void* communicator = api.GetCommunicator(radio);
    if (communicator == nullptr) {
        return ReportInitError(L, -4);
    }
    api.SetOnOff(communicator, true);
    api.SetReceiverOnOff(communicator, true);
    api.SetTransmitterOnOff(communicator, true);
    api.SetAsCurrent(communicator);
    state.radioPowerTarget = HostDevice::ElectricInterfaceOf(radio);
    state.radioPowerFunction = HostDevice::SetElecPowerOf(state.radioPowerTarget);
    if (state.radioPowerFunction != nullptr) {
        state.radioPowerFunction(state.radioPowerTarget, true);
    }
    lua_pushinteger(L, 1);
    return 1;
}

int SetupRadio(lua_State* L) {
    const bool ran = RunChunk(L, kSelfLinkChunk);
    // Called without arguments, the chunk's result lies at position 1.
    void* radio = DeviceAt(L, 1, ran);
    if (radio == nullptr) {
        ReportMessage(L, "Error in Radio Setup");
    } else {
        BindHostFunctions();
        void* communicator = state.radioApi.GetCommunicator(radio);
        if (communicator != nullptr) {
            SwitchOnRadio(radio, communicator);
        }
    }
    lua_pop(L, 1);
    return 0;
}

int SetupRadios(lua_State* L) {
    const int argumentCount = lua_gettop(L);
    BindHostFunctions();
    const std::int32_t electricId = IntegerArgument(L, 1);
    const std::int32_t intercomId = IntegerArgument(L, 2);
    const std::int32_t count = IntegerArgument(L, 3);
    if (electricId == 0 || intercomId == 0 || count == 0) {
        return ReportInitError(L, -1);
    }
    const RadioApiTable& api = state.radioApi;

    state.intercomDevice = DeviceOfId(L, intercomId);
    void* electricSystem = DeviceOfId(L, electricId);
    void* wire = electricSystem != nullptr ? api.GetDcBus(electricSystem, kRadioBus) : nullptr;

    // Radio i (1-based) is argument 3 + i; a count beyond the ids given stops
    // at the last id.
    for (std::int64_t i = 1; i <= count && 3 + i <= argumentCount; ++i) {
        void* radio = DeviceOfId(L, IntegerArgument(L, static_cast<int>(3 + i)));
        if (radio == nullptr) {
            ReportMessage(L, "Error in Radio %d Setup", static_cast<int>(i));
            continue;
        }
        if (wire == nullptr) {
            return ReportInitError(L, -3);
        }
        api.ConnectElectric(radio, wire);
        void* communicator = api.GetCommunicator(radio);
        if (communicator == nullptr) {
            continue;
        }
        SwitchOnRadio(radio, communicator);
        state.communicators.push_back(communicator);
    }

    if (state.intercomDevice == nullptr) {
        return ReportInitError(L, -2);
    }
    return 0;
}

int SetupIntercom(lua_State* L) {
    const std::int32_t id = IntegerArgument(L, 1);
    if (id == 0) {
        return ReportInitError(L, -1);
    }
    const bool ran = RunDeviceChunk(L, kDeviceLinkChunk, id);
    // Called with its one argument, the chunk's result lies at position 2.
    state.intercomDevice = DeviceAt(L, 2, ran);
    BindHostFunctions();
    ReportMessage(L, "Intercom: %d %p", static_cast<int>(id), state.intercomDevice);
    if (state.intercomDevice == nullptr) {
        return ReportInitError(L, -2);
    }
    return 0;
}

int SetPower(lua_State* L) {
    const bool on = lua_toboolean(L, 1) != 0;
    if (state.radioPowerFunction != nullptr && state.radioPowerTarget != nullptr &&
        on != state.lastPowerState) {
        state.radioPowerFunction(state.radioPowerTarget, on);
        state.lastPowerState = on;
    }
    return 0;
}

int PTT(lua_State* L) {
    // 64 bits, so that the lowest 32-bit number minus 1 does not overflow.
    const std::int64_t index = lua_gettop(L) >= 1 ? static_cast<std::int64_t>(IntegerArgument(L, 1)) - 1 : 0;
    if (index < 0 || index >= static_cast<std::int64_t>(state.communicators.size())) {
        ReportMessage(L, "PTT out of range");
        lua_pushinteger(L, 0);
        return 1;
    }
    void* communicator = state.communicators[static_cast<std::size_t>(index)];
    const RadioApiTable& api = state.radioApi;
    if (api.slots[RadioApiTable::kPushToTalkSlot] == nullptr || state.intercomDevice == nullptr ||
        communicator == nullptr) {
        lua_pushinteger(L, 0);
        return 1;
    }
    api.SetAsCurrent(communicator);
    api.PushToTalk(state.intercomDevice, true);
    lua_pushinteger(L, 1);
    return 1;
}

int EOapp(lua_State*) {
    return 0;
}

} // namespace Mervox
