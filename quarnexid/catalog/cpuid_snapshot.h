// The CPUID leaves the identification reads, taken from one logical
// processor in one visit, so that everything after the visit (topology,
// caches, flags, the catalog lookup) reads the copy and never moves the
// thread again.
#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "catalog/processor_catalog.h"

namespace quarnex::catalog {

// The level type of a topology sub-leaf (0xB, 0x1F, 0x80000026): 0 ends the
// list.
inline uint32_t levelType(const CpuidResult& r) { return (r.ecx >> 8) & 0xFF; }

class CpuidSnapshot final : public CpuidSource {
public:
    // The captured answer; four zeros for a leaf that was not captured
    // (beyond the highest leaf, or a sub-leaf past the end of its list).
    CpuidResult cpuid(uint32_t leaf, uint32_t subleaf) override;
    bool holds(uint32_t leaf, uint32_t subleaf) const;
    uint32_t maxStandardLeaf() const { return maxStandard_; }
    uint32_t maxExtendedLeaf() const { return maxExtended_; }  // 0 when the extended leaves are absent

    // Reads from `live`, each leaf only where the highest leaf says it is
    // defined. Without `first`, every leaf the identification needs (one
    // processor gives the product line and the flags). Given `first`, the
    // processor read so, a topology reading: it takes from `first` what is
    // the same on every logical processor (the vendor, the highest leaves,
    // the feature flags, the package size, the caches of a part whose cores
    // are all alike) and reads only what differs from one processor to the
    // next (the topology, the core type, the caches of a hybrid part's
    // core); the topology takes those leaves from `first`. A snapshot holds
    // only the entries it read (a topology reading a few), so that the
    // readings of a machine of a thousand processors stay small.
    void capture(CpuidSource& live, const CpuidSnapshot* first = nullptr);
    bool complete() const { return complete_; }
    // Storage for the largest reading, kept from one capture to the next: a
    // capture into this snapshot then allocates nothing (one made on a
    // thread of its own, which must not fail half-way).
    void reserve() { entries_.reserve(kCapacity); }

private:
    struct Entry {
        uint32_t leaf = 0;
        uint32_t subleaf = 0;
        CpuidResult value;
    };
    const Entry* find(uint32_t leaf, uint32_t subleaf) const;
    void add(uint32_t leaf, uint32_t subleaf, const CpuidResult& value);
    CpuidResult read(CpuidSource& live, uint32_t leaf, uint32_t subleaf);
    CpuidResult held(uint32_t leaf, uint32_t subleaf) const;
    void captureTopology(CpuidSource& live, const CpuidSnapshot& first);
    // Sub-leaves of `leaf` until `last` says the list has ended.
    void readList(CpuidSource& live, uint32_t leaf, uint32_t most, bool (*last)(const CpuidResult&));

    static constexpr size_t kCapacity = 192;
    std::vector<Entry> entries_;
    uint32_t maxStandard_ = 0;
    uint32_t maxExtended_ = 0;
    bool complete_ = true;  // read without a first processor
};

// The first of `processors` read with everything (the first one where none
// is); `processors` is not empty.
CpuidSnapshot& firstComplete(std::span<CpuidSnapshot> processors);

}  // namespace quarnex::catalog
