#include "core/Interpolation.h"

#include <cmath>

namespace {
template <typename T> AxisOrder ClassifyAxisImpl(const T* x, std::ptrdiff_t n) {
    AxisOrder order;
    if (n < 1 || std::isnan(x[0])) {
        return order;
    }
    const std::size_t count = static_cast<std::size_t>(n);
    std::size_t i = 1;
    while (i < count && x[i - 1] <= x[i]) {
        ++i;
    }
    order.ascending = i;
    i = 1;
    while (i < count && x[i - 1] >= x[i]) {
        ++i;
    }
    order.descending = i;
    return order;
}

// Breakpoint i widened to double, as every comparison takes it.
template <typename T> double At(const T* x, int i) {
    return static_cast<double>(x[i]);
}

// The end checks: the nearer end for a v beyond either end; kNone otherwise.
template <typename T> int EndIndex(const T* x, int n, double v) {
    const double first = At(x, 0);
    const double last = At(x, n - 1);
    if (!(first > last)) {
        if (v > last) {
            return n - 1;
        }
        if (first > v) {
            return 0;
        }
    } else {
        if (last > v) {
            return n - 1;
        }
        if (v > first) {
            return 0;
        }
    }
    return Bracket::kNone;
}

template <typename T> Bracket ScanBracket(const T* x, int n, double v) {
    Bracket b;
    if (n < 1) {
        return b;
    }
    b.exact = EndIndex(x, n, v);
    if (b.exact != Bracket::kNone) {
        return b;
    }
    for (int i = 0; i < n; ++i) {
        if (At(x, i) == v) {
            b.exact = i;
            return b;
        }
    }
    for (int i = 0; i <= n - 2; ++i) {
        const double a = At(x, i);
        const double c = At(x, i + 1);
        if ((a < v && v < c) || (a > v && v > c)) {
            b.lo = i;
            b.hi = i + 1;
            return b;
        }
    }
    return b;
}

// First index i of the n entries at which before(x[i], v) is false, given
// that it is false at the last entry; branch-free, so a table walked in no
// particular order costs no mispredictions.
template <typename T, typename Before> int FirstNotBefore(const T* x, int n, double v, Before before) {
    const T* base = x;
    int length = n;
    while (length > 1) {
        const int half = length / 2;
        base = before(static_cast<double>(base[half]), v) ? base + half : base;
        length -= half;
    }
    return static_cast<int>(base - x) + (before(static_cast<double>(*base), v) ? 1 : 0);
}

// Whether the first n entries run in order in the direction of the table.
template <typename T> bool Ordered(const T* x, int n, const AxisOrder& order, bool& descending) {
    descending = At(x, 0) > At(x, n - 1);
    const std::size_t run = descending ? order.descending : order.ascending;
    return run >= static_cast<std::size_t>(n);
}

// The bracket on an axis whose first n (n >= 1) entries are in order.
template <typename T> Bracket BisectBracket(const T* x, int n, double v, bool descending) {
    Bracket b;
    b.exact = EndIndex(x, n, v);
    if (b.exact != Bracket::kNone || std::isnan(v)) {
        return b;
    }
    // v lies within the ends now. On an ordered axis no entry before the
    // first one that is not before v equals v, and no pair before it brackets
    // v: that entry is the scan's exact hit, or the upper end of its pair.
    const int i = descending ? FirstNotBefore(x, n, v, [](double a, double w) { return a > w; })
                             : FirstNotBefore(x, n, v, [](double a, double w) { return a < w; });
    if (At(x, i) == v) {
        b.exact = i;
    } else {
        b.lo = i - 1;
        b.hi = i;
    }
    return b;
}

template <typename T> Bracket SearchBracket(const T* x, int n, double v, const AxisOrder& order) {
    if (n < 1) {
        return Bracket();
    }
    bool descending = false;
    if (!Ordered(x, n, order, descending)) {
        return ScanBracket(x, n, v);
    }
    return BisectBracket(x, n, v, descending);
}
} // namespace

AxisOrder ClassifyAxis(const double* x, std::ptrdiff_t n) {
    return ClassifyAxisImpl(x, n);
}
AxisOrder ClassifyAxis(const float* x, std::ptrdiff_t n) {
    return ClassifyAxisImpl(x, n);
}

AxisOrder ExtendAxisOrder(AxisOrder order, const double* x, std::size_t n, double next) {
    if (std::isnan(next)) {
        return order;
    }
    if (order.ascending == n && (n == 0 || x[n - 1] <= next)) {
        order.ascending = n + 1;
    }
    if (order.descending == n && (n == 0 || x[n - 1] >= next)) {
        order.descending = n + 1;
    }
    return order;
}

Bracket FindBracket(const double* x, int n, double v) {
    return ScanBracket(x, n, v);
}
Bracket FindBracket(const float* x, int n, double v) {
    return ScanBracket(x, n, v);
}
Bracket FindBracket(const double* x, int n, double v, const AxisOrder& order) {
    return SearchBracket(x, n, v, order);
}
Bracket FindBracket(const float* x, int n, double v, const AxisOrder& order) {
    return SearchBracket(x, n, v, order);
}

Bracket FindBracket(const double* x, int n, double v, const AxisOrder& order, int& hint) {
    if (n < 1) {
        return Bracket();
    }
    bool descending = false;
    if (!Ordered(x, n, order, descending)) {
        return ScanBracket(x, n, v);
    }
    // v strictly inside the pair lies within the ends, equals no breakpoint
    // of an ordered axis, and no earlier pair brackets it: the pair is the
    // scan's answer.
    if (hint >= 0 && hint <= n - 2) {
        const double a = x[hint];
        const double c = x[hint + 1];
        if (descending ? (a > v && v > c) : (a < v && v < c)) {
            Bracket b;
            b.lo = hint;
            b.hi = hint + 1;
            return b;
        }
    }
    const Bracket b = BisectBracket(x, n, v, descending);
    if (b.lo != Bracket::kNone) {
        hint = b.lo;
    } else if (b.exact != Bracket::kNone) {
        hint = b.exact;
    }
    return b;
}

double InterpolateInBracket(const double* y, const double* x, const Bracket& b, double v) {
    if (b.exact != Bracket::kNone) {
        return y[b.exact];
    }
    if (b.lo == Bracket::kNone) {
        return y[0];
    }
    return y[b.lo] + (y[b.hi] - y[b.lo]) * (v - x[b.lo]) / (x[b.hi] - x[b.lo]);
}

double Interpolate(const double* y, const double* x, int n, double v) {
    if (n < 1) {
        return 0.0;
    }
    return InterpolateInBracket(y, x, FindBracket(x, n, v), v);
}

double Interpolate(const double* y, const double* x, int n, double v, const AxisOrder& order) {
    if (n < 1) {
        return 0.0;
    }
    return InterpolateInBracket(y, x, FindBracket(x, n, v, order), v);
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
