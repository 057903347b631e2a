#pragma once

#include "helicopter/AirfoilData.h"

// Polar of the main-rotor blades, a cambered section: 128 points, alpha from
// −15° to 16.75° in steps of 0.25° (without −6.75° and 0.5°, where look-ups
// interpolate across the wider gap), then two far points at 20° and 40°.
// Zero lift at −0.75°, lift slope about 0.11 per degree, largest lift 1.4930
// at 14.75° and most negative −1.2898 at −13.75°; least drag 0.00715 at 1.75°.
struct MainRotorAirfoil : public AirfoilData {
    // Fills alpha, cl and cd with the main-blade polar.
    MainRotorAirfoil();
};
