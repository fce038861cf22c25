// The --list-cpus table: one line per logical processor with what its own
// CPUID says about it (APIC ID, signature, hybrid core type).
#pragma once
#include <cstdint>
#include <string>

#include "platform/system.h"

namespace quarnex::cli {

// `selected` of listProcessors: every processor, with the note on those
// beyond the mask.
inline constexpr uint32_t kEveryProcessor = 0xFFFFFFFFu;

// Runs on each of the first `count` logical processors in turn (at most 32,
// the width of the affinity mask) whose bit `selected` holds, through
// `system`'s process affinity; a processor the system refuses to run on
// gets a line of "-".
std::string listProcessors(SystemSeam& system, uint32_t count, uint32_t selected = kEveryProcessor);

}  // namespace quarnex::cli
