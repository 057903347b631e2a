#pragma once

#include "script_module/LuaApi.h"

// The seven functions of the script module table "Mervox". Each is a Lua C
// function: it reads its arguments from the stack and returns the number of
// results it pushed. Failures are answered with negative integer results and
// messages to the user, never with a script error.
//
// Error codes of the set-up calls:
//   -1  an id or the count is 0; in Setup also a device look-up that failed
//       with something other than a text
//   -2  a device is missing (the intercom; in Setup also the radio or the
//       electric system)
//   -3  the electric system has no DC bus 2 wire
//   -4  Setup's radio has no communicator
namespace Mervox {

// Setup(radio id, intercom id, electric-system id) -> 1 or an error code.
// Wires the radio to DC bus 2, switches its communicator on and makes it the
// current one, powers the radio and keeps it for SetPower; keeps the intercom.
int Setup(lua_State* L);
// SetupRadio(): switches on the radio whose script runs (GetSelf).
int SetupRadio(lua_State* L);
// SetupRadios(electric-system id, intercom id, count, radio ids...): wires and
// switches on each radio found and lists its communicator for PTT; keeps the
// intercom. No result on success, else an error code.
int SetupRadios(lua_State* L);
// SetupIntercom(intercom id): keeps the intercom. No result on success, else
// an error code.
int SetupIntercom(lua_State* L);
// SetPower(on): switches the power of Setup's radio when it changes.
int SetPower(lua_State* L);
// PTT([n]) -> 1 when the push-to-talk was keyed on listed radio n (1-based,
// default 1), else 0.
int PTT(lua_State* L);
// EOapp(): does nothing.
int EOapp(lua_State* L);

} // namespace Mervox
