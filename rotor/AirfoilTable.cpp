/*
 * Answers lift and drag coefficient queries for an angle of attack by interpolating the cl or cd
 * column over the shared alpha breakpoints.
 */
#include "rotor/AirfoilTable.h"

#include "core/Interpolation.h"

namespace Velmar {

// Two rows spanning −90° to +90°, with cd equal at both ends.
AirfoilTable::AirfoilTable() : alpha{-90.0, 90.0}, cl{-0.1, 0.1}, cd{2.09, 2.09} {}

double AirfoilTable::GetLiftCoefficient(double alphaDegrees) const {
    // The row count comes from cl, so alpha must hold at least as many entries.
    return Interpolate(cl.data(), alpha.data(), static_cast<int>(cl.size()), alphaDegrees);
}

double AirfoilTable::GetDragCoefficient(double alphaDegrees) const {
    return Interpolate(cd.data(), alpha.data(), static_cast<int>(cd.size()), alphaDegrees);
}

} // namespace Velmar
