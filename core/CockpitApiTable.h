#pragma once

// The host cockpit library's functions, looked up by name at run time.
//
// Every user keeps its own copy: the plug-in core (the global cockpitApi) and
// each aircraft system take one when they are built. A table is a plain value
// of 36 addresses; a slot whose name the host does not export stays null, and
// the accessors never call a null slot. Method slots hold host methods to be
// called as plain functions with the object first.
class CockpitApiTable {
public:
    static constexpr int kSlotCount = 36;
    // The slots that the four parameter accessors call.
    static constexpr int kGetParameterHandleSlot = 28;
    static constexpr int kUpdateWithStringSlot = 29;
    static constexpr int kUpdateWithNumberSlot = 30;
    static constexpr int kValueToNumberSlot = 31;
    // The slot that is never bound.
    static constexpr int kUnboundSlot = 9;
    // The slot of the host's array of cockpit contexts (a data export).
    static constexpr int kContextsSlot = 35;

    // The host module the table is bound from, as the host names it.
    static const char* const kModuleName;
    // Export name looked up for each slot; null for the unbound slot.
    static const char* const kLookupNames[kSlotCount];

    // Handle of the named parameter; null when the host function is missing.
    void* GetParameterHandle(const char* name) const;
    // The parameter's number, or 0.0 when it has none (or the host function
    // is missing).
    double GetParameterNumber(void* handle) const;
    void SetParameterNumber(void* handle, double value) const;
    void SetParameterString(void* handle, const char* text) const;
    // Reading and writing a number by the parameter's name, the handle looked
    // up anew at every call.
    double ReadNumber(const char* name) const;
    void WriteNumber(const char* name, double value) const;

    void* slots[kSlotCount] = {}; // host function addresses; null where unbound
};

// Looks every name of the layout up in the already loaded host cockpit library
// and stores the results in the table (slot 9 untouched). Never loads it.
CockpitApiTable& LoadCockpitApi(CockpitApiTable& table);

// A freshly bound table: LoadCockpitApi on a zeroed temporary, copied out.
CockpitApiTable GetCockpitApi();
