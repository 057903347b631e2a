#pragma once

// Attribute that makes a plug-in function visible to the host. The plug-in is
// built with hidden visibility by default, so only the functions marked with
// TARVOK_PLUGIN_EXPORT appear in its export table, under their plain C names.
#if defined(_WIN32)
#if defined(TARVOK_BUILDING_PLUGIN)
#define TARVOK_PLUGIN_EXPORT __declspec(dllexport)
#else
#define TARVOK_PLUGIN_EXPORT
#endif
#else
#define TARVOK_PLUGIN_EXPORT __attribute__((visibility("default")))
#endif
