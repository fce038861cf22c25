#include "quarnexid/api/machine_snapshots.h"

#include "quarnexid/api/machine_cpuid.h"

namespace quarnex::idlib {

std::vector<catalog::CpuidSnapshot> machineSnapshots(const sim::Machine& machine) {
    std::vector<catalog::CpuidSnapshot> result(machine.cpus.size());
    for (size_t i = 0; i < machine.cpus.size(); ++i) {
        MachineCpuidSource source(machine, int(i));
        result[i].capture(source, i == 0 ? nullptr : &result[0]);
    }
    return result;
}

}  // namespace quarnex::idlib
