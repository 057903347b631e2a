#pragma once

#include <vector>

namespace Velmar {

// The polar of an airfoil section: lift and drag coefficient against the angle
// of attack in degrees. Plain value type: copies are independent.
//
// A default-constructed table carries a built-in polar of a nearly symmetric
// section over −90° to +90° (182 rows). Lookups interpolate linearly between
// rows and hold the first or last coefficient outside the alpha range.
class AirfoilTable {
public:
    // Fills alpha, cl and cd with the built-in polar.
    AirfoilTable();

    AirfoilTable(const AirfoilTable&) = default;
    AirfoilTable(AirfoilTable&&) = default;
    AirfoilTable& operator=(const AirfoilTable&) = default;
    AirfoilTable& operator=(AirfoilTable&&) = default;

    // Lift coefficient at an angle of attack in degrees.
    double GetLiftCoefficient(double alphaDegrees) const;
    // Drag coefficient at an angle of attack in degrees.
    double GetDragCoefficient(double alphaDegrees) const;

    std::vector<double> alpha; // angle of attack, degrees, strictly ascending
    std::vector<double> cl;    // lift coefficient at the same index
    std::vector<double> cd;    // drag coefficient at the same index
};

} // namespace Velmar
