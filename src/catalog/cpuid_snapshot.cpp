/*
 * Copies a chosen set of CPUID leaves from a live source into a fixed table and answers later
 * queries from that table. capture() starts the table afresh and asks only for leaves within the
 * reported standard and extended maxima, apart from the two leaves that report them. Answers pass
 * through read() into add(), and cpuid() and holds() then search the entries in order.
 */
#include "catalog/cpuid_snapshot.h"

namespace quarnex::catalog {

namespace {

// Bounds on sub-leaf lists, far above what any processor reports.
constexpr uint32_t kMaxCacheSubleaves = 16;
constexpr uint32_t kMaxLevelSubleaves = 8;
constexpr uint32_t kMaxLeaf7Subleaves = 3;

uint32_t levelType(const CpuidResult& r) { return (r.ecx >> 8) & 0xFF; }
uint32_t cacheType(const CpuidResult& r) { return r.eax & 0x1F; }

}  // namespace

// Keeps a maximum only inside the extended range: 0x80000008 stays, while 0x16 becomes 0, which
// turns off the extended reads in capture().
uint32_t validExtendedMaximum(uint32_t eax) {
    return eax >= 0x80000000u && eax <= 0x800000FFu ? eax : 0;
}

CpuidResult CpuidSnapshot::cpuid(uint32_t leaf, uint32_t subleaf) {
    for (size_t i = 0; i < count_; ++i) {
        if (entries_[i].leaf == leaf && entries_[i].subleaf == subleaf) return entries_[i].value;
    }
    // An unrecorded leaf gives a value-initialised result, which can look like a recorded all-zero
    // answer; holds() tells the two apart.
    return {};
}

bool CpuidSnapshot::holds(uint32_t leaf, uint32_t subleaf) const {
    for (size_t i = 0; i < count_; ++i) {
        if (entries_[i].leaf == leaf && entries_[i].subleaf == subleaf) return true;
    }
    return false;
}

void CpuidSnapshot::add(uint32_t leaf, uint32_t subleaf, const CpuidResult& value) {
    // Once the table is full, a further entry is dropped without a sign. read() still returns the
    // live value, so the loops in capture() end as usual.
    if (count_ < kCapacity) entries_[count_++] = Entry{leaf, subleaf, value};
}

CpuidResult CpuidSnapshot::read(CpuidSource& live, uint32_t leaf, uint32_t subleaf) {
    const CpuidResult r = live.cpuid(leaf, subleaf);
    add(leaf, subleaf, r);
    return r;
}

void CpuidSnapshot::capture(CpuidSource& live) {
    count_ = 0;
    maxStandard_ = read(live, 0, 0).eax;
    const auto standard = [&](uint32_t leaf) { return leaf <= maxStandard_; };
    if (standard(1)) read(live, 1, 0);
    // Deterministic cache parameters: sub-leaves until a null cache type.
    if (standard(4)) {
        for (uint32_t sub = 0; sub < kMaxCacheSubleaves; ++sub) {
            // The entry is stored before the test, so the null sub-leaf that ends the list is
            // recorded too.
            if (cacheType(read(live, 4, sub)) == 0) break;
        }
    }
    if (standard(6)) read(live, 6, 0);
    if (standard(7)) {
        const uint32_t last = read(live, 7, 0).eax;
        // Sub-leaf 0 names the last sub-leaf: 2 reads 1 and 2, while 9 stops at 3.
        for (uint32_t sub = 1; sub <= last && sub <= kMaxLeaf7Subleaves; ++sub) read(live, 7, sub);
    }
    // The topology levels: sub-leaves until the level type is invalid (0).
    for (uint32_t leaf : {0xBu, 0x1Fu}) {
        if (!standard(leaf)) continue;
        for (uint32_t sub = 0; sub < kMaxLevelSubleaves; ++sub) {
            if (levelType(read(live, leaf, sub)) == 0) break;
        }
    }
    if (standard(0xD)) {
        read(live, 0xD, 0);
        read(live, 0xD, 1);
    }
    for (uint32_t leaf : {0x14u, 0x19u, 0x1Au}) {
        if (standard(leaf)) read(live, leaf, 0);
    }

    maxExtended_ = validExtendedMaximum(read(live, 0x80000000u, 0).eax);
    const auto extended = [&](uint32_t leaf) { return maxExtended_ != 0 && leaf <= maxExtended_; };
    for (uint32_t leaf = 0x80000001u; leaf <= 0x80000008u; ++leaf) {
        if (extended(leaf)) read(live, leaf, 0);
    }
    if (extended(0x8000001Du)) {
        for (uint32_t sub = 0; sub < kMaxCacheSubleaves; ++sub) {
            if (cacheType(read(live, 0x8000001Du, sub)) == 0) break;
        }
    }
    for (uint32_t leaf : {0x8000001Eu, 0x80000021u}) {
        if (extended(leaf)) read(live, leaf, 0);
    }
    if (extended(0x80000026u)) {
        for (uint32_t sub = 0; sub < kMaxLevelSubleaves; ++sub) {
            if (levelType(read(live, 0x80000026u, sub)) == 0) break;
        }
    }
}

}  // namespace quarnex::catalog
