/*
 * Binds the host cockpit library's exports into a table of 36 addresses and wraps four of them as
 * parameter accessors. LoadCockpitApi looks up each non-null name of kLookupNames in the already
 * loaded module and stores the address in the slot of the same index. GetCockpitApi does this on a
 * zeroed temporary and returns a copy. Each accessor reads its slot, skips the call when the slot
 * is null, and casts the address to the host signature; ReadNumber and WriteNumber chain the
 * handle lookup and the value call by name.
 */
#include "core/CockpitApiTable.h"

#include "core/CockpitTableHead.h"
#include "platform/LoadedModule.h"

namespace {
using GetParameterHandleFn = void* (*)(const char* name);
using UpdateWithStringFn = void (*)(void* handle, const char* text);
using UpdateWithNumberFn = void (*)(void* handle, double value);
using ValueToNumberFn = bool (*)(void* handle, double* value, bool interpolated);
} // namespace

const char* const CockpitApiTable::kModuleName = COCKPIT_TABLE_MODULE_NAME;

// The 28 head names plus eight more fill all 36 slots. Slots 28 to 31 look up the same four
// exports as slots 0 to 3 and are the ones the accessors call. The last entry, slot 35, names a
// data export, the host's array of contexts, not a function.
const char* const CockpitApiTable::kLookupNames[CockpitApiTable::kSlotCount] = {
    // Slots 0 to 27, shared with the script module's table.
    COCKPIT_TABLE_HEAD_LOOKUP_NAMES,
    "ed_cockpit_get_parameter_handle",
    "ed_cockpit_update_parameter_with_string",
    "ed_cockpit_update_parameter_with_number",
    "ed_cockpit_parameter_value_to_number",
    "ed_cockpit_parameter_value_to_string",
    "ed_cockpit_compare_parameters",
    "ed_cockpit_set_draw_argument",
    "?contexts@ccCockpitContext@cockpit@@0PAV12@A",
};

void* CockpitApiTable::GetParameterHandle(const char* name) const {
    void* fn = slots[kGetParameterHandleSlot];
    if (fn == nullptr) {
        return nullptr;
    }
    return reinterpret_cast<GetParameterHandleFn>(fn)(name);
}

double CockpitApiTable::GetParameterNumber(void* handle) const {
    double value = 0.0;
    void* fn = slots[kValueToNumberSlot];
    if (fn != nullptr) {
        // The result flag is not used: a parameter without a number leaves
        // the pre-set 0.0 in place.
        reinterpret_cast<ValueToNumberFn>(fn)(handle, &value, false);
    }
    return value;
}

double CockpitApiTable::ReadNumber(const char* name) const {
    return GetParameterNumber(GetParameterHandle(name));
}

void CockpitApiTable::WriteNumber(const char* name, double value) const {
    SetParameterNumber(GetParameterHandle(name), value);
}

void CockpitApiTable::SetParameterNumber(void* handle, double value) const {
    void* fn = slots[kUpdateWithNumberSlot];
    if (fn != nullptr) {
        reinterpret_cast<UpdateWithNumberFn>(fn)(handle, value);
    }
}

void CockpitApiTable::SetParameterString(void* handle, const char* text) const {
    void* fn = slots[kUpdateWithStringSlot];
    if (fn != nullptr) {
        reinterpret_cast<UpdateWithStringFn>(fn)(handle, text);
    }
}

CockpitApiTable& LoadCockpitApi(CockpitApiTable& table) {
    // Only looks the library up among the already loaded modules; the loop below then fills what
    // it finds.
    const LoadedModule module(CockpitApiTable::kModuleName);
    for (int slot = 0; slot < CockpitApiTable::kSlotCount; ++slot) {
        // The null name of slot 9 is skipped, so that slot keeps whatever the table held, null in
        // a zeroed table.
        if (CockpitApiTable::kLookupNames[slot] != nullptr) {
            table.slots[slot] = module.FindSymbol(CockpitApiTable::kLookupNames[slot]);
        }
    }
    return table;
}

CockpitApiTable GetCockpitApi() {
    CockpitApiTable temporary; // zeroed, so the unbound slot stays null
    LoadCockpitApi(temporary);
    return temporary;
}
