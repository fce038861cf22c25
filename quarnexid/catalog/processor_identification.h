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
    bool signatureKnown = false;  // leaf 1 was read: the family, model and stepping are the processor's
    std::string brand;
    const CatalogRow* row = nullptr;  // nullptr: the catalog does not know the processor
    // The row's microarchitecture; for a part of a hybrid line that is not
    // hybrid itself, that of the one core type it has. "" when unknown.
    const char* microarchitecture = "";
    const char* march = nullptr;      // the compilers' -march name; nullptr where they have none
    std::string unknownText;          // "unknown model 0xC5 of family 6" when `row` is nullptr
    Topology topology;
    std::vector<const char*> coreTypeMicroarchitectures;  // beside topology.coreTypes
    int x86_64Level = 0;                                  // 0: below x86-64-v1
    std::vector<const char*> flags;
    std::vector<bool> ownFlags;  // beside flags: isOwnFlagName of each
    // Leaf 0x80000008 EAX[7:0] and [15:8]; 0 where the leaf is absent.
    uint32_t physicalAddressBits = 0;
    uint32_t linearAddressBits = 0;
    std::string hypervisor;  // leaf 0x40000000's vendor where leaf 1 says one runs; "" otherwise
};

// From the snapshots of every visited logical processor (the first one gives
// the product line and the flags); `reported` is the system's count of
// logical processors, 0 when unknown.
ProcessorIdentification identifyProcessors(std::span<CpuidSnapshot> processors, uint32_t reported);

// "unknown model 0xC5 of family 6", for a processor the catalog does not know.
std::string unknownProcessorText(const CatalogInput& input);

// "data", "instruction" or "unified", for a cache group's kind.
const char* cacheKindText(char kind);

// The identification as one JSON object, the "identification" of the
// command's --json: "format" first (kIdentificationFormat), then every field
// in snake_case; null for what is unknown (the names of a processor the
// catalog does not know among them). README lists the keys.
inline constexpr int kIdentificationFormat = 2;
std::string identificationJson(const ProcessorIdentification& id);

}  // namespace quarnex::catalog
