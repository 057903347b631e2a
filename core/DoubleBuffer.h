#pragma once

#include <cstdint>

// A growable block of doubles from the plain heap allocator. Growing does not
// keep the old contents.
class DoubleBuffer {
public:
    DoubleBuffer() = default;
    explicit DoubleBuffer(int32_t initialCapacity);
    ~DoubleBuffer();
    DoubleBuffer(const DoubleBuffer&) = delete;
    DoubleBuffer& operator=(const DoubleBuffer&) = delete;

    // When n exceeds the capacity, frees the old block and allocates n doubles.
    // Returns the block (null when the allocation failed).
    double* Reserve(int32_t n);
    // Reserve(n), then copies n doubles from source.
    double* Assign(int32_t n, const double* source);
    // Frees the block, if any.
    void Free();

    double* values = nullptr; // the block, or null
    int32_t capacity = 0;     // entries the block holds
};
