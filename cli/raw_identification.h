// What CPUID itself says about the processor, read beside the library's
// answers so that a processor the name tables do not know still gets a
// useful report: the vendor string, the signature and its fields, the
// feature words and the flags they carry.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include <functional>

#include "cli/identification_report.h"
#include "platform/system.h"
#include "quarnexid.h"

namespace quarnex::cli {

struct RawIdentification {
    std::string vendor;      // leaf 0: EBX, EDX, ECX
    std::string hypervisor;  // leaf 0x40000000 when leaf 1 ECX bit 31 says one runs
    std::string brand;       // leaves 0x80000002 to 0x80000004, blanks around it removed
    uint32_t maxStandardLeaf = 0;
    uint32_t maxExtendedLeaf = 0;  // 0 when the extended leaves are absent
    CpuidResult leaf1;
    CpuidResult extendedLeaf1;  // 0x80000001
    CpuidResult extendedLeaf7;  // 0x80000007 (EDX bit 8: the invariant TSC)
    // The signature's display family and model (extended family added for
    // base family 0xF, extended model put in front from base family 6 on)
    // and stepping.
    uint32_t stepping = 0;
    uint32_t displayFamily = 0;
    uint32_t displayModel = 0;
    std::vector<std::string> flags;  // the set feature flags, lower case, in table order
    // Which of `flags` are names of Quarnex's own: bits /proc/cpuinfo does
    // not show, under the kernel's name for them.
    std::vector<bool> ownFlags;
    // The process mask the queries and this read ran under (the affinity
    // argument + 1); 0 when not known.
    uint32_t affinityMask = 0;
};

// Reads CPUID on the logical processor the calling thread runs on; the
// names (vendor, brand, flags, hypervisor) as quarnexid gives them for that
// processor's leaves.
RawIdentification readRawIdentification(SystemSeam& system);

// CPUID of one logical processor, leaf and sub-leaf.
using LeafReader = std::function<CpuidResult(uint32_t leaf, uint32_t subleaf)>;

// quarnexid's identification of the logical processor the calling thread
// runs on, read there once as the first processor of a machine of one;
// `leaves`, where given, sees that reading's leaves before the
// identification takes them. Empty when it cannot load.
Identification identifyThisProcessor(SystemSeam& system, const std::function<void(const LeafReader&)>& leaves = {});

// The same in two steps: from that processor's leaves read already (`leaf`
// answers every leaf read here), then the names the identification `names`
// gives them, loaded with that processor first.
RawIdentification rawIdentificationOf(const LeafReader& leaf);
void addNames(RawIdentification& raw, const qxid_identification* names);

}  // namespace quarnex::cli
