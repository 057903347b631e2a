// The script module's host function table and its reading of device links,
// bound from the stand-in host libraries that each case loads (or not).

#include "script_module/RadioApiTable.h"
#include "core/CockpitApiTable.h"
#include "core/CockpitTableHead.h"
#include "script_module/HostDevice.h"
#include "script_module/ScriptMessages.h"
#include "tests/script/ScriptHost.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>

namespace {

// Slots 9 and 28 are the ones the binding never fills, so the tests treat them as left untouched
// rather than as names not found.
bool IsUnbound(int slot) {
    return slot == 9 || slot == 28;
}

// Two null names count as equal, so head slots without a name in both tables still match.
bool SameName(const char* a, const char* b) {
    return (a == nullptr && b == nullptr) || (a != nullptr && b != nullptr && std::strcmp(a, b) == 0);
}

} // namespace

TEST(RadioApiTable, SharesTheCockpitTableHeadAndBindsTheRestWithoutTheWeaponsLibrary) {
    StandInLibraries::LoadCockpit();
    RadioApiTable first;
    // LoadRadioApi fills the table in place and returns the same object.
    EXPECT_EQ(&LoadRadioApi(first), &first);
    const CockpitApiTable cockpit = GetCockpitApi();
    for (int slot = 0; slot < RadioApiTable::kSlotCount; ++slot) {
        if (IsUnbound(slot) || slot == RadioApiTable::kWeaponsSlot) {
            EXPECT_EQ(first.slots[slot], nullptr) << "slot " << slot;
        } else {
            EXPECT_NE(first.slots[slot], nullptr)
                << "slot " << slot << " " << RadioApiTable::kLookupNames[slot];
        }
        // Only the shared head is compared slot for slot; past it the two tables number their
        // slots differently, as slot 37 against slot 35 below shows.
        if (slot < kCockpitTableHeadSlotCount) {
            EXPECT_TRUE(SameName(RadioApiTable::kLookupNames[slot], CockpitApiTable::kLookupNames[slot]))
                << "slot " << slot;
            EXPECT_EQ(first.slots[slot], cockpit.slots[slot]) << "slot " << slot;
        }
    }
    // The host's context array closes both tables.
    EXPECT_EQ(first.slots[37], cockpit.slots[35]);

    // A second binding gives the same addresses.
    RadioApiTable second;
    LoadRadioApi(second);
    // A bytewise comparison of the whole array also checks that the unbound and weapons slots stay
    // null on the second pass.
    EXPECT_EQ(std::memcmp(first.slots, second.slots, sizeof(first.slots)), 0);
}

TEST(RadioApiTable, BindsTheLaserCodeFromTheWeaponsLibraryAlone) {
    StandInLibraries::LoadCockpit();
    StandInLibraries::LoadWeapons();
    RadioApiTable table;
    LoadRadioApi(table);
    void* laserCode = StandInLibraries::WeaponsSymbol("?setLaserCode@wAmmunitionLaserHoming@@QEAAXI@Z");
    ASSERT_NE(laserCode, nullptr);
    EXPECT_EQ(table.slots[RadioApiTable::kWeaponsSlot], laserCode);
    for (int slot = 0; slot < RadioApiTable::kSlotCount; ++slot) {
        // With both libraries loaded, every slot except 9 and 28 is bound, the weapons slot
        // included.
        EXPECT_EQ(table.slots[slot] == nullptr, IsUnbound(slot)) << "slot " << slot;
    }
}

TEST(RadioApiTable, WithoutTheHostLibrariesEverySlotIsNullAndNoCallIsMade) {
    RadioApiTable table;
    void* marker = &table;
    // Markers show which slots LoadRadioApi writes: the one in the communicator slot must be
    // replaced by null, and the ones in 9 and 28 must survive.
    table.slots[9] = marker;
    table.slots[28] = marker;
    table.slots[RadioApiTable::kGetCommunicatorSlot] = marker;
    LoadRadioApi(table);
    for (int slot = 0; slot < RadioApiTable::kSlotCount; ++slot) {
        // The unbound slots are never written; every other name is not found.
        EXPECT_EQ(table.slots[slot], IsUnbound(slot) ? marker : nullptr) << "slot " << slot;
    }
    // Getters through a null slot answer null, actions are skipped.
    unsigned char object[8] = {};
    // The object is a zeroed eight-byte buffer; with every slot null no host function receives it,
    // so getters return null and the actions below just return.
    EXPECT_EQ(table.GetCommunicator(object), nullptr);
    EXPECT_EQ(table.GetDcBus(object, 2), nullptr);
    table.ConnectElectric(object, object);
    table.SetAsCurrent(object);
    table.PushToTalk(object, true);
    table.SetOnOff(object, true);
    table.SetReceiverOnOff(object, true);
    table.SetTransmitterOnOff(object, true);
}

