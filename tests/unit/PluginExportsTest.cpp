// The plug-in's exported functions, called directly, with the state they
// change inspected through the globals. Each case runs in a process of its
// own, so every case starts from the state right after load.

#include "core/MathUtil.h"
#include "plugin/CockpitAccess.h"
#include "plugin/Exports.h"
#include "plugin/Globals.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

namespace {
void SetBodyAxis(double vx, double vy, double vz, double windX, double yaw, double pitch, double roll) {
    ed_fm_set_current_state_body_axis(0.5, -0.25, 0.125, vx, vy, vz, windX, 0, 0, 9, 9, 9, 0.1, 0.2, 0.3, yaw,
                                      pitch, roll, 9, 9);
}
} // namespace

// Checks the state right after load: both globals are set and are the singletons' instances.
TEST(PluginStart, GlobalsExistAfterLoad) {
    ASSERT_NE(helicopterModel, nullptr);
    ASSERT_NE(flightState, nullptr);
    EXPECT_EQ(helicopterModel, HelicopterModel::GetInstance());
    EXPECT_EQ(flightState, FlightState::GetInstance());
    // The comparison is exact, so radToDeg must hold the same double as 180.0 / pi, not merely a
    // close one.
    EXPECT_EQ(radToDeg, 180.0 / pi);
    // Every system's table and the core's own are bound alike.
    for (const CockpitApiTable* t :
         {&engine1.api, &electricalSystem.api, &networkLink.api, &pilotControls.api}) {
        // Each slot is compared on its own and its index printed, so a failure names the slot that
        // differs.
        for (int slot = 0; slot < CockpitApiTable::kSlotCount; ++slot) {
            EXPECT_EQ(t->slots[slot], cockpitApi.slots[slot]) << slot;
        }
    }
    // The reserved unbound slot stays null in the core table, and by the loop above in every
    // system's table too.
    EXPECT_EQ(cockpitApi.slots[CockpitApiTable::kUnboundSlot], nullptr);
}

// The suffix \Cockpit is appended to the path as given, so a trailing backslash yields two in a
// row, and each call replaces the earlier result rather than adding to it.
TEST(PluginLifecycle, InstallPathAppendsCockpitAndReplacesThePrevious) {
    ed_fm_set_plugin_data_install_path("C:\\Mods\\Tarvok\\");
    EXPECT_EQ(helicopterModel->cockpitPath, "C:\\Mods\\Tarvok\\\\Cockpit");
    ed_fm_set_plugin_data_install_path("D:\\Tarvok");
    EXPECT_EQ(helicopterModel->cockpitPath, "D:\\Tarvok\\Cockpit");
    // A null path is ignored and the last stored value stays.
    ed_fm_set_plugin_data_install_path(nullptr);
    EXPECT_EQ(helicopterModel->cockpitPath, "D:\\Tarvok\\Cockpit");
}

TEST(PluginLifecycle, ConfigureClearsWeaponsFreeAndStartsReleaseTheBrakes) {
    // Command 3057 turns weapons-free on so that the configure call below has something to clear.
    ed_fm_set_command(3057, 1.0f);
    ASSERT_TRUE(gunnerRoe);
    // The argument plays no part: a string and null both clear the flag.
    ed_fm_configure("unused");
    EXPECT_FALSE(gunnerRoe);
    ed_fm_configure(nullptr);
    EXPECT_FALSE(gunnerRoe);

    // Each start function runs after all four brake commands have been set to non-zero values, so
    // a start that leaves any one of them fails.
    for (void (*start)() : {&ed_fm_cold_start, &ed_fm_hot_start, &ed_fm_hot_start_in_air}) {
        ed_fm_set_command(3100, 0.5f);
        ed_fm_set_command(3102, 0.25f);
        ed_fm_set_command(3103, 0.75f);
        ed_fm_set_command(3104, 1.0f);
        start();
        EXPECT_EQ(parkingBrake, 0.0);
        EXPECT_EQ(wheelBrakeLeft, 0.0);
        EXPECT_EQ(wheelBrakeRight, 0.0);
        EXPECT_EQ(wheelBrakesBoth, 0.0);
    }
    // The last start has already released the brakes, so this only shows that mission start does
    // not set the parking brake again.
    ed_on_mission_start();
    EXPECT_EQ(parkingBrake, 0.0);
}

