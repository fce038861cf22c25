#pragma once
#include <cstdint>

namespace quarnex {

// CPUID with EAX = leaf and ECX = 0 on the processor the thread runs on; the
// primitive of the record's detection steps.
void cpuid(uint32_t leaf, uint32_t* eaxOut, uint32_t* ebxOut, uint32_t* ecxOut, uint32_t* edxOut);

}  // namespace quarnex
