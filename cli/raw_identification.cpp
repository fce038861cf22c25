#include "cli/raw_identification.h"

#include "catalog/feature_flags.h"
#include "catalog/processor_catalog.h"
#include "cli/seam_cpuid.h"

namespace quarnex::cli {

RawIdentification readRawIdentification(SystemSeam& system) {
    RawIdentification raw;
    const CpuidResult leaf0 = system.cpuid(0, 0);
    raw.maxStandardLeaf = leaf0.eax;
    const std::array<char, 12> vendor = catalog::vendorBytes(leaf0);
    raw.vendor = catalog::trimmedText(std::string_view(vendor.data(), vendor.size()));
    if (raw.maxStandardLeaf >= 1) raw.leaf1 = system.cpuid(1, 0);

    const uint32_t signature = raw.leaf1.eax;
    raw.stepping = signature & 0xF;
    raw.displayFamily = catalog::signatureFamily(signature);
    raw.displayModel = catalog::signatureModel(signature);

    SeamCpuid cpu(system);
    raw.maxExtendedLeaf = catalog::validExtendedMaximum(system.cpuid(0x80000000u, 0).eax);
    if (raw.maxExtendedLeaf >= 0x80000001u) raw.extendedLeaf1 = system.cpuid(0x80000001u, 0);
    if (raw.maxExtendedLeaf >= 0x80000007u) raw.extendedLeaf7 = system.cpuid(0x80000007u, 0);
    raw.brand = catalog::brandStringOf(cpu, raw.maxExtendedLeaf);
    if (raw.leaf1.ecx >> 31 & 1) {
        const CpuidResult r = system.cpuid(0x40000000u, 0);
        std::string name;
        for (uint32_t value : {r.ebx, r.ecx, r.edx}) catalog::appendRegisterBytes(name, value);
        raw.hypervisor = catalog::trimmedText(name);
    }

    raw.flags = catalog::setFeatureFlags(cpu);
    return raw;
}

}  // namespace quarnex::cli
