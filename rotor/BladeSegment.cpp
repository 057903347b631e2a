#include "rotor/BladeSegment.h"

#include "core/FlightState.h"

#include <utility>

namespace Velmar {

BladeSegment::BladeSegment() = default;

void BladeSegment::Init() {
    flightState = FlightState::GetInstance();
}

void BladeSegment::SetAirfoil(AirfoilTable table) {
    airfoil = std::move(table);
}

void BladeSegment::Calculate() {}

double BladeSegment::GetTipLoss() {
    return 1.0;
}

} // namespace Velmar
