#include "tests/script/ScriptHost.h"

#include "host/StandInDevices.h"
#include "platform/DecoratedSymbolResolver.h"
#include "host_program/SharedLibrary.h"

extern "C" {
#include <lauxlib.h>
#include <lua.h>
#include <lualib.h>
}

#include <gtest/gtest.h>

#include <string>

namespace {

// Registry key under which the constructor stores `this`. Self reads it back, so each lua_State
// leads to exactly one host.
const char* const kHostKey = "script host";

// Null until the first successful load; after that the handle is reused and never closed.
void* cockpitLibrary = nullptr;
void* weaponsLibrary = nullptr;

// Loads the cockpit library before every lookup, so the Create and log helpers work without an
// explicit LoadCockpit call first.
void* CockpitSymbol(const char* name) {
    StandInLibraries::LoadCockpit();
    return SharedLibrary::Symbol(cockpitLibrary, name);
}

} // namespace

ScriptHost::ScriptHost() {
    L = luaL_newstate();
    luaL_openlibs(L);
    // The static C functions receive only the lua_State, so this registry entry is their only way
    // back to the instance's devices and messages.
    lua_pushlightuserdata(L, this);
    lua_setfield(L, LUA_REGISTRYINDEX, kHostKey);
    lua_register(L, "GetDevice", &ScriptHost::GetDevice);
    lua_register(L, "GetSelf", &ScriptHost::GetSelf);
    lua_register(L, "print_message_to_user", &ScriptHost::PrintMessageToUser);
    // The module is found where the build put it, as the host's scripts find
    // it beside their own.
    lua_getglobal(L, "package");
    // Replaces package.cpath with a single pattern, the module directory plus "/?" plus the
    // platform suffix. With a suffix of ".so", require("Mervox") would then look only for
    // MERVOX_MODULE_DIR/Mervox.so.
    lua_pushstring(L, (std::string(MERVOX_MODULE_DIR "/?") + SharedLibrary::kSuffix).c_str());
    lua_setfield(L, -2, "cpath");
    // Pops the package table so the constructor leaves the stack as empty as it found it.
    lua_pop(L, 1);
}

ScriptHost::~ScriptHost() {
    lua_close(L);
}

// A separate flag lets a null link still be answered as a device table rather than as nil.
void ScriptHost::SetSelf(void* link) {
    hasSelf = true;
    selfLink = link;
}

// A global set to nil is gone, so a script that calls it gets Lua's "attempt to call a nil value"
// error.
void ScriptHost::RemoveGlobal(const char* name) {
    lua_pushnil(L);
    lua_setglobal(L, name);
}

std::vector<std::string> ScriptHost::Run(const std::string& code) {
    // Results are the values above this height, and both paths cut the stack back to it.
    const int base = lua_gettop(L);
    if (luaL_loadstring(L, code.c_str()) != 0 || lua_pcall(L, 0, LUA_MULTRET, 0) != 0) {
        // An error object that is neither string nor number (for example error({})) gives null
        // from lua_tostring, so "?" is reported instead.
        const std::string message = lua_tostring(L, -1) != nullptr ? lua_tostring(L, -1) : "?";
        lua_settop(L, base);
        // ADD_FAILURE does not stop the test, which can still inspect the returned error text.
        ADD_FAILURE() << code << ": " << message;
        return {"error: " + message};
    }
    std::vector<std::string> results;
    // Goes from the first result to the last, so `return 1, nil, {}` gives {"1", "nil", "table"}.
    for (int index = base + 1; index <= lua_gettop(L); ++index) {
        switch (lua_type(L, index)) {
        case LUA_TNUMBER:
        case LUA_TSTRING:
            results.push_back(lua_tostring(L, index));
            break;
        case LUA_TNIL:
            results.push_back("nil");
            break;
        case LUA_TBOOLEAN:
            results.push_back(lua_toboolean(L, index) ? "true" : "false");
            break;
        default:
            results.push_back(luaL_typename(L, index));
            break;
        }
    }
    // Dropping the results lets repeated Run calls start from the same stack height.
    lua_settop(L, base);
    return results;
}

