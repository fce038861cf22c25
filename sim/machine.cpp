#include "sim/machine.h"

namespace quarnex::sim {

namespace {

const LogicalProcessor& processorOf(const Machine& machine, int cpu) {
    static const LogicalProcessor none;
    return cpu >= 0 && size_t(cpu) < machine.cpus.size() ? machine.cpus[size_t(cpu)] : none;
}

// The processor's own entry, else the shared one; nullptr when neither.
template <typename Map, typename Key>
const typename Map::mapped_type* lookup(const Map& own, const Map& common, Key key) {
    if (auto it = own.find(key); it != own.end()) return &it->second;
    if (auto it = common.find(key); it != common.end()) return &it->second;
    return nullptr;
}

}  // namespace

CpuidResult Machine::cpuidOf(int cpu, uint32_t leaf, uint32_t subleaf) const {
    const CpuidResult* found = lookup(processorOf(*this, cpu).cpuid, commonCpuid, cpuidKey(leaf, subleaf));
    return found ? *found : CpuidResult{};
}

bool Machine::msrOf(int cpu, uint32_t index, uint64_t& value) const {
    const uint64_t* found = lookup(processorOf(*this, cpu).msr, commonMsr, index);
    if (!found) return false;
    value = *found;
    return true;
}

}  // namespace quarnex::sim
