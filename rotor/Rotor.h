#pragma once

#include "core/Vec3.h"
#include "rotor/ForcePoint.h"
#include "rotor/RotorBlade.h"

#include <cstdint>
#include <vector>

class FlightState;

namespace Velmar {

// A rotor: a hub with a list of blades at fixed azimuths, its settings and
// geometry, the smoothed pilot inputs, its speed, its momentum inflow and,
// after each step, its totals, thrust vector and force points.
//
// Units and axes: angles in degrees unless stated, lengths in metres, speeds
// in m/s, rotor speeds in rev/min. Body axes: x forward, y up, z right. The
// shaft tilts are rotations of the rotor about the body z axis (shaftTiltZ)
// and the body x axis (shaftTiltX).
//
// Per frame the owner calls SetInputs, UpdateRotorSpeed and Simulate in that
// order. Simulate stores its step in dt, so SetInputs and UpdateRotorSpeed
// work with the step of the previous frame, and the inflow with the totals of
// the previous Simulate.
//
// The concrete rotor supplies the blades (CreateBlades) and the three pitch
// laws. The rotor owns its blades: a later Initialize and the destructor
// release them.
class Rotor {
public:
    Rotor();
    ~Rotor();
    Rotor(const Rotor&) = delete;
    Rotor& operator=(const Rotor&) = delete;

    // Empties blades, creates the blades, keeps them in bladePlaces and
    // appends them to blades in place order.
    virtual void CreateBlades() = 0;
    // A new list holding the same blade pointers as blades, in order. The
    // rotor's own steps and drawing functions walk blades in place.
    virtual std::vector<RotorBlade*> GetBlades();
    // Lateral cyclic pitch of a blade (pitch and azimuth in degrees), degrees.
    virtual double GetLateralCyclicPitch(double bladePitch, double bladeAzimuth) = 0;
    // Longitudinal cyclic pitch of a blade (pitch and azimuth in degrees), degrees.
    virtual double GetLongitudinalCyclicPitch(double bladePitch, double bladeAzimuth) = 0;
    // Collective blade pitch, degrees.
    virtual double GetCollectivePitch() = 0;
    // Binds the flight state, creates the blades and hands them the geometry.
    virtual void Initialize();
    // Rotor speed, drawing phase, inflow and the blades' per-frame settings.
    virtual void UpdateRotorSpeed();
    // Smooths the inputs (collective 0..1, cyclic −1..1) at 3 units per second.
    // TailRotor hides this form with its four-input one on purpose.
#if defined(__GNUC__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Woverloaded-virtual"
#endif
    virtual void SetInputs(double collectiveInput, double lateralInput, double longitudinalInput);
#if defined(__GNUC__)
#pragma GCC diagnostic pop
#endif
    // The force step: three blade passes per blade; returns the body-axis
    // force points. The record flag has no effect.
    virtual std::vector<ForcePoint> Simulate(double timeStep, bool record);
    virtual void ClearForcePoints();
    // The force step of Simulate without the copy: the force points stay in
    // forcePoints.
    void SimulateStep(double timeStep);

    // Momentum inflow search; ends by handing the blades their settings.
    void SolveInflow();
    // 2 λ sqrt(μ² + (μ tan a + λ)²), a in radians.
    double GetThrustCoefficient(double lambda, double mu, double a);
    // Per-frame blade settings and the air velocity at each blade.
    void UpdateBlades();

    // Drawn cone angle of blade index k, degrees, sampled round the disc.
    float GetFlappingAngle(int32_t k);
    // Drawn pitch of blade index k, degrees, sampled round the disc.
    float GetBladePitch(int32_t k);

    static constexpr int kBladePlaces = 4;