TEST(HostDevice, ReadsTheObjectFromALinkAddress) {
    // The object lies 32 bytes below the link, so 0x7f0012345678 minus 0x20 gives 0x7f0012345658.
    void* const linkAddress = reinterpret_cast<void*>(std::uintptr_t{0x7f0012345678});
    void* const object = reinterpret_cast<void*>(std::uintptr_t{0x7f0012345658});
    EXPECT_EQ(HostDevice::FromLinkAddress(linkAddress), object);
    // No object can lie below address 0: such links are no device.
    EXPECT_EQ(HostDevice::FromLinkAddress(nullptr), nullptr);
    // 31 is below 32, so subtracting would pass below zero and null is returned; 33 minus 32 gives
    // 1.
    EXPECT_EQ(HostDevice::FromLinkAddress(reinterpret_cast<void*>(std::uintptr_t{31})), nullptr);
    EXPECT_EQ(HostDevice::FromLinkAddress(reinterpret_cast<void*>(std::uintptr_t{33})),
              reinterpret_cast<void*>(std::uintptr_t{1}));
}

TEST(ScriptMessages, CutsAFormattedTextAtItsLimitAndAlsoWritesItToTheStandardOutput) {
    ScriptHost host;
    const std::string longText(600, 'a');
    testing::internal::CaptureStdout();
    Mervox::ReportMessage(host.L, "%s", longText.c_str());
    Mervox::ReportMessage(host.L, "Error in Radio %d Setup", 3);
    const std::string output = testing::internal::GetCapturedStdout();
    ASSERT_EQ(host.messages.size(), 2u);
    // The 600-character text is cut to kMessageLength characters both for the user and on stdout.
    EXPECT_EQ(host.messages[0], longText.substr(0, Mervox::kMessageLength));
    EXPECT_EQ(host.messages[1], "Error in Radio 3 Setup");
    EXPECT_EQ(output, longText.substr(0, Mervox::kMessageLength) + "\nError in Radio 3 Setup\n");
    // Reporting must leave the Lua stack as it found it.
    EXPECT_EQ(lua_gettop(host.L), 0);
}

TEST(ScriptMessages, AnInitErrorShowsTwoLinesAndPushesOnlyItsCode) {
    ScriptHost host;
    testing::internal::CaptureStdout();
    // ReportInitError returns 1, its count of Lua results, and pushes only the code; its two lines
    // go to the user but nothing reaches stdout.
    EXPECT_EQ(Mervox::ReportInitError(host.L, -3), 1);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    ASSERT_EQ(lua_gettop(host.L), 1);
    EXPECT_EQ(lua_tointeger(host.L, 1), -3);
    const std::vector<std::string> expected = {
        "Error -3 Initializing Radio",
        "Syntax: Mervox(devices.UHF_RADIO, devices.INTERCOM, devices.ELECTRIC_SYSTEM)"};
    EXPECT_EQ(host.messages, expected);
}

TEST(ScriptMessages, AMissingOrFailingMessageFunctionIsIgnoredAndLeavesNothingBehind) {
    ScriptHost host;
    host.RemoveGlobal("print_message_to_user");
    testing::internal::CaptureStdout();
    Mervox::ReportMessage(host.L, "PTT out of range");
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "PTT out of range\n");
    EXPECT_EQ(lua_gettop(host.L), 0);

    // A message function that raises does not let its error escape, and the code stays the only
    // value on the stack.
    host.Run("print_message_to_user = function(text) error('no display: ' .. text) end");
    EXPECT_EQ(Mervox::ReportInitError(host.L, -1), 1);
    ASSERT_EQ(lua_gettop(host.L), 1);
    EXPECT_EQ(lua_tointeger(host.L, 1), -1);

    // A global table whose look-up raises is no different.
    lua_settop(host.L, 0);
    // A raising __index makes even the look-up of print_message_to_user fail; reporting must
    // absorb that too, print the text and show the user nothing.
    host.Run("setmetatable(_G, {__index = function() error('strict') end}); print_message_to_user = nil");
    testing::internal::CaptureStdout();
    Mervox::ReportMessage(host.L, "Error in Radio Setup");
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "Error in Radio Setup\n");
    EXPECT_EQ(lua_gettop(host.L), 0);
    EXPECT_TRUE(host.messages.empty());
}
