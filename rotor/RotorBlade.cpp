#include "rotor/RotorBlade.h"

#include "core/FlightState.h"

#include <utility>

namespace Velmar {

RotorBlade::RotorBlade() = default;

void RotorBlade::SetAirfoil(AirfoilTable table) {
    airfoil = std::move(table);
}
double RotorBlade::GetLength() {
    return length;
}
double RotorBlade::GetChord(double) {
    return rootChord;
}
double RotorBlade::GetTwist(double) {
    return 0.0;
}
double RotorBlade::GetDihedral() {
    return dihedral;
}
double RotorBlade::GetFlappingAngle() {
    return flappingAngle;
}
void RotorBlade::SetFlappingAngle(double angle) {
    flappingAngle = static_cast<float>(angle);
}
void RotorBlade::SetLength(double newLength) {
    length = newLength;
}
void RotorBlade::SetDihedral(double angle) {
    dihedral = angle;
}
void RotorBlade::SetAirflow(const Vec3& newAirflow) {
    airflow = newAirflow;
}

void RotorBlade::CreateSegments() {
    flightState = FlightState::GetInstance();
}
void RotorBlade::SetMass(double newMass) {
    mass = newMass;
}
void RotorBlade::ClearForceSamples() {
    sampleCount = 0;
    forceSamples.clear();
}
void RotorBlade::UpdateTangentialSpeed(double) {}
std::vector<BladeForceSample> RotorBlade::Calculate(double, bool) {
    return forceSamples;
}
double RotorBlade::GetGroundEffectCoefficient() {
    return 0.0;
}
double RotorBlade::GetEtlEffect(int32_t) {
    return 0.0;
}

} // namespace Velmar
