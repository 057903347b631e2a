#pragma once

namespace Velmar {
class RotorBlade;
}

// Animation value of one main-rotor blade from its lift in the last pass.
//
// With b the blade's drawLiftBreakpoint (newtons) the value is interpolated
// over the lift breakpoints (0, b, 6·b, 10·b) N onto (−1, 0, 0, 1) in float
// tables and held at the ends: no lift shows −1, lift between b and 6·b shows
// 0, and 10·b or more shows 1. A lift that is not a number shows −1; a null
// blade shows 0.
float BladeDrawValue(Velmar::RotorBlade* blade);
