#include "tests/plugin/StandInCockpit.h"

#include "host_program/SharedLibrary.h"

namespace {
using HandleFn = void* (*)(const char*);
using WithNumberFn = void (*)(void*, double);
using WithStringFn = void (*)(void*, const char*);
using ToNumberFn = bool (*)(void*, double*, bool);
using ToStringFn = bool (*)(void*, char*, unsigned);
using LastCallFn = const char* (*)();
using LookupCountFn = int (*)(const char*);
using ResetFn = void (*)();
} // namespace

StandInCockpit::StandInCockpit(const std::string& path) {
    handle = SharedLibrary::Open(path);
}

StandInCockpit::~StandInCockpit() {
    if (handle != nullptr) {
        SharedLibrary::Close(handle);
    }
}

void* StandInCockpit::Symbol(const char* name) const {
    return SharedLibrary::Symbol(handle, name);
}

// Both exports are resolved on every call, then the handle for name goes to the update export.
void StandInCockpit::SetNumber(const char* name, double value) const {
    auto getHandle = reinterpret_cast<HandleFn>(Symbol("ed_cockpit_get_parameter_handle"));
    auto update = reinterpret_cast<WithNumberFn>(Symbol("ed_cockpit_update_parameter_with_number"));
    update(getHandle(name), value);
}

void StandInCockpit::SetString(const char* name, const char* text) const {
    auto getHandle = reinterpret_cast<HandleFn>(Symbol("ed_cockpit_get_parameter_handle"));
    auto update = reinterpret_cast<WithStringFn>(Symbol("ed_cockpit_update_parameter_with_string"));
    update(getHandle(name), text);
}

// The third argument is always false; the return tells whether the library converted the value.
bool StandInCockpit::GetNumber(const char* name, double& value) const {
    auto getHandle = reinterpret_cast<HandleFn>(Symbol("ed_cockpit_get_parameter_handle"));
    auto toNumber = reinterpret_cast<ToNumberFn>(Symbol("ed_cockpit_parameter_value_to_number"));
    return toNumber(getHandle(name), &value, false);
}

// value keeps the fallback when GetNumber fails, so an unknown parameter reads as the fallback,
// which lets a caller pass −1 to tell it from a real 0.
double StandInCockpit::Number(const char* name, double fallback) const {
    double value = fallback;
    GetNumber(name, value);
    return value;
}

std::string StandInCockpit::String(const char* name) const {
    auto getHandle = reinterpret_cast<HandleFn>(Symbol("ed_cockpit_get_parameter_handle"));
    auto toString = reinterpret_cast<ToStringFn>(Symbol("ed_cockpit_parameter_value_to_string"));
    // The zeroed buffer yields an empty string when nothing is written, and sizeof passes all 1024
    // bytes as the limit.
    char buffer[1024] = {};
    toString(getHandle(name), buffer, sizeof(buffer));
    return buffer;
}

std::string StandInCockpit::LastCall() const {
    // The returned C string is copied into the std::string result.
    return reinterpret_cast<LastCallFn>(Symbol("standin_last_call"))();
}

int StandInCockpit::LookupCount(const char* decoratedName) const {
    return reinterpret_cast<LookupCountFn>(Symbol("standin_lookup_count"))(decoratedName);
}

// Clears the log that LookupCount reads, as the bind test does before it loads the plug-in.
void StandInCockpit::ResetLog() const {
    reinterpret_cast<ResetFn>(Symbol("standin_reset_log"))();
}
