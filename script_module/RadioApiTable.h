#pragma once

// The script module's table of host functions, looked up by name at run time.
//
// 38 addresses. Slots 0 to 27 are the same host cockpit functions, in the
// same order, as the plug-in's CockpitApiTable (core/CockpitTableHead.h);
// slots 29 to 35 and 37 come from the host's cockpit library too, slot 36 from
// its weapons library. Slots 9 and 28 are never bound. A slot whose name is
// not found holds null. Method slots hold host methods, called as plain
// functions with the object first and the declared arguments after it.
class RadioApiTable {
public:
    static constexpr int kSlotCount = 38;

    // The slots that the script functions call.
    static constexpr int kConnectElectricSlot = 11;     // (radio, bus wire)
    static constexpr int kGetCommunicatorSlot = 13;     // (radio) -> communicator or null
    static constexpr int kSetAsCurrentSlot = 14;        // (communicator)
    static constexpr int kGetDcBusSlot = 15;            // (electric system, bus number) -> wire or null
    static constexpr int kPushToTalkSlot = 18;          // (intercom, bool)
    static constexpr int kSetOnOffSlot = 23;            // (communicator, bool)
    static constexpr int kSetTransmitterOnOffSlot = 24; // (communicator, bool)
    static constexpr int kSetReceiverOnOffSlot = 25;    // (communicator, bool)
    // The slot bound from the weapons library.
    static constexpr int kWeaponsSlot = 36;

    // The host libraries, as the host names them.
    static const char* const kCockpitModuleName;
    static const char* const kWeaponsModuleName;
    // Export name looked up for each slot; null for the two unbound slots.
    static const char* const kLookupNames[kSlotCount];

    // The host methods that the script functions call. A call through a null
    // slot is skipped: a getter then answers null, as for an object that has
    // no such part.
    void ConnectElectric(void* radio, void* wire) const;
    void* GetCommunicator(void* radio) const;
    void SetAsCurrent(void* communicator) const;
    void* GetDcBus(void* electricSystem, int bus) const;
    void PushToTalk(void* intercom, bool on) const;
    void SetOnOff(void* communicator, bool on) const;
    void SetTransmitterOnOff(void* communicator, bool on) const;
    void SetReceiverOnOff(void* communicator, bool on) const;

    void* slots[kSlotCount] = {}; // host function addresses; null where unbound or not found
};

// Looks every name of the layout up in the already loaded host libraries
// (never loading one) and stores the results in the table, null for a name
// that is not found; the two unbound slots are left as they were. Returns
// the table.
RadioApiTable& LoadRadioApi(RadioApiTable& table);
