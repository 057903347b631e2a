#pragma once

#include <cmath>

// Double-precision 2-vector (units of the quantity it carries).
struct Vec2 {
    double x; // first component
    double y; // second component

    Vec2(double x_, double y_) : x(x_), y(y_) {}
    // sqrt(x² + y²).
    double Length() const { return std::sqrt(x * x + y * y); }
};
