// DoorGunner::Aim against the stand-in host's aircraft frame and connection
// points. Angles in degrees; world positions in metres.

#include "systems/DoorGunner.h"
#include "core/FlightState.h"
#include "core/Mat3f.h"
#include "host/AircraftQueries.h"
#include "host/CockpitBase.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

constexpr float kIdentity[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

void SetQex(double value) {
    ed_cockpit_update_parameter_with_number(ed_cockpit_get_parameter_handle("IS_QEX"), value);
}

// A record with the given axes (rows) and origin.
void MakeRecord(const Mat3f& axes, float ox, float oy, float oz, float (&record)[16]) {
    for (int i = 0; i < 3; ++i) {
        record[4 * i] = axes.rows[i].v.x;
        record[4 * i + 1] = axes.rows[i].v.y;
        record[4 * i + 2] = axes.rows[i].v.z;
        record[4 * i + 3] = 0.0f;
    }
    record[12] = ox;
    record[13] = oy;
    record[14] = oz;
    record[15] = 1.0f;
}

bool IsFloatValue(double v) {
    return static_cast<double>(static_cast<float>(v)) == v;
}

class DoorGunnerAim : public ::testing::Test {
protected:
    void SetUp() override {
        // Aircraft at the world origin, level, heading along world x; both
        // guns mounted at the aircraft's origin.
        standin_set_aircraft_position(kIdentity);
        standin_set_connection_point(4, kIdentity);
        standin_set_connection_point(2, kIdentity);
        SetQex(0.0);
        right.mountPointId = 4;
        left.mountYaw = -90.0f;
        left.mountPointId = 2;
    }

    DoorGunner right;
    DoorGunner left;
};

} // namespace

TEST_F(DoorGunnerAim, AnglesInTheGunFrameAndTheirLimits) {
    struct Case {
        const char* what;
        bool rightGun;
        Vec3 target;
        double azimuth;
        double elevation;
    };
    const Case cases[] = {
        {"abeam right at gun height", true, Vec3(0, 0, 10), 0.0, 0.0},
        {"right, 45 degrees toward the nose", true, Vec3(10, 0, 10), -45.0, 0.0},
        {"right, 30 degrees below", true, Vec3(0, -10, std::sqrt(300.0)), 0.0, -30.0},
        {"right, dead ahead: held at the forward limit", true, Vec3(10, 0, 0), -85.0, 0.0},
        {"right, far aft: held at the aft limit", true, Vec3(-10, 0, 1), 75.0, 0.0},
        {"right, above: held at the top limit", true, Vec3(0, 10, 10), 0.0, 1.5},
        {"right, straight down: held at the bottom limit", true, Vec3(0, -10, 0.01), 0.0, -70.0},
        {"abeam left at gun height", false, Vec3(0, 0, -10), 0.0, 0.0},
        {"left, 45 degrees toward the nose", false, Vec3(10, 0, -10), 45.0, 0.0},
        {"left, dead ahead: held at the limit", false, Vec3(10, 0, 0), 75.0, 0.0},
    };
    for (const Case& c : cases) {
        DoorGunner& gunner = c.rightGun ? right : left;
        gunner.targetValid = false;
        gunner.Aim(c.target, 0.02f);
        EXPECT_TRUE(gunner.targetValid) << c.what;
        EXPECT_NEAR(gunner.azimuthCommand, c.azimuth, 1e-4) << c.what;
        EXPECT_NEAR(gunner.elevationCommand, c.elevation, 1e-4) << c.what;
        EXPECT_TRUE(IsFloatValue(gunner.azimuthCommand)) << c.what;
        EXPECT_TRUE(IsFloatValue(gunner.elevationCommand)) << c.what;
        EXPECT_EQ(gunner.lastTarget.z, c.target.z) << c.what;
    }
}

