#pragma once

#include "helicopter/AirfoilData.h"

// Polar of both stabilator halves: 9 points from −45° to +45°, lift odd and
// drag even in the angle of attack, both exactly 0 at 0°.
struct StabilatorAirfoil : public AirfoilData {
    // Fills alpha, cl and cd with the stabilator polar.
    StabilatorAirfoil();
};
