#include "catalog/processor_catalog.h"

#include "catalog/legacy_caches.h"
#include "core/deterministic_cache.h"

namespace quarnex::catalog {

namespace {

// Leaf 4's size of the first cache of `level` (data or unified), in KB.
uint32_t leaf4CacheKb(CpuidSource& cpu, uint32_t level) {
    for (uint32_t sub = 0; sub < 32; ++sub) {
        const CpuidResult r = cpu.cpuid(4, sub);
        const uint32_t type = r.eax & 0x1F;
        if (type == 0) break;
        if (((r.eax >> 5) & 7) != level || type == 2) continue;
        return deterministicCacheKb(r.ebx, r.ecx);
    }
    return 0;
}

// Leaf 2's size in KB of the cache at `level`, 0 when no descriptor names
// one.
uint32_t leaf2CacheKb(CpuidSource& cpu, const CatalogInput& input, uint32_t level) {
    for (const CacheGroup& g : leaf2Caches(cpu, input.family, input.model)) {
        if (g.level == level) return g.sizeKb;
    }
    return 0;
}

}  // namespace

std::array<char, 12> vendorBytes(const CpuidResult& leaf0) {
    std::array<char, 12> bytes{};
    for (int i = 0; i < 4; ++i) {
        bytes[i] = char(leaf0.ebx >> (8 * i));
        bytes[4 + i] = char(leaf0.edx >> (8 * i));
        bytes[8 + i] = char(leaf0.ecx >> (8 * i));
    }
    return bytes;
}

void appendRegisterBytes(std::string& text, uint32_t value) {
    for (int i = 0; i < 4; ++i) text.push_back(char((value >> (8 * i)) & 0xFF));
}

std::string trimmedText(std::string_view bytes) {
    const std::string_view cut = bytes.substr(0, bytes.find('\0'));
    const size_t first = cut.find_first_not_of(' ');
    if (first == std::string_view::npos) return {};
    return std::string(cut.substr(first, cut.find_last_not_of(' ') - first + 1));
}

uint32_t validExtendedMaximum(uint32_t eax) {
    return eax >= 0x80000000u && eax <= 0x800000FFu ? eax : 0;
}

std::string brandStringOf(CpuidSource& cpu, uint32_t maxExtended) {
    if (maxExtended < 0x80000004u) return {};
    std::string raw;
    for (uint32_t leaf = 0x80000002u; leaf <= 0x80000004u; ++leaf) {
        const CpuidResult r = cpu.cpuid(leaf, 0);
        for (uint32_t value : {r.eax, r.ebx, r.ecx, r.edx}) appendRegisterBytes(raw, value);
    }
    return trimmedText(raw);
}

uint32_t signatureFamily(uint32_t signature) {
    const uint32_t base = (signature >> 8) & 0xF;
    return base == 0xF ? base + ((signature >> 20) & 0xFF) : base;
}

uint32_t signatureModel(uint32_t signature) {
    const uint32_t base = (signature >> 4) & 0xF;
    return ((signature >> 8) & 0xF) >= 6 ? (((signature >> 16) & 0xF) << 4) | base : base;
}

CatalogInput catalogInputFromCpuid(CpuidSource& cpu, std::string& brandStorage) {
    CatalogInput input;
    const CpuidResult leaf0 = cpu.cpuid(0, 0);
    const std::array<char, 12> vendor = vendorBytes(leaf0);
    input.vendor = vendorFromString(std::string_view(vendor.data(), vendor.size()));

    if (leaf0.eax >= 1) {
        const uint32_t signature = cpu.cpuid(1, 0).eax;
        input.stepping = signature & 0xF;
        input.family = signatureFamily(signature);
        input.model = signatureModel(signature);
    }

    const uint32_t maxExtended = validExtendedMaximum(cpu.cpuid(0x80000000, 0).eax);
    brandStorage = brandStringOf(cpu, maxExtended);
    input.brand = brandStorage;

    if (input.vendor == CatalogVendor::intel && leaf0.eax >= 4) {
        input.l2Kb = leaf4CacheKb(cpu, 2);
        input.l3Kb = leaf4CacheKb(cpu, 3);
    }
    // Processors before leaf 4 (the P6 line, early NetBurst) describe their
    // caches by leaf 2's descriptors alone: the L3 of the Xeon MP (Foster MP,
    // Gallatin, Potomac) and of the Pentium 4 Extreme Edition among them.
    if (input.vendor == CatalogVendor::intel && leaf0.eax >= 2) {
        if (input.l2Kb == 0) input.l2Kb = leaf2CacheKb(cpu, input, 2);
        if (input.l3Kb == 0) input.l3Kb = leaf2CacheKb(cpu, input, 3);
    }
    if (maxExtended >= 0x80000006) {
        const CpuidResult r = cpu.cpuid(0x80000006, 0);
        if (input.l2Kb == 0) input.l2Kb = r.ecx >> 16;
        if (input.l3Kb == 0 && input.vendor != CatalogVendor::intel) input.l3Kb = (r.edx >> 18) * 512;
    }
    return input;
}

}  // namespace quarnex::catalog
