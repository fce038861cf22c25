// The feature flags CPUID reports, under the names Linux gives them.
#pragma once
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "catalog/processor_catalog.h"
#include "core/table_text.h"

namespace quarnex::catalog {

enum class Register : uint8_t { eax, ebx, ecx, edx };

// One feature flag: the leaf, sub-leaf, register and bit that carry it and
// its name as /proc/cpuinfo spells it (where /proc/cpuinfo shows no name,
// the kernel's own name for the bit, in lower case). The row holds its name:
// a name taken from the table's row lives as long as the program.
struct FeatureFlag {
    uint32_t leaf;
    uint32_t subleaf;
    Register reg;
    uint8_t bit;
    TableText<23> name;
    // The kernel keeps the bit out of /proc/cpuinfo: the name is the
    // kernel's own for it (or, where the kernel names none, Quarnex's).
    bool own = false;
};

// The flags that are set, in table order. A flag counts only where its
// leaf is defined: at or below the highest leaf (standard or extended) and,
// for leaf 7, at or below the highest sub-leaf that sub-leaf 0 names.
// `own`, where given, gets isOwnFlagName of each name beside it.
std::vector<const char*> setFeatureFlags(CpuidSource& cpu, std::vector<bool>* own = nullptr);

// Whether the flag of that name is one /proc/cpuinfo does not show (its
// FeatureFlag's `own`); false for a name the table does not hold.
bool isOwnFlagName(std::string_view name);

// Whether `name` is among `flags`.
bool hasFlag(std::span<const char* const> flags, const char* name);

}  // namespace quarnex::catalog
