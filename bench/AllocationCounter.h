#pragma once

#include <cstdint>

// Heap allocations made by the whole process (the loaded plug-in included)
// since it started: every malloc, calloc and realloc, and so every operator
// new, which takes its memory from malloc.
std::uint64_t HeapAllocationCount();
