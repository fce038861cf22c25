#include "cli/processor_list.h"

#include <cstdio>

namespace quarnex::cli {

namespace {

constexpr uint32_t kMaskBits = 32;
// CPU, APIC ID, signature, leaf 1 APIC ID, core type, native model.
#define QUARNEX_ROW(cpu, apic, leaf1Apic) "%3" cpu "  %8" apic "  %-9s  %8" leaf1Apic "  %-9s  %s\n"

// Leaf 1Ah EAX bits 31-24 on a hybrid processor.
struct CoreType {
    uint8_t value;
    const char* name;
};

constexpr CoreType kCoreTypes[] = {
    {.value = 0x20, .name = "E-core"},  // Intel Atom
    {.value = 0x40, .name = "P-core"},  // Intel Core
};

std::string coreTypeName(uint8_t value) {
    for (const CoreType& type : kCoreTypes) {
        if (type.value == value) return type.name;
    }
    char text[8];
    std::snprintf(text, sizeof text, "%02Xh", unsigned(value));
    return text;
}

std::string processorLine(SystemSeam& system, uint32_t cpu) {
    char line[128];
    if (!system.setProcessAffinity(uint32_t(1) << cpu)) {
        std::snprintf(line, sizeof line, QUARNEX_ROW("u", "s", "s"), unsigned(cpu), "-", "-", "-", "-", "-");
        return line;
    }
    const uint32_t maxLeaf = system.cpuid(0, 0).eax;
    const CpuidResult leaf1 = maxLeaf >= 1 ? system.cpuid(1, 0) : CpuidResult{};
    // Leaf 1 EBX[31:24] is the initial APIC ID only where the processor has
    // the multi-threading flag (EDX bit 28); before that the field is
    // reserved (Pentium III, K7) and reads 0 on every processor.
    const bool leaf1ApicDefined = (leaf1.edx >> 28 & 1) != 0;
    const uint32_t initialApic = leaf1.ebx >> 24;
    // The full x2APIC ID where leaf 0Bh reports a topology level.
    bool apicKnown = leaf1ApicDefined;
    uint32_t apic = initialApic;
    if (maxLeaf >= 0xB) {
        const CpuidResult topology = system.cpuid(0xB, 0);
        if (topology.ebx != 0) {
            apic = topology.edx;
            apicKnown = true;
        }
    }
    // Leaf 1Ah says something only on a hybrid processor (leaf 7 EDX bit 15).
    const bool hybrid = maxLeaf >= 0x1A && (system.cpuid(7, 0).edx >> 15 & 1);
    const uint32_t leaf1A = hybrid ? system.cpuid(0x1A, 0).eax : 0;
    char signature[12];
    std::snprintf(signature, sizeof signature, "%08X", unsigned(leaf1.eax));
    char nativeModel[12] = "-";
    if (leaf1A != 0) std::snprintf(nativeModel, sizeof nativeModel, "%06X", unsigned(leaf1A & 0xFFFFFF));
    const std::string coreType = leaf1A != 0 ? coreTypeName(uint8_t(leaf1A >> 24)) : "-";
    char apicText[12] = "-";
    if (apicKnown) std::snprintf(apicText, sizeof apicText, "%u", unsigned(apic));
    char leaf1ApicText[12] = "-";
    if (leaf1ApicDefined) std::snprintf(leaf1ApicText, sizeof leaf1ApicText, "%u", unsigned(initialApic));
    std::snprintf(line, sizeof line, QUARNEX_ROW("u", "s", "s"), unsigned(cpu), apicText,
                  maxLeaf >= 1 ? signature : "-", leaf1ApicText, coreType.c_str(), nativeModel);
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
