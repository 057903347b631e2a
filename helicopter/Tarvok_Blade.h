#pragma once

#include "rotor/RotorBlade.h"

namespace Helicopter {

// One blade of the main rotor: a constant chord from root to tip and no
// built-in twist, so a blade's pitch is the rotor's collective and cyclic
// pitch alone.
class Tarvok_Blade : public Velmar::RotorBlade {
public:
    Tarvok_Blade();

    // Chord at a station r (metres from the rotor axis): the same everywhere.
    double GetChord(double r) override;
    // Twist at a station r (metres from the rotor axis), degrees: always 0.
    double GetTwist(double r) override;

    double chord; // blade chord, metres (1.73 ft)
};

} // namespace Helicopter
