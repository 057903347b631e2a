#pragma once

#include "core/Vec3.h"

// The mass change handed to the host.
//
// The host owns the aircraft's mass; this object collects, between two
// hand-offs, the mass to take off it: the fuel drawn from the tanks each
// frame minus the fuel put into them by the host's fuel exports and the
// starts' refills, one litre counting as one kilogram.
// A positive pendingMassDelta is mass lost; the hand-off passes it to the host
// as a negative change. Every hand-off also resets the moments of inertia to
// the reference values, and a hand-off is due while they differ from them.
class MassProperties {
public:
    // Reference moments of inertia about x, y and z, kg·m².
    static constexpr double kReferenceInertiaX = 7631.899;
    static constexpr double kReferenceInertiaY = 50436.427;
    static constexpr double kReferenceInertiaZ = 54232.718;

    MassProperties();

    // Adds fuel burned to the mass to remove.
    void AddFuelBurned(double amount);
    // Fuel put aboard (negative: taken off) adds to the mass handed over.
    void AddFuelLoaded(double amount);
    // True when there is a change to hand to the host.
    bool HasMassChanged() const;
    // Hands the change to the host: deltaMass is decremented by the pending
    // mass (not replaced), the centre-of-mass shift and the inertia change
    // are 0; afterwards nothing is pending and the inertia is the reference.
    void TakeMassChange(double& deltaMass, double& deltaPosX, double& deltaPosY, double& deltaPosZ,
                        double& deltaInertiaX, double& deltaInertiaY, double& deltaInertiaZ);

    Vec3 inertia;                  // moments of inertia about x, y, z at the last hand-off, kg·m²
    double pendingMassDelta = 0.0; // mass to remove at the next hand-off, kg
};
