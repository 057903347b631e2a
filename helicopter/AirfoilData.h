#pragma once

#include <vector>

// A constant airfoil polar of the aircraft: lift and drag coefficient against
// the angle of attack in degrees. The three arrays have the same length and
// alpha ascends. At configure the arrays are copied as they stand into the
// AirfoilTable of each receiving blade or wing, which does the look-ups.
struct AirfoilData {
    std::vector<double> alpha; // angle of attack, degrees, ascending
    std::vector<double> cl;    // lift coefficient at the same index
    std::vector<double> cd;    // drag coefficient at the same index
};
