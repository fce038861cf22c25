// The cache step of detection: the six cache sizes of the record from CPUID
// (Intel: leaf-2 descriptors, then the leaf-4 enumeration; every other
// vendor: the extended leaves 0x80000005 and 0x80000006).
#pragma once
#include <cstdint>

#include "core/deterministic_cache.h"  // deterministicCacheKb, for leaf 4
#include "core/processor_record.h"

namespace quarnex {

// The leaf-4 enumeration reads at most this many sub-leaves: a processor (or
// a dump) that never answers a cache type of 0 stops here.
inline constexpr uint32_t kMaxDeterministicSubleaves = 32;

// Intel leaf-2 path: the sixteen descriptor bytes, high byte of EAX first,
// then leaf 4 when no level-1 data size was found.
void decodeCacheDescriptors(ProcessorRecord& record);

// One descriptor byte: sets the one size the descriptor table names for it.
void applyCacheDescriptor(ProcessorRecord& record, uint8_t descriptor);

// Intel leaf-4 path: one sub-leaf per cache until the type reads 0.
void enumerateDeterministicCaches(ProcessorRecord& record);

// Every vendor but Intel: the extended leaves, with the fixed level-2 sizes
// of the two early AMD family-6 parts.
void readExtendedCacheLeaves(ProcessorRecord& record);

}  // namespace quarnex
