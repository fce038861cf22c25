// Test helper: the processor catalog's input read from a dump, through the
// simulator's machine reader and CPUID of the machine's first processor.
#pragma once
#include <string>

#include "catalog/processor_catalog.h"
#include "simulated_host.h"

namespace quarnex::testing {

// CPUID of one processor of a machine read from a file.
class MachineCpuidSource final : public catalog::CpuidSource {
public:
    MachineCpuidSource(const sim::Machine& machine, int cpu) : machine_(machine), cpu_(cpu) {}
    CpuidResult cpuid(uint32_t leaf, uint32_t subleaf) override { return machine_.cpuidOf(cpu_, leaf, subleaf); }

private:
    const sim::Machine& machine_;
    int cpu_;
};

// The catalog's input from CPU 0 of the dump at `path`; `brandStorage`
// holds the brand string the input points into.
inline catalog::CatalogInput catalogInputOfDump(const std::string& path, std::string& brandStorage) {
    const sim::Machine machine = machineFromFile(path);
    MachineCpuidSource cpu(machine, 0);
    return catalog::catalogInputFromCpuid(cpu, brandStorage);
}

}  // namespace quarnex::testing
