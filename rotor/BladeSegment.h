#pragma once

#include "core/Vec2.h"
#include "rotor/AirfoilTable.h"

#include <cstdint>

class FlightState;

namespace Velmar {

// One blade element: a short spanwise piece of a rotor blade or a wing. The
// owner writes geometry, pitch, local airflow, speed and induced velocity,
// calls Calculate and reads back lift and drag in the plane of the section.
//
// Section frame: x in the section plane along the section's direction of
// motion, y normal to it. Angles are radians, except the angle of attack
// handed to the airfoil table, which is in degrees.
//
// SetAirfoil is the class's one virtual operation; nothing derives from it, so
// an owner may delete a segment through a BladeSegment pointer.
class BladeSegment final {
public:
    // Built-in polar, every number and vector zero, flightState unset.
    BladeSegment();
    BladeSegment(const BladeSegment&) = default;
    BladeSegment& operator=(const BladeSegment&) = default;
    BladeSegment(BladeSegment&&) = default;
    BladeSegment& operator=(BladeSegment&&) = default;

    // Binds flightState to the one FlightState (source of the air density).
    void Init();

    // Copies the table into airfoil.
    virtual void SetAirfoil(AirfoilTable table);

    // One evaluation from the fields the owner has set; writes
    // inducedVelocity, aoi, cl, cd, liftVector, dragVector, lift and drag.
    void Calculate();

    // Prandtl-type tip-loss factor in [0, 1] for the current pitch and aoi.
    double GetTipLoss();

    FlightState* flightState = nullptr; // source of the air density
    AirfoilTable airfoil;               // the section polar
    double chord = 0.0;                 // section chord, m
    double pitch = 0.0;                 // geometric pitch from the plane of airflow.x, rad
    double aoi = 0.0;                   // inflow angle seen from the section plane, rad
    double v = 0.0;                     // speed that sets the dynamic pressure, m/s
    double cl = 0.0;                    // lift coefficient at the current angle of attack
    double cd = 0.0;                    // drag coefficient at the current angle of attack
    double station = 0.0;               // element centre from rotor axis or wing root, m
    double width = 0.0;                 // spanwise width of the element, m
    double tipRadius = 0.0;             // tip distance from the same origin, m
    double inducedVelocity = 0.0;       // m/s, positive increases the inflow angle
    Vec2 liftVector = Vec2(0.0, 0.0);   // lift force in the section plane (x, y), N
    Vec2 dragVector = Vec2(0.0, 0.0);   // drag force in the section plane (x, y), N
    Vec2 airflow = Vec2(0.0, 0.0);      // air velocity relative to the section, m/s; +y lowers aoi
    double lift = 0.0;                  // net force along +y (normal to the plane), N
    double drag = 0.0;                  // net force along −x, positive resists the motion, N

private:
    // Look-up state carried from one evaluation to the next; neither changes
    // a result. The polar's bracket of the last angle of attack, tried first
    // next time; the root share of the last station / tip radius ratio (by
    // its bits), which an owner sets the same every time.
    int alphaHint = -1;
    bool shareKnown = false;
    std::uint64_t shareRatioBits = 0;
    double shareOfRatio = 0.0;
};

} // namespace Velmar
