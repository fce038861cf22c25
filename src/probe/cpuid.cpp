#include "probe/cpuid.h"

#include "platform/system.h"

namespace quarnex {

void cpuid(uint32_t leaf, uint32_t* eaxOut, uint32_t* ebxOut, uint32_t* ecxOut, uint32_t* edxOut) {
    const CpuidResult r = seam().cpuid(leaf, 0);
    *eaxOut = r.eax;
    *ebxOut = r.ebx;
    *ecxOut = r.ecx;
    *edxOut = r.edx;
}

}  // namespace quarnex
