#include "bench/native_primitives.h"

#include <cpuid.h>
#include <sched.h>

namespace quarnex::bench {

bool bareProcessAffinity(uint32_t mask) {
    cpu_set_t set;
    CPU_ZERO(&set);
    for (int i = 0; i < 32; ++i) {
        if (mask & (1u << i)) CPU_SET(i, &set);
    }
    return sched_setaffinity(0, sizeof set, &set) == 0;
}

CpuidResult bareCpuid(uint32_t leaf, uint32_t subleaf) {
    CpuidResult r;
    __cpuid_count(leaf, subleaf, r.eax, r.ebx, r.ecx, r.edx);
    return r;
}

void bareYield() { sched_yield(); }

}  // namespace quarnex::bench
