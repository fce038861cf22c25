#include "modelname/cpuid_query.h"

#include "probe/cpuid.h"

namespace quarnex {

void cpuidQuery(uint32_t leaf, uint32_t* eaxOut, uint32_t* ebxOut, uint32_t* ecxOut, uint32_t* edxOut) {
    cpuid(leaf, eaxOut, ebxOut, ecxOut, edxOut);
}

}  // namespace quarnex
