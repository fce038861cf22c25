#include "cli/raw_identification.h"

#include <memory>
#include <new>
#include <string_view>

#include "cli/processor_visits.h"
#include "cli/raw_dump.h"
#include "quarnexid.h"
#include "sim/machine_reader.h"

namespace quarnex::cli {

namespace {

// Blanks around a text removed, as the report shows a vendor string.
std::string trimmed(const char* text) {
    const std::string_view t = text ? text : "";
    const size_t first = t.find_first_not_of(' ');
    if (first == std::string_view::npos) return {};
    return std::string(t.substr(first, t.find_last_not_of(' ') - first + 1));
}

struct IdentificationFree {
    void operator()(qxid_identification* id) const { qxid_destroy(id); }
};

// The leaves the report shows as they are.
void readLeaves(RawIdentification& raw, catalog::CpuidSource& leaves) {
    raw.maxStandardLeaf = leaves.cpuid(0, 0).eax;
    if (raw.maxStandardLeaf >= 1) raw.leaf1 = leaves.cpuid(1, 0);
    // The extended leaves where leaf 80000000h answers one of them (a
    // processor without them answers a standard leaf's data there).
    const uint32_t extended = leaves.cpuid(0x80000000u, 0).eax;
    raw.maxExtendedLeaf = extended >= 0x80000000u && extended <= 0x800000FFu ? extended : 0;
    if (raw.maxExtendedLeaf >= 0x80000001u) raw.extendedLeaf1 = leaves.cpuid(0x80000001u, 0);
    if (raw.maxExtendedLeaf >= 0x80000007u) raw.extendedLeaf7 = leaves.cpuid(0x80000007u, 0);
}

void takeNames(RawIdentification& raw, const qxid_identification* id) {
    raw.vendor = trimmed(qxid_vendor(id));
    raw.brand = qxid_brand(id) ? qxid_brand(id) : "";
    raw.hypervisor = qxid_hypervisor(id) ? qxid_hypervisor(id) : "";
    raw.stepping = qxid_stepping(id);
    raw.displayFamily = qxid_family(id);
    raw.displayModel = qxid_model(id);
    for (size_t i = 0; i < qxid_flag_count(id); ++i) raw.flags.emplace_back(qxid_flag(id, i));
}

}  // namespace

RawIdentification readRawIdentification(SystemSeam& system) {
    RawIdentification raw;
    SeamCpuid leaves(system);
    readLeaves(raw, leaves);

    // The names from this processor's leaves, through quarnexid: a machine of
    // this one processor.
    sim::Machine machine;
    machine.cpus.push_back(collectProcessor(system));
    if (raw.leaf1.ecx >> 31 & 1) machine.cpus[0].cpuid[sim::cpuidKey(0x40000000u, 0)] = system.cpuid(0x40000000u, 0);
    const std::string text = sim::writeNativeMachine(machine, "the processor the queries ran on");
    std::unique_ptr<qxid_identification, IdentificationFree> id(qxid_create());
    if (!id) throw std::bad_alloc();
    if (qxid_load_buffer(id.get(), text.data(), text.size(), "this processor", 0) != QXID_OK) return raw;
    takeNames(raw, id.get());
    return raw;
}

RawIdentification rawIdentificationOf(catalog::CpuidSource& leaves, const qxid_identification* names) {
    RawIdentification raw;
    readLeaves(raw, leaves);
    if (qxid_loaded(names)) takeNames(raw, names);
    return raw;
}

}  // namespace quarnex::cli
