// What each query code makes the library execute through the system seam,
// counted on a simulated machine: CPUID instructions (with their leaves),
// affinity calls and sleeps.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "sim/machine.h"

namespace quarnex::bench {

struct SeamCost {
    int code = 0;
    std::vector<uint32_t> cpuidLeaves;  // in the order executed
    uint64_t processAffinity = 0;
    uint64_t threadAffinity = 0;
    uint64_t sleeps = 0;
    uint64_t sleptMs = 0;
};

// Loads the library afresh against `machine`, then: -1, 0 (each counted from
// the load-time state), codes 1 to 36 once in order, and then every code 1
// to 36 once more, counted (so that every code sees the state a host has
// after its first pass). Index: code + 1.
std::vector<SeamCost> traceQueryCodes(const sim::Machine& machine);

// "0, 1, 80000001" (hexadecimal leaves).
std::string leafList(const std::vector<uint32_t>& leaves);

}  // namespace quarnex::bench