TEST(HostStateInput, SettersStoreWhatTheStateKeeps) {
    ed_fm_set_atmosphere(1000, 281.65, 336, 1.112, 89875, 5, 6, 7);
    EXPECT_EQ(flightState->temperature, 281.65);
    EXPECT_EQ(flightState->density, 1.112);

    // The seventh to ninth arguments become the world position; y = 150 feeds the surface check
    // below.
    ed_fm_set_current_state(1, 2, 3, 4, 5, 6, 7, 150, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19);
    EXPECT_EQ(flightState->worldPosition.x, 7.0);
    EXPECT_EQ(flightState->worldPosition.y, 150.0);
    EXPECT_EQ(flightState->worldPosition.z, 9.0);
    // Radar altitude is the position's y minus the first argument: 150 − 100 = 50.
    ed_fm_set_surface(100, 0, 0, 0, 1, 0);
    EXPECT_EQ(flightState->radarAltitude, 50.0);

    // Roll first, yaw second, pitch last.
    SetBodyAxis(10, 1, 2, -2, 0.1, 0.2, 0.3);
    const KinematicState& body = flightState->body;
    EXPECT_EQ(body.attitude.x, 0.3);
    EXPECT_EQ(body.attitude.y, 0.1);
    EXPECT_EQ(body.attitude.z, 0.2);
    EXPECT_EQ(body.pitch, 0.2);
    EXPECT_EQ(body.roll, 0.3);
    // The acceleration comes from the first three arguments, which SetBodyAxis fixes at 0.5, −0.25
    // and 0.125.
    EXPECT_EQ(body.acceleration.x, 0.5);
    EXPECT_EQ(body.acceleration.y, -0.25);
    EXPECT_EQ(body.velocity.x, 10.0);
    EXPECT_EQ(body.velocity.z, 2.0);
    EXPECT_EQ(body.wind.x, -2.0);
    // These are SetBodyAxis's fixed rates 0.1, 0.2, 0.3, not the attitude angles that happen to be
    // passed with the same values.
    EXPECT_EQ(body.omega.x, 0.1);
    EXPECT_EQ(body.omega.y, 0.2);
    EXPECT_EQ(body.omega.z, 0.3);

    // The arguments are mass, centre of mass x, y, z, then the moments of inertia about x, y, z;
    // the second inertia lands in momentOfInertia.y.
    ed_fm_set_current_mass_state(7000, 0.1, 0.2, 0.3, 7631.899, 50436.427, 54232.718);
    EXPECT_EQ(flightState->massState.mass, 7000.0);
    EXPECT_EQ(flightState->massState.centerOfMass.z, 0.3);
    EXPECT_EQ(flightState->massState.momentOfInertia.y, 50436.427);
}

// Without a prior state the position is zero, so the same surface height gives 0 − 100 = −100.
TEST(HostStateInput, SurfaceBeforeAnyStateUsesTheZeroPosition) {
    ed_fm_set_surface(100, 0, 0, 0, 1, 0);
    EXPECT_EQ(flightState->radarAltitude, -100.0);
}

TEST(HostStateInput, GearFeedbackOutsideTheFourLegsWritesNothing) {
    const EdSuspensionFeedback record = {{1.5, -2.5, 3.5}, {9, 9, 9}, {9, 9}};
    // INT_MIN is written as −2147483647 − 1 because the literal 2147483648 does not fit in int;
    // indices below 0 and from 4 up are rejected.
    for (int index : {-1, 4, 1000, -2147483647 - 1}) {
        ed_fm_suspension_feedback(index, &record);
    }
    // A null record at a valid index is ignored as well.
    ed_fm_suspension_feedback(2, nullptr);
    for (const GearFeedback& g : flightState->gear) {
        EXPECT_EQ(g.actingForce.x, 0.0);
        EXPECT_EQ(g.actingForce.y, 0.0);
        EXPECT_EQ(g.actingForce.z, 0.0);
    }
    // Only the addressed leg is written; leg 2 keeps its zero.
    ed_fm_suspension_feedback(3, &record);
    EXPECT_EQ(flightState->gear[3].actingForce.x, 1.5);
    EXPECT_EQ(flightState->gear[3].actingForce.y, -2.5);
    EXPECT_EQ(flightState->gear[3].actingForce.z, 3.5);
    EXPECT_EQ(flightState->gear[2].actingForce.x, 0.0);
}

