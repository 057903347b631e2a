// The script module's entry: the host's script engine calls luaopen_Mervox
// when a cockpit script requires "Mervox".

#include "platform/ScriptModuleExport.h"
#include "script_module/LuaApi.h"
#include "script_module/ScriptFunctions.h"

namespace {

const luaL_Reg kModuleFunctions[] = {
    {"Setup", &Mervox::Setup},
    {"SetupRadio", &Mervox::SetupRadio},
    {"SetupRadios", &Mervox::SetupRadios},
    {"SetupIntercom", &Mervox::SetupIntercom},
    {"SetPower", &Mervox::SetPower},
    {"PTT", &Mervox::PTT},
    {"EOapp", &Mervox::EOapp},
    {nullptr, nullptr},
};

} // namespace

// Registers the functions in the module table "Mervox", which becomes the
// global "Mervox" when it does not exist yet, and returns that table.
extern "C" MERVOX_EXPORT int luaopen_Mervox(lua_State* L) {
    luaL_register(L, "Mervox", kModuleFunctions);
    return 1;
}
