/*
 * Owns one malloc'd block of doubles and its capacity. Reserve allocates only when asked for more
 * than the capacity, freeing first, so old contents are lost. Assign copies into the block after
 * Reserve.
 */
#include "core/DoubleBuffer.h"

#include <cstdlib>
#include <cstring>

DoubleBuffer::DoubleBuffer(int32_t initialCapacity) {
    Reserve(initialCapacity);
}

DoubleBuffer::~DoubleBuffer() {
    Free();
}

double* DoubleBuffer::Reserve(int32_t n) {
    if (n > capacity) {
        Free();
        values = static_cast<double*>(std::malloc(static_cast<size_t>(n) * sizeof(double)));
        // On failure capacity becomes 0, so the next Reserve of any positive n tries again.
        capacity = values != nullptr ? n : 0;
    }
    return values;
}

double* DoubleBuffer::Assign(int32_t n, const double* source) {
    double* block = Reserve(n);
    if (block != nullptr && n > 0) {
        std::memcpy(block, source, static_cast<size_t>(n) * sizeof(double));
    }
    return block;
}

void DoubleBuffer::Free() {
    if (values != nullptr) {
        std::free(values);
        values = nullptr;
    }
    capacity = 0;
}
