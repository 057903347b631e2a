/*
 * Sums fuel burned and loaded into one pending mass change, which TakeMassChange hands to the host
 * and then clears, while HasMassChanged tells when a hand-off is due.
 */
#include "systems/MassProperties.h"

MassProperties::MassProperties() : inertia(0.0, 0.0, 0.0) {}

void MassProperties::AddFuelBurned(double amount) {
    pendingMassDelta += amount;
}

void MassProperties::AddFuelLoaded(double amount) {
    pendingMassDelta -= amount;
}

bool MassProperties::HasMassChanged() const {
    // Exact comparison, so any inertia not equal to the reference values also makes a hand-off
    // due.
    return pendingMassDelta != 0.0 || inertia.x != kReferenceInertiaX || inertia.y != kReferenceInertiaY ||
           inertia.z != kReferenceInertiaZ;
}

void MassProperties::TakeMassChange(double& deltaMass, double& deltaPosX, double& deltaPosY,
                                    double& deltaPosZ, double& deltaInertiaX, double& deltaInertiaY,
                                    double& deltaInertiaZ) {
    // With 3 L burned and 1 L loaded the pending value is 2, so a deltaMass of 0 becomes −2.
    deltaMass -= pendingMassDelta;
    deltaPosX = 0.0;
    deltaPosY = 0.0;
    deltaPosZ = 0.0;
    deltaInertiaX = 0.0;
    deltaInertiaY = 0.0;
    deltaInertiaZ = 0.0;
    pendingMassDelta = 0.0;
    inertia = Vec3(kReferenceInertiaX, kReferenceInertiaY, kReferenceInertiaZ);
}
