// The --list-cpus table: one line per logical processor with what its own
// CPUID says about it (APIC ID, signature, hybrid core type).
#pragma once
#include <cstdint>
#include <string>

#include "platform/system.h"

namespace quarnex::cli {

// Runs on each of the first `count` logical processors in turn (at most 32,
// the width of the affinity mask) through `system`'s process affinity; a
// processor the system refuses to run on gets a line of "-".
std::string listProcessors(SystemSeam& system, uint32_t count);

}  // namespace quarnex::cli
