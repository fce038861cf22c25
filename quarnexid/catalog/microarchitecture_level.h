// The x86-64 microarchitecture levels of the x86-64 psABI: each level is
// the level below plus a set of CPUID features.
#pragma once
#include <span>
#include <vector>

#include "catalog/processor_catalog.h"

namespace quarnex::catalog {

// 0 when the processor does not reach the x86-64 baseline (no long mode,
// or a baseline feature missing), else 1 to 4 for x86-64-v1 to -v4. The
// flags are those of setFeatureFlags.
int x86_64Level(std::span<const char* const> flags, CatalogVendor vendor);

// The flags of level `level` (1 to 4) alone, not those of the levels below,
// that the processor lacks: what keeps it from that level.
std::vector<const char*> missingLevelFlags(std::span<const char* const> flags, CatalogVendor vendor, int level);

}  // namespace quarnex::catalog
