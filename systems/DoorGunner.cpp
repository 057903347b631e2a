#include "systems/DoorGunner.h"

#include "core/CockpitApiTable.h"
#include "core/FlightState.h"
#include "core/HostAircraft.h"
#include "core/MathUtil.h"
#include "core/Transform3f.h"
#include "helicopter/HelicopterModel.h"
#include "systems/GunAiming.h"

#include <cmath>

DoorGunner::DoorGunner() = default;

void DoorGunner::Reset() {
    const std::int32_t keptMountPoint = mountPointId;
    *this = DoorGunner();
    mountPointId = keptMountPoint;
}

void DoorGunner::Aim(const Vec3& target, float /*dt*/) {
    const CockpitApiTable api = GetCockpitApi();
    const HelicopterModel& model = *HelicopterModel::GetInstance();
    const FlightState& state = *FlightState::GetInstance();

    lastTarget = target;

    // The aircraft's frame in world axes, and the gun's mount point on it.
    float aircraftRecord[16];
    float mountRecord[16];
    if (!HostAircraft::ReadWorldPosition(aircraftRecord) ||
        !HostAircraft::ReadConnectionPoint(static_cast<std::uint8_t>(mountPointId), kConnectionPointFlags,
                                           mountRecord)) {
        targetValid = false;
        return;
    }
    Transform3f frame(aircraftRecord);
    const float ox = mountRecord[12];
    const float oy = mountRecord[13];
    const float oz = mountRecord[14];

    // Move the origin to the mount point along the aircraft's axes.
    Vec3f alongX;
    Vec3f alongY;
    Vec3f alongZ;
    frame.axes.rows[0].v.Scaled(ox, alongX);
    frame.axes.rows[1].v.Scaled(oy, alongY);
    frame.axes.rows[2].v.Scaled(oz, alongZ);
    frame.origin += alongX + alongY + alongZ;

    // Turn the axes into the gun's reference frame.
    frame.axes.RotateY(static_cast<float>(DegToRad(mountYaw)));

    const AzElRange seen(frame, lastTarget);
    const float azDeg = static_cast<float>(RadToDeg(seen.angles.azimuth));
    const float elDeg = static_cast<float>(RadToDeg(seen.angles.elevation));

    const bool armedVariant = api.ReadNumber("IS_QEX") > 0.5;
    const double qexOffset = armedVariant ? static_cast<double>(model.azOffsetQEX) : 0.0;

    // Only the measured azimuth and the gun's offset are summed in single
    // precision; the armed variant's offset and the speed term join in
    // double. The speed term leads the aim aft: +0.01° per knot on the right
    // gun, −0.01° per knot on the left.
    const double newAzimuth =
        ClampBetween((azDeg + azimuthOffset) + qexOffset +
                         model.gunnerAzSpeedCoeff * Sign(mountYaw) * state.airspeedState.knots.x,
                     kAzimuthMin, kAzimuthMax);
    const float newElevation = ClampBetween(elDeg + elevationOffset, kElevationMin, kElevationMax);

    // A host frame or target that gives no finite angle leaves the gun where
    // it was and holds its fire.
    if (!std::isfinite(newAzimuth) || !std::isfinite(newElevation)) {
        targetValid = false;
        return;
    }
    azimuthCommand = newAzimuth;
    elevationCommand = static_cast<double>(newElevation);
    targetValid = true;
}
