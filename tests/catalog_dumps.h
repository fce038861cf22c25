// Test helper: the processor catalog's input read from a dump, through the
// simulator's machine reader and CPUID of the machine's first processor.
#pragma once
#include <filesystem>
#include <string>

#include "catalog/processor_catalog.h"
#include "quarnexid/api/machine_cpuid.h"
#include "simulated_host.h"

namespace quarnex::testing {

// CPUID of one processor of a machine read from a file.
using idlib::MachineCpuidSource;

// The catalog's input from CPU 0 of the dump at `path`; `brandStorage`
// holds the brand string the input points into.
inline catalog::CatalogInput catalogInputOfDump(const std::string& path, std::string& brandStorage) {
    const sim::Machine machine = machineFromFile(path);
    MachineCpuidSource cpu(machine, 0);
    return catalog::catalogInputFromCpuid(cpu, brandStorage);
}

// Calls `visit(file, input)` for every dump under tests/dumps (`file`
// relative to it, as the expected-identification tables name it).
template <typename Visit>
void forEachCatalogDump(Visit visit) {
    const std::filesystem::path root = QUARNEX_DUMPS_DIR;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
        if (!entry.is_regular_file()) continue;
        const std::string file = std::filesystem::relative(entry.path(), root).generic_string();
        if (file.ends_with(".md")) continue;
        std::string brand;
        const catalog::CatalogInput input = catalogInputOfDump(entry.path().string(), brand);
        visit(file, input);
    }
}

}  // namespace quarnex::testing