TEST_F(DoorGunnerAim, OffsetsAirspeedLeadAndTheArmedVariant) {
    FlightState& state = *FlightState::GetInstance();
    right.azimuthOffset = 4.8f;
    right.elevationOffset = 0.18f;
    left.azimuthOffset = -1.5f;
    left.elevationOffset = 0.18f;

    right.Aim(Vec3(0, 0, 10), 0.02f);
    left.Aim(Vec3(0, 0, -10), 0.02f);
    EXPECT_NEAR(right.azimuthCommand, 4.8, 1e-5);
    EXPECT_EQ(right.elevationCommand, static_cast<double>(0.18f));
    EXPECT_NEAR(left.azimuthCommand, -1.5, 1e-5);
    const double rightAtRest = right.azimuthCommand;
    const double leftAtRest = left.azimuthCommand;

    // 100 kt forward leads both guns aft by 1 degree.
    state.airspeedState.knots = Vec3(100.0, 0.0, 0.0);
    right.Aim(Vec3(0, 0, 10), 0.02f);
    left.Aim(Vec3(0, 0, -10), 0.02f);
    EXPECT_NEAR(right.azimuthCommand - rightAtRest, 1.0, 1e-5);
    EXPECT_NEAR(left.azimuthCommand - leftAtRest, -1.0, 1e-5);

    // The armed variant turns both commands by −3.15 degrees.
    state.airspeedState.knots = Vec3();
    SetQex(1.0);
    right.Aim(Vec3(0, 0, 10), 0.02f);
    left.Aim(Vec3(0, 0, -10), 0.02f);
    EXPECT_NEAR(right.azimuthCommand - rightAtRest, -3.15, 1e-5);
    EXPECT_NEAR(left.azimuthCommand - leftAtRest, -3.15, 1e-5);
}

TEST_F(DoorGunnerAim, OnlyAngleAndOffsetAreSummedInSinglePrecision) {
    // Targets aft of abeam; cases where rounding the armed-variant offset
    // into the single-precision sum would move the command by one float step.
    struct Case {
        bool rightGun;
        float azimuthOffset;
        Vec3 target;
        double knots;
    };
    const Case cases[] = {
        {true, 4.8f, Vec3(-5, 0, 10), 3.0},
        {true, 4.8f, Vec3(-5, 0, 10), 29.0},
        {false, -1.5f, Vec3(-5, 0, -10), 5.0},
        {false, -1.5f, Vec3(-5, 0, -10), 14.0},
    };
    FlightState& state = *FlightState::GetInstance();
    const double qex = static_cast<double>(-3.15f);
    for (const Case& c : cases) {
        DoorGunner& gunner = c.rightGun ? right : left;
        gunner.azimuthOffset = c.azimuthOffset;
        // Angle plus offset alone, as the gun measures it.
        SetQex(0.0);
        state.airspeedState.knots = Vec3();
        gunner.Aim(c.target, 0.02f);
        const float measured = static_cast<float>(gunner.azimuthCommand);

        SetQex(1.0);
        state.airspeedState.knots = Vec3(c.knots, 0.0, 0.0);
        gunner.Aim(c.target, 0.02f);
        const double lead = static_cast<double>(0.01f * (c.rightGun ? 1.0f : -1.0f)) * c.knots;
        const float expected = static_cast<float>(static_cast<double>(measured) + qex + lead);
        const float allSingle = static_cast<float>(static_cast<double>(measured + -3.15f) + lead);
        ASSERT_NE(expected, allSingle) << c.knots; // the case tells the two apart
        EXPECT_EQ(gunner.azimuthCommand, static_cast<double>(expected)) << c.knots;
    }
    state.airspeedState.knots = Vec3();
}

