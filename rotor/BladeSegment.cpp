#include "rotor/BladeSegment.h"

#include "core/FlightState.h"
#include "core/Interpolation.h"
#include "core/MathUtil.h"
#include "core/Vec3.h"

#include <cmath>
#include <cstdint>
#include <cstring>
#include <utility>

namespace Velmar {

namespace {

// Share of the induced velocity that reaches a section, by its station as a
// fraction of the tip radius: the root carries none, from 30 % out all of it.
const double kRootStations[11] = {0.0, 0.1, 0.2, 0.3, 0.4, 0.5, 0.6, 0.7, 0.8, 0.9, 1.0};
const double kRootShares[11] = {0.0, 0.2, 0.5, 1.0, 1.0, 1.0, 1.0, 1.0, 1.0, 1.0, 1.0};
const AxisOrder kRootStationOrder = ClassifyAxis(kRootStations, 11);

} // namespace

BladeSegment::BladeSegment() = default;

void BladeSegment::Init() {
    flightState = FlightState::GetInstance();
}

void BladeSegment::SetAirfoil(AirfoilTable table) {
    airfoil = std::move(table);
}

void BladeSegment::Calculate() {
    if (std::isnan(inducedVelocity)) {
        inducedVelocity = 20.0;
    }
    if (std::isinf(inducedVelocity)) {
        inducedVelocity = 0.0;
    }

    const double ratio = station / tipRadius;
    std::uint64_t ratioBits;
    std::memcpy(&ratioBits, &ratio, sizeof(ratioBits));
    if (!shareKnown || ratioBits != shareRatioBits) {
        shareOfRatio = Interpolate(kRootShares, kRootStations, 11, ratio, kRootStationOrder);
        shareRatioBits = ratioBits;
        shareKnown = true;
    }
    const double share = shareOfRatio;
    inducedVelocity = inducedVelocity * share;

    // Single-argument arctangent, so aoi stays within ±π/2; an infinite
    // quotient (no in-plane flow) gives ±π/2. With neither in-plane flow nor
    // through-flow the quotient is 0/0 and the section sees no inflow angle.
    const double quotient = -(airflow.y - inducedVelocity) / std::fabs(airflow.x);
    aoi = std::isnan(quotient) ? 0.0 : std::atan(quotient);

    const double alphaDegrees = RadToDeg(pitch - aoi);
    airfoil.GetCoefficients(alphaDegrees, cl, cd, alphaHint);

    // Without a bound flight state there is no air to load the section.
    const double density = flightState != nullptr ? flightState->density : 0.0;
    const double q = density * 0.5 * chord * width;
    const double vSquared = v * v;
    const double tipLoss = GetTipLoss();
    const double liftMagnitude = q * cl * vSquared * tipLoss;
    const double dragMagnitude = q * cd * vSquared;

    // Both turn by aoi about z.
    const Vec3 zAxis(0.0, 0.0, 1.0);
    const double sinAoi = std::sin(aoi);
    const double cosAoi = std::cos(aoi);
    Vec3 liftRotated(0.0, liftMagnitude, 0.0);
    liftRotated.Rotate(zAxis, sinAoi, cosAoi);
    Vec3 dragRotated(-dragMagnitude, 0.0, 0.0);
    dragRotated.Rotate(zAxis, sinAoi, cosAoi);
    liftVector = Vec2(liftRotated.x, liftRotated.y);
    dragVector = Vec2(dragRotated.x, dragRotated.y);

    lift = liftVector.y + dragVector.y;
    drag = -(liftVector.x + dragVector.x);
}

double BladeSegment::GetTipLoss() {
    const double s = std::sin(pitch - aoi);
    const double f = (tipRadius - station) / (station * s);
    const double e = std::exp(-4.0 * f);
    if (std::isinf(e)) {
        return 1.0;
    }
    const double factor = (2.0 / pi) * std::acos(e);
    if (std::isnan(factor)) {
        return 1.0;
    }
    return factor < 1.0 ? factor : 1.0;
}

} // namespace Velmar
