#pragma once

#include "core/DoubleBuffer.h"

#include <cstdint>

// An N-dimensional table with multilinear interpolation. The axes' breakpoint
// arrays (ascending) and the data array (first axis varying fastest) belong to
// the caller and must outlive the table; the table owns only its size and
// axis-pointer arrays and its corner scratch buffer.
class LookupTable {
public:
    LookupTable() = default;
    ~LookupTable();
    LookupTable(const LookupTable&) = delete;
    LookupTable& operator=(const LookupTable&) = delete;

    // Sets the number of axes and allocates sizes, axes and 2^n corners; the
    // caller then fills sizes[d], axes[d] and data. A second Init frees what
    // the first allocated.
    void Init(int32_t n);

    // Multilinear value at point (n coordinates). A coordinate outside its
    // axis holds the nearer end; a NaN coordinate or an axis with a single
    // breakpoint holds the first breakpoint. A table of no axes (n = 0) is its
    // one data value. A table that was never filled, has an empty axis or
    // cannot get its scratch memory evaluates to 0.
    double Evaluate(const double* point);

    int32_t nDims = 0;         // number of axes n
    uint32_t* sizes = nullptr; // n axis lengths (owned)
    double** axes = nullptr;   // n pointers to the caller's breakpoint arrays
    double* data = nullptr;    // caller's values, first axis fastest
    DoubleBuffer corners;      // scratch: 2^n corner values

private:
    void Release();
};
