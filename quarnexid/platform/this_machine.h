// Reading this machine: every logical processor the system lets a thread
// run on, each on a thread of the library's own pinned to it, so that the
// caller's thread and its affinity mask stay as they are. One
// implementation per target, in linux/ and windows/ beside this file.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "catalog/cpuid_snapshot.h"

namespace quarnex::idlib {

struct ThisMachine {
    // In processor order; the first one read with everything, the others
    // for their topology.
    std::vector<catalog::CpuidSnapshot> snapshots;
    uint32_t reported = 0;  // the logical processors the system reports online
};

// False with `error` set when no processor could be read at all.
bool readThisMachine(ThisMachine& out, std::string& error);

}  // namespace quarnex::idlib
