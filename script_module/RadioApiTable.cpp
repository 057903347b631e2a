/*
 * Resolves host functions by exported symbol name into the slots of a RadioApiTable, and wraps the
 * slots in typed calls that cast each slot to its signature. LoadRadioApi has to run before the
 * wrappers can do anything: with an unresolved slot the setters do nothing and the getters return
 * null. Each resolved slot is called with the host object as its first argument.
 */
#include "script_module/RadioApiTable.h"

#include "core/CockpitTableHead.h"
#include "platform/LoadedModule.h"

namespace {
using ObjectFn = void (*)(void* object);
using ObjectBoolFn = void (*)(void* object, bool on);
using ObjectPointerFn = void (*)(void* object, void* argument);
using GetPartFn = void* (*)(void* object);
using GetBusFn = void* (*)(void* object, int bus);

// Shared by the four on/off wrappers, which differ only in the slot they pass.
void CallWithBool(void* fn, void* object, bool on) {
    if (fn != nullptr) {
        reinterpret_cast<ObjectBoolFn>(fn)(object, on);
    }
}
} // namespace

const char* const RadioApiTable::kCockpitModuleName = COCKPIT_TABLE_MODULE_NAME;
const char* const RadioApiTable::kWeaponsModuleName = "Weapons.dll";

// A null entry leaves its slot unresolved, so LoadRadioApi skips it and the slot keeps its earlier
// value.
const char* const RadioApiTable::kLookupNames[RadioApiTable::kSlotCount] = {
    // Slots 0 to 27, shared with the plug-in's table.
    COCKPIT_TABLE_HEAD_LOOKUP_NAMES,
    nullptr,
    "?connectElecPower@avILS@cockpit@@UEAAXAEAVItemBase@Elec@EagleFM@@0@Z",
    "?getElecPower@avILS@cockpit@@UEBA_NXZ",
    "?setFrequencyMHz@avILS@cockpit@@QEAAXH@Z",
    "?setFrequencyKHz@avILS@cockpit@@QEAAXH@Z",
    "?getLocalizerDeviation@avILS@cockpit@@QEBANXZ",
    "?getGlideslopeDeviation@avILS@cockpit@@QEBANXZ",
    "?setScanRadius@avSidewinderSeeker@cockpit@@QEAAXN@Z",
    "?setLaserCode@wAmmunitionLaserHoming@@QEAAXI@Z",
    "?contexts@ccCockpitContext@cockpit@@0PAV12@A",
};

RadioApiTable& LoadRadioApi(RadioApiTable& table) {
    // Both modules are opened once per load and shared by all slots; only kWeaponsSlot is looked
    // up in the weapons module, and every other slot in the cockpit module.
    const LoadedModule cockpit(RadioApiTable::kCockpitModuleName);
    const LoadedModule weapons(RadioApiTable::kWeaponsModuleName);
    for (int slot = 0; slot < RadioApiTable::kSlotCount; ++slot) {
        const char* name = RadioApiTable::kLookupNames[slot];
        if (name == nullptr) {
            continue;
        }
        const LoadedModule& module = slot == RadioApiTable::kWeaponsSlot ? weapons : cockpit;
        // The slot is overwritten on each load, so loading again rebinds it.
        table.slots[slot] = module.FindSymbol(name);
    }
    return table;
}

void RadioApiTable::ConnectElectric(void* radio, void* wire) const {
    void* fn = slots[kConnectElectricSlot];
    if (fn != nullptr) {
        reinterpret_cast<ObjectPointerFn>(fn)(radio, wire);
    }
}

void* RadioApiTable::GetCommunicator(void* radio) const {
    void* fn = slots[kGetCommunicatorSlot];
    // Null when the slot is unresolved, so callers check the result before using the communicator.
    return fn != nullptr ? reinterpret_cast<GetPartFn>(fn)(radio) : nullptr;
}

void RadioApiTable::SetAsCurrent(void* communicator) const {
    void* fn = slots[kSetAsCurrentSlot];
    if (fn != nullptr) {
        reinterpret_cast<ObjectFn>(fn)(communicator);
    }
}

void* RadioApiTable::GetDcBus(void* electricSystem, int bus) const {
    void* fn = slots[kGetDcBusSlot];
    return fn != nullptr ? reinterpret_cast<GetBusFn>(fn)(electricSystem, bus) : nullptr;
}

void RadioApiTable::PushToTalk(void* intercom, bool on) const {
    CallWithBool(slots[kPushToTalkSlot], intercom, on);
}

void RadioApiTable::SetOnOff(void* communicator, bool on) const {
    CallWithBool(slots[kSetOnOffSlot], communicator, on);
}

void RadioApiTable::SetTransmitterOnOff(void* communicator, bool on) const {
    CallWithBool(slots[kSetTransmitterOnOffSlot], communicator, on);
}

void RadioApiTable::SetReceiverOnOff(void* communicator, bool on) const {
    CallWithBool(slots[kSetReceiverOnOffSlot], communicator, on);
}
