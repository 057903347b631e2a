#pragma once

// Attribute that makes the script module's entry function visible to the
// host's script engine. The module is built with hidden visibility by
// default, so only the function marked with MERVOX_EXPORT appears in its
// export table, under its plain C name.
#if defined(_WIN32)
#if defined(MERVOX_BUILDING_MODULE)
#define MERVOX_EXPORT __declspec(dllexport)
#else
#define MERVOX_EXPORT
#endif
#else
#define MERVOX_EXPORT __attribute__((visibility("default")))
#endif
