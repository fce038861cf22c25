// The snapshots of a machine read from a machine file, as the
// identification reads a live machine's: the first logical processor read
// in full, every other one for its topology.
#pragma once
#include <vector>

#include "catalog/cpuid_snapshot.h"
#include "sim/machine.h"

namespace quarnex::idlib {

std::vector<catalog::CpuidSnapshot> machineSnapshots(const sim::Machine& machine);

}  // namespace quarnex::idlib
