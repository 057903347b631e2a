/*
 * Gives the main blade a fixed 1.73 ft chord, converted to metres once at construction, and zero
 * twist.
 */
#include "helicopter/Tarvok_Blade.h"

#include "core/MathUtil.h"

namespace Helicopter {

Tarvok_Blade::Tarvok_Blade() : chord(FeetToMetres(1.73)) {}

double Tarvok_Blade::GetChord(double /*r*/) {
    return chord;
}

double Tarvok_Blade::GetTwist(double /*r*/) {
    return 0.0;
}

} // namespace Helicopter
