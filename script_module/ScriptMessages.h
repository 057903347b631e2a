#pragma once

#include "script_module/LuaApi.h"

// Messages to the user from the script functions. Both show their text by
// calling the cockpit scripts' global print_message_to_user in protected mode
// with the text as its one string argument; a failure there is ignored, and
// neither leaves anything of that call on the stack.
namespace Mervox {

// Longest text shown; longer formatted text is cut.
constexpr int kMessageLength = 459;

#if defined(__GNUC__)
#define MERVOX_PRINTF_FORMAT(formatIndex, firstArgument)                                                     \
    __attribute__((format(printf, formatIndex, firstArgument)))
#else
#define MERVOX_PRINTF_FORMAT(formatIndex, firstArgument)
#endif

// Shows the printf-style text and writes it and a line feed to the standard
// output. Pushes nothing.
void ReportMessage(lua_State* L, const char* format, ...) MERVOX_PRINTF_FORMAT(2, 3);

// Shows "Error <code> Initializing Radio" and then the call's syntax line,
// pushes the code as an integer and returns 1, the number of results of the
// script function that returns it.
int ReportInitError(lua_State* L, int code);

} // namespace Mervox