TEST(HostStateInput, MassStateWaitsForTheModelAndNoSetterNeedsAState) {
    HelicopterModel* const model = helicopterModel;
    // With the model pointer null the mass state is not stored, even though flightState is valid.
    helicopterModel = nullptr;
    ed_fm_set_current_mass_state(7000, 0.1, 0.2, 0.3, 1, 2, 3);
    EXPECT_EQ(flightState->massState.mass, 0.0);
    EXPECT_EQ(flightState->massState.centerOfMass.z, 0.0);
    EXPECT_EQ(flightState->massState.momentOfInertia.x, 0.0);
    // Restored so the rest of the case runs against the loaded model.
    helicopterModel = model;

    FlightState* const state = flightState;
    // With flightState null every setter below must return without writing through it.
    flightState = nullptr;
    const EdSuspensionFeedback record = {{1, 2, 3}, {0, 0, 0}, {0, 0}};
    ed_fm_set_atmosphere(0, 288.15, 340, 1.225, 101325, 0, 0, 0);
    ed_fm_set_current_state(1, 2, 3, 4, 5, 6, 7, 150, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19);
    SetBodyAxis(10, 1, 2, -2, 0.1, 0.2, 0.3);
    ed_fm_set_current_mass_state(7000, 0.1, 0.2, 0.3, 1, 2, 3);
    ed_fm_set_surface(100, 0, 0, 0, 1, 0);
    ed_fm_suspension_feedback(0, &record);
    // Restored before the checks, which read through the saved pointer and find every field still
    // at its load value of zero.
    flightState = state;
    EXPECT_EQ(state->temperature, 0.0);
    EXPECT_EQ(state->worldPosition.y, 0.0);
    EXPECT_EQ(state->body.velocity.x, 0.0);
    EXPECT_EQ(state->massState.mass, 0.0);
    EXPECT_EQ(state->radarAltitude, 0.0);
    EXPECT_EQ(state->gear[0].actingForce.y, 0.0);
}

TEST(FrameLoop, PublishesTheStateAndReadsWeightOnWheelsAndHeading) {
    // 288.15 K gives the FAT gauge 288.15 − 273.15 = 15 degrees Celsius.
    ed_fm_set_atmosphere(0, 288.15, 340, 1.225, 101325, 0, 0, 0);
    // Ground speed is (10, −1.5, 0.25) with a wind x of −2, so the air-relative x velocity is 10 −
    // (−2) = 12.
    SetBodyAxis(10, -1.5, 0.25, -2, 0, 0, 0);
    WriteCockpitNumber("FM_WOW_LEFT", 0.0);
    WriteCockpitNumber("FM_WOW_RIGHT", 0.0);
    // A tail reading of 0.3 alone is enough to count as on the ground.
    WriteCockpitNumber("FM_WOW_TAIL", 0.3);
    WriteCockpitNumber("FM_MAG_HDG", pi / 2);

    ed_fm_simulate(0.01);
    EXPECT_EQ(ReadCockpitNumber("GROUNDSPEED_X"), 10.0);
    EXPECT_EQ(ReadCockpitNumber("GROUNDSPEED_Y"), -1.5);
    EXPECT_EQ(ReadCockpitNumber("GROUNDSPEED_Z"), 0.25);
    EXPECT_EQ(ReadCockpitNumber("FAT_GAUGE"), 288.15 - 273.15);
    EXPECT_TRUE(flightState->onGround);
    EXPECT_EQ(flightState->airspeedState.velocity.x, 12.0);
    // Airspeed is the length of (12, −1.5, 0.25).
    EXPECT_EQ(flightState->airspeed, std::sqrt(12.0 * 12.0 + 1.5 * 1.5 + 0.25 * 0.25));
    // The heading in degrees lags the parameter by one frame.
    EXPECT_EQ(flightState->magneticHeading, pi / 2);
    EXPECT_EQ(flightState->magneticHeadingDegrees, 0.0);
    ed_fm_simulate(0.01);
    // The second frame converts the π/2 stored by the first: π/2 · 180/π = 90.
    EXPECT_EQ(flightState->magneticHeadingDegrees, 90.0);

    // With all three readings zero, the next frame clears onGround.
    WriteCockpitNumber("FM_WOW_TAIL", 0.0);
    ed_fm_simulate(0.01);
    EXPECT_FALSE(flightState->onGround);
}

TEST(FrameLoop, PublishesTheLargestBrake) {
    ed_fm_set_command(3100, 0.2f);
    ed_fm_set_command(3102, 0.7f);
    ed_fm_set_command(3103, 0.5f);
    ed_fm_simulate(0.01);
    // WHEEL_BRAKES is the largest of 0.2, 0.7 and 0.5; values are floats widened to double, hence
    // the casts.
    EXPECT_EQ(ReadCockpitNumber("WHEEL_BRAKES"), static_cast<double>(0.7f));
    EXPECT_EQ(ReadCockpitNumber("WHEEL_BRAKE_LEFT"), static_cast<double>(0.7f));
    EXPECT_EQ(ReadCockpitNumber("WHEEL_BRAKE_RIGHT"), static_cast<double>(0.5f));
}

// Values at or below 1, negative ones included, are stored as given; values above 1 map to other
// numbers, as the table lists: 1.5 gives 2.0, 2.25 gives 0.0, 1.125 gives −1.0.
TEST(CommandDispatch, PreStepsValuesAboveOne) {
    struct Case {
        float value;
        double parkingBrake;
    };
    const Case cases[] = {{1.5f, 2.0},    {2.25f, 0.0}, {3.0f, -2.0}, {1.0f, 1.0},
                          {1.125f, -1.0}, {0.5f, 0.5},  {-4.0f, -4.0}};
    for (const Case& c : cases) {
        ed_fm_set_command(3100, c.value);
        EXPECT_EQ(parkingBrake, c.parkingBrake) << c.value;
    }
}

