#include "modelname/amd_brand_fields.h"

#include "modelname/cpuid_query.h"

namespace quarnex {

AmdBrandFields readAmdBrandFields() {
    uint32_t eax = 0, ext1Ebx = 0, ecx = 0, edx = 0;
    cpuidQuery(0x80000001, &eax, &ext1Ebx, &ecx, &edx);
    uint32_t ebx = 0, ext8Ecx = 0;
    cpuidQuery(0x80000008, &eax, &ebx, &ext8Ecx, &edx);
    return decodeAmdBrandFields(ext1Ebx, ext8Ecx);
}

}  // namespace quarnex
