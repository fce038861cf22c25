// CPUID on the logical processor the calling thread runs on, through the
// compiler's own <cpuid.h> (GCC and Clang, every target).
#pragma once
#include <cpuid.h>

#include "catalog/processor_catalog.h"

namespace quarnex::idlib {

class LiveCpuid final : public catalog::CpuidSource {
public:
    CpuidResult cpuid(uint32_t leaf, uint32_t subleaf) override {
        unsigned a = 0, b = 0, c = 0, d = 0;
        __cpuid_count(leaf, subleaf, a, b, c, d);
        return CpuidResult{a, b, c, d};
    }
};

}  // namespace quarnex::idlib