TEST(CommandDispatch, BrakesAndWeaponsFree) {
    // Command 3101 ignores its value and sets the parking brake to one minus its current value:
    // 0.25 becomes 0.75, then 0.75 becomes 0.25.
    ed_fm_set_command(3100, 0.25f);
    ed_fm_set_command(3101, 0.0f);
    EXPECT_EQ(parkingBrake, 0.75);
    ed_fm_set_command(3101, 123.0f);
    EXPECT_EQ(parkingBrake, 0.25);

    // 3056 with 0 leaves the flag off; with 1 it flips the flag on each call.
    ed_fm_set_command(3056, 0.0f);
    EXPECT_FALSE(gunnerRoe);
    ed_fm_set_command(3056, 1.0f);
    EXPECT_TRUE(gunnerRoe);
    ed_fm_set_command(3056, 1.0f);
    EXPECT_FALSE(gunnerRoe);
    // 3057 sets the flag from its value instead of flipping it: 0.5 turns it on, −1 turns it off.
    ed_fm_set_command(3057, 0.5f);
    EXPECT_TRUE(gunnerRoe);
    ed_fm_set_command(3057, -1.0f);
    EXPECT_FALSE(gunnerRoe);

    // Numbers outside the table change nothing.
    for (int command : {0, -1, 3022, 3058, 4021, 99999}) {
        // The list includes 3022 and 3058, the neighbours of handled commands.
        ed_fm_set_command(command, 1.0f);
    }
    EXPECT_EQ(parkingBrake, 0.25);
    EXPECT_FALSE(gunnerRoe);
}

TEST(Outputs, ParametersByIndex) {
    // The four brake commands get distinct values so each index shows which one it reads: 2011
    // gives 3104's 0.6, 2021 gives 3103's 0.9.
    ed_fm_set_command(3100, 0.1f);
    ed_fm_set_command(3102, 0.4f);
    ed_fm_set_command(3104, 0.6f);
    ed_fm_set_command(3103, 0.9f);
    EXPECT_EQ(ed_fm_get_param(2011), static_cast<double>(0.6f));
    EXPECT_EQ(ed_fm_get_param(2021), static_cast<double>(0.9f));
    struct Case {
        unsigned index;
        double value;
    };
    // Indices that are not handled, including 0xFFFFFFFF and 0x80000000, return 0.
    const Case cases[] = {{10, 0.0},   {11, 1.0},   {110, 0.0},  {111, 1.0},        {2002, 1.0},
                          {2012, 1.0}, {2022, 1.0}, {2125, 0.0}, {500, 0.0},        {0xFFFFFFFFu, 0.0},
                          {2130, 0.0}, {2129, 0.0}, {2126, 0.0}, {0x80000000u, 0.0}};
    for (const Case& c : cases) {
        EXPECT_EQ(ed_fm_get_param(c.index), c.value) << c.index;
    }
}

TEST(Outputs, DrawArgumentsStayWithinTheHostsArray) {
    ed_fm_set_command(3100, 0.25f);
    ed_fm_set_command(3102, 0.5f);
    // Each element is filled with −7.0, so any element the call touches shows a change.
    EdDrawArgument args[800];
    for (EdDrawArgument& a : args) {
        a.d = -7.0;
    }
    ed_fm_set_draw_args(args, 800);
    // Element 501 takes the 3102 value and 502 the 3100 value; 700 is written with 0, while 500 is
    // never written.
    EXPECT_EQ(args[501].f, 0.5f);
    EXPECT_EQ(args[502].f, 0.25f);
    EXPECT_EQ(args[700].f, 0.0f);
    EXPECT_EQ(args[500].d, -7.0);
    // The upper 4 bytes of a written element are left alone.
    EdDrawArgument reference;
    // The reference holds the same −7.0, so its bytes 4 to 7 are what element 501 held before the
    // call.
    reference.d = -7.0;
    EXPECT_EQ(std::memcmp(reinterpret_cast<const char*>(&args[501]) + 4,
                          reinterpret_cast<const char*>(&reference) + 4, 4),
              0);

    // A smaller array: nothing at or beyond its end is written.
    EdDrawArgument shortArray[503];
    for (EdDrawArgument& a : shortArray) {
        a.d = -7.0;
    }
    // A count of 502 on a 503-element array: index 501 is still written, and the spare element 502
    // shows nothing past the count is touched.
    ed_fm_set_draw_args(shortArray, 502);
    EXPECT_EQ(shortArray[501].f, 0.5f);
    EXPECT_EQ(shortArray[502].d, -7.0);
}
