/*
 * Turns the CPUID snapshots of the visited processors into one record of what the machine is, and
 * writes that record as a JSON object. The product line, flags and older cache leaves are read
 * from one snapshot, while the topology draws on all of them. Identification runs in dependency
 * order: the CPUID input selects the catalog row, the row and the flags settle the
 * microarchitecture, and that feeds the march name. The writer works from the finished record
 * alone, without reading CPUID again.
 */
#include "catalog/processor_identification.h"

#include <cstdio>
#include <cstring>
#include <utility>

#include "catalog/core_type_names.h"
#include "catalog/feature_flags.h"
#include "catalog/legacy_caches.h"
#include "catalog/march_names.h"
#include "catalog/microarchitecture_level.h"
#include "core/json_text.h"

namespace quarnex::catalog {

namespace {

// A text, or null where it is not known (nullptr or "").
void appendOptionalText(std::string& out, const char* text) {
    if (text && *text) {
        appendJsonText(out, text);
    } else {
        out += "null";
    }
}

}  // namespace

std::string unknownProcessorText(const CatalogInput& input) {
    // The longest result, with eight hex digits in both numbers, is 45 characters, so 64 bytes
    // hold it. Family is hexadecimal in both formats; the 0x prefix appears only from 10 on, where
    // the digits could mislead: 6 gives "family 6", 0x19 gives "family 0x19".
    char text[64];
    std::snprintf(text, sizeof text, input.family > 9 ? "unknown model 0x%X of family 0x%X" : "unknown model 0x%X of family %X",
                  unsigned(input.model), unsigned(input.family));
    return text;
}

ProcessorIdentification identifyProcessors(std::span<CpuidSnapshot> processors, uint32_t reported) {
    ProcessorIdentification id;
    // With no snapshot there is nothing to take the product line from; the result keeps its
    // defaults, so even `unknownText` stays empty.
    if (processors.empty()) return id;
    // The product line and the flags from the first processor read in full.
    CpuidSnapshot& first = firstComplete(processors);
    const std::array<char, 12> vendor = vendorBytes(first.cpuid(0, 0));
    // The 12 bytes carry no terminator: "GenuineIntel" fills them all, so the length must be
    // bounded by the array.
    id.vendorString.assign(vendor.data(), strnlen(vendor.data(), vendor.size()));
    // `id.input.brand` is a view into `id.brand`, which must therefore stay unchanged while the
    // row lookup and later steps use the input.
    id.input = catalogInputFromCpuid(first, id.brand);
    id.signatureKnown = first.maxStandardLeaf() >= 1;
    id.row = findCatalogRow(id.input);
    if (!id.row) id.unknownText = unknownProcessorText(id.input);
    id.topology = topologyOf(processors, id.input.vendor, reported);
    // The levels the deterministic cache leaves do not name, from the older
    // leaves of the processor read in full.
    addLegacyCaches(id.topology.caches, first, id.input);
    // One entry per core type in the same order, since the JSON writer reads both lists with one
    // index. Anything that adds to `coreTypes` has to run before this loop.
    for (const CoreTypeCount& type : id.topology.coreTypes) {
        id.coreTypeMicroarchitectures.push_back(coreTypeMicroarchitecture(id.row, type.type));
    }
    id.flags = setFeatureFlags(first, &id.ownFlags);
    id.x86_64Level = x86_64Level(id.flags, id.input.vendor);
    id.microarchitecture = id.row ? id.row->microarchitecture.get() : "";
    // Intel's parts of its hybrid lines that clear leaf 7's hybrid bit are
    // the dies without E-cores (the Alder Lake-S H0 die of the Core i5-12400
    // and i3-12100: six or four P-cores, Intel's 12th Gen desktop brief).
    if (id.row && id.input.vendor == CatalogVendor::intel && first.maxStandardLeaf() >= 7 &&
        !hasFlag(id.flags, "hybrid_cpu")) {
        const char* performance = coreTypeMicroarchitecture(id.row, CoreType::performance);
        // An empty name keeps the row's own microarchitecture. The replacement has to happen
        // before `marchName`, which takes the final value.
        if (*performance) id.microarchitecture = performance;
    }
    id.march = marchName(id.microarchitecture, id.row ? id.row->codeName.get() : nullptr);
    if (first.maxExtendedLeaf() >= 0x80000008u) {
        // For example, EAX 0x3027 gives 0x27 = 39 physical and 0x30 = 48 linear address bits.
        const uint32_t sizes = first.cpuid(0x80000008u, 0).eax;
        id.physicalAddressBits = sizes & 0xFF;
        id.linearAddressBits = (sizes >> 8) & 0xFF;
    }
    // Leaf 0x40000000 lies outside the standard and extended ranges, so neither maximum tells
    // whether it was read; the snapshot itself is asked.
    if (id.signatureKnown && (first.cpuid(1, 0).ecx >> 31 & 1) && first.holds(0x40000000u, 0)) {
        const CpuidResult r = first.cpuid(0x40000000u, 0);
        std::string name;
        // The order here is EBX, ECX, EDX, unlike leaf 0's EBX, EDX, ECX. Shorter names are padded
        // with NULs, which the trimming cuts off.
        for (uint32_t value : {r.ebx, r.ecx, r.edx}) appendRegisterBytes(name, value);
        id.hypervisor = trimmedText(name);
    }
    return id;
}

const char* cacheKindText(char kind) {
    return kind == 'D' ? "data" : kind == 'I' ? "instruction" : "unified";
}

std::string identificationJson(const ProcessorIdentification& id) {
    const Topology& t = id.topology;
    // Package counts come from here rather than straight from the topology, because a partial dump
    // needs adjusting: 6 cores and 12 threads listed out of 20 named threads, with the rest
    // inferred, give 6 + (20 - 12) = 14 cores and 20 threads.
    const StatedCounts counts = statedCounts(t);
    // Writes a leading comma, so it cannot start an object; the first member of every object below
    // is spelled out by hand.
    const auto key = [](std::string& out, const char* name) {
        out += ",\"";
        out += name;
        out += "\":";
    };
    const auto text = [&](std::string& out, const char* name, const char* value) {
        key(out, name);
        appendOptionalText(out, value);
    };
    // A count; 0, what is not known, as null.
    const auto count = [&](std::string& out, const char* name, uint32_t value) {
        key(out, name);
        out += value == 0 ? std::string("null") : std::to_string(value);
    };
    // Unlike `count`, prints 0 as a number, for values where zero is an answer.
    const auto number = [&](std::string& out, const char* name, uint32_t value) {
        key(out, name);
        out += std::to_string(value);
    };
    const auto names = [&](std::string& out, const char* name, bool own) {
        key(out, name);
        out += '[';
        bool any = false;
        for (size_t i = 0; i < id.flags.size(); ++i) {
            if (id.ownFlags[i] != own) continue;
            // The comma depends on what was written, not on `i`, because the first flag of the
            // wanted kind may come later in the list.
            if (any) out += ',';
            appendJsonText(out, id.flags[i]);
            any = true;
        }
        out += ']';
    };

    std::string out = "{\"format\":" + std::to_string(kIdentificationFormat);
    key(out, "vendor");
    appendJsonText(out, id.vendorString);
    // Model 0 and stepping 0 are real values, so `signatureKnown` decides on null, not the number
    // itself.
    for (const auto& [name, value] : {std::pair<const char*, uint32_t>{"family", id.input.family},
                                      {"model", id.input.model}, {"stepping", id.input.stepping}}) {
        key(out, name);
        out += id.signatureKnown ? std::to_string(value) : std::string("null");
    }
    text(out, "brand", id.brand.c_str());
    text(out, "microarchitecture", id.microarchitecture);
    text(out, "code_name", id.row ? id.row->codeName.get() : nullptr);
    text(out, "process", id.row ? id.row->technology.get() : nullptr);
    text(out, "unknown", id.unknownText.c_str());
    text(out, "march", id.march);
    // 0 for a processor below x86-64-v1 (no long mode): CPUID says so.
    number(out, "x86_64_level", uint32_t(id.x86_64Level));
    names(out, "flags", false);
    names(out, "own_flags", true);
    count(out, "packages", counts.packages);
    count(out, "cores", counts.cores);
    count(out, "threads", counts.threads);
    key(out, "counts_complete");
    out += t.complete ? "true" : "false";
    // An inferred count leaves `complete` false, so a reader needs both keys to tell counted,
    // inferred and merely named numbers apart.
    key(out, "counts_inferred");
    out += t.countsInferred ? "true" : "false";
    key(out, "core_types");
    out += '[';
    for (size_t i = 0; i < t.coreTypes.size(); ++i) {
        if (i) out += ',';
        out += "{\"type\":";
        appendJsonText(out, coreTypeText(t.coreTypes[i].type));
        number(out, "native_type", t.coreTypes[i].nativeType);
        text(out, "microarchitecture", id.coreTypeMicroarchitectures[i]);
        // Counted on the visited processors: only a complete walk counts them all.
        count(out, "cores", t.complete || t.countsInferred ? t.coreTypes[i].cores : 0);
        count(out, "threads", t.complete || t.countsInferred ? t.coreTypes[i].threads : 0);
        out += '}';
    }
    out += ']';
    key(out, "caches");
    out += '[';
    for (size_t i = 0; i < t.caches.size(); ++i) {
        const CacheGroup& g = t.caches[i];
        if (i) out += ',';
        out += "{\"level\":" + std::to_string(g.level);
        text(out, "kind", cacheKindText(g.kind));
        number(out, "size_kb", g.sizeKb);
        // "full" for a fully associative cache; null where the leaf gives
        // neither a count nor full associativity.
        if (g.fullyAssociative) {
            text(out, "ways", "full");
        } else {
            count(out, "ways", g.ways);
        }
        count(out, "line_bytes", g.lineBytes);
        // null where not every processor was read or the leaf names no sharing.
        count(out, "threads_sharing", t.complete ? g.mostThreads : 0);
        count(out, "instances", t.complete ? g.instances : 0);
        text(out, "core_type", g.typed ? coreTypeText(g.coreType) : nullptr);
        out += '}';
    }
    out += ']';
    key(out, "address_sizes");
    out += '{';
    // A size of 0 means the leaf was absent and becomes null.
    out += "\"physical\":" + (id.physicalAddressBits ? std::to_string(id.physicalAddressBits) : std::string("null"));
    out += ",\"linear\":" + (id.linearAddressBits ? std::to_string(id.linearAddressBits) : std::string("null"));
    out += '}';
    text(out, "hypervisor", id.hypervisor.c_str());
    key(out, "processors");
    out += '[';
    for (size_t i = 0; i < t.processors.size(); ++i) {
        const ProcessorPlace& p = t.processors[i];
        if (i) out += ',';
        // APIC ID 0 is valid, so the flag decides; a processor placed as its own package has no
        // known ID.
        out += "{\"apic_id\":" + (p.apicKnown ? std::to_string(p.apicId) : std::string("null"));
        text(out, "core_type", p.typed ? coreTypeText(p.coreType) : nullptr);
        out += '}';
    }
    out += "]}";
    return out;
}

}  // namespace quarnex::catalog
