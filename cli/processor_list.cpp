#include "cli/processor_list.h"

#include <cstdio>
#include <functional>
#include <new>
#include <optional>
#include <vector>

#include "cli/raw_identification.h"
#include "quarnexid/api/captured_system.h"

namespace quarnex::cli {

namespace {

constexpr uint32_t kMaskBits = 32;
// CPU, APIC ID, signature, leaf 1 APIC ID, core type, native model.
#define QUARNEX_ROW(cpu, apic, leaf1Apic) "%3" cpu "  %8" apic "  %-9s  %8" leaf1Apic "  %-9s  %s\n"

// An APIC ID as the report writes it: hexadecimal, marked with h.
void apicText(char (&text)[12], uint32_t value) { std::snprintf(text, sizeof text, "%Xh", unsigned(value)); }

// What one processor's line shows from its own CPUID.
struct ProcessorLeaves {
    uint32_t cpu = 0;
    bool pinned = false;
    CpuidResult leaf1;
    uint32_t leaf1A = 0;
    size_t reading = 0;  // its place among the identification's processors
};

// CPUID on the processor the caller runs on, keeping leaf 1 and leaf 1Ah
// where the identification's reading executes them.
class KeptLeaves {
public:
    explicit KeptLeaves(SystemSeam& system) : system_(system) {}
    CpuidResult operator()(uint32_t leaf, uint32_t subleaf) {
        const CpuidResult r = system_.cpuid(leaf, subleaf);
        if (subleaf == 0 && leaf == 1) leaf1 = r;
        if (subleaf == 0 && leaf == 0x1A) leaf1A = r;
        return r;
    }
    std::optional<CpuidResult> leaf1;
    std::optional<CpuidResult> leaf1A;

private:
    SystemSeam& system_;
};

std::string processorLine(const ProcessorLeaves& p, uint32_t maxLeaf, const qxid_identification* id) {
    char line[128];
    if (!p.pinned) {
        std::snprintf(line, sizeof line, QUARNEX_ROW("u", "s", "s"), unsigned(p.cpu), "-", "-", "-", "-", "-");
        return line;
    }
    // Leaf 1 EBX[31:24] is the initial APIC ID only where the processor has
    // the multi-threading flag (EDX bit 28); before that the field is
    // reserved (Pentium III, K7) and reads 0 on every processor.
    const bool leaf1ApicDefined = (p.leaf1.edx >> 28 & 1) != 0;
    // The APIC ID and the core type as the identification places this
    // processor (leaf 0Bh or 1Fh's x2APIC ID, AMD's extended leaves; Intel's
    // leaf 1Ah, AMD's leaf 80000026h), so that the list says what the report
    // says.
    const bool placed = id && p.reading < qxid_processor_count(id);
    uint32_t apic = 0;
    const bool apicKnown = placed && qxid_processor_apic_id(id, p.reading, &apic);
    const std::string coreType = coreTypeLabel(placed ? qxid_processor_core_type(id, p.reading) : nullptr);
    char signature[12];
    std::snprintf(signature, sizeof signature, "%08X", unsigned(p.leaf1.eax));
    char nativeModel[12] = "-";
    if (p.leaf1A != 0) std::snprintf(nativeModel, sizeof nativeModel, "%06X", unsigned(p.leaf1A & 0xFFFFFF));
    char apicColumn[12] = "-";
    if (apicKnown) apicText(apicColumn, apic);
    char leaf1ApicColumn[12] = "-";
    if (leaf1ApicDefined) apicText(leaf1ApicColumn, p.leaf1.ebx >> 24);
    std::snprintf(line, sizeof line, QUARNEX_ROW("u", "s", "s"), unsigned(p.cpu), apicColumn,
                  maxLeaf >= 1 ? signature : "-", leaf1ApicColumn, coreType.empty() ? "-" : coreType.c_str(), nativeModel);
    return line;
}

}  // namespace

std::string listProcessors(SystemSeam& system, uint32_t count, uint32_t selected) {
    char heading[128];
    std::snprintf(heading, sizeof heading, QUARNEX_ROW("s", "s", "s"), "CPU", "APIC ID", "SIGNATURE", "LEAF1 ID",
                  "CORE TYPE", "NATIVE MODEL");
    std::string out = heading;
    const uint32_t listed = count < kMaskBits ? count : kMaskBits;
    // Each processor read once, as the identification reads a machine: the
    // first in full (the vendor, the highest leaves, the flags), the others
    // for their topology and core type alone, plus leaf 1 and on a hybrid
    // part leaf 1Ah where that reading did not execute them.
    idlib::SystemReadings readings;
    std::vector<ProcessorLeaves> processors;
    std::optional<uint32_t> first;  // the processor read in full
    for (uint32_t cpu = 0; cpu < listed; ++cpu) {
        if ((selected >> cpu & 1) == 0) continue;
        ProcessorLeaves p;
        p.cpu = cpu;
        p.pinned = system.setProcessAffinity(uint32_t(1) << cpu);
        if (p.pinned) {
            KeptLeaves kept(system);
            readings.read(std::ref(kept), cpu);
            if (!first) first = cpu;
            const uint32_t maxLeaf = readings.leafOf(*first, 0, 0).eax;
            const bool hybrid = maxLeaf >= 7 && (readings.leafOf(*first, 7, 0).edx >> 15 & 1);
            if (maxLeaf >= 1) p.leaf1 = kept.leaf1 ? *kept.leaf1 : system.cpuid(1, 0);
            // Intel's native model ID: leaf 1Ah EAX bits 23-0 on a hybrid
            // processor (leaf 7 EDX bit 15).
            if (hybrid && maxLeaf >= 0x1A) p.leaf1A = (kept.leaf1A ? *kept.leaf1A : system.cpuid(0x1A, 0)).eax;
            p.reading = readings.count() - 1;
        }
        processors.push_back(p);
    }
    const uint32_t maxLeaf = first ? readings.leafOf(*first, 0, 0).eax : 0;
    Identification id(qxid_create());
    if (!id) throw std::bad_alloc();
    if (readings.count() == 0 || readings.load(id.get(), count) != QXID_OK) id.reset();
    for (const ProcessorLeaves& p : processors) out += processorLine(p, maxLeaf, id.get());
    if (count > kMaskBits && selected == kEveryProcessor) {
        const uint32_t beyond = count - kMaskBits;
        out += '(';
        out += std::to_string(beyond);
        out += beyond == 1 ? " more logical processor lies" : " more logical processors lie";
        out += " beyond the 32-bit affinity mask)\n";
    }
    return out;
}

#undef QUARNEX_ROW

}  // namespace quarnex::cli
