#pragma once

#include "core/Vec3.h"
#include "helicopter/Fuselage.h"
#include "helicopter/MainRotorAirfoil.h"
#include "helicopter/StabilatorAirfoil.h"
#include "helicopter/Tarvok_MainRotor.h"
#include "helicopter/Tarvok_TailRotor.h"
#include "rotor/ForcePoint.h"
#include "rotor/Wing.h"

#include <cstdint>
#include <string>
#include <vector>

class FlightState;

// The one aggregate of the flight model: the main and tail rotor, the two
// stabilator halves, the fuselage derivative model, the frame's control
// inputs, the force list handed to the host, the total force and moment, the
// per-aircraft settings other components read and the host's damage cells.
//
// Axes and units: host body axes, x forward, y up, z right; newtons, metres,
// newton-metres, seconds. Angles in degrees unless a field says otherwise.
//
// Per frame the frame loop calls ClearForces and then Simulate. The first
// Simulate after each Configure only initialises the fuselage; every later one
// computes the force components (main-rotor thrust at the hub, the tail-rotor
// points, the right and then the left stabilator points), the total force (the
// fuselage's, applied by the host at the centre of mass) and the total moment
// (the main rotor's reduced roll and pitch moments plus the fuselage moment).
// The host collects the components last-pushed first through
// forceComponentCount.
class HelicopterModel {
public:
    // Host damage cells 0..136.
    static constexpr int kDamageCellCount = 137;
    // Damage cells of the four main blades: inner, centre and outer section of
    // blade 1, then of blades 2, 3 and 4.
    static constexpr int kFirstMainBladeCell = 64;
    // Damage cell of the tail rotor.
    static constexpr int kTailRotorCell = 136;

    // The one model, created on the first call; it lives until the plug-in
    // library is unloaded, which deletes it.
    static HelicopterModel* GetInstance();

    HelicopterModel();
    HelicopterModel(const HelicopterModel&) = delete;
    HelicopterModel& operator=(const HelicopterModel&) = delete;

    // Puts the model into its configured state: 137 intact damage cells, zero
    // inputs, both rotors' settings and fresh blades, both stabilator halves,
    // the airfoils, the start-up clamp re-armed. The rotor speeds are left to
    // the start functions.
    void Configure();

    // The frame's pilot inputs, each stored in single precision: collective
    // 0..1, lateral cyclic (roll), longitudinal cyclic (pitch) and pedal −1..1.
    void SetControlInputs(double collective, double roll, double pitch, double pedal);

    // Empties the force list and zeroes the count and the totals.
    void ClearForces();

    // One frame step with the frame time dt in seconds. Does nothing before the
    // first Configure; the first call after each Configure only initialises.
    // A frame time that is not a finite number computes nothing (the rotors
    // would keep it for the next frame's smoothing and rotor speed).
    void Simulate(float dt);

    FlightState* flightState = nullptr;              // host-fed state, bound by Configure
    Helicopter::Tarvok_MainRotor mainRotor;          // the main rotor
    Helicopter::Tarvok_TailRotor tailRotor;          // the tail rotor
    MainRotorAirfoil mainRotorAirfoil;               // polar of the main-rotor blades
    StabilatorAirfoil stabilatorAirfoil;             // polar of both stabilator halves
    Velmar::Wing leftStabilator;                     // left stabilator half (spans towards −z)
    Velmar::Wing rightStabilator;                    // right stabilator half (spans towards +z)
    Fuselage fuselage;                               // fuselage derivative model
    bool initialized = false;                        // false after Configure until the first step
    std::string cockpitPath;                         // install path with "\Cockpit" appended
    int32_t forceComponentCount = 0;                 // entries of forceComponents not yet handed out
    float collectiveInput = 0.0f;                    // collective of the frame, 0..1
    float rollInput = 0.0f;                          // lateral cyclic of the frame, −1..1
    float pitchInput = 0.0f;                         // longitudinal cyclic of the frame, −1..1
    float pedalInput = 0.0f;                         // pedals of the frame, −1..1
    std::vector<Velmar::ForcePoint> forceComponents; // the frame's force components, body axes
    Vec3 totalForce;                                 // total force of the frame, body axes, N
    Vec3 totalMoment;                                // total moment of the frame, body axes, N·m
    float rotorSpeedClampTimer = 0.0f;               // seconds the start-up rotor-speed clamp has acted
    float rotorSpeedClampTime = 5.0f;                // length of the start-up clamp, s
    float rightGunnerAzOffset = 4.8f;                // right door gunner azimuth offset, degrees
    float rightGunnerElOffset = 0.18f;               // right door gunner elevation offset, degrees
    float leftGunnerAzOffset = -1.5f;                // left door gunner azimuth offset, degrees
    float leftGunnerElOffset = 0.18f;                // left door gunner elevation offset, degrees
    float gunnerAzCoeff = 1.0f;                      // factor on both gunners' azimuth animation values
    float gunnerElCoeff = 0.786f;                    // factor on the gunners' elevation animation arguments
    float azOffsetQEX = -3.15f;                      // extra azimuth offset on the armed variant, degrees
    float gunnerAzSpeedCoeff = 0.01f;                // gunner azimuth per knot of forward airspeed, degrees
    float stabRootChord = 1.0f;                      // stabilator root chord, m
    float stabTipChord = 0.75f;                      // stabilator tip chord, m
    float stabPosX = -9.135f;                        // stabilator root position, body x, m
    float stabPosY = -0.962f;                        // stabilator root position, body y, m
    float stabPosZ = 0.0f;                           // stabilator root position, body z, m
    float stabLength = 2.2f;                         // span of each stabilator half, m
    float stabilatorLiftModifier = 0.25f;            // lift and drag factor of both stabilator halves
    float cyclicStrength = 200.0f;                   // gain of the cyclic force-feel values
    float cyclicMaxStrength = 2.0f;                  // limit of the force-feel values (pilot controls)
    double mainRotorIntegrityFactor = 1.0;           // main-rotor thrust factor from the blade cells
    double tailRotorIntegrityFactor = 1.0;           // tail-rotor force factor from cell 136
    std::vector<float> damageCells;                  // health 0..1 per host damage cell (index = cell)

private:
    // Rotor settings and blades, stabilator halves and airfoils (Configure).
    void ConfigureMainRotor();
    void ConfigureTailRotor();
    void ConfigureStabilatorHalf(Velmar::Wing& half, bool left);
    // Side, chords, root position and span of a stabilator half from the
    // settings; at configure and every frame.
    void ApplyStabilatorGeometry(Velmar::Wing& half, bool left);
    // Stabilator geometry, downwash and modifiers, set every frame.
    void PrepareStabilatorHalf(Velmar::Wing& half, bool left, const Vec3& downwash);
    // Health of a damage cell for the integrity factors, 0..1: a host value
    // outside that range is held at its end, one that is no finite number
    // counts as intact.
    double CellHealth(int cell) const;
    void UpdateIntegrityFactors();
    void AppendComponent(const Vec3& force, const Vec3& point);
};
