// The size of one cache that CPUID's deterministic cache leaves describe
// (Intel's leaf 4, AMD's 0x8000001D, alike in EBX and ECX). The library's
// cache step and the processor catalog read it.
#pragma once
#include <cstdint>

namespace quarnex {

// Size in KB from the sub-leaf's EBX and ECX: ways x partitions x line size
// x sets / 1024.
constexpr uint32_t deterministicCacheKb(uint32_t ebx, uint32_t ecx) {
    const uint64_t ways = ((ebx >> 22) & 0x3FF) + 1;
    const uint64_t partitions = ((ebx >> 12) & 0x3FF) + 1;
    const uint64_t lineSize = (ebx & 0xFFF) + 1;
    const uint64_t sets = uint64_t(ecx) + 1;
    // ways x partitions x line size is at most 2^32, so it and its product
    // with the sets are taken in two steps that cannot overflow 64 bits. A
    // size that does not fit the record's signed sizes (2 TB and more, no
    // real cache) is held at the largest one.
    const uint64_t bytesPerSet = ways * partitions * lineSize;
    const uint64_t kb = (bytesPerSet / 1024) * sets + ((bytesPerSet % 1024) * sets) / 1024;
    constexpr uint64_t kLargestKb = 0x7FFFFFFF;
    return uint32_t(kb < kLargestKb ? kb : kLargestKb);
}

}  // namespace quarnex
