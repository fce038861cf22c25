// Counts the heap allocations of the whole process (every malloc, calloc,
// realloc and aligned allocation, whoever asks), so that a benchmark or a
// test can tell whether a stretch of code allocated.
#pragma once
#include <cstdint>

namespace quarnex::bench {

uint64_t heapAllocations();

}  // namespace quarnex::bench
