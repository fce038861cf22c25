// The bare system calls and instructions that the queries make the library
// execute, called directly (not through the library's seam), as the
// reference costs of the benchmarks.
#pragma once
#include <cstdint>

#include "platform/system.h"

namespace quarnex::bench {

// The operating system's process-affinity call with `mask`; its result.
bool bareProcessAffinity(uint32_t mask);
// The CPUID instruction with EAX = leaf, ECX = subleaf.
CpuidResult bareCpuid(uint32_t leaf, uint32_t subleaf);
// The zero-length sleep (yield) of the responding-processor count.
void bareYield();

}  // namespace quarnex::bench
