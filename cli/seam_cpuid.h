// CPUID through a system seam, as the catalog reads it: the logical
// processor the calling thread runs on.
#pragma once
#include "catalog/processor_catalog.h"
#include "platform/system.h"

namespace quarnex::cli {

class SeamCpuid final : public catalog::CpuidSource {
public:
    explicit SeamCpuid(SystemSeam& system) : system_(system) {}
    CpuidResult cpuid(uint32_t leaf, uint32_t subleaf) override { return system_.cpuid(leaf, subleaf); }

private:
    SystemSeam& system_;
};

}  // namespace quarnex::cli