TEST_F(DoorGunnerAim, FromTheMountPointOfAMovedAndTurnedAircraft) {
    // Aircraft at (100, 50, 200) heading along world +z: its right is world −x.
    Mat3f turned;
    turned.RotateY(1.57079632679489661923f);
    float aircraft[16];
    MakeRecord(turned, 100.0f, 50.0f, 200.0f, aircraft);
    standin_set_aircraft_position(aircraft);
    // The right gun sits 1 m forward, 2 m up and 3 m right of the origin.
    float mount[16];
    MakeRecord(Mat3f(), 1.0f, 2.0f, 3.0f, mount);
    standin_set_connection_point(4, mount);

    // 10 m abeam right of the mount point, at its height.
    right.Aim(Vec3(97.0 - 10.0, 52.0, 201.0), 0.02f);
    EXPECT_TRUE(right.targetValid);
    EXPECT_NEAR(right.azimuthCommand, 0.0, 1e-4);
    EXPECT_NEAR(right.elevationCommand, 0.0, 1e-4);
    EXPECT_EQ(standin_last_connection_point_flags(), 255);
    // The same point from a mount 2 m higher lies 2 m down at 10 m range.
    mount[13] = 4.0f;
    standin_set_connection_point(4, mount);
    right.Aim(Vec3(87.0, 52.0, 201.0), 0.02f);
    EXPECT_NEAR(right.elevationCommand, -std::atan2(2.0, 10.0) * 180.0 / M_PI, 1e-4);
}

TEST_F(DoorGunnerAim, NoHostFrameOrNoFiniteAngleLeavesTheGunAsItWas) {
    right.Aim(Vec3(10, 0, 10), 0.02f);
    ASSERT_TRUE(right.targetValid);
    const double azimuth = right.azimuthCommand;
    const double elevation = right.elevationCommand;

    standin_set_connection_point(4, nullptr); // the host knows no such point
    right.Aim(Vec3(0, 0, 10), 0.02f);
    EXPECT_FALSE(right.targetValid);
    EXPECT_EQ(right.azimuthCommand, azimuth);
    EXPECT_EQ(right.lastTarget.z, 10.0);
    standin_set_connection_point(4, kIdentity);

    standin_set_aircraft_position_known(false); // no aircraft frame
    right.Aim(Vec3(0, 0, 10), 0.02f);
    EXPECT_FALSE(right.targetValid);
    standin_set_aircraft_position_known(true);

    // A host frame holding NaN, or an airspeed that is none.
    float broken[16];
    MakeRecord(Mat3f(), std::numeric_limits<float>::quiet_NaN(), 0.0f, 0.0f, broken);
    standin_set_aircraft_position(broken);
    right.Aim(Vec3(0, 0, 10), 0.02f);
    EXPECT_FALSE(right.targetValid);
    standin_set_aircraft_position(kIdentity);
    FlightState::GetInstance()->airspeedState.knots.x = std::nan("");
    right.Aim(Vec3(0, 0, 10), 0.02f);
    EXPECT_FALSE(right.targetValid);
    EXPECT_EQ(right.azimuthCommand, azimuth);
    EXPECT_EQ(right.elevationCommand, elevation);
}

TEST(DoorGunner, ResetRestoresTheBuiltStateButKeepsTheMountPoint) {
    DoorGunner gunner;
    EXPECT_EQ(gunner.elevationCommand, -60.0);
    EXPECT_EQ(gunner.mountYaw, 90.0f);
    gunner.lastTarget = Vec3(1, 2, 3);
    gunner.targetValid = true;
    gunner.azimuthCommand = 10.0;
    gunner.elevation = 0.0;
    gunner.mountYaw = -90.0f;
    gunner.azimuthOffset = 4.8f;
    gunner.mountPointId = 2;
    gunner.Reset();
    EXPECT_EQ(gunner.lastTarget.x, 0.0);
    EXPECT_FALSE(gunner.targetValid);
    EXPECT_EQ(gunner.azimuthCommand, 0.0);
    EXPECT_EQ(gunner.azimuth, 0.0);
    EXPECT_EQ(gunner.elevationCommand, -60.0);
    EXPECT_EQ(gunner.elevation, -60.0);
    EXPECT_EQ(gunner.mountYaw, 90.0f);
    EXPECT_EQ(gunner.azimuthOffset, 0.0f);
    EXPECT_EQ(gunner.mountPointId, 2);
}
