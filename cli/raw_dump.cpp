#include "cli/raw_dump.h"

#include <map>

#include "platform/detection_registers.h"
#include "platform/hardware_access.h"
#include "platform/system.h"

namespace quarnex::cli {

namespace {

constexpr uint32_t kSubleafBound = 64;
// The leaves a hypervisor answers: 40000000h and the ones it names there.
constexpr uint32_t kHypervisorBase = 0x40000000u;
constexpr uint32_t kHypervisorLast = 0x400000FFu;

// Leaves whose sub-leaves run until a sub-leaf reports no more (type or
// level 0 in the given bits), and leaves whose sub-leaf 0 names the last one.
bool endsAtZeroType(uint32_t leaf) { return leaf == 4 || leaf == 0x8000001Du; }
bool levelLeaf(uint32_t leaf) { return leaf == 0xB || leaf == 0x1F; }
bool countedLeaf(uint32_t leaf) {
    return leaf == 7 || leaf == 0x14 || leaf == 0x17 || leaf == 0x18 || leaf == 0x1D || leaf == 0x20;
}
bool allSubleavesLeaf(uint32_t leaf) { return leaf == 0xD || leaf == 0xF || leaf == 0x10 || leaf == 0x12; }

void collectLeaf(SystemSeam& system, uint32_t leaf, sim::LogicalProcessor& cpu) {
    const CpuidResult first = system.cpuid(leaf, 0);
    cpu.cpuid[sim::cpuidKey(leaf, 0)] = first;
    uint32_t last = 0;
    // Leaf 7 with EAX = 2 reads sub-leaves 1 and 2; larger counts are cut to 63.
    if (countedLeaf(leaf)) last = first.eax < kSubleafBound ? first.eax : kSubleafBound - 1;
    if (allSubleavesLeaf(leaf)) last = leaf == 0xD ? 63 : 15;
    for (uint32_t sub = 1; sub < kSubleafBound; ++sub) {
        // Leaves in no group keep last = 0 and stop here at sub-leaf 1.
        const bool more = endsAtZeroType(leaf) || levelLeaf(leaf) || sub <= last;
        if (!more) break;
        const CpuidResult r = system.cpuid(leaf, sub);
        if (endsAtZeroType(leaf) && (r.eax & 0x1F) == 0) break;
        if (levelLeaf(leaf) && ((r.ecx >> 8) & 0xFF) == 0) break;
        // Skips rather than stops, since empty sub-leaves can lie between used ones.
        if (allSubleavesLeaf(leaf) && r.eax == 0 && r.ebx == 0 && r.ecx == 0 && r.edx == 0) continue;
        cpu.cpuid[sim::cpuidKey(leaf, sub)] = r;
    }
}

// The registers detection reads, as this processor's component reads them;
// the ones that fail are left out.
void collectRegisters(sim::LogicalProcessor& cpu) {
    for (uint32_t index : kDetectionRegisters) {
        uint64_t value = 0;
        if (readMsr(index, value)) cpu.msr[index] = value;
    }
}

// Registers every processor reads alike go before the first `cpu` line; a
// processor keeps its own only where it differs.
void shareCommonRegisters(sim::Machine& machine) {
    // A copy: the loop takes the shared ones out of the first processor too.
    const std::map<uint32_t, uint64_t> first = machine.cpus.front().msr;
    for (const auto& [index, value] : first) {
        bool same = true;
        for (const sim::LogicalProcessor& cpu : machine.cpus) {
            const auto it = cpu.msr.find(index);
            same = same && it != cpu.msr.end() && it->second == value;
        }
        if (!same) continue;
        machine.commonMsr[index] = value;
        for (sim::LogicalProcessor& cpu : machine.cpus) cpu.msr.erase(index);
    }
}

}  // namespace

sim::LogicalProcessor collectProcessor(SystemSeam& system) {
    sim::LogicalProcessor cpu;
    // A range's first leaf names its highest: read once, then taken from
    // what was collected.
    const auto collected = [&cpu](uint32_t leaf) { return cpu.cpuid[sim::cpuidKey(leaf, 0)]; };
    collectLeaf(system, 0, cpu);
    const uint32_t maxStd = collected(0).eax;
    for (uint32_t leaf = 1; leaf <= maxStd && leaf < 0x40; ++leaf) collectLeaf(system, leaf, cpu);
    // A hypervisor's leaves, where leaf 1 says one runs (ECX bit 31): leaf
    // 40000000h names the highest; without the bit the range answers a
    // standard leaf's data, which is no answer.
    if (maxStd >= 1 && (collected(1).ecx >> 31 & 1)) {
        collectLeaf(system, kHypervisorBase, cpu);
        const uint32_t maxHypervisor = collected(kHypervisorBase).eax;
        const uint32_t last = maxHypervisor >= kHypervisorBase && maxHypervisor <= kHypervisorLast ? maxHypervisor
                                                                                                   : kHypervisorBase;
        for (uint32_t leaf = kHypervisorBase + 1; leaf <= last; ++leaf) collectLeaf(system, leaf, cpu);
    }
    // The extended range's first leaf is kept only where it is there.
    const CpuidResult extended = system.cpuid(0x80000000u, 0);
    const uint32_t maxExt = extended.eax;
    if (maxExt >= 0x80000000u) {
        cpu.cpuid[sim::cpuidKey(0x80000000u, 0)] = extended;
        for (uint32_t leaf = 0x80000001u; leaf <= maxExt && leaf < 0x80000040u; ++leaf) collectLeaf(system, leaf, cpu);
    }
    return cpu;
}

sim::Machine collectThisMachine() {
    SystemSeam& system = seam();
    sim::Machine machine;
    machine.spelling = "native";
    // The component as detection binds it; without it the file says so.
    if (!hardwareAccessBound()) bindHardwareAccess();
    machine.tolmAbsent = !hardwareAccessBound();
    const SystemReport report = system.systemReport();
    // Every processor the process can be pinned to where a 32-bit mask
    // cannot name them all (an offline one is passed over), as many as a
    // machine file holds; else the first 32 the system reports.
    const uint32_t pinnable = system.pinnableProcessors();
    const bool wide = pinnable > 32;
    uint32_t count = wide ? pinnable : report.processorCount > 32 ? 32 : report.processorCount;
    if (count > uint32_t(sim::kMaxLogicalProcessors)) count = uint32_t(sim::kMaxLogicalProcessors);
    for (uint32_t i = 0; i < count; ++i) {
        if (!system.pinProcess(i)) {
            if (wide) continue;
            break;
        }
        sim::LogicalProcessor cpu = collectProcessor(system);
        collectRegisters(cpu);
        machine.cpus.push_back(std::move(cpu));
    }
    if (machine.cpus.empty()) machine.cpus.emplace_back();
    shareCommonRegisters(machine);
    machine.processors = report.processorCount;
    machine.systemArchitecture = report.architecture;
    machine.systemType = report.processorType;
    machine.systemLevel = report.level;
    return machine;
}

}  // namespace quarnex::cli
