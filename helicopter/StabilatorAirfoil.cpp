/*
 * Fills the stabilator polar as three parallel nine-entry vectors, indexed together by angle of
 * attack.
 */
#include "helicopter/StabilatorAirfoil.h"

StabilatorAirfoil::StabilatorAirfoil() {
    alpha = {-45.0, -30.0, -15.0, -10.0, 0.0, 10.0, 15.0, 30.0, 45.0};
    cl = {-12.0, -5.0, -0.15, -0.08, 0.0, 0.08, 0.15, 5.0, 12.0};
    cd = {1.0, 0.26, 0.1, 0.05, 0.0, 0.05, 0.1, 0.26, 1.0};
}
