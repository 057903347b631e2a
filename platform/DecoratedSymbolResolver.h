#pragma once

// Host libraries export some functions under decorated C++ names such as
// "?setElecPower@avRadio_MAC@cockpit@@UEAAX_N@Z". On Windows these are
// ordinary export names. An ELF symbol cannot carry them (the linker reads
// '@' as a version separator), so on POSIX a host library serves them through
// one exported resolver function with this name and type: it takes the
// decorated name exactly as written and returns the address it stands for,
// or null when it has no such name.
#define TARVOK_DECORATED_SYMBOL_RESOLVER "ed_resolve_decorated_symbol"

extern "C" {
typedef void* (*DecoratedSymbolResolverFn)(const char* decoratedName);
}
