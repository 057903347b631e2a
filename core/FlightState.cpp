/*
 * Holds the one shared flight state and derives knots, load factor and heading in degrees from the
 * stored host values.
 */
#include "core/FlightState.h"

#include "core/MathUtil.h"

#include <cmath>

FlightState* FlightState::GetInstance() {
    static FlightState* instance = new FlightState();
    return instance;
}

void FlightState::UpdateDerived() {
    airspeedState.velocity = body.velocity - body.wind;
    airspeedState.knots = Vec3(MpsToKnots(airspeedState.velocity.x), MpsToKnots(airspeedState.velocity.y),
                               MpsToKnots(airspeedState.velocity.z));
    airspeedState.horizontalKnots =
        Vec2(MpsToKnots(airspeedState.velocity.x), MpsToKnots(airspeedState.velocity.z));
    // Roll is attitude.x and pitch attitude.z; level and unaccelerated, cos 0 · cos 0 · 9.81 /
    // 9.81 gives 1.0 g.
    body.loadFactor =
        (9.81 * std::cos(body.attitude.z) * std::cos(body.attitude.x) + body.acceleration.y) / 9.81;
    magneticHeadingDegrees = RadToDeg(magneticHeading);
}
