#pragma once
#include <cstdint>

namespace quarnex {

// CPUID with EAX = leaf and ECX = 0, for the model-name resolution and the
// text reports (same contract as the record's primitive).
void cpuidQuery(uint32_t leaf, uint32_t* eaxOut, uint32_t* ebxOut, uint32_t* ecxOut, uint32_t* edxOut);

}  // namespace quarnex
