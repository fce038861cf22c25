// The load of snapshots taken outside the library's own threads, shared by
// the C interface and SystemReadings.
#pragma once
#include <cstdint>
#include <vector>

#include "catalog/cpuid_snapshot.h"
#include "quarnexid.h"

namespace quarnex::idlib {

// As qxid_load_system, from `snapshots` in processor order (the first one
// read with everything) and the logical processors the system reports
// online; QXID_ERROR_SYSTEM where there is no snapshot.
int loadSystemSnapshots(qxid_identification* handle, std::vector<catalog::CpuidSnapshot>& snapshots,
                        uint32_t reported);

}  // namespace quarnex::idlib
