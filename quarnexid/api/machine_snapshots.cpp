#include "quarnexid/api/machine_snapshots.h"

#include "quarnexid/api/machine_cpuid.h"

namespace quarnex::idlib {

std::vector<catalog::CpuidSnapshot> machineSnapshots(const sim::Machine& machine) {
    using Reading = catalog::CpuidSnapshot::Reading;
    std::vector<catalog::CpuidSnapshot> result(machine.cpus.size());
    for (size_t i = 0; i < machine.cpus.size(); ++i) {
        MachineCpuidSource source(machine, int(i));
        if (i == 0) {
            result[i].capture(source);
        } else {
            result[i].capture(source, Reading::topology, &result[0]);
        }
    }
    return result;
}

}  // namespace quarnex::idlib
