#pragma once

// A cockpit-script environment for the script module: a Lua 5.1 state with
// the host script functions GetDevice, GetSelf and print_message_to_user,
// and the built module reachable through require("Mervox").
//
// GetDevice(id) answers a table whose `link` is the light userdata added for
// that id, or nil for an unknown id (so `.link` then raises, as in the host).
// GetSelf() answers the same for the device set as self, or nil.
// print_message_to_user records each text it is given.

#include <map>
#include <string>
#include <vector>

struct lua_State;

class ScriptHost {
public:
    ScriptHost();
    ~ScriptHost();
    ScriptHost(const ScriptHost&) = delete;
    ScriptHost& operator=(const ScriptHost&) = delete;

    void AddDevice(int id, void* link) { devices[id] = link; }
    void SetSelf(void* link);
    // Removes a host script function (a global) from the state.
    void RemoveGlobal(const char* name);

    // Runs the code and returns its results, each as text: numbers as Lua
    // writes them, "nil", "true"/"false", or the type name otherwise. A
    // failing chunk fails the test and answers {"error: <message>"}.
    std::vector<std::string> Run(const std::string& code);

    // Texts shown through print_message_to_user, in order; a value that was
    // not passed as a string shows as "<not a string>".
    std::vector<std::string> messages;

    lua_State* L = nullptr;

private:
    static int GetDevice(lua_State* L);
    static int GetSelf(lua_State* L);
    static int PrintMessageToUser(lua_State* L);
    static ScriptHost* Self(lua_State* L);

    std::map<int, void*> devices; // id -> link address
    bool hasSelf = false;         // whether GetSelf answers a device
    void* selfLink = nullptr;     // its link
};

// The stand-in host libraries, loaded by path into this process.
class StandInLibraries {
public:
    // Loads the cockpit library (stays loaded for good) and, when asked, the
    // weapons library.
    static void LoadCockpit();
    static void LoadWeapons();

    // The stand-in devices of the cockpit library (host/StandInDevices.h).
    static void* CreateRadio(const char* label, bool withCommunicator = true);
    static void* CreateIntercom(const char* label);
    static void* CreateElectricSystem(const char* label, bool withDcBus2 = true);
    // Calls on the devices since the last clear, one line each.
    static std::string DeviceLog();
    static void ClearDeviceLog();
    // Whether the weapons library's resolver answers the name, and with what.
    static void* WeaponsSymbol(const char* decoratedName);
};
