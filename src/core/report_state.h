// Module state of the text reports (identifier text, responding-processor
// count, instruction-set list). Each report builds in its own buffer.
#pragma once
#include <cstdint>

namespace quarnex {

inline constexpr int kApicIdTableSize = 100;

struct ReportState {
    char identifierBuffer[32] = {};
    char processorIdBuffer[32] = {};
    char processorCountBuffer[20] = {};
    uint32_t apicIdTable[kApicIdTableSize] = {};
    char instructionSetBuffer[128] = {};
};

}  // namespace quarnex
