// Module state of the text reports (identifier text, responding-processor
// count, instruction-set list). Each report builds in its own buffer.
#pragma once
#include <cstdint>

namespace quarnex {

inline constexpr int kApicIdTableSize = 100;
// The most logical processors a walk that is not held to 100 visits: the
// most the Linux kernel can be built for (CONFIG_NR_CPUS).
inline constexpr int kWalkedProcessorsMax = 8192;

struct ReportState {
    char identifierBuffer[32] = {};
    char processorIdBuffer[32] = {};
    char processorCountBuffer[20] = {};
    // One entry per probed logical processor; past the first 100 only where
    // the walk visits more.
    uint32_t apicIdTable[kWalkedProcessorsMax] = {};
    char instructionSetBuffer[128] = {};
};

}  // namespace quarnex
