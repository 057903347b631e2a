// The cockpit function table, bound by name from the stand-in cockpit library
// that this test program links, and the module lookup beneath it.

#include "core/CockpitApiTable.h"
#include "host/CockpitBase.h"
#include "platform/LoadedModule.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

TEST(CockpitApiTable, TwoCopiesAreIdenticalWithOnlySlotNineNull) {
    const CockpitApiTable a = GetCockpitApi();
    const CockpitApiTable b = GetCockpitApi();
    for (int slot = 0; slot < CockpitApiTable::kSlotCount; ++slot) {
        EXPECT_EQ(a.slots[slot], b.slots[slot]) << "slot " << slot;
        if (slot == CockpitApiTable::kUnboundSlot) {
            EXPECT_EQ(a.slots[slot], nullptr);
        } else {
            EXPECT_NE(a.slots[slot], nullptr)
                << "slot " << slot << " " << CockpitApiTable::kLookupNames[slot];
        }
    }
    // The parameter functions appear twice, at 0..4 and 28..32.
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(a.slots[i], a.slots[28 + i]);
    }
}

TEST(CockpitApiTable, LoadLeavesSlotNineAsTheCallerHadIt) {
    CockpitApiTable table;
    void* marker = &table;
    table.slots[CockpitApiTable::kUnboundSlot] = marker;
    EXPECT_EQ(&LoadCockpitApi(table), &table);
    EXPECT_EQ(table.slots[CockpitApiTable::kUnboundSlot], marker);
}

TEST(CockpitApiTable, EveryNameReachesTheStandInFunction) {
    const CockpitApiTable table = GetCockpitApi();
    for (int slot = 0; slot < CockpitApiTable::kSlotCount; ++slot) {
        const char* name = CockpitApiTable::kLookupNames[slot];
        if (name == nullptr || name[0] != '?') {
            continue;
        }
        if (std::strcmp(name, "?contexts@ccCockpitContext@cockpit@@0PAV12@A") == 0) {
            // A data export: the address of the host's context array.
            // Asked of the cockpit library itself: other host stand-ins
            // serve their own decorated names under the same resolver name.
            EXPECT_EQ(table.slots[slot], LoadedModule(CockpitApiTable::kModuleName).FindSymbol(name));
            continue;
        }
        standin_reset_log();
        // The stand-ins take the object and ignore everything else.
        reinterpret_cast<void (*)(void*)>(table.slots[slot])(nullptr);
        EXPECT_STREQ(standin_last_call(), name) << "slot " << slot;
    }
    // The plain names are the stand-in's own exports.
    EXPECT_EQ(table.slots[0], reinterpret_cast<void*>(&ed_cockpit_get_parameter_handle));
    EXPECT_EQ(table.slots[10], reinterpret_cast<void*>(&ed_cockpit_set_action_digital));
    EXPECT_EQ(table.slots[33], reinterpret_cast<void*>(&ed_cockpit_compare_parameters));
    EXPECT_EQ(table.slots[34], reinterpret_cast<void*>(&ed_cockpit_set_draw_argument));
}

TEST(CockpitApiTable, AccessorsReadAndWriteThroughTheHost) {
    const CockpitApiTable api = GetCockpitApi();
    void* handle = api.GetParameterHandle("TEST_TABLE_VALUE");
    ASSERT_NE(handle, nullptr);
    EXPECT_EQ(api.GetParameterHandle("TEST_TABLE_VALUE"), handle);
    // Never written: 0.0, whatever the host's output would have been.
    EXPECT_EQ(api.GetParameterNumber(handle), 0.0);
    api.SetParameterNumber(handle, -12.5);
    EXPECT_EQ(api.GetParameterNumber(handle), -12.5);
    // A text replaces the number; the parameter then reads as 0.0 again.
    api.SetParameterString(handle, "CONNECTED");
    EXPECT_EQ(api.GetParameterNumber(handle), 0.0);
    char text[16];
    EXPECT_TRUE(ed_cockpit_parameter_value_to_string(handle, text, sizeof(text)));
    EXPECT_STREQ(text, "CONNECTED");
    // A null handle is harmless everywhere.
    api.SetParameterNumber(nullptr, 1.0);
    api.SetParameterString(nullptr, "x");
    EXPECT_EQ(api.GetParameterNumber(nullptr), 0.0);
    EXPECT_EQ(api.GetParameterHandle(nullptr), nullptr);
}

