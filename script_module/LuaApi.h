#pragma once

// The Lua 5.1 C interface, with C linkage whatever the compiler.
extern "C" {
#include <lauxlib.h>
#include <lua.h>
}
