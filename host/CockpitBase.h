#pragma once

// The stand-in for the host's cockpit library, built as libCockpitBase.so
// (CockpitBase.dll on Windows).
//
// It keeps named cockpit parameters: one name, one handle, valid for the life
// of the process (the library is never unloaded once loaded). A parameter
// holds a number, a text, or nothing yet. A null handle or name is harmless
// everywhere. It also serves the host's decorated method names through its
// resolver (platform/DecoratedSymbolResolver.h): each stands for a small
// function that only records that it was called. Among them is cockpit::c_LA,
// which returns the host's aircraft interface: an object whose table of 128
// operations only counts the calls of each.
//
// The standin_* functions exist for tests and the stand-in host program: they
// let them see which host function ran last and how often a name was looked
// up.

#define COCKPITBASE_EXPORT __attribute__((visibility("default")))

extern "C" {

// Handle of the named parameter, created on first use; null for a null name.
COCKPITBASE_EXPORT void* ed_cockpit_get_parameter_handle(const char* name);
COCKPITBASE_EXPORT void ed_cockpit_update_parameter_with_number(void* handle, double value);
COCKPITBASE_EXPORT void ed_cockpit_update_parameter_with_string(void* handle, const char* text);
// Writes the parameter's number to *value and returns true; returns false and
// leaves *value untouched when the parameter has no number.
COCKPITBASE_EXPORT bool ed_cockpit_parameter_value_to_number(void* handle, double* value, bool interpolated);
// Writes the parameter's text (a number as its shortest decimal form) into
// the buffer, zero-terminated and cut to fit; false and nothing written when
// the parameter has no value, the buffer is null or its size is 0.
COCKPITBASE_EXPORT bool ed_cockpit_parameter_value_to_string(void* handle, char* buffer, unsigned size);
// True when both parameters hold the same number or the same text.
COCKPITBASE_EXPORT bool ed_cockpit_compare_parameters(void* handle1, void* handle2);
COCKPITBASE_EXPORT void ed_cockpit_set_draw_argument(int argument, float value);
COCKPITBASE_EXPORT void ed_cockpit_set_action_digital(int action);
// Address for a decorated host name, or null.
COCKPITBASE_EXPORT void* ed_resolve_decorated_symbol(const char* decoratedName);

// Name of the host function that ran last ("" before any).
COCKPITBASE_EXPORT const char* standin_last_call();
// How often the decorated name was asked of the resolver since the last reset.
COCKPITBASE_EXPORT int standin_lookup_count(const char* decoratedName);
// Also zeroes the counts of the aircraft interface's operations.
COCKPITBASE_EXPORT void standin_reset_log();
// Whether cockpit::c_LA returns the aircraft interface (true, the default) or
// null, as a host without one for this aircraft would.
COCKPITBASE_EXPORT void standin_set_aircraft_interface(bool present);
// How often the aircraft interface's operation at `slot` (from 0) was called
// since the last reset; 0 for a slot outside its table of 128.
COCKPITBASE_EXPORT int standin_aircraft_operation_calls(int slot);
// Calls of all its operations together since the last reset.
COCKPITBASE_EXPORT int standin_aircraft_operation_calls_total();
}
