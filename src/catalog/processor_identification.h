// Quarnex's own identification of a machine from CPUID alone: the catalog's
// product line, the topology, the x86-64 level and the feature flags.
#pragma once
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "catalog/cpuid_snapshot.h"
#include "catalog/processor_catalog.h"
#include "catalog/processor_topology.h"

namespace quarnex::catalog {

struct ProcessorIdentification {
    std::string vendorString;  // leaf 0, as the processor spells it
    CatalogInput input;        // its `brand` points into `brand`
    std::string brand;
    const CatalogRow* row = nullptr;  // nullptr: the catalog does not know the processor
    // The row's microarchitecture; for a part of a hybrid line that is not
    // hybrid itself, that of the one core type it has. "" when unknown.
    const char* microarchitecture = "";
    std::string unknownText;          // "unknown model 0xC5 of family 6" when `row` is nullptr
    Topology topology;
    std::vector<const char*> coreTypeMicroarchitectures;  // beside topology.coreTypes
    int x86_64Level = 0;                                  // 0: below x86-64-v1
    std::vector<const char*> flags;
};

// From the snapshots of every visited logical processor (the first one gives
// the product line and the flags); `reported` is the system's count of
// logical processors, 0 when unknown.
ProcessorIdentification identifyProcessors(std::span<CpuidSnapshot> processors, uint32_t reported);

// "unknown model 0xC5 of family 6", for a processor the catalog does not know.
std::string unknownProcessorText(const CatalogInput& input);

// {"vendor":..,"microarchitecture":..,"codeName":..,"technology":..,
// "packages":..,"cores":..,"threads":..,"coreTypes":[..],"x86_64Level":..,
// "flags":[..]}, these keys and no others: cores and threads per package;
// x86_64Level 0 below x86-64-v1; null for what is unknown (the names of a
// processor the catalog does not know among them).
std::string identificationJson(const ProcessorIdentification& id);

// A JSON string of printable ASCII: other bytes as \u00XX.
void appendJsonText(std::string& out, std::string_view bytes);

}  // namespace quarnex::catalog