    FlightState* flightState = nullptr;         // the shared flight state
    double dt = 0.05;                           // rotor time step stored by Simulate, s
    RotorBlade* bladePlaces[kBladePlaces] = {}; // blades by place 0..3
    int32_t bladeCount = 4;                     // number of blades, refreshed by UpdateRotorSpeed
    float inducedVelocity = 20.0f;              // momentum inflow induced velocity, m/s
    int32_t inflowIterations = 10;              // iteration limit of each inflow search pass
    Vec3 hubPosition;                           // hub, body axes, m
    float shaftTiltZ = 0.0f;                    // shaft tilt about body z, degrees
    float shaftTiltX = 0.0f;                    // shaft tilt about body x, degrees
    double targetRpm = 0.0;                     // speed the rotor is driven to, rev/min
    double nominalRpm = 397.0;                  // speed that counts as 100 %, rev/min
    double rpm = 0.0;                           // rotor speed, rev/min
    double lateralCyclic = 0.0;                 // smoothed lateral cyclic input, −1..1
    double longitudinalCyclic = 0.0;            // smoothed longitudinal cyclic input, −1..1
    double collective = 0.0;                    // smoothed collective input, 0..1
    std::vector<RotorBlade*> blades;            // the blades in blade order (owned)
    double radius = 5.791;                      // blade length and disc radius, m
    double rootChord = 0.2;                     // root chord of every blade, m
    double tipChord = 0.0;                      // tip chord of every blade, m
    float bladeMass = 50000.0f;                 // mass handed to every blade, kg
    float liftModifier = 1.0f;                  // blade lift factor; also scales thrustVector
    float dragModifier = 1.0f;                  // blade drag factor
    double bladeDihedral = 0.0;                 // blade cone angle, degrees
    float rotorSpeedPercent = 0.0f;             // rpm / nominalRpm × 100, %
    float etlInflowModifier = 0.0f;             // inflow per unit of ETL effect, m/s
    std::vector<ForcePoint> forcePoints;        // force points of the last Simulate, body axes
    double totalLift = 0.0;                     // sum of the blades' lift magnitudes, N
    double totalThrust = 0.0;                   // sum of the blades' thrust, N
    double totalTorque = 0.0;                   // sum of the blades' in-plane force, N
    double totalMomentX = 0.0;                  // roll moment of the blade flap moments, N·m
    double totalMomentZ = 0.0;                  // pitch moment of the blade flap moments, N·m
    Vec3 thrustVector;                          // thrust along the tip-path plane, body axes, N
    float collectiveForceModifier = 1.0f;       // weight of the collective-pass forces
    float cyclicForceModifier = 1.0f;           // weight of the cyclic difference forces
    float inflowModifierX = 1.0f;               // factor on the blades' air velocity x
    float inflowModifierY = 1.0f;               // factor on the blades' air velocity y
    float inflowModifierZ = 1.0f;               // factor on the blades' air velocity z
    float rotorInertiaCoefficientInc = 0.015f;  // speed gain per unit of negative load, rpm/s
    float rotorInertiaCoefficientDec = 0.1f;    // speed loss per unit of positive load, rpm/s
    bool driven = false;                        // rpm always equals targetRpm
    double diskArea = 0.0;                      // disc area, m²
    double tipSpeed = 0.0;                      // blade tip speed, m/s
    float tipPathAngle = 0.0f;                  // atan of shaft-axis air velocity y / x, radians
    double advanceRatio = 0.0;                  // advance ratio
    float animationPhase = 0.0f;                // fraction of a revolution, 0..1
    float animationOffset = 90.0f;              // azimuth added when sampling the disc, degrees
    float resistanceTorque = 600.0f;            // drag term of a rotor that runs down

protected:
    // Deletes every blade the rotor holds, each once, and empties blades and
    // bladePlaces.
    void ReleaseBlades();

private:
    // The collective pass of the blade being integrated, kept across its
    // later passes; reused from frame to frame.
    std::vector<BladeForceSample> collectivePass;

    // The drawing functions' common sampling round the disc; value(blade)
    // picks what is sampled.
    template <typename Value> float SampleDisc(int32_t k, Value value);
};

} // namespace Velmar
