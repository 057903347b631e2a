#include "core/LookupTable.h"

#include <cstdlib>

LookupTable::~LookupTable() {
    Release();
}

void LookupTable::Release() {
    std::free(sizes);
    sizes = nullptr;
    std::free(axes);
    axes = nullptr;
    corners.Free();
    std::free(pairs);
    pairs = nullptr;
    scratchDims = 0;
    nDims = 0;
}

void LookupTable::Init(int32_t n) {
    Release();
    if (n < 0 || n > 30) {
        return;
    }
    nDims = n;
    // Per-axis arrays of at least one entry: with no axes the table is its
    // one data value, and malloc(0) may give null.
    const size_t axisSlots = n > 0 ? static_cast<size_t>(n) : 1;
    sizes = static_cast<uint32_t*>(std::calloc(axisSlots, sizeof(uint32_t)));
    axes = static_cast<double**>(std::calloc(axisSlots, sizeof(double*)));
    corners.Reserve(int32_t(1) << n);
    pairs = static_cast<uint32_t*>(std::malloc(sizeof(uint32_t) * 2 * axisSlots));
    scratchDims = n;
}

namespace {
// The pair of breakpoint indices around v on an ascending axis of `size`
// entries; ends are held, and a coordinate that compares with nothing takes
// the first breakpoint.
void FindPair(const double* a, uint32_t size, double v, uint32_t& first, uint32_t& second) {
    for (uint32_t i = 0; i + 1 < size; ++i) {
        if (v == a[i]) {
            first = second = i;
            return;
        }
        if (v == a[i + 1]) {
            first = second = i + 1;
            return;
        }
        if (a[i] < v && v < a[i + 1]) {
            first = i;
            second = i + 1;
            return;
        }
    }
    first = second = (size > 1 && v > a[size - 1]) ? size - 1 : 0;
}

// The same pair on an axis known to ascend over all its entries (repeats
// allowed, no NaN): FindBracket bisects such an axis and holds the ends the
// same way; a coordinate that compares with nothing finds no bracket and
// takes the first breakpoint.
void FindPairOrdered(const double* a, uint32_t size, double v, uint32_t& first, uint32_t& second) {
    AxisOrder order;
    order.ascending = size;
    order.descending = 0;
    const Bracket b = FindBracket(a, static_cast<int>(size), v, order);
    if (b.exact != Bracket::kNone) {
        first = second = static_cast<uint32_t>(b.exact);
    } else if (b.lo != Bracket::kNone) {
        first = static_cast<uint32_t>(b.lo);
        second = static_cast<uint32_t>(b.hi);
    } else {
        first = second = 0;
    }
}
} // namespace

double LookupTable::Evaluate(const double* point) {
    return Evaluate(point, nullptr);
}

double LookupTable::Evaluate(const double* point, const AxisOrder* orders) {
    if (nDims < 0 || nDims > scratchDims || sizes == nullptr || axes == nullptr || data == nullptr ||
        (nDims > 0 && point == nullptr)) {
        return 0.0;
    }
    const int32_t n = nDims;
    const int32_t cornerCount = int32_t(1) << n;
    for (int32_t d = 0; d < n; ++d) {
        if (sizes[d] == 0 || axes[d] == nullptr) {
            return 0.0;
        }
    }
    double* values = corners.Reserve(cornerCount);
    if (values == nullptr || pairs == nullptr) {
        return 0.0;
    }
    for (int32_t d = 0; d < n; ++d) {
        // The bisection needs the whole axis in order and fits an int.
        if (orders != nullptr && orders[d].ascending >= sizes[d] && sizes[d] <= INT32_MAX) {
            FindPairOrdered(axes[d], sizes[d], point[d], pairs[2 * d], pairs[2 * d + 1]);
        } else {
            FindPair(axes[d], sizes[d], point[d], pairs[2 * d], pairs[2 * d + 1]);
        }
    }
    for (int32_t c = 0; c < cornerCount; ++c) {
        size_t linear = 0;
        size_t stride = 1;
        for (int32_t d = 0; d < n; ++d) {
            linear += (((c >> d) & 1) ? pairs[2 * d + 1] : pairs[2 * d]) * stride;
            stride *= sizes[d];
        }
        values[c] = data[linear];
    }
    // Each axis halves the corners in place: value j of a pass is written
    // only after values 2j and 2j + 1 of the pass before have been read.
    int32_t m = cornerCount;
    for (int32_t d = 0; d < n; ++d) {
        const double lo = axes[d][pairs[2 * d]];
        const double hi = axes[d][pairs[2 * d + 1]];
        for (int32_t j = 0; j < m / 2; ++j) {
            if (lo == hi) {
                values[j] = values[2 * j];
            } else {
                const double t = (point[d] - lo) / (hi - lo);
                values[j] = t * values[2 * j + 1] + (1.0 - t) * values[2 * j];
            }
        }
        m /= 2;
    }
    return values[0];
}
