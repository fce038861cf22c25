// What a fuzz input of the host-session target describes: a machine of one to
// four logical processors (CPUID answers, MSRs, clocks, firmware memory, PCI
// registers, what the system reports) and the affinity argument of the second
// detection. Any bytes decode to a machine; the encoder turns a machine read
// from a machine file into bytes that decode back to it (the seed corpus).
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

#include "sim/machine.h"

namespace quarnex::fuzz {

inline constexpr int kMaxFuzzedProcessors = 4;

struct FuzzedHost {
    sim::Machine machine;
    int32_t secondAffinity = 1;  // affinity argument of the second detection
};

FuzzedHost decodeHost(const uint8_t* data, size_t size);

// The first four logical processors of `machine`, with everything else it
// describes; memory blocks are cut into pieces the decoder reads back.
std::vector<uint8_t> encodeHost(const FuzzedHost& host);

}  // namespace quarnex::fuzz
