// CPUID of one logical processor of a machine read from a file, as the
// catalog reads it.
#pragma once
#include "catalog/processor_catalog.h"
#include "sim/machine.h"

namespace quarnex::idlib {

class MachineCpuidSource final : public catalog::CpuidSource {
public:
    MachineCpuidSource(const sim::Machine& machine, int cpu) : machine_(machine), cpu_(cpu) {}
    CpuidResult cpuid(uint32_t leaf, uint32_t subleaf) override { return machine_.cpuidOf(cpu_, leaf, subleaf); }

private:
    const sim::Machine& machine_;
    int cpu_;
};

}  // namespace quarnex::idlib