TEST(CockpitApiTable, AnUnboundTableNeverCallsANullSlot) {
    const CockpitApiTable empty;
    EXPECT_EQ(empty.GetParameterHandle("ANY"), nullptr);
    EXPECT_EQ(empty.GetParameterNumber(nullptr), 0.0);
    empty.SetParameterNumber(nullptr, 3.0);
    empty.SetParameterString(nullptr, "text");
}

TEST(LoadedModule, FindsOnlyModulesAlreadyLoadedAndMapsWindowsNames) {
    EXPECT_EQ(LoadedModule::PlatformFileName("CockpitBase.dll"), "libCockpitBase.so");
    EXPECT_EQ(LoadedModule::PlatformFileName("Weapons.DLL"), "libWeapons.so");
    EXPECT_EQ(LoadedModule::PlatformFileName("edCore"), "libedCore.so");

    const LoadedModule cockpit("CockpitBase.dll");
    ASSERT_TRUE(cockpit.IsLoaded());
    EXPECT_EQ(cockpit.FindSymbol("ed_cockpit_get_parameter_handle"),
              reinterpret_cast<void*>(&ed_cockpit_get_parameter_handle));
    EXPECT_EQ(cockpit.FindSymbol("?noSuchMethod@cockpit@@QEAAXXZ"), nullptr);
    EXPECT_EQ(cockpit.FindSymbol(nullptr), nullptr);

    // Not loaded: no handle, and never a search of the whole process.
    const LoadedModule weapons("Weapons.dll");
    EXPECT_FALSE(weapons.IsLoaded());
    EXPECT_EQ(weapons.FindSymbol("malloc"), nullptr);
    const LoadedModule none(nullptr);
    EXPECT_FALSE(none.IsLoaded());
}

TEST(StandInCockpit, KeepsOneHandlePerNameAndAnswersLikeTheHost) {
    void* a = ed_cockpit_get_parameter_handle("STANDIN_A");
    void* b = ed_cockpit_get_parameter_handle("STANDIN_B");
    EXPECT_NE(a, b);
    EXPECT_EQ(ed_cockpit_get_parameter_handle("STANDIN_A"), a);
    EXPECT_EQ(ed_cockpit_get_parameter_handle(nullptr), nullptr);

    // A parameter without a number leaves the caller's double untouched.
    double out = 7.0;
    EXPECT_FALSE(ed_cockpit_parameter_value_to_number(a, &out, false));
    EXPECT_EQ(out, 7.0);
    EXPECT_FALSE(ed_cockpit_parameter_value_to_number(nullptr, &out, false));
    EXPECT_FALSE(ed_cockpit_parameter_value_to_number(a, nullptr, false));
    // A handle the library never gave out is treated like a null one.
    int notAHandle = 0;
    ed_cockpit_update_parameter_with_number(&notAHandle, 1.0);
    EXPECT_EQ(notAHandle, 0);

    ed_cockpit_update_parameter_with_number(a, 0.1);
    ed_cockpit_update_parameter_with_number(b, 0.1);
    EXPECT_TRUE(ed_cockpit_parameter_value_to_number(a, &out, false));
    EXPECT_EQ(out, 0.1);
    EXPECT_TRUE(ed_cockpit_compare_parameters(a, b));

    // Texts come back zero-terminated and cut to fit; numbers in their
    // shortest exact form.
    struct Case {
        unsigned size;
        const char* expected;
    };
    ed_cockpit_update_parameter_with_string(b, "LISTENING");
    const Case cases[] = {{15, "LISTENING"}, {10, "LISTENING"}, {4, "LIS"}, {1, ""}};
    for (const Case& c : cases) {
        char buffer[16];
        std::memset(buffer, 'x', sizeof(buffer));
        EXPECT_TRUE(ed_cockpit_parameter_value_to_string(b, buffer, c.size));
        EXPECT_STREQ(buffer, c.expected) << c.size;
        EXPECT_EQ(buffer[c.size], 'x') << "wrote past the buffer";
    }
    char buffer[8] = "keep";
    EXPECT_FALSE(ed_cockpit_parameter_value_to_string(b, buffer, 0));
    EXPECT_STREQ(buffer, "keep");
    EXPECT_TRUE(ed_cockpit_parameter_value_to_string(a, buffer, sizeof(buffer)));
    EXPECT_STREQ(buffer, "0.1");
    EXPECT_FALSE(ed_cockpit_compare_parameters(a, b));
}
