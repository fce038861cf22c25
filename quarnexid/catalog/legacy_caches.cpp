#include "catalog/legacy_caches.h"

#include <algorithm>
#include <utility>

#include "core/cache_descriptors.h"

namespace quarnex::catalog {

namespace {

// 0x80000006's associativity codes. AMD's APM (vol. 3, the L2/L3 cache and
// TLB associativity encoding) defines 3h as 3 ways and 5h as 6 ways, which
// Intel's SDM (CPUID leaf 80000006h) leaves reserved; 7h is Intel's "see
// leaf 4" and 9h AMD's "see 8000001Dh", neither a count.
struct AssociativityRow {
    uint32_t code;
    uint32_t ways;
    bool fully = false;
    bool amdOnly = false;
};
constexpr AssociativityRow kAssociativityCodes[] = {
    {.code = 0x1, .ways = 1},
    {.code = 0x2, .ways = 2},
    {.code = 0x3, .ways = 3, .amdOnly = true},
    {.code = 0x4, .ways = 4},
    {.code = 0x5, .ways = 6, .amdOnly = true},
    {.code = 0x6, .ways = 8},
    {.code = 0x8, .ways = 16},
    {.code = 0xA, .ways = 32},
    {.code = 0xB, .ways = 48},
    {.code = 0xC, .ways = 64},
    {.code = 0xD, .ways = 96},
    {.code = 0xE, .ways = 128},
    {.code = 0xF, .ways = 0, .fully = true},
};

// The associativity and line size of leaf 2's cache descriptors, beside the
// level and size the descriptor table (core/cache_descriptors.h) gives.
// From Intel's SDM, the encoding of CPUID leaf 2 descriptors; a descriptor
// of that table missing here (those of the Itanium line among them) gives
// no associativity or line size.
struct DescriptorShape {
    uint8_t descriptor;
    uint16_t ways;
    uint16_t lineBytes;
};
constexpr DescriptorShape kDescriptorShapes[] = {
    {.descriptor = 0x06, .ways = 4, .lineBytes = 32},  {.descriptor = 0x08, .ways = 4, .lineBytes = 32},
    {.descriptor = 0x09, .ways = 4, .lineBytes = 64},  {.descriptor = 0x0A, .ways = 2, .lineBytes = 32},
    {.descriptor = 0x0C, .ways = 4, .lineBytes = 32},  {.descriptor = 0x0D, .ways = 4, .lineBytes = 64},
    {.descriptor = 0x0E, .ways = 6, .lineBytes = 64},  {.descriptor = 0x21, .ways = 8, .lineBytes = 64},
    {.descriptor = 0x22, .ways = 4, .lineBytes = 64},  {.descriptor = 0x23, .ways = 8, .lineBytes = 64},
    {.descriptor = 0x25, .ways = 8, .lineBytes = 64},  {.descriptor = 0x29, .ways = 8, .lineBytes = 64},
    {.descriptor = 0x2C, .ways = 8, .lineBytes = 64},  {.descriptor = 0x30, .ways = 8, .lineBytes = 64},
    {.descriptor = 0x39, .ways = 4, .lineBytes = 64},  {.descriptor = 0x3A, .ways = 6, .lineBytes = 64},
    {.descriptor = 0x3B, .ways = 2, .lineBytes = 64},  {.descriptor = 0x3C, .ways = 4, .lineBytes = 64},
    {.descriptor = 0x3D, .ways = 6, .lineBytes = 64},  {.descriptor = 0x3E, .ways = 4, .lineBytes = 64},
    {.descriptor = 0x3F, .ways = 2, .lineBytes = 64},  {.descriptor = 0x41, .ways = 4, .lineBytes = 32},
    {.descriptor = 0x42, .ways = 4, .lineBytes = 32},  {.descriptor = 0x43, .ways = 4, .lineBytes = 32},
    {.descriptor = 0x44, .ways = 4, .lineBytes = 32},  {.descriptor = 0x45, .ways = 4, .lineBytes = 32},
    {.descriptor = 0x46, .ways = 4, .lineBytes = 64},  {.descriptor = 0x47, .ways = 8, .lineBytes = 64},
    {.descriptor = 0x48, .ways = 12, .lineBytes = 64}, {.descriptor = 0x49, .ways = 16, .lineBytes = 64},
    {.descriptor = 0x4A, .ways = 12, .lineBytes = 64}, {.descriptor = 0x4B, .ways = 16, .lineBytes = 64},
    {.descriptor = 0x4C, .ways = 12, .lineBytes = 64}, {.descriptor = 0x4D, .ways = 16, .lineBytes = 64},
    {.descriptor = 0x4E, .ways = 24, .lineBytes = 64}, {.descriptor = 0x60, .ways = 8, .lineBytes = 64},
    {.descriptor = 0x66, .ways = 4, .lineBytes = 64},  {.descriptor = 0x67, .ways = 4, .lineBytes = 64},
    {.descriptor = 0x68, .ways = 4, .lineBytes = 64},  {.descriptor = 0x78, .ways = 4, .lineBytes = 64},
    {.descriptor = 0x79, .ways = 8, .lineBytes = 64},  {.descriptor = 0x7A, .ways = 8, .lineBytes = 64},
    {.descriptor = 0x7B, .ways = 8, .lineBytes = 64},  {.descriptor = 0x7C, .ways = 8, .lineBytes = 64},
    {.descriptor = 0x7D, .ways = 8, .lineBytes = 64},  {.descriptor = 0x7F, .ways = 2, .lineBytes = 64},
    {.descriptor = 0x80, .ways = 8, .lineBytes = 64},  {.descriptor = 0x81, .ways = 8, .lineBytes = 32},
    {.descriptor = 0x82, .ways = 8, .lineBytes = 32},  {.descriptor = 0x83, .ways = 8, .lineBytes = 32},
    {.descriptor = 0x84, .ways = 8, .lineBytes = 32},  {.descriptor = 0x85, .ways = 8, .lineBytes = 32},
    {.descriptor = 0x86, .ways = 4, .lineBytes = 64},  {.descriptor = 0x87, .ways = 8, .lineBytes = 64},
    {.descriptor = 0xD0, .ways = 4, .lineBytes = 64},  {.descriptor = 0xD1, .ways = 4, .lineBytes = 64},
    {.descriptor = 0xD2, .ways = 4, .lineBytes = 64},  {.descriptor = 0xD6, .ways = 8, .lineBytes = 64},
    {.descriptor = 0xD7, .ways = 8, .lineBytes = 64},  {.descriptor = 0xD8, .ways = 8, .lineBytes = 64},
    {.descriptor = 0xDC, .ways = 12, .lineBytes = 64}, {.descriptor = 0xDD, .ways = 12, .lineBytes = 64},
    {.descriptor = 0xDE, .ways = 12, .lineBytes = 64}, {.descriptor = 0xE2, .ways = 16, .lineBytes = 64},
    {.descriptor = 0xE3, .ways = 16, .lineBytes = 64}, {.descriptor = 0xE4, .ways = 16, .lineBytes = 64},
    {.descriptor = 0xEA, .ways = 24, .lineBytes = 64}, {.descriptor = 0xEB, .ways = 24, .lineBytes = 64},
    {.descriptor = 0xEC, .ways = 24, .lineBytes = 64},
};

// Leaf 2's "no cache descriptors here: read leaf 4".
constexpr uint8_t kReadLeaf4 = 0xFF;

uint32_t kindOrder(char kind) { return kind == 'D' ? 0 : kind == 'I' ? 1 : 2; }

// Two caches of one level that describe the same storage: the same kind, or
// either one unified.
bool sameLevelAndKind(const CacheGroup& a, const CacheGroup& b) {
    return a.level == b.level && (a.kind == b.kind || a.kind == 'U' || b.kind == 'U');
}

// By level, then data, instruction, unified; the order of the deterministic
// leaves' groups kept within one level and kind.
void sortByLevelAndKind(std::vector<CacheGroup>& caches) {
    std::stable_sort(caches.begin(), caches.end(), [](const CacheGroup& a, const CacheGroup& b) {
        return a.level != b.level ? a.level < b.level : kindOrder(a.kind) < kindOrder(b.kind);
    });
}

// Adds `g` unless a cache of its level and kind is there already.
void addOnce(std::vector<CacheGroup>& caches, const CacheGroup& g) {
    const bool present =
        std::any_of(caches.begin(), caches.end(), [&](const CacheGroup& c) { return sameLevelAndKind(c, g); });
    if (!present) caches.push_back(g);
}

CacheGroup shapeOf(uint32_t level, char kind, uint32_t sizeKb, Associativity assoc, uint32_t lineBytes) {
    CacheGroup g;
    g.level = level;
    g.kind = kind;
    g.sizeKb = sizeKb;
    g.ways = assoc.ways;
    g.fullyAssociative = assoc.fully;
    g.lineBytes = lineBytes;
    return g;
}

// The descriptor's cache, false for a byte that names none (a TLB, the
// prefetch size, the trace cache, 0x40's "no further level").
bool descriptorCache(uint8_t descriptor, uint32_t family, uint32_t model, CacheGroup& out) {
    const DescriptorRow* row = findCacheDescriptor(descriptor);
    if (!row) return false;
    uint32_t level = 0;
    char kind = 'U';
    switch (row->field) {
    case CacheField::L1Instruction: level = 1, kind = 'I'; break;
    case CacheField::L1Data: level = 1, kind = 'D'; break;
    case CacheField::L2: level = 2; break;
    case CacheField::L3: level = 3; break;
    case CacheField::Trace:
    case CacheField::NoFurtherLevel: return false;
    }
    // Intel's SDM: 0x49 is the level-3 cache of the Xeon MP of family 0Fh
    // model 06h, a level-2 cache elsewhere.
    if (descriptor == 0x49 && family == 0xF && model == 6) level = 3;
    Associativity assoc;
    uint32_t lineBytes = 0;
    for (const DescriptorShape& shape : kDescriptorShapes) {
        if (shape.descriptor != descriptor) continue;
        assoc.ways = shape.ways;
        lineBytes = shape.lineBytes;
    }
    out = shapeOf(level, kind, row->sizeKb, assoc, lineBytes);
    return true;
}

// A 0x80000006-style L2 field (ECX): size in KB in 31:16, the associativity
// code in 15:12, the line size in 7:0. Nothing where the size is 0 or the
// code says disabled.
void addCodedCache(std::vector<CacheGroup>& caches, uint32_t level, uint32_t sizeKb, uint32_t code,
                   uint32_t lineBytes, CatalogVendor vendor) {
    if (sizeKb == 0 || code == 0) return;
    addOnce(caches, shapeOf(level, 'U', sizeKb, associativityCode(code, vendor), lineBytes));
}

}  // namespace

Associativity associativityCode(uint32_t code, CatalogVendor vendor) {
    const bool amdLike = vendor != CatalogVendor::intel;
    for (const AssociativityRow& row : kAssociativityCodes) {
        if (row.code != code) continue;
        if (row.amdOnly && !amdLike) return {};
        return {.ways = row.ways, .fully = row.fully};
    }
    return {};
}

Associativity l1AssociativityByte(uint32_t value) {
    if (value == 0xFF) return {.ways = 0, .fully = true};
    return {.ways = value, .fully = false};
}

std::vector<CacheGroup> leaf2Caches(CpuidSource& cpu, uint32_t family, uint32_t model) {
    std::vector<CacheGroup> caches;
    const CpuidResult r = cpu.cpuid(2, 0);
    // A register with bit 31 set holds no descriptors; the low byte of EAX
    // is the count of leaf-2 reads, not a descriptor (Intel's SDM, leaf 2).
    for (const uint32_t reg : {r.eax & 0xFFFFFF00u, r.ebx, r.ecx, r.edx}) {
        if (reg >> 31) continue;
        for (int shift = 0; shift < 32; shift += 8) {
            const uint8_t descriptor = uint8_t(reg >> shift);
            if (descriptor == kReadLeaf4) return {};
            CacheGroup g;
            if (descriptorCache(descriptor, family, model, g)) addOnce(caches, g);
        }
    }
    sortByLevelAndKind(caches);
    return caches;
}

std::vector<CacheGroup> extendedLeafCaches(CpuidSource& cpu, CatalogVendor vendor, uint32_t maxExtended) {
    std::vector<CacheGroup> caches;
    // Intel leaves 0x80000005 reserved and defines 0x80000006 ECX alone.
    const bool intel = vendor == CatalogVendor::intel;
    if (!intel && maxExtended >= 0x80000005u) {
        // ECX the data cache, EDX the instruction cache: size in KB in
        // 31:24, associativity in 23:16, line size in 7:0.
        const CpuidResult l1 = cpu.cpuid(0x80000005u, 0);
        for (const auto& [value, kind] : {std::pair<uint32_t, char>{l1.ecx, 'D'}, {l1.edx, 'I'}}) {
            const uint32_t sizeKb = value >> 24;
            if (sizeKb != 0) addOnce(caches, shapeOf(1, kind, sizeKb, l1AssociativityByte((value >> 16) & 0xFF), value & 0xFF));
        }
    }
    if (maxExtended >= 0x80000006u) {
        const CpuidResult r = cpu.cpuid(0x80000006u, 0);
        addCodedCache(caches, 2, r.ecx >> 16, (r.ecx >> 12) & 0xF, r.ecx & 0xFF, vendor);
        // The L3 in 512 KB units in EDX 31:18.
        if (!intel) addCodedCache(caches, 3, (r.edx >> 18) * 512, (r.edx >> 12) & 0xF, r.edx & 0xFF, vendor);
    }
    return caches;
}

void addLegacyCaches(std::vector<CacheGroup>& caches, CpuidSnapshot& cpu, const CatalogInput& input) {
    std::vector<CacheGroup> older;
    if (input.vendor == CatalogVendor::intel && cpu.maxStandardLeaf() >= 2) {
        older = leaf2Caches(cpu, input.family, input.model);
    }
    for (const CacheGroup& g : extendedLeafCaches(cpu, input.vendor, cpu.maxExtendedLeaf())) addOnce(older, g);
    const size_t deterministic = caches.size();
    for (const CacheGroup& g : older) {
        const bool named = std::any_of(caches.begin(), caches.begin() + deterministic,
                                       [&](const CacheGroup& c) { return sameLevelAndKind(c, g); });
        if (!named) caches.push_back(g);
    }
    sortByLevelAndKind(caches);
}

}  // namespace quarnex::catalog
