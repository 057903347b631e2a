#pragma once

// The head that the plug-in's CockpitApiTable and the script module's
// RadioApiTable share: their first 28 slots bind the same host cockpit
// functions in the same order. Method names are the host's decorated export
// names; slot 9 is never bound (null).
//
// The names come as a list for an array initialiser, so that each table
// spells out its whole layout in one constant array and both are filled
// before any dynamic initialisation runs.

// The host's cockpit library, as the host names it.
#define COCKPIT_TABLE_MODULE_NAME "CockpitBase.dll"

// Number of shared leading slots.
constexpr int kCockpitTableHeadSlotCount = 28;

// Lookup names of slots 0 to 27.
// clang-format off
#define COCKPIT_TABLE_HEAD_LOOKUP_NAMES \
    /*  0 */ "ed_cockpit_get_parameter_handle",                                                      \
    /*  1 */ "ed_cockpit_update_parameter_with_string",                                              \
    /*  2 */ "ed_cockpit_update_parameter_with_number",                                              \
    /*  3 */ "ed_cockpit_parameter_value_to_number",                                                 \
    /*  4 */ "ed_cockpit_parameter_value_to_string",                                                 \
    /*  5 */ "?setElecPower@avRadio_MAC@cockpit@@UEAAX_N@Z",                                         \
    /*  6 */ "?ext_is_on@avBaseRadio@cockpit@@MEBA_NXZ",                                             \
    /*  7 */ "?perform_init_state@avRadio_MAC@cockpit@@MEAAXXZ",                                     \
    /*  8 */ "?isOn@avIntercom@cockpit@@UEBA_NXZ",                                                   \
    /*  9 */ nullptr,                                                                                \
    /* 10 */ "ed_cockpit_set_action_digital",                                                        \
    /* 11 */ "?connect_electric@avUHF_ARC_164@cockpit@@IEAAXAEAVItemBase@Elec@EagleFM@@@Z",          \
    /* 12 */ "?setElecPower@avBaseRadio@cockpit@@UEAAX_N@Z",                                         \
    /* 13 */ "?getCommunicator@avBaseRadio@cockpit@@QEAAAEAVavCommunicator@2@XZ",                    \
    /* 14 */ "?setAsCurrent@avCommunicator@cockpit@@QEAAXXZ",                                        \
    /* 15 */ "?getDCbus@avSimpleElectricSystem@cockpit@@QEAAAEAVWire@Elec@EagleFM@@H@Z",             \
    /* 16 */ "?getACbus@avSimpleElectricSystem@cockpit@@QEAAAEAVWire@Elec@EagleFM@@H@Z",             \
    /* 17 */ "?get_knobs_frequency@avUHF_ARC_164@cockpit@@IEBAHXZ",                                  \
    /* 18 */ "?pushToTalk@avIntercom@cockpit@@IEAAX_N@Z",                                            \
    /* 19 */ "?makeSetupForCommunicator@avIntercom@cockpit@@MEAA_NI@Z",                              \
    /* 20 */ "?isOn@avCommunicator@cockpit@@QEBA_NXZ",                                               \
    /* 21 */ "?isTransmitterOn@avCommunicator@cockpit@@QEBA_NXZ",                                    \
    /* 22 */ "?isReceiverOn@avCommunicator@cockpit@@QEBA_NXZ",                                       \
    /* 23 */ "?setOnOff@avCommunicator@cockpit@@QEAAX_N@Z",                                          \
    /* 24 */ "?setTransmitterOnOff@avCommunicator@cockpit@@QEAAX_N@Z",                               \
    /* 25 */ "?setReceiverOnOff@avCommunicator@cockpit@@QEAAX_N@Z",                                  \
    /* 26 */ "?sendNetMessage@avCommunicator@cockpit@@IEAAX_N@Z",                                    \
    /* 27 */ "?c_get_communicator@cockpit@@YAPEAVwHumanCommunicator@@XZ"
// clang-format on
