#pragma once

// Angle and unit conversions and the small scalar helpers that every numeric
// component uses. ClampBetween and MoveToward compute in single precision on
// purpose: that rounding is part of the model's numeric behaviour.

// acos(−1), fixed when the library loads; every angle conversion reads it.
extern double pi;

// Radians to degrees, evaluated as (x · 180) / pi.
double RadToDeg(double x);
// Degrees to radians, evaluated as (x · pi) / 180.
double DegToRad(double x);
// Revolutions per minute to radians per second.
double RpmToRadPerSec(double rpm);
// Metres per second to knots.
double MpsToKnots(double mps);
// Feet to metres.
double FeetToMetres(double feet);
// Kelvin to degrees Celsius.
double KelvinToCelsius(double kelvin);

// a + (b − a) · t.
double Lerp(double a, double b, double t);
// (x − 1) · k + 1: scales the distance of x from one by k.
double BlendFromOne(double x, double k);
// a when a > b, else b.
double Max(double a, double b);
double Sqrt(double x);
// −1 when x < 0, else +1 (0 and NaN give +1).
double Sign(double x);
float Sign(float x);

// hi when v > hi, otherwise lo when lo > v, otherwise v; double precision,
// bounds not reordered.
double Clamp(double v, double lo, double hi);

// v limited to the bounds, given in either order, computed in single
// precision: a value inside the bounds comes back rounded to float. A value
// that compares with nothing (NaN) passes through. The double form also serves
// float bounds, since widening a float bound and rounding it back is exact.
double ClampBetween(double v, double a, double b);
float ClampBetween(float v, double a, double b);

// Moves the variable toward the target by at most one step, in single
// precision, never past it; the step may be negative or larger than the
// distance. A double that has reached its target holds float(target). The
// double form also serves a float step.
void MoveToward(double& variable, double target, double step);
void MoveToward(float& variable, double target, double step);

// One correction into 0..360: x − 360 above 360, x + 360 below 0.
double WrapDegrees(double x);
// Signed difference a − b of two angles in degrees, in −180..180; an exact
// half turn gives −180.
double AngleDifference(double a, double b);
