#pragma once

#include "core/DoubleBuffer.h"
#include "core/Interpolation.h"

#include <cstdint>

// An N-dimensional table with multilinear interpolation. The axes' breakpoint
// arrays (ascending) and the data array (first axis varying fastest) belong to
// the caller and must outlive the table; the table owns only its size and
// axis-pointer arrays and its scratch: the corner buffer, which an evaluation
// reduces in place, and the per-axis brackets, both allocated by Init, so
// that an evaluation allocates nothing.
class LookupTable {
public:
    LookupTable() = default;
    ~LookupTable();
    LookupTable(const LookupTable&) = delete;
    LookupTable& operator=(const LookupTable&) = delete;

    // Sets the number of axes and allocates sizes, axes, 2^n corners and the
    // evaluation scratch; the caller then fills sizes[d], axes[d] and data. A
    // second Init frees what the first allocated.
    void Init(int32_t n);

    // Multilinear value at point (n coordinates). A coordinate outside its
    // axis holds the nearer end; a NaN coordinate or an axis with a single
    // breakpoint holds the first breakpoint. A table of no axes (n = 0) is its
    // one data value. A table that was never filled, has an empty axis or
    // cannot get its scratch memory evaluates to 0, and so does one whose
    // nDims was raised above the n of its Init.
    double Evaluate(const double* point);
    // The same value, with orders[d] the order record (ClassifyAxis) of the
    // first sizes[d] breakpoints of axes[d], taken by the caller: an axis that
    // runs ascending over its whole length is searched by bisection, any other
    // is scanned.
    double Evaluate(const double* point, const AxisOrder* orders);

    int32_t nDims = 0;         // number of axes n
    uint32_t* sizes = nullptr; // n axis lengths (owned)
    double** axes = nullptr;   // n pointers to the caller's breakpoint arrays
    double* data = nullptr;    // caller's values, first axis fastest
    DoubleBuffer corners;      // scratch: 2^n corner values, reduced in place

private:
    void Release();

    int32_t scratchDims = 0;   // n of the Init that sized corners and pairs
    uint32_t* pairs = nullptr; // 2n bracket indices
};
