#include "core/CockpitApiTable.h"

#include "platform/LoadedModule.h"

namespace {
using GetParameterHandleFn = void* (*)(const char* name);
using UpdateWithStringFn = void (*)(void* handle, const char* text);
using UpdateWithNumberFn = void (*)(void* handle, double value);
using ValueToNumberFn = bool (*)(void* handle, double* value, bool interpolated);
} // namespace

const char* const CockpitApiTable::kModuleName = "CockpitBase.dll";

const char* const CockpitApiTable::kLookupNames[CockpitApiTable::kSlotCount] = {
    "ed_cockpit_get_parameter_handle",
    "ed_cockpit_update_parameter_with_string",
    "ed_cockpit_update_parameter_with_number",
    "ed_cockpit_parameter_value_to_number",
    "ed_cockpit_parameter_value_to_string",
    "?setElecPower@avRadio_MAC@cockpit@@UEAAX_N@Z",
    "?ext_is_on@avBaseRadio@cockpit@@MEBA_NXZ",
    "?perform_init_state@avRadio_MAC@cockpit@@MEAAXXZ",
    "?isOn@avIntercom@cockpit@@UEBA_NXZ",
    nullptr,
    "ed_cockpit_set_action_digital",
    "?connect_electric@avUHF_ARC_164@cockpit@@IEAAXAEAVItemBase@Elec@EagleFM@@@Z",
    "?setElecPower@avBaseRadio@cockpit@@UEAAX_N@Z",
    "?getCommunicator@avBaseRadio@cockpit@@QEAAAEAVavCommunicator@2@XZ",
    "?setAsCurrent@avCommunicator@cockpit@@QEAAXXZ",
    "?getDCbus@avSimpleElectricSystem@cockpit@@QEAAAEAVWire@Elec@EagleFM@@H@Z",
    "?getACbus@avSimpleElectricSystem@cockpit@@QEAAAEAVWire@Elec@EagleFM@@H@Z",
    "?get_knobs_frequency@avUHF_ARC_164@cockpit@@IEBAHXZ",
    "?pushToTalk@avIntercom@cockpit@@IEAAX_N@Z",
    "?makeSetupForCommunicator@avIntercom@cockpit@@MEAA_NI@Z",
    "?isOn@avCommunicator@cockpit@@QEBA_NXZ",
    "?isTransmitterOn@avCommunicator@cockpit@@QEBA_NXZ",
    "?isReceiverOn@avCommunicator@cockpit@@QEBA_NXZ",
    "?setOnOff@avCommunicator@cockpit@@QEAAX_N@Z",
    "?setTransmitterOnOff@avCommunicator@cockpit@@QEAAX_N@Z",
    "?setReceiverOnOff@avCommunicator@cockpit@@QEAAX_N@Z",
    "?sendNetMessage@avCommunicator@cockpit@@IEAAX_N@Z",
    "?c_get_communicator@cockpit@@YAPEAVwHumanCommunicator@@XZ",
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
    const LoadedModule module(CockpitApiTable::kModuleName);
    for (int slot = 0; slot < CockpitApiTable::kSlotCount; ++slot) {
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
