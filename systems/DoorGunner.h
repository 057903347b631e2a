#pragma once

#include "core/Vec3.h"

#include <cstdint>

// One of the two door gunners (rightDoorGunner, leftDoorGunner), one in each
// cabin door, aiming at targets of the TCP target feed.
//
// Angles are in degrees, measured in the gun's reference frame: the aircraft's
// axes turned about the aircraft's y axis by mountYaw, with the origin at the
// gun's mount point. Its x axis points to the aircraft's right for the right
// gun (mountYaw 90) and to its left for the left gun (mountYaw −90). Azimuth
// is atan2(z, x): for the right gun negative azimuth points toward the nose,
// for the left gun positive; −90 and +90 point straight ahead. Positive
// elevation is up.
//
// Aim computes the commands for one target; the frame loop slews azimuth and
// elevation toward them at 300°/s and decides when the gunner fires. The
// commands are always single-precision values, so a gun that lands on them
// compares equal.
class DoorGunner {
public:
    static constexpr double kAzimuthMin = -85.0;   // degrees
    static constexpr double kAzimuthMax = 75.0;    // degrees
    static constexpr double kElevationMin = -70.0; // degrees
    static constexpr double kElevationMax = 1.5;   // degrees
    // Flags argument of the host's connection-point query.
    static constexpr std::uint8_t kConnectionPointFlags = 255;

    DoorGunner();

    // The constructor's values again; mountPointId stays.
    void Reset();
    // Commands for a target at a world position (metres, host world axes).
    // The frame time does not enter the result. When the host cannot tell
    // where the aircraft or the mount point is, or the target gives no finite
    // angles, the gunner has no target this frame and keeps its commands.
    void Aim(const Vec3& target, float dt);

    Vec3 lastTarget;                 // world position of the target of the last Aim, metres
    bool targetValid = false;        // the gunner has a target this frame
    double azimuthCommand = 0.0;     // commanded gun azimuth, degrees, −85..75
    double elevationCommand = -60.0; // commanded gun elevation, degrees, −70..1.5
    double azimuth = 0.0;            // current gun azimuth, degrees
    double elevation = -60.0;        // current gun elevation, degrees
    float mountYaw = 90.0f; // yaw of the gun frame from the aircraft's axes, degrees: 90 right, −90 left
    float azimuthOffset = 0.0f;    // degrees, copied every frame from the model
    float elevationOffset = 0.0f;  // degrees, copied every frame from the model
    std::int32_t mountPointId = 0; // the aircraft model's connection point of the gun: 4 right, 2 left
};
