#pragma once

#include <cstddef>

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

// How far a breakpoint array runs in order from its first entry: the number of
// leading entries that never descend (ascending) and that never ascend
// (descending). A NaN entry ends both runs; repeated breakpoints keep both.
// An axis whose first n entries lie within the run of its direction can be
// searched by bisection; any other axis is scanned.
struct AxisOrder {
    std::size_t ascending = 0;
    std::size_t descending = 0;
};

// The order of the first n entries of x (n < 1: an empty record).
AxisOrder ClassifyAxis(const double* x, std::ptrdiff_t n);
AxisOrder ClassifyAxis(const float* x, std::ptrdiff_t n);
// The order of an axis extended by one entry `next` after its first n entries
// (x[n - 1] being the last of them), from the order of those n.
AxisOrder ExtendAxisOrder(AxisOrder order, const double* x, std::size_t n, double next);

// The bracket of v found by scanning the breakpoints: end checks first, then
// the first breakpoint equal to v, then the first pair that v lies strictly
// between (either direction).
Bracket FindBracket(const double* x, int n, double v);
Bracket FindBracket(const float* x, int n, double v);
// The same bracket, found by bisection when `order` (which must describe x)
// shows the first n entries in order in the direction of the table; otherwise
// by the scan.
Bracket FindBracket(const double* x, int n, double v, const AxisOrder& order);
Bracket FindBracket(const float* x, int n, double v, const AxisOrder& order);
// The same bracket, tried first at the pair (hint, hint + 1): on an ordered
// axis a v strictly between those two breakpoints has them for its bracket.
// Otherwise searched as above. The hint is then left at the bracket found (its
// lower index, or the exact index), for a next look-up near the same place.
Bracket FindBracket(const double* x, int n, double v, const AxisOrder& order, int& hint);

// y at v by linear interpolation over breakpoints x (n entries each). A value
// that compares with nothing (NaN) finds no bracket and yields y[0], the first
// entry, so a NaN input never reads outside the arrays; n < 1 yields 0.
double Interpolate(const double* y, const double* x, int n, double v);
// Float tables: the differences of table entries are taken in single
// precision, the rest in double.
double Interpolate(const float* y, const float* x, int n, double v);
// The same values, with the bracket searched as FindBracket does with an order.
double Interpolate(const double* y, const double* x, int n, double v, const AxisOrder& order);
// y at v over x from a bracket that FindBracket found for v on x (n >= 1).
double InterpolateInBracket(const double* y, const double* x, const Bracket& b, double v);
