#include "catalog/microarchitecture_level.h"

#include <string_view>

#include "catalog/feature_flags.h"
#include "core/table_text.h"

namespace quarnex::catalog {

namespace {

// The psABI's feature sets, under the flag names. Its baseline also names
// OSFXSR, the operating system's FXSAVE enable bit in CR4, which CPUID does
// not report (FXSR stands for it), and SCE, the SYSCALL enable: CPUID's
// syscall flag. A row holds its names, the unused places at its end absent.
struct LevelRow {
    int level;
    TableText<8> flags[9];
};

constexpr LevelRow kLevels[] = {
    {.level = 1, .flags = {"lm", "cmov", "cx8", "fpu", "fxsr", "mmx", "syscall", "sse", "sse2"}},
    {.level = 2, .flags = {"cx16", "lahf_lm", "popcnt", "pni", "sse4_1", "sse4_2", "ssse3"}},
    {.level = 3, .flags = {"avx", "avx2", "bmi1", "bmi2", "f16c", "fma", "abm", "movbe", "osxsave"}},
    {.level = 4, .flags = {"avx512f", "avx512bw", "avx512cd", "avx512dq", "avx512vl"}},
};

}  // namespace

std::vector<const char*> missingLevelFlags(std::span<const char* const> flags, CatalogVendor vendor, int level) {
    std::vector<const char*> missing;
    for (const LevelRow& row : kLevels) {
        if (row.level != level) continue;
        for (const TableText<8>& flag : row.flags) {
            if (!flag.present()) break;
            const char* name = flag.get();
            // Intel reports SYSCALL only to code running in 64-bit mode (a
            // 32-bit program sees the bit clear); a processor with long
            // mode has it there.
            const bool hiddenSyscall = vendor == CatalogVendor::intel && std::string_view(name) == "syscall" &&
                                       hasFlag(flags, "lm");
            if (!hiddenSyscall && !hasFlag(flags, name)) missing.push_back(name);
        }
    }
    return missing;
}

int x86_64Level(std::span<const char* const> flags, CatalogVendor vendor) {
    int reached = 0;
    for (const LevelRow& row : kLevels) {
        if (!missingLevelFlags(flags, vendor, row.level).empty()) return reached;
        reached = row.level;
    }
    return reached;
}

}  // namespace quarnex::catalog
