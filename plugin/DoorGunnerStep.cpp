// The door gunners' frame step, run by ed_fm_simulate right after the network
// link's poll and before the pilot controls.
//
// The target record is the network link's last record split at ','. Field 0
// ("0" for none) and fields 2, 3, 4 are the right gunner's target, field 5
// and fields 7, 8, 9 the left gunner's (world axes, metres); fields 1 and 6
// are not used. The guns slew at 300°/s; angles in degrees.

#include "plugin/DoorGunnerStep.h"

#include "core/MathUtil.h"
#include "core/TextFields.h"
#include "plugin/CockpitAccess.h"
#include "plugin/Globals.h"

#include <chrono>
#include <cmath>
#include <cstddef>
#include <string>
#include <vector>

namespace {

constexpr double kSlewRate = 300.0;           // gun slew rate, degrees per second, both axes
constexpr double kStowedElevation = 1.0;      // elevation of a gun taken out of the loop, degrees
constexpr double kRightStowedAzimuth = -90.0; // right gun pointing forward, degrees
constexpr double kLeftStowedAzimuth = 90.0;   // left gun pointing forward, degrees

// Aims the gunner at the three fields from `first`, unless its flag field
// is exactly "0". A record that ends before the gunner's flag, or before the
// last of its coordinates, gives that gunner no target; fields beyond the
// end are never read.
void AimAtFields(DoorGunner& gunner, const std::vector<std::string>& fields, std::size_t flag,
                 std::size_t first, double dt) {
    if (fields.size() <= flag || fields[flag] == "0" || fields.size() < first + 3) {
        gunner.targetValid = false;
        return;
    }
    const Vec3 target(ParseDouble(fields[first]), ParseDouble(fields[first + 1]),
                      ParseDouble(fields[first + 2]));
    gunner.Aim(target, static_cast<float>(dt));
}

// sin of the whole milliseconds since 1970-01-01 00:00 UTC, as a float: the
// shake of a firing gun's azimuth, degrees.
float FiringJitter() {
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    const auto milliseconds = std::chrono::duration_cast<std::chrono::milliseconds>(now).count();
    return static_cast<float>(std::sin(static_cast<double>(milliseconds)));
}

// Moves one gun axis by at most `step` degrees. A frame time that is no
// finite number moves nothing, so the gun never takes an angle that is none
// (an endless negative step would carry it off to infinity for good); nor
// does a negative one, which would turn the gun away from its command.
void Slew(double& angle, double target, double step) {
    if (!std::isfinite(step) || step < 0.0) {
        return;
    }
    MoveToward(angle, target, step);
}

// One gun's slewing, firing and animation value for this frame.
void UpdateGun(DoorGunner& gunner, double control, const char* fireParameter, double stowedAzimuth,
               double& animation, double dt, float azimuthCoeff) {
    const double step = kSlewRate * dt;
    if (control > 0.0) {
        // Taken out of the loop: the gun points forward; its fire parameter
        // keeps its last value.
        Slew(gunner.azimuth, stowedAzimuth, step);
        Slew(gunner.elevation, kStowedElevation, step);
        animation = gunner.azimuth / 90.0;
        return;
    }
    Slew(gunner.azimuth, gunner.azimuthCommand, step);
    Slew(gunner.elevation, gunner.elevationCommand, step);
    const bool fire = gunnerRoe && gunner.targetValid && gunner.azimuthCommand == gunner.azimuth &&
                      gunner.elevationCommand == gunner.elevation;
    WriteCockpitNumber(fireParameter, fire ? 1.0 : 0.0);
    const float jitter = fire ? FiringJitter() : 0.0f;
    animation = (gunner.azimuth + jitter) / 90.0 * azimuthCoeff;
}

} // namespace

void UpdateDoorGunners(double dt) {
    const HelicopterModel& model = *helicopterModel;

    // Settings of the model, copied before any aiming.
    rightDoorGunner.azimuthOffset = model.rightGunnerAzOffset;
    rightDoorGunner.elevationOffset = model.rightGunnerElOffset;
    leftDoorGunner.azimuthOffset = model.leftGunnerAzOffset;
    leftDoorGunner.elevationOffset = model.leftGunnerElOffset;

    // Targets: an empty record gives neither gunner one; otherwise the right
    // gunner aims first, then the left.
    const std::vector<std::string> fields = SplitString(networkLink.lastRecord, ',');
    if (fields.empty()) {
        rightDoorGunner.targetValid = false;
        leftDoorGunner.targetValid = false;
    } else {
        AimAtFields(rightDoorGunner, fields, 0, 2, dt);
        AimAtFields(leftDoorGunner, fields, 5, 7, dt);
    }

    // Slewing, firing and animation, right gun first.
    const double leftControl = ReadCockpitNumber("LEFT_GUNNER_CONTROL");
    const double rightControl = ReadCockpitNumber("RIGHT_GUNNER_CONTROL");
    WriteCockpitNumber("GUNNER_ROE", gunnerRoe ? 1.0 : 0.0);
    UpdateGun(rightDoorGunner, rightControl, "RIGHT_GUNNER_FIRE", kRightStowedAzimuth, rightGunnerAnimation,
              dt, model.gunnerAzCoeff);
    UpdateGun(leftDoorGunner, leftControl, "LEFT_GUNNER_FIRE", kLeftStowedAzimuth, leftGunnerAnimation, dt,
              model.gunnerAzCoeff);
}
