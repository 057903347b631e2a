#include "script_module/ScriptMessages.h"

#include <cstdarg>
#include <cstdio>

namespace Mervox {
namespace {

// Runs under lua_cpcall: the text arrives as a light userdata at index 1.
int CallPrintMessage(lua_State* L) {
    const char* text = static_cast<const char*>(lua_touserdata(L, 1));
    lua_getglobal(L, "print_message_to_user");
    lua_pushstring(L, text);
    lua_call(L, 1, 0);
    return 0;
}

// Shows the text to the user. Looking the function up and calling it both run
// protected, so a missing or failing print_message_to_user (or a global
// table whose look-up raises) costs nothing but the message.
void ShowText(lua_State* L, const char* text) {
    if (lua_cpcall(L, &CallPrintMessage, const_cast<char*>(text)) != 0) {
        lua_pop(L, 1); // the error object
    }
}

} // namespace

void ReportMessage(lua_State* L, const char* format, ...) {
    char text[kMessageLength + 1];
    va_list arguments;
    va_start(arguments, format);
    const int length = std::vsnprintf(text, sizeof(text), format, arguments);
    va_end(arguments);
    if (length < 0) {
        text[0] = '\0';
    }
    ShowText(L, text);
    std::fputs(text, stdout);
    std::fputc('\n', stdout);
}

int ReportInitError(lua_State* L, int code) {
    char text[kMessageLength + 1];
    std::snprintf(text, sizeof(text), "Error %d Initializing Radio", code);
    ShowText(L, text);
    ShowText(L, "Syntax: Mervox(devices.UHF_RADIO, devices.INTERCOM, devices.ELECTRIC_SYSTEM)");
    lua_pushinteger(L, code);
    return 1;
}

} // namespace Mervox
