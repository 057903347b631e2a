#include "core/Interpolation.h"

namespace {
template <typename T> Bracket FindBracketImpl(const T* x, int n, double v) {
    Bracket b;
    if (n < 1) {
        return b;
    }
    const double first = static_cast<double>(x[0]);
    const double last = static_cast<double>(x[n - 1]);
    const bool descending = first > last;
    if (!descending) {
        if (v > last) {
            b.exact = n - 1;
        } else if (first > v) {
            b.exact = 0;
        }
    } else {
        if (last > v) {
            b.exact = n - 1;
        } else if (v > first) {
            b.exact = 0;
        }
    }
    if (b.exact != Bracket::kNone) {
        return b;
    }
    for (int i = 0; i < n; ++i) {
        if (static_cast<double>(x[i]) == v) {
            b.exact = i;
            return b;
        }
    }
    for (int i = 0; i <= n - 2; ++i) {
        const double a = static_cast<double>(x[i]);
        const double c = static_cast<double>(x[i + 1]);
        if ((a < v && v < c) || (a > v && v > c)) {
            b.lo = i;
            b.hi = i + 1;
            return b;
        }
    }
    return b;
}
} // namespace

Bracket FindBracket(const double* x, int n, double v) {
    return FindBracketImpl(x, n, v);
}
Bracket FindBracket(const float* x, int n, double v) {
    return FindBracketImpl(x, n, v);
}

double Interpolate(const double* y, const double* x, int n, double v) {
    if (n < 1) {
        return 0.0;
    }
    const Bracket b = FindBracket(x, n, v);
    if (b.exact != Bracket::kNone) {
        return y[b.exact];
    }
    if (b.lo == Bracket::kNone) {
        return y[0];
    }
    return y[b.lo] + (y[b.hi] - y[b.lo]) * (v - x[b.lo]) / (x[b.hi] - x[b.lo]);
}

double Interpolate(const float* y, const float* x, int n, double v) {
    if (n < 1) {
        return 0.0;
    }
    const Bracket b = FindBracket(x, n, v);
    if (b.exact != Bracket::kNone) {
        return y[b.exact];
    }
    if (b.lo == Bracket::kNone) {
        return y[0];
    }
    const float dy = y[b.hi] - y[b.lo];
    const float dx = x[b.hi] - x[b.lo];
    return static_cast<double>(y[b.lo]) +
           static_cast<double>(dy) * (v - static_cast<double>(x[b.lo])) / static_cast<double>(dx);
}
