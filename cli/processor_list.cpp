#include "cli/processor_list.h"

#include <cstdio>

#include "cli/raw_identification.h"

namespace quarnex::cli {

namespace {

constexpr uint32_t kMaskBits = 32;
// CPU, APIC ID, signature, leaf 1 APIC ID, core type, native model.
#define QUARNEX_ROW(cpu, apic, leaf1Apic) "%3" cpu "  %8" apic "  %-9s  %8" leaf1Apic "  %-9s  %s\n"

// An APIC ID as the report writes it: hexadecimal, marked with h.
void apicText(char (&text)[12], uint32_t value) { std::snprintf(text, sizeof text, "%Xh", unsigned(value)); }

std::string processorLine(SystemSeam& system, uint32_t cpu) {
    char line[128];
    if (!system.setProcessAffinity(uint32_t(1) << cpu)) {
        std::snprintf(line, sizeof line, QUARNEX_ROW("u", "s", "s"), unsigned(cpu), "-", "-", "-", "-", "-");
        return line;
    }
    // The leaves the columns show and the identification, from one reading
    // of the processor.
    uint32_t maxLeaf = 0;
    CpuidResult leaf1;
    uint32_t leaf1A = 0;
    // The APIC ID and the core type as the identification places this
    // processor (leaf 0Bh or 1Fh's x2APIC ID, AMD's extended leaves; Intel's
    // leaf 1Ah, AMD's leaf 80000026h), so that the list says what the report
    // says.
    const Identification id = identifyThisProcessor(system, [&](const LeafReader& leaf) {
        maxLeaf = leaf(0, 0).eax;
        if (maxLeaf >= 1) leaf1 = leaf(1, 0);
        // Intel's native model ID: leaf 1Ah EAX bits 23-0 on a hybrid
        // processor (leaf 7 EDX bit 15).
        if (maxLeaf >= 0x1A && (leaf(7, 0).edx >> 15 & 1)) leaf1A = leaf(0x1A, 0).eax;
    });
    // Leaf 1 EBX[31:24] is the initial APIC ID only where the processor has
    // the multi-threading flag (EDX bit 28); before that the field is
    // reserved (Pentium III, K7) and reads 0 on every processor.
    const bool leaf1ApicDefined = (leaf1.edx >> 28 & 1) != 0;
    uint32_t apic = 0;
    const bool apicKnown = id && qxid_processor_count(id.get()) > 0 && qxid_processor_apic_id(id.get(), 0, &apic);
    const std::string coreType =
        coreTypeLabel(id && qxid_processor_count(id.get()) > 0 ? qxid_processor_core_type(id.get(), 0) : nullptr);
    char signature[12];
    std::snprintf(signature, sizeof signature, "%08X", unsigned(leaf1.eax));
    char nativeModel[12] = "-";
    if (leaf1A != 0) std::snprintf(nativeModel, sizeof nativeModel, "%06X", unsigned(leaf1A & 0xFFFFFF));
    char apicColumn[12] = "-";
    if (apicKnown) apicText(apicColumn, apic);
    char leaf1ApicColumn[12] = "-";
    if (leaf1ApicDefined) apicText(leaf1ApicColumn, leaf1.ebx >> 24);
    std::snprintf(line, sizeof line, QUARNEX_ROW("u", "s", "s"), unsigned(cpu), apicColumn,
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
    for (uint32_t cpu = 0; cpu < listed; ++cpu) {
        if (selected >> cpu & 1) out += processorLine(system, cpu);
    }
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
