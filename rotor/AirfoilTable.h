#pragma once

#include "core/Breakpoints.h"

#include <vector>

namespace Velmar {

// The polar of an airfoil section: lift and drag coefficient against the angle
// of attack in degrees. Plain value type: copies are independent.
//
// A default-constructed table carries a built-in polar of a nearly symmetric
// section over −90° to +90° (182 rows). Lookups interpolate linearly between
// rows and hold the first or last coefficient outside the alpha range. The
// alpha breakpoints keep their order record, so a look-up over them bisects;
// an alpha list that is not in order is scanned and gives the same values.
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
    // Both coefficients at an angle of attack in degrees: the values of the
    // two look-ups above, from one bracket search where cl and cd are equally
    // long.
    void GetCoefficients(double alphaDegrees, double& liftCoefficient, double& dragCoefficient) const;
    // The same, with the bracket tried first where `hint` points; the hint
    // belongs to the caller (one per caller that looks up near the same angle
    // again) and is left at the bracket found.
    void GetCoefficients(double alphaDegrees, double& liftCoefficient, double& dragCoefficient,
                         int& hint) const;

    Breakpoints alpha;      // angle of attack, degrees, strictly ascending
    std::vector<double> cl; // lift coefficient at the same index
    std::vector<double> cd; // drag coefficient at the same index
};

} // namespace Velmar
