#include "rotor/Wing.h"

#include "core/FlightState.h"

#include <utility>

namespace Velmar {

Wing::Wing() = default;

double Wing::GetLength() {
    return length;
}
double Wing::GetChord(double) {
    return rootChord;
}
void Wing::SetLength(double newLength) {
    length = newLength;
}

void Wing::CreateSegments() {
    flightState = FlightState::GetInstance();
}
void Wing::SetAirfoil(AirfoilTable table) {
    airfoil = std::move(table);
}
void Wing::SetDownwash(const Vec3& newDownwash) {
    downwash = newDownwash;
}
void Wing::ClearForcePoints() {
    forcePointCount = 0;
    forcePoints.clear();
}
std::vector<ForcePoint> Wing::Calculate(bool) {
    return forcePoints;
}

} // namespace Velmar
