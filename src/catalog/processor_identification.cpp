/*
 * Builds one description of the machine from per-processor CPUID snapshots and renders it as JSON.
 * identifyProcessors() takes the product line and the flags from a single snapshot but the
 * topology from all of them; names that depend on the row, the topology or the flags follow once
 * those are known. identificationJson() only reads the finished result and writes null for counts
 * of 0 and for absent names.
 */
#include "catalog/processor_identification.h"

#include <cstdio>
#include <cstring>

#include "catalog/core_type_names.h"
#include "catalog/feature_flags.h"
#include "catalog/microarchitecture_level.h"

namespace quarnex::catalog {

namespace {

// A null pointer and an empty text both become null, so callers need not tell them apart. The key
// is written unescaped and must be plain text.
void appendOptionalText(std::string& out, const char* key, const char* text) {
    out += '"';
    out += key;
    out += "\":";
    if (text && *text) {
        appendJsonText(out, text);
    } else {
        out += "null";
    }
}

// 0 stands for an unknown count and is written as null, never as the number 0.
void appendCount(std::string& out, const char* key, uint32_t value) {
    out += '"';
    out += key;
    out += "\":";
    out += value == 0 ? std::string("null") : std::to_string(value);
}

}  // namespace

void appendJsonText(std::string& out, std::string_view bytes) {
    static constexpr char kHex[] = "0123456789abcdef";
    out += '"';
    for (unsigned char c : bytes) {
        if (c == '"' || c == '\\') {
            out += '\\';
            out += char(c);
        } else if (c >= 0x20 && c < 0x7F) {
            out += char(c);
        } else {
            out += "\\u00";
            out += kHex[c >> 4];
            out += kHex[c & 0xF];
        }
    }
    out += '"';
}

std::string unknownProcessorText(const CatalogInput& input) {
    char text[64];
    // The family is hexadecimal in both forms; the prefix appears only where the digits could be
    // misread: 6 prints as 6, 25 as 0x19. Even two 32-bit values of eight digits give 45
    // characters, which fit the buffer.
    std::snprintf(text, sizeof text, input.family > 9 ? "unknown model 0x%X of family 0x%X" : "unknown model 0x%X of family %X",
                  unsigned(input.model), unsigned(input.family));
    return text;
}

ProcessorIdentification identifyProcessors(std::span<CpuidSnapshot> processors, uint32_t reported) {
    ProcessorIdentification id;
    if (processors.empty()) return id;
    // The product line and the flags from the first processor read in full.
    CpuidSnapshot* full = &processors[0];
    for (CpuidSnapshot& cpu : processors) {
        if (cpu.complete()) {
            full = &cpu;
            break;
        }
    }
    CpuidSnapshot& first = *full;
    const std::array<char, 12> vendor = vendorBytes(first.cpuid(0, 0));
    // The twelve vendor bytes carry no terminator of their own, so the length is bounded by the
    // array.
    id.vendorString.assign(vendor.data(), strnlen(vendor.data(), vendor.size()));
    id.input = catalogInputFromCpuid(first, id.brand);
    id.row = findCatalogRow(id.input);
    if (!id.row) id.unknownText = unknownProcessorText(id.input);
    id.topology = topologyOf(processors, id.input.vendor, reported);
    // One entry for each core type, in the same order: identificationJson() indexes both lists
    // with the same position.
    for (const CoreTypeCount& type : id.topology.coreTypes) {
        id.coreTypeMicroarchitectures.push_back(coreTypeMicroarchitecture(id.row, type.type));
    }
    id.flags = setFeatureFlags(first);
    // The level is derived from the flags, so they must be set first.
    id.x86_64Level = x86_64Level(id.flags, id.input.vendor);
    id.microarchitecture = id.row ? id.row->microarchitecture : "";
    // Intel's parts of its hybrid lines that clear leaf 7's hybrid bit are
    // the dies without E-cores (the Alder Lake-S H0 die of the Core i5-12400
    // and i3-12100: six or four P-cores, Intel's 12th Gen desktop brief).
    if (id.row && id.input.vendor == CatalogVendor::intel && first.maxStandardLeaf() >= 7 &&
        !hasFlag(id.flags, "hybrid_cpu")) {
        const char* performance = coreTypeMicroarchitecture(id.row, CoreType::performance);
        // An empty name means no separate P-core name was found, and the row's own name stays.
        if (*performance) id.microarchitecture = performance;
    }
    return id;
}

std::string identificationJson(const ProcessorIdentification& id) {
    std::string out = "{\"vendor\":";
    appendJsonText(out, id.vendorString);
    out += ',';
    appendOptionalText(out, "microarchitecture", id.microarchitecture);
    out += ',';
    appendOptionalText(out, "codeName", id.row ? id.row->codeName : nullptr);
    out += ',';
    appendOptionalText(out, "technology", id.row ? id.row->technology : nullptr);
    const Topology& t = id.topology;
    const StatedCounts counts = statedCounts(t);
    out += ',';
    appendCount(out, "packages", counts.packages);
    out += ',';
    appendCount(out, "cores", counts.cores);
    out += ',';
    appendCount(out, "threads", counts.threads);
    out += ",\"coreTypes\":[";
    for (size_t i = 0; i < t.coreTypes.size(); ++i) {
        if (i) out += ',';
        out += "{\"type\":";
        appendJsonText(out, coreTypeText(t.coreTypes[i].type));
        out += ',';
        appendOptionalText(out, "microarchitecture", id.coreTypeMicroarchitectures[i]);
        out += ',';
        // Counted on the visited processors: only a complete walk counts them all.
        appendCount(out, "cores", t.complete ? t.coreTypes[i].cores : 0);
        out += ',';
        appendCount(out, "threads", t.complete ? t.coreTypes[i].threads : 0);
        out += '}';
    }
    // 0 for a processor below x86-64-v1 (no long mode): CPUID says so.
    out += "],\"x86_64Level\":" + std::to_string(id.x86_64Level);
    out += ",\"flags\":[";
    for (size_t i = 0; i < id.flags.size(); ++i) {
        if (i) out += ',';
        appendJsonText(out, id.flags[i]);
    }
    out += "]}";
    return out;
}

}  // namespace quarnex::catalog
