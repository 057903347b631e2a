// The door gunners' part of the frame: targets from the network link's last
// record, slewing at 300°/s, firing, the fire and ROE parameters and the gun
// animation arguments. The plug-in's own objects are linked in; each case runs
// in a process of its own.

#include "host/AircraftQueries.h"
#include "plugin/CockpitAccess.h"
#include "plugin/Exports.h"
#include "plugin/Globals.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <string>
#include <vector>

namespace {

// Whole milliseconds since 1970-01-01 00:00 UTC on the system clock.
long long ClockMilliseconds() {
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    return std::chrono::duration_cast<std::chrono::milliseconds>(now).count();
}

constexpr float kIdentity[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

// Right target 10 m abeam right, left target 10 m abeam left, at gun height.
const char* const kBothTargets = "1,0,0,0,10,1,0,0,0,-10";

class GunnerFrame : public ::testing::Test {
protected:
    void SetUp() override {
        standin_set_aircraft_position(kIdentity);
        standin_set_connection_point(4, kIdentity);
        standin_set_connection_point(2, kIdentity);
        ed_fm_configure("");
        ed_fm_cold_start();
    }

    void Frame(const std::string& record, double dt = 0.02) {
        networkLink.lastRecord = record;
        ed_fm_simulate(dt);
    }
};

} // namespace

TEST_F(GunnerFrame, ConfigureResetsTheGunnersAndGivesThemTheirMounts) {
    EXPECT_EQ(rightDoorGunner.mountYaw, 90.0f);
    EXPECT_EQ(leftDoorGunner.mountYaw, -90.0f);
    EXPECT_EQ(rightDoorGunner.mountPointId, 4);
    EXPECT_EQ(leftDoorGunner.mountPointId, 2);
    ed_fm_set_command(3057, 1.0f);
    Frame(kBothTargets);
    EXPECT_EQ(ReadCockpitNumber("GUNNER_ROE"), 1.0);
    // Offsets come from the model every frame.
    EXPECT_EQ(rightDoorGunner.azimuthOffset, helicopterModel->rightGunnerAzOffset);
    EXPECT_EQ(leftDoorGunner.elevationOffset, helicopterModel->leftGunnerElOffset);
    EXPECT_NEAR(rightDoorGunner.azimuthCommand, 4.8, 1e-5);
    EXPECT_EQ(rightDoorGunner.elevationCommand, static_cast<double>(0.18f));
    EXPECT_NEAR(leftDoorGunner.azimuthCommand, -1.5, 1e-5);

    ed_fm_configure("");
    EXPECT_FALSE(gunnerRoe);
    EXPECT_EQ(rightDoorGunner.azimuthCommand, 0.0);
    EXPECT_EQ(rightDoorGunner.elevation, -60.0);
    EXPECT_FALSE(rightDoorGunner.targetValid);
    EXPECT_EQ(leftDoorGunner.mountYaw, -90.0f);
    Frame("");
    EXPECT_EQ(ReadCockpitNumber("GUNNER_ROE"), 0.0);
}

TEST_F(GunnerFrame, TheRecordDecidesWhichGunnerHasATarget) {
    struct Case {
        const char* what;
        const char* record;
        bool right;
        bool left;
    };
    const Case cases[] = {
        {"both targets", kBothTargets, true, true},
        {"empty record", "", false, false},
        {"right flag exactly 0", "0,0,0,0,10,1,0,0,0,-10", false, true},
        {"left flag exactly 0", "1,0,0,0,10,0,0,0,0,-10", true, false},
        {"a flag of 00 is a target", "00,0,0,0,10,0,0,0,0,0", true, false},
        {"a flag of blank 0 is a target", " 0,0,0,0,10,0,0,0,0,0", true, false},
        {"an empty flag is a target", ",0,0,0,10,0,0,0,0,0", true, false},
        // Short records: each gunner reads only its own fields, and one that
        // would need a field beyond the end has no target.
        {"six fields, left flag 0", "1,0,0,0,10,0", true, false},
        {"nine fields: left coordinates cut short", "1,0,0,0,10,1,0,0,0", true, false},
        {"a trailing comma adds no field", "1,0,0,0,10,1,0,0,0,", true, false},
        {"five fields: no left flag", "1,0,0,0,10", true, false},
        {"four fields: right coordinates cut short", "1,0,0,0", false, false},
        {"one field", "1", false, false},
    };
    for (const Case& c : cases) {
        Frame(kBothTargets); // both valid before
        Frame(c.record);
        EXPECT_EQ(rightDoorGunner.targetValid, c.right) << c.what;
        EXPECT_EQ(leftDoorGunner.targetValid, c.left) << c.what;
    }
    // Malformed coordinates read as 0: the right target lies at the aircraft
    // origin's abeam point only along z.
    Frame("1,0,x,,10abc,0,0,0,0,0");
    EXPECT_TRUE(rightDoorGunner.targetValid);
    EXPECT_EQ(rightDoorGunner.lastTarget.x, 0.0);
    EXPECT_EQ(rightDoorGunner.lastTarget.y, 0.0);
    EXPECT_EQ(rightDoorGunner.lastTarget.z, 10.0);
}

TEST_F(GunnerFrame, AGunOnItsCommandsFiresWhileWeaponsAreFree) {
    Frame(kBothTargets, 1.0); // 300 degrees in one frame: both guns arrive
    EXPECT_EQ(rightDoorGunner.azimuth, rightDoorGunner.azimuthCommand);
    EXPECT_EQ(rightDoorGunner.elevation, rightDoorGunner.elevationCommand);
    EXPECT_EQ(ReadCockpitNumber("RIGHT_GUNNER_FIRE"), 0.0); // weapons hold
    EXPECT_EQ(rightGunnerAnimation, rightDoorGunner.azimuth / 90.0 * helicopterModel->gunnerAzCoeff);

    ed_fm_set_command(3057, 1.0f);
    // 10 degrees off in azimuth: 6 per frame at 0.02 s, on it in the second.
    rightDoorGunner.azimuth = rightDoorGunner.azimuthCommand - 10.0;
    Frame(kBothTargets);
    EXPECT_NEAR(rightDoorGunner.azimuth, rightDoorGunner.azimuthCommand - 4.0, 1e-5);
    EXPECT_EQ(ReadCockpitNumber("RIGHT_GUNNER_FIRE"), 0.0);
    EXPECT_EQ(ReadCockpitNumber("LEFT_GUNNER_FIRE"), 1.0);
    const long long before = ClockMilliseconds();
    Frame(kBothTargets);
    const long long after = ClockMilliseconds();
    EXPECT_EQ(rightDoorGunner.azimuth, rightDoorGunner.azimuthCommand);
    EXPECT_EQ(ReadCockpitNumber("RIGHT_GUNNER_FIRE"), 1.0);
    // While firing the azimuth shakes by at most a degree: by sin of the
    // clock's whole milliseconds at some moment of the frame.
    EXPECT_LE(std::fabs(rightGunnerAnimation * 90.0 - rightDoorGunner.azimuth), 1.0 + 1e-6);
    bool shaken = false;
    for (long long ms = before; ms <= after; ++ms) {
        const float jitter = static_cast<float>(std::sin(static_cast<double>(ms)));
        shaken = shaken || rightGunnerAnimation ==
                               (rightDoorGunner.azimuth + jitter) / 90.0 * helicopterModel->gunnerAzCoeff;
    }
    EXPECT_TRUE(shaken);

    // Off its command in elevation only: it holds fire until it is back on.
    rightDoorGunner.elevation = rightDoorGunner.elevationCommand - 10.0;
    Frame(kBothTargets);
    EXPECT_EQ(ReadCockpitNumber("RIGHT_GUNNER_FIRE"), 0.0);

    // Without a target it stops firing but keeps its aim.
    const double aim = rightDoorGunner.azimuth;
    Frame("");
    EXPECT_EQ(ReadCockpitNumber("RIGHT_GUNNER_FIRE"), 0.0);
    EXPECT_EQ(ReadCockpitNumber("LEFT_GUNNER_FIRE"), 0.0);
    EXPECT_EQ(rightDoorGunner.azimuth, aim);
}

TEST_F(GunnerFrame, AControlledGunTurnsForwardAndLeavesItsFireParameter) {
    WriteCockpitNumber("RIGHT_GUNNER_CONTROL", 1.0);
    WriteCockpitNumber("RIGHT_GUNNER_FIRE", 0.5);
    Frame(kBothTargets, 0.1);
    EXPECT_EQ(rightDoorGunner.azimuth, -30.0);
    EXPECT_EQ(rightDoorGunner.elevation, -30.0);
    EXPECT_EQ(rightGunnerAnimation, -30.0 / 90.0);
    EXPECT_EQ(ReadCockpitNumber("RIGHT_GUNNER_FIRE"), 0.5);
    Frame(kBothTargets, 1.0);
    EXPECT_EQ(rightDoorGunner.azimuth, -90.0);
    EXPECT_EQ(rightDoorGunner.elevation, 1.0);

    WriteCockpitNumber("LEFT_GUNNER_CONTROL", 1.0);
    Frame(kBothTargets, 1.0);
    EXPECT_EQ(leftDoorGunner.azimuth, 90.0);
    EXPECT_EQ(leftGunnerAnimation, 1.0);
}

TEST_F(GunnerFrame, AFrameTimeThatIsNegativeOrNoFiniteNumberLeavesTheGunsWhereTheyAre) {
    Frame(kBothTargets, 1.0);
    // Off its command, so that any step would move it.
    rightDoorGunner.azimuth = rightDoorGunner.azimuthCommand - 10.0;
    const double azimuth = rightDoorGunner.azimuth;
    for (const double dt : {std::nan(""), -HUGE_VAL, HUGE_VAL, -0.02}) {
        Frame(kBothTargets, dt);
        EXPECT_EQ(rightDoorGunner.azimuth, azimuth) << dt;
        EXPECT_TRUE(std::isfinite(leftDoorGunner.elevation)) << dt;
        EXPECT_TRUE(std::isfinite(rightGunnerAnimation)) << dt;
    }
    // The next ordinary frame moves it again.
    Frame(kBothTargets, 0.02);
    EXPECT_EQ(rightDoorGunner.azimuth, static_cast<double>(static_cast<float>(azimuth + 6.0)));
}

TEST_F(GunnerFrame, ElevationArgumentsUseTheModelFactorExceptOnTheArmedVariant) {
    rightDoorGunner.elevation = -45.0;
    leftDoorGunner.elevation = -90.0;
    rightGunnerAnimation = 0.25;
    leftGunnerAnimation = -0.5;
    std::vector<EdDrawArgument> args(704);
    for (const double qex : {0.0, 1.0}) {
        WriteCockpitNumber("IS_QEX", qex);
        ed_fm_set_draw_args(args.data(), args.size());
        const double k = qex > 0.5 ? 1.0 : 0.786f;
        EXPECT_EQ(args[700].f, 0.25f);
        EXPECT_EQ(args[701].f, static_cast<float>(-45.0 / 90.0 * k)) << qex;
        EXPECT_EQ(args[702].f, -0.5f);
        EXPECT_EQ(args[703].f, static_cast<float>(-90.0 / 90.0 * k)) << qex;
    }
    EXPECT_NEAR(args[701].f, -0.5f, 1e-7f);
}
