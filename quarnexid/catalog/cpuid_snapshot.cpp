#include "catalog/cpuid_snapshot.h"

namespace quarnex::catalog {

namespace {

// Bounds on sub-leaf lists, far above what any processor reports.
constexpr uint32_t kMaxCacheSubleaves = 16;
constexpr uint32_t kMaxLevelSubleaves = 8;
constexpr uint32_t kMaxLeaf7Subleaves = 3;
// What a reading usually holds, reserved at once: about 60 entries for one
// of everything, a few for one of the topology.
constexpr size_t kEverythingEntries = 64;
constexpr size_t kTopologyEntries = 8;

uint32_t cacheType(const CpuidResult& r) { return r.eax & 0x1F; }
bool lastCache(const CpuidResult& r) { return cacheType(r) == 0; }
bool lastLevel(const CpuidResult& r) { return levelType(r) == 0; }

CatalogVendor vendorOf(const CpuidResult& leaf0) {
    const std::array<char, 12> vendor = vendorBytes(leaf0);
    return vendorFromString(std::string_view(vendor.data(), vendor.size()));
}

}  // namespace

const CpuidSnapshot::Entry* CpuidSnapshot::find(uint32_t leaf, uint32_t subleaf) const {
    for (const Entry& entry : entries_) {
        if (entry.leaf == leaf && entry.subleaf == subleaf) return &entry;
    }
    return nullptr;
}

CpuidResult CpuidSnapshot::held(uint32_t leaf, uint32_t subleaf) const {
    const Entry* entry = find(leaf, subleaf);
    return entry ? entry->value : CpuidResult{};
}

CpuidResult CpuidSnapshot::cpuid(uint32_t leaf, uint32_t subleaf) { return held(leaf, subleaf); }

bool CpuidSnapshot::holds(uint32_t leaf, uint32_t subleaf) const { return find(leaf, subleaf) != nullptr; }

void CpuidSnapshot::add(uint32_t leaf, uint32_t subleaf, const CpuidResult& value) {
    if (entries_.size() < kCapacity) entries_.push_back(Entry{leaf, subleaf, value});
}

CpuidResult CpuidSnapshot::read(CpuidSource& live, uint32_t leaf, uint32_t subleaf) {
    const CpuidResult r = live.cpuid(leaf, subleaf);
    add(leaf, subleaf, r);
    return r;
}

void CpuidSnapshot::readList(CpuidSource& live, uint32_t leaf, uint32_t most, bool (*last)(const CpuidResult&)) {
    for (uint32_t sub = 0; sub < most; ++sub) {
        if (last(read(live, leaf, sub))) break;
    }
}

void CpuidSnapshot::captureTopology(CpuidSource& live, const CpuidSnapshot& first) {
    entries_.clear();
    entries_.reserve(kTopologyEntries);
    complete_ = false;
    maxStandard_ = first.maxStandard_;
    maxExtended_ = first.maxExtended_;
    const auto standard = [&](uint32_t leaf) { return leaf <= maxStandard_; };
    const auto extended = [&](uint32_t leaf) { return maxExtended_ != 0 && leaf <= maxExtended_; };
    const bool amdLike = isAmdLike(vendorOf(first.held(0, 0)));
    bool placed = false;  // the APIC ID comes from a leaf other than leaf 1
    if (amdLike) {
        // 0x8000001E gives the APIC ID and the threads of the core where
        // 0x80000001 ECX bit 22 says the topology extensions are there;
        // 0x80000026 the core type of a part whose cores differ, whose
        // caches then differ too.
        const bool extensions = extended(0x8000001Eu) && (first.held(0x80000001u, 0).ecx >> 22 & 1);
        const bool multiThreading = standard(1) && (first.held(1, 0).edx >> 28 & 1);
        if (extensions) read(live, 0x8000001Eu, 0);
        placed = extensions && multiThreading && extended(0x80000008u);
        if (extended(0x80000026u) && (read(live, 0x80000026u, 0).eax >> 30 & 1) && extended(0x8000001Du)) {
            readList(live, 0x8000001Du, kMaxCacheSubleaves, lastCache);
        }
    } else {
        // The topology levels, and on a hybrid part (leaf 7 EDX bit 15) the
        // core type and the caches of the core.
        for (uint32_t leaf : {0xBu, 0x1Fu}) {
            if (!standard(leaf)) continue;
            readList(live, leaf, kMaxLevelSubleaves, lastLevel);
            const CpuidResult level = held(leaf, 0);
            if (levelType(level) != 0 && (level.ebx & 0xFFFF) != 0) placed = true;
        }
        const bool hybrid = standard(7) && (first.held(7, 0).edx >> 15 & 1);
        if (hybrid && standard(4)) readList(live, 4, kMaxCacheSubleaves, lastCache);
        if (hybrid && standard(0x1A)) read(live, 0x1A, 0);
    }
    if (standard(1) && !placed) read(live, 1, 0);
}

void CpuidSnapshot::capture(CpuidSource& live, const CpuidSnapshot* first) {
    if (first) {
        captureTopology(live, *first);
        return;
    }
    entries_.clear();
    entries_.reserve(kEverythingEntries);
    complete_ = true;
    const CpuidResult leaf0 = read(live, 0, 0);
    maxStandard_ = leaf0.eax;
    const bool intelLike = !isAmdLike(vendorOf(leaf0));
    const auto standard = [&](uint32_t leaf) { return leaf <= maxStandard_; };
    const CpuidResult leaf1 = standard(1) ? read(live, 1, 0) : CpuidResult{};
    // Leaf 2's cache descriptors, the L2 size of processors before leaf 4.
    if (standard(2) && intelLike) read(live, 2, 0);
    // Deterministic cache parameters: sub-leaves until a null cache type.
    if (standard(4)) readList(live, 4, kMaxCacheSubleaves, lastCache);
    if (standard(6)) read(live, 6, 0);
    if (standard(7)) {
        const uint32_t last = read(live, 7, 0).eax;
        for (uint32_t sub = 1; sub <= last && sub <= kMaxLeaf7Subleaves; ++sub) read(live, 7, sub);
    }
    // The topology levels: sub-leaves until the level type is invalid (0).
    for (uint32_t leaf : {0xBu, 0x1Fu}) {
        if (standard(leaf)) readList(live, leaf, kMaxLevelSubleaves, lastLevel);
    }
    if (standard(0xD)) {
        read(live, 0xD, 0);
        read(live, 0xD, 1);
    }
    for (uint32_t leaf : {0x14u, 0x19u, 0x1Au}) {
        if (standard(leaf)) read(live, leaf, 0);
    }

    // The hypervisor's leaf, where leaf 1 ECX bit 31 says one runs (else
    // the leaf is reserved).
    if (leaf1.ecx >> 31 & 1) read(live, 0x40000000u, 0);

    maxExtended_ = validExtendedMaximum(read(live, 0x80000000u, 0).eax);
    const auto extended = [&](uint32_t leaf) { return maxExtended_ != 0 && leaf <= maxExtended_; };
    for (uint32_t leaf = 0x80000001u; leaf <= 0x80000008u; ++leaf) {
        if (extended(leaf)) read(live, leaf, 0);
    }
    if (extended(0x8000001Du)) readList(live, 0x8000001Du, kMaxCacheSubleaves, lastCache);
    for (uint32_t leaf : {0x8000001Eu, 0x80000021u}) {
        if (extended(leaf)) read(live, leaf, 0);
    }
    if (extended(0x80000026u)) readList(live, 0x80000026u, kMaxLevelSubleaves, lastLevel);
}

CpuidSnapshot& firstComplete(std::span<CpuidSnapshot> processors) {
    for (CpuidSnapshot& cpu : processors) {
        if (cpu.complete()) return cpu;
    }
    return processors[0];
}

}  // namespace quarnex::catalog