ScriptHost* ScriptHost::Self(lua_State* L) {
    // Popping the value leaves the caller's arguments at indices 1..n unchanged.
    lua_getfield(L, LUA_REGISTRYINDEX, kHostKey);
    ScriptHost* host = static_cast<ScriptHost*>(lua_touserdata(L, -1));
    lua_pop(L, 1);
    return host;
}

namespace {
// Builds {link = <light userdata>}, the shape scripts index with `.link`. It returns 1 as the C
// function's result count.
int PushDevice(lua_State* L, void* link) {
    lua_newtable(L);
    lua_pushlightuserdata(L, link);
    lua_setfield(L, -2, "link");
    return 1;
}
} // namespace

int ScriptHost::GetDevice(lua_State* L) {
    ScriptHost* host = Self(L);
    // lua_tointeger gives 0 for a missing or non-numeric argument, so such a call looks up id 0.
    const auto it = host->devices.find(static_cast<int>(lua_tointeger(L, 1)));
    if (it == host->devices.end()) {
        lua_pushnil(L);
        return 1;
    }
    return PushDevice(L, it->second);
}

int ScriptHost::GetSelf(lua_State* L) {
    ScriptHost* host = Self(L);
    if (!host->hasSelf) {
        lua_pushnil(L);
        return 1;
    }
    return PushDevice(L, host->selfLink);
}

int ScriptHost::PrintMessageToUser(lua_State* L) {
    ScriptHost* host = Self(L);
    // The type is checked first, so a number, which lua_tostring would convert, is recorded as the
    // placeholder. The function returns nothing to Lua.
    host->messages.push_back(lua_type(L, 1) == LUA_TSTRING ? lua_tostring(L, 1) : "<not a string>");
    return 0;
}

void StandInLibraries::LoadCockpit() {
    if (cockpitLibrary == nullptr) {
        cockpitLibrary = SharedLibrary::Open(TARVOK_COCKPITBASE_PATH);
        // ASSERT_NE in a void function returns only from this function on failure, reporting the
        // loader's error text.
        ASSERT_NE(cockpitLibrary, nullptr) << SharedLibrary::Error();
    }
}

void StandInLibraries::LoadWeapons() {
    if (weaponsLibrary == nullptr) {
        weaponsLibrary = SharedLibrary::Open(TARVOK_WEAPONS_PATH);
        ASSERT_NE(weaponsLibrary, nullptr) << SharedLibrary::Error();
    }
}

void* StandInLibraries::CreateRadio(const char* label, bool withCommunicator) {
    // The looked-up address takes the signature of standin_create_device from StandInDevices.h.
    // The third argument carries each device's optional feature.
    auto create = reinterpret_cast<decltype(&standin_create_device)>(CockpitSymbol("standin_create_device"));
    return create(STANDIN_RADIO, label, withCommunicator);
}

void* StandInLibraries::CreateIntercom(const char* label) {
    auto create = reinterpret_cast<decltype(&standin_create_device)>(CockpitSymbol("standin_create_device"));
    return create(STANDIN_INTERCOM, label, false);
}

void* StandInLibraries::CreateElectricSystem(const char* label, bool withDcBus2) {
    auto create = reinterpret_cast<decltype(&standin_create_device)>(CockpitSymbol("standin_create_device"));
    return create(STANDIN_ELECTRIC_SYSTEM, label, withDcBus2);
}

std::string StandInLibraries::DeviceLog() {
    // The symbol is looked up again on every call. Its result is returned as a std::string.
    return reinterpret_cast<decltype(&standin_device_log)>(CockpitSymbol("standin_device_log"))();
}

void StandInLibraries::ClearDeviceLog() {
    reinterpret_cast<decltype(&standin_clear_device_log)>(CockpitSymbol("standin_clear_device_log"))();
}

// Answers null when the weapons library exports no resolver under
// TARVOK_DECORATED_SYMBOL_RESOLVER. Otherwise it answers whatever the resolver gives for the name.
void* StandInLibraries::WeaponsSymbol(const char* decoratedName) {
    LoadWeapons();
    auto resolve = reinterpret_cast<DecoratedSymbolResolverFn>(
        SharedLibrary::Symbol(weaponsLibrary, TARVOK_DECORATED_SYMBOL_RESOLVER));
    return resolve != nullptr ? resolve(decoratedName) : nullptr;
}
