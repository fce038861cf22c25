// The caches of the older cache leaves, read where the deterministic cache
// leaves (4, 0x8000001D) are absent or name no cache: Intel's leaf-2
// descriptors and 0x80000006 ECX, and the 0x80000005/0x80000006 L1, L2 and
// L3 fields of AMD, Hygon, VIA/Centaur and the other vendors. These leaves
// describe one logical processor's caches and say nothing of sharing, so
// their groups carry no instance or thread counts.
#pragma once
#include <cstdint>
#include <vector>

#include "catalog/processor_catalog.h"
#include "catalog/processor_topology.h"

namespace quarnex::catalog {

// An associativity field: a number of ways, fully associative, or neither
// (disabled, reserved, or "see the deterministic cache leaf").
struct Associativity {
    uint32_t ways = 0;  // 0 where the field gives no count
    bool fully = false;
};

// 0x80000006's L2 and L3 associativity code (bits 15:12). Code 0 (the cache
// is disabled) and the codes that are no count give `ways` 0.
Associativity associativityCode(uint32_t code, CatalogVendor vendor);

// 0x80000005's L1 associativity byte: the count itself, 0xFF fully
// associative, 0 reserved.
Associativity l1AssociativityByte(uint32_t value);

// The caches leaf 2's descriptors name, in descriptor order, one group per
// level and kind (the first descriptor of each). `family` and `model` are
// the display family and model (descriptor 0x49 is a level-3 cache on
// family 0Fh model 06h). Nothing where leaf 2 says to read leaf 4 (0xFF).
std::vector<CacheGroup> leaf2Caches(CpuidSource& cpu, uint32_t family, uint32_t model);

// The caches of 0x80000005 and 0x80000006 as `vendor` defines them (Intel:
// the L2 of 0x80000006 ECX alone); `maxExtended` the highest extended leaf.
std::vector<CacheGroup> extendedLeafCaches(CpuidSource& cpu, CatalogVendor vendor, uint32_t maxExtended);

// Adds to `caches` each cache of the older leaves whose level and kind the
// deterministic leaves did not name, keeping the order by level, then data,
// instruction, unified. `cpu` is a processor read in full.
void addLegacyCaches(std::vector<CacheGroup>& caches, CpuidSnapshot& cpu, const CatalogInput& input);

}  // namespace quarnex::catalog
