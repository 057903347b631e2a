#pragma once

#include "core/Vec3.h"
#include "rotor/AirfoilTable.h"
#include "rotor/BladeForceSample.h"
#include "rotor/BladeSegment.h"

#include <cstdint>
#include <string>
#include <vector>

class FlightState;

namespace Velmar {

// One blade of a rotor: a row of segmentCount blade segments from the rotor
// axis to the tip. A pass (Calculate) evaluates every segment and returns one
// force sample per segment in the blade frame, sums the blade totals and
// updates a quasi-static flap angle.
//
// Blade frame: x in the plane of rotation (a force that resists the blade's
// motion is positive), y along the shaft (thrust positive), z along the blade
// from the axis to the tip. Angles held by the blade are in degrees; the
// segments take radians.
class RotorBlade {
public:
    RotorBlade();

    // Copies the table into airfoil and into every existing segment.
    virtual void SetAirfoil(AirfoilTable table);
    // Distance from the rotor axis to the tip, m.
    virtual double GetLength();
    // Chord at station r (m from the axis), m: linear from rootChord to
    // tipChord when tipChord > 0, else rootChord.
    virtual double GetChord(double r);
    // Built-in twist at station r (m), degrees: 0 for an untwisted blade.
    virtual double GetTwist(double r);
    // Fixed cone angle, degrees.
    virtual double GetDihedral();
    // Cone angle reported to the rotor, degrees.
    virtual double GetFlappingAngle();
    // Stores the cone angle (degrees) in single precision.
    virtual void SetFlappingAngle(double angle);
    virtual void SetLength(double newLength);
    virtual void SetDihedral(double angle);
    virtual void SetAirflow(const Vec3& newAirflow);
    // The rotor owns its blades through base pointers and releases them.
    virtual ~RotorBlade() = default;

    // Binds flightState and appends default segments (each Init'ed) until the
    // blade has segmentCount of them.
    void CreateSegments();
    void SetMass(double newMass);
    // Empties forceSamples and sets sampleCount to 0.
    void ClearForceSamples();
    // tangentialSpeed := r · (rpm · 2π/60 + yaw rate); r in m.
    void UpdateTangentialSpeed(double r);
    // One pass over the segments; returns a copy of every sample recorded
    // since the last ClearForceSamples. dt does not enter the computation.
    std::vector<BladeForceSample> Calculate(double dt, bool recordSamples);
    // The same pass without the copy: the samples stay in forceSamples.
    void CalculatePass(bool recordSamples);
    // Ground-effect lift increase, 0 to 0.33.
    double GetGroundEffectCoefficient();
    // Effective-translational-lift effect of segment i, 0 to 1.
    double GetEtlEffect(int32_t i);

    FlightState* flightState = nullptr;         // yaw rate, attitude, height and airspeed
    double length = 1.0;                        // rotor axis to tip, m
    double dihedral = 0.0;                      // fixed cone (precone) angle, degrees
    float flapAngle = 0.0f;                     // quasi-static flap angle of the last pass, degrees
    float flappingAngle = 0.0f;                 // cone angle reported to the rotor, degrees
    float flapLimit = 5.0f;                     // bound of the flap ratio
    double mass = 160.0;                        // blade mass, kg
    Vec3 airflow;                               // air velocity in the blade's azimuth frame, m/s
    AirfoilTable airfoil;                       // the blade's polar, copied into each segment
    std::vector<BladeSegment> segments;         // the blade elements, root first
    double rootChord = 0.2;                     // chord at the axis, m
    double tipChord = 0.0;                      // chord at the tip, m; 0 or less: untapered
    std::string name = "blade";                 // label of the blade
    double shaftTiltX = 0.0;                    // rotor shaft tilt about body x, degrees
    double wingPitch = 0.0;                     // blade pitch, degrees
    float liftModifier = 1.0f;                  // scale of the sample lift
    float dragModifier = 1.0f;                  // scale of the sample in-plane force
    int32_t segmentCount = 10;                  // number of segments
    double tangentialSpeed = 0.0;               // speed of the segment being evaluated, m/s
    double rpm = 0.0;                           // rotor speed, rev/min
    double azimuth = 0.0;                       // fixed position around the disc, degrees
    double frameAzimuth = 0.0;                  // azimuth of the blade frame, degrees
    double etlInflowModifier = 0.0;             // induced velocity per unit of ETL effect, m/s
    double totalLift = 0.0;                     // sum of the segments' lift magnitudes, N
    double totalThrust = 0.0;                   // sum of lift outputs raised by ground effect, N
    double totalTorque = 0.0;                   // sum of drag outputs (not radius-weighted), N
    double totalMoment = 0.0;                   // sum of station × lift output, N·m
    std::vector<BladeForceSample> forceSamples; // one per evaluated segment, blade frame
    int32_t sampleCount = 0;                    // number of entries of forceSamples
    double inducedVelocity = 0.0;               // the rotor's induced velocity, m/s
    float drawLiftBreakpoint = 2000.0f;         // lift breakpoint of the blade's draw value, N

private:
    // The parts of the ETL effect that are the same for every segment of a
    // pass: the cosine of the flow's direction relative to the blade frame and
    // the horizontal airspeed in knots; bound is false without a flight state.
    struct EtlTerms {
        bool bound = false;
        double cosRelative = 0.0;
        double knots = 0.0;
    };
    // Sine and cosine of the cone angle (degrees) turned to radians, negated
    // (down) and as it is (up), kept for the last angle taken.
    struct ConeTrig {
        void Update(double cone);
        bool valid = false;
        std::uint64_t coneBits = 0;
        double sinDown = 0.0;
        double cosDown = 0.0;
        double sinUp = 0.0;
        double cosUp = 0.0;
    };
    EtlTerms GetEtlTerms() const;
    double EtlEffect(const EtlTerms& terms, int32_t i) const;

    ConeTrig coneTrig; // of the cone angle last used by a pass
};

} // namespace Velmar
