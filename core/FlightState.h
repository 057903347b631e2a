#pragma once

#include "core/Vec2.h"
#include "core/Vec3.h"

// The aircraft's state as the host reports it, plus the values derived from
// it once per frame. Host axes and SI units throughout: x forward, y up,
// z right; metres, m/s, radians, kilograms, newtons, kelvin.

// Body-axis kinematics.
struct KinematicState {
    Vec3 wind;               // wind velocity, body axes, m/s
    Vec3 acceleration;       // linear acceleration, body axes, m/s²
    Vec3 velocity;           // linear velocity, body axes, m/s
    Vec3 omega;              // angular velocity, rad/s (x roll rate, y yaw rate, z pitch rate)
    Vec3 attitude;           // (roll, yaw, pitch), radians, in that component order
    double pitch = 0.0;      // pitch angle, radians
    double roll = 0.0;       // roll angle, radians
    double loadFactor = 0.0; // load factor, g
};

struct MassState {
    double mass = 0.0;    // kg
    Vec3 centerOfMass;    // metres, body axes
    Vec3 momentOfInertia; // kg·m², about x, y, z
};

// Air-relative velocity, derived by FlightState::UpdateDerived.
struct AirspeedState {
    Vec3 velocity;                     // body velocity minus body wind, m/s
    Vec3 knots;                        // each component of velocity in knots
    Vec2 horizontalKnots = Vec2(0, 0); // (knots.x, knots.z)
};

// The force the host reports on one landing-gear leg.
struct GearFeedback {
    Vec3 actingForce; // newtons
};

class FlightState {
public:
    static constexpr int kGearCount = 4;

    // The one flight state, created on first use; it lives until the plug-in
    // library is unloaded, which deletes it.
    static FlightState* GetInstance();

    FlightState() = default;

    // Airspeeds, load factor and the heading in degrees, from the values the
    // host and the frame loop stored.
    void UpdateDerived();

    double temperature = 0.0;            // outside air temperature, kelvin
    double density = 0.0;                // air density, kg/m³
    double magneticHeading = 0.0;        // radians, "FM_MAG_HDG" as read by the frame loop
    double magneticHeadingDegrees = 0.0; // magneticHeading in degrees (previous frame's reading)
    double radarAltitude = 0.0;          // height above the surface below, metres
    double airspeed = 0.0;               // length of airspeedState.velocity, m/s
    Vec3 worldPosition;                  // world axes, metres
    KinematicState body;                 // body-axis state
    MassState massState;
    bool onGround = false; // weight on wheels
    AirspeedState airspeedState;
    GearFeedback gear[kGearCount]; // one per landing-gear leg, 0..3
};
