// Test helper: the processor catalog's input read from a dump, through the
// simulator's machine reader and CPUID of the machine's first processor.
#pragma once
#include <string>

#include "catalog/processor_catalog.h"
#include "cli/machine_cpuid.h"
#include "simulated_host.h"

namespace quarnex::testing {

// CPUID of one processor of a machine read from a file.
using cli::MachineCpuidSource;

// The catalog's input from CPU 0 of the dump at `path`; `brandStorage`
// holds the brand string the input points into.
inline catalog::CatalogInput catalogInputOfDump(const std::string& path, std::string& brandStorage) {
    const sim::Machine machine = machineFromFile(path);
    MachineCpuidSource cpu(machine, 0);
    return catalog::catalogInputFromCpuid(cpu, brandStorage);
}

}  // namespace quarnex::testing
