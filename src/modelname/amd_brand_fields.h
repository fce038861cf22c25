// The brand identification that AMD processors of families 10h to 14h (and
// the generic family 0Fh builder) report: CPUID leaf 0x80000001 EBX and the
// core count of leaf 0x80000008 ECX.
#pragma once
#include <cstdint>

namespace quarnex {

struct AmdBrandFields {
    uint32_t packageType = 0;    // 0x80000001 EBX bits 31..28
    uint32_t pgFlag = 0;         // bit 15
    uint32_t nameString1 = 0;    // bits 14..11
    uint32_t partialModel = 0;   // bits 10..4
    uint32_t nameString2 = 0;    // bits 3..0
    uint32_t coresMinusOne = 0;  // 0x80000008 ECX bits 7..0
};

constexpr AmdBrandFields decodeAmdBrandFields(uint32_t ext1Ebx, uint32_t ext8Ecx) {
    return {
        .packageType = (ext1Ebx >> 28) & 0xF,
        .pgFlag = (ext1Ebx >> 15) & 0x1,
        .nameString1 = (ext1Ebx >> 11) & 0xF,
        .partialModel = (ext1Ebx >> 4) & 0x7F,
        .nameString2 = ext1Ebx & 0xF,
        .coresMinusOne = ext8Ecx & 0xFF,
    };
}

// Executes CPUID 0x80000001 and 0x80000008 through cpuidQuery and decodes them.
AmdBrandFields readAmdBrandFields();

}  // namespace quarnex
