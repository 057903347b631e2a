#pragma once

#include "core/CockpitApiTable.h"

// The level of the continuous blade-slap sound, "SND_ALWS_BLADE_SLAP", 0..1.
//
// The level is 0.3 × an intensity read bilinearly from a table over vertical
// speed (feet per minute, rows) and airspeed (knots, columns), plus a
// load-factor term that grows from 0 at 1.2 g to 1 at 2.2 g; it is silenced
// on the ground. Inputs beyond the table's axes are held at the end values.
// Three debug parameters show the table term, the load-factor term and the
// load factor. Update runs once a frame and takes no frame time.
class BladeSlapSound {
public:
    static constexpr int kRows = 7;     // vertical-speed entries
    static constexpr int kColumns = 12; // airspeed entries

    CockpitApiTable api;               // own copy of the host cockpit functions
    double intensity[kRows][kColumns]; // slap intensity 0..1, rows by vertical speed, columns by airspeed
    double airspeedAxis[kColumns];     // 0, 10, ..., 110 knots
    double verticalSpeedAxis[kRows];   // −1000 .. 500 feet per minute, steps of 250

    BladeSlapSound();

    // verticalSpeed in feet per minute (positive up), airspeed in knots,
    // loadFactor in g. Writes the level and the three debug values.
    void Update(double verticalSpeed, double airspeed, double loadFactor, bool onGround);

    // Bilinear value of `table` at (verticalSpeed, airspeed), each first held
    // within its axis' range (airspeed 0..110, vertical speed −1000..500).
    // A coordinate that is no number gives 0: no slap.
    double Lookup(const double (&table)[kRows][kColumns], const double (&rowAxis)[kRows],
                  const double (&columnAxis)[kColumns], double verticalSpeed, double airspeed) const;

    // Index of the first axis entry greater than x, minus 1; count − 1 when
    // no entry is greater (also for an x that is no number).
    double FindIndex(const double* axis, double x, int count) const;
};
