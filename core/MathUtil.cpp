/*
 * Scalar helpers over one shared pi: unit conversions, interpolation, clamping, stepping and angle
 * wrapping. ClampBetween and MoveToward both go through float-only helpers in the unnamed
 * namespace, so their results carry single-precision rounding; Clamp, Lerp and the conversions
 * stay in double.
 */
#include "core/MathUtil.h"

#include <cmath>

double pi = std::acos(-1.0);

double RadToDeg(double x) {
    return (x * 180.0) / pi;
}
double DegToRad(double x) {
    return (x * pi) / 180.0;
}
double RpmToRadPerSec(double rpm) {
    return rpm / 9.5492968;
}
double MpsToKnots(double mps) {
    return mps / 0.514773;
}
double FeetToMetres(double feet) {
    return feet * 0.3048;
}
double KelvinToCelsius(double kelvin) {
    return kelvin - 273.15;
}

double Lerp(double a, double b, double t) {
    return a + (b - a) * t;
}
double BlendFromOne(double x, double k) {
    return (x - 1.0) * k + 1.0;
}
double Max(double a, double b) {
    return a > b ? a : b;
}
double Sqrt(double x) {
    return std::sqrt(x);
}
double Sign(double x) {
    return x < 0.0 ? -1.0 : 1.0;
}
float Sign(float x) {
    return x < 0.0f ? -1.0f : 1.0f;
}

double Clamp(double v, double lo, double hi) {
    // hi is tested first, so with bounds given in reverse the upper one wins: Clamp(5, 10, 0)
    // returns 0.
    if (v > hi) {
        return hi;
    }
    if (lo > v) {
        return lo;
    }
    return v;
}

namespace {
float ClampFloat(float v, float a, float b) {
    float lo = a;
    float hi = b;
    if (a > b) {
        lo = b;
        hi = a;
    }
    const float t = (hi < v) ? hi : v; // the smaller; v when equal or NaN
    return (t < lo) ? lo : t;          // the larger; t when equal or NaN
}

// Float step toward the target, capped at float(target): from 1.0 toward 1.25 by 0.5, the
// candidate 1.5 is cut to 1.25, so the move lands exactly on it.
float StepToward(double variable, double target, double step) {
    if (variable > target) {
        const float candidate = static_cast<float>(variable) - static_cast<float>(step);
        const float limit = static_cast<float>(target);
        return (candidate < limit) ? limit : candidate;
    }
    const float candidate = static_cast<float>(variable) + static_cast<float>(step);
    const float limit = static_cast<float>(target);
    return (limit < candidate) ? limit : candidate;
}
} // namespace

double ClampBetween(double v, double a, double b) {
    // The bounds are swapped in double first, so two bounds that round to the
    // same float still order as given.
    if (a > b) {
        return ClampFloat(static_cast<float>(v), static_cast<float>(b), static_cast<float>(a));
    }
    return ClampFloat(static_cast<float>(v), static_cast<float>(a), static_cast<float>(b));
}

float ClampBetween(float v, double a, double b) {
    // The double form has already rounded the result to float, so narrowing it back loses nothing.
    return static_cast<float>(ClampBetween(static_cast<double>(v), a, b));
}

void MoveToward(double& variable, double target, double step) {
    // Without this check, a double already at its target would be rounded to float(target) by
    // StepToward.
    if (variable == target) {
        return;
    }
    variable = StepToward(variable, target, step);
}

void MoveToward(float& variable, double target, double step) {
    if (static_cast<double>(variable) == target) {
        return;
    }
    variable = StepToward(variable, target, step);
}

double WrapDegrees(double x) {
    // Only one correction is made: 360 itself stays 360, and 725 becomes 365.
    if (x > 360.0) {
        return x - 360.0;
    }
    if (x < 0.0) {
        return x + 360.0;
    }
    return x;
}

double AngleDifference(double a, double b) {
    const double d = a - b;
    // The smallest magnitude wins, and a tie takes the negative candidate: a = 10, b = 190 gives
    // −180, 180 and −540, so −180; a = 350, b = 10 gives 340, 700 and −20, so −20.
    const double candidates[3] = {d, d + 360.0, d - 360.0};
    double m = std::fabs(candidates[0]);
    if (std::fabs(candidates[1]) < m) {
        m = std::fabs(candidates[1]);
    }
    if (std::fabs(candidates[2]) < m) {
        m = std::fabs(candidates[2]);
    }
    for (double c : candidates) {
        if (std::fabs(c) == m && c < 0.0) {
            return -m;
        }
    }
    return m;
}
