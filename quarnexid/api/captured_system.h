// Loading this machine from snapshots the caller took itself, one on each
// logical processor it visited, for a caller that visits every processor
// anyway (the command, whose queries walk them): the identification then
// reads no processor a second time. Part of neither the C interface nor the
// shared library's exports.
#pragma once
#include <cstdint>
#include <vector>

#include "catalog/cpuid_snapshot.h"
#include "quarnexid.h"

namespace quarnex::idlib {

// As qxid_load_system, from `snapshots` in processor order (the first one
// read with everything, the others at least for their topology) and the
// logical processors the system reports online. QXID_ERROR_SYSTEM where
// there is no snapshot.
int loadSystemSnapshots(qxid_identification* handle, std::vector<catalog::CpuidSnapshot>& snapshots,
                        uint32_t reported);

}  // namespace quarnex::idlib
