#pragma once

#include "core/Vec3.h"
#include "rotor/AirfoilTable.h"
#include "rotor/BladeSegment.h"
#include "rotor/ForcePoint.h"

#include <cstdint>
#include <memory>
#include <vector>

class FlightState;

namespace Velmar {

// A fixed lifting surface (one stabilator half) of segmentCount blade
// segments laid out along the span from rootPosition: towards +z, or towards
// −z when leftSide is set. Calculate returns one ForcePoint per segment in
// body axes (x forward, y up, z right). The wing sees the aircraft's air
// velocity plus the downwash; it has no induced velocity of its own.
class Wing {
public:
    Wing();
    // The wing owns its segments; it is not copied.
    Wing(const Wing&) = delete;
    Wing& operator=(const Wing&) = delete;

    // Span of the half-wing from the root, m.
    virtual double GetLength();
    // Chord at span station y (m from the root), m: linear from rootChord to
    // tipChord when tipChord > 0, else rootChord.
    virtual double GetChord(double y);
    virtual void SetLength(double newLength);

    // Binds flightState and adds Init'ed segments (built-in polar) until the
    // list holds at least segmentCount; existing segments are kept.
    void CreateSegments();
    // Copies the table into airfoil and into the segments taking part.
    void SetAirfoil(AirfoilTable table);
    void SetDownwash(const Vec3& newDownwash);
    // Empties forcePoints and sets forcePointCount to 0.
    void ClearForcePoints();
    // Evaluates the segments; returns a copy of every force point recorded
    // since the last ClearForcePoints.
    std::vector<ForcePoint> Calculate(bool recordSamples);
    // The same evaluation without the copy: the points stay in forcePoints.
    void CalculatePoints(bool recordSamples);

    FlightState* flightState = nullptr; // source of the air velocity
    AirfoilTable airfoil;               // the wing's polar
    double length = 1.0;                // span of the half-wing, m
    Vec3 downwash;                      // air velocity added at every segment, m/s, body axes
    std::vector<std::unique_ptr<BladeSegment>> segments; // the elements, root first
    Vec3 rootPosition;                                   // root point, m, body axes
    double rootChord = 1.0;                              // chord at the root, m
    double tipChord = 0.0;                               // chord at the tip, m; 0 or less: untapered
    bool leftSide = false;                               // the half-wing spans towards −z
    float fixedAngleOfIncidence = 0.0f;                  // incidence of every segment, degrees
    float liftModifier = 1.0f;                           // scale of the segment lift
    float dragModifier = 1.0f;                           // scale of the segment drag
    int32_t segmentCount = 10;                           // number of segments taking part
    std::vector<ForcePoint> forcePoints;                 // one per evaluated segment, body axes
    int32_t forcePointCount = 0;                         // number of entries of forcePoints
};

} // namespace Velmar
