#pragma once

// One-dimensional piecewise-linear interpolation over a pair of arrays whose
// breakpoints ascend or descend. Outside the table the value of the nearer end
// is held.

// Result of FindBracket: either an exact index or a bracketing pair; an index
// that was not found is kNone.
struct Bracket {
    static constexpr int kNone = -1;
    int exact = kNone; // index of a breakpoint equal to v, or of the nearer end
    int lo = kNone;    // lower index of the bracketing pair
    int hi = kNone;    // upper index of the bracketing pair
};

Bracket FindBracket(const double* x, int n, double v);
Bracket FindBracket(const float* x, int n, double v);

// y at v by linear interpolation over breakpoints x (n entries each). A value
// that compares with nothing (NaN) finds no bracket and yields y[0], the first
// entry, so a NaN input never reads outside the arrays; n < 1 yields 0.
double Interpolate(const double* y, const double* x, int n, double v);
// Float tables: the differences of table entries are taken in single
// precision, the rest in double.
double Interpolate(const float* y, const float* x, int n, double v);
