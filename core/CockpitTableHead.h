#pragma once

// The head that the plug-in's CockpitApiTable and the script module's
// RadioApiTable share: their first 28 slots bind the same host cockpit
// functions in the same order. Method names are the host's decorated export
// names; the slot at kCockpitTableHeadUnboundSlot is never bound (null).
//
// The names come as a list for an array initialiser, so that each table
// spells out its whole layout in one constant array and both are filled
// before any dynamic initialisation runs.

// The host's cockpit library, as the host names it.
#define COCKPIT_TABLE_MODULE_NAME "CockpitBase.dll"

// Number of shared leading slots.
constexpr int kCockpitTableHeadSlotCount = 28;
// The shared slot that no table binds.
constexpr int kCockpitTableHeadUnboundSlot = 9;

// Lookup names of slots 0 to 27.
#define COCKPIT_TABLE_HEAD_LOOKUP_NAMES                                                                      \
    "ed_cockpit_get_parameter_handle", "ed_cockpit_update_parameter_with_string",                           \
        "ed_cockpit_update_parameter_with_number", "ed_cockpit_parameter_value_to_number",                  \
        "ed_cockpit_parameter_value_to_string", "?setElecPower@avRadio_MAC@cockpit@@UEAAX_N@Z",             \
        "?ext_is_on@avBaseRadio@cockpit@@MEBA_NXZ", "?perform_init_state@avRadio_MAC@cockpit@@MEAAXXZ",   \
        "?isOn@avIntercom@cockpit@@UEBA_NXZ", nullptr, "ed_cockpit_set_action_digital",                     \
        "?connect_electric@avUHF_ARC_164@cockpit@@IEAAXAEAVItemBase@Elec@EagleFM@@@Z",                      \
        "?setElecPower@avBaseRadio@cockpit@@UEAAX_N@Z",                                                     \
        "?getCommunicator@avBaseRadio@cockpit@@QEAAAEAVavCommunicator@2@XZ",                                \
        "?setAsCurrent@avCommunicator@cockpit@@QEAAXXZ",                                                    \
        "?getDCbus@avSimpleElectricSystem@cockpit@@QEAAAEAVWire@Elec@EagleFM@@H@Z",                         \
        "?getACbus@avSimpleElectricSystem@cockpit@@QEAAAEAVWire@Elec@EagleFM@@H@Z",                         \
        "?get_knobs_frequency@avUHF_ARC_164@cockpit@@IEBAHXZ", "?pushToTalk@avIntercom@cockpit@@IEAAX_N@Z", \
        "?makeSetupForCommunicator@avIntercom@cockpit@@MEAA_NI@Z", "?isOn@avCommunicator@cockpit@@QEBA_NXZ", \
        "?isTransmitterOn@avCommunicator@cockpit@@QEBA_NXZ", "?isReceiverOn@avCommunicator@cockpit@@QEBA_NXZ", \
        "?setOnOff@avCommunicator@cockpit@@QEAAX_N@Z", "?setTransmitterOnOff@avCommunicator@cockpit@@QEAAX_N@Z", \
        "?setReceiverOnOff@avCommunicator@cockpit@@QEAAX_N@Z",                                              \
        "?sendNetMessage@avCommunicator@cockpit@@IEAAX_N@Z",                                                \
        "?c_get_communicator@cockpit@@YAPEAVwHumanCommunicator@@XZ"
