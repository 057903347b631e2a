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
    nDims = 0;
}

void LookupTable::Init(int32_t n) {
    Release();
    if (n < 0 || n > 30) {
        return;
    }
    nDims = n;
    sizes = static_cast<uint32_t*>(std::calloc(n > 0 ? n : 1, sizeof(uint32_t)));
    axes = static_cast<double**>(std::calloc(n > 0 ? n : 1, sizeof(double*)));
    corners.Reserve(int32_t(1) << n);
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
} // namespace

double LookupTable::Evaluate(const double* point) {
    if (nDims < 0 || sizes == nullptr || axes == nullptr || data == nullptr ||
        (nDims > 0 && point == nullptr)) {
        return 0.0;
    }
    const int32_t n = nDims;
    // Per-axis scratch of at least one entry: with no axes the table is its
    // one data value, and malloc(0) may give null.
    const size_t axisSlots = n > 0 ? static_cast<size_t>(n) : 1;
    const int32_t cornerCount = int32_t(1) << n;
    for (int32_t d = 0; d < n; ++d) {
        if (sizes[d] == 0 || axes[d] == nullptr) {
            return 0.0;
        }
    }
    double* values = corners.Reserve(cornerCount);
    uint32_t* pairs = static_cast<uint32_t*>(std::malloc(sizeof(uint32_t) * 2 * axisSlots));
    double* bounds = static_cast<double*>(std::malloc(sizeof(double) * 2 * axisSlots));
    uint32_t* subscript = static_cast<uint32_t*>(std::malloc(sizeof(uint32_t) * axisSlots));
    double* reduced = static_cast<double*>(std::malloc(sizeof(double) * cornerCount));
    double result = 0.0;
    if (values != nullptr && pairs != nullptr && bounds != nullptr && subscript != nullptr &&
        reduced != nullptr) {
        for (int32_t d = 0; d < n; ++d) {
            FindPair(axes[d], sizes[d], point[d], pairs[2 * d], pairs[2 * d + 1]);
            bounds[2 * d] = axes[d][pairs[2 * d]];
            bounds[2 * d + 1] = axes[d][pairs[2 * d + 1]];
        }
        for (int32_t c = 0; c < cornerCount; ++c) {
            size_t linear = 0;
            size_t stride = 1;
            for (int32_t d = 0; d < n; ++d) {
                subscript[d] = ((c >> d) & 1) ? pairs[2 * d + 1] : pairs[2 * d];
                linear += subscript[d] * stride;
                stride *= sizes[d];
            }
            values[c] = data[linear];
        }
        double* current = values;
        double* next = reduced;
        int32_t m = cornerCount;
        for (int32_t d = 0; d < n; ++d) {
            const double lo = bounds[2 * d];
            const double hi = bounds[2 * d + 1];
            for (int32_t j = 0; j < m / 2; ++j) {
                if (lo == hi) {
                    next[j] = current[2 * j];
                } else {
                    const double t = (point[d] - lo) / (hi - lo);
                    next[j] = t * current[2 * j + 1] + (1.0 - t) * current[2 * j];
                }
            }
            m /= 2;
            double* swap = current;
            current = next;
            next = swap;
        }
        result = current[0];
    }
    std::free(reduced);
    std::free(subscript);
    std::free(bounds);
    std::free(pairs);
    return result;
}
