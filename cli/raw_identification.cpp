#include "cli/raw_identification.h"

#include <cstring>

#include "catalog/feature_flags.h"
#include "catalog/processor_catalog.h"
#include "cli/seam_cpuid.h"

namespace quarnex::cli {

namespace {

void appendRegister(std::string& out, uint32_t value) {
    for (int i = 0; i < 4; ++i) out += char((value >> (8 * i)) & 0xFF);
}

// Printable text of register bytes: NULs end it, blanks around it go.
std::string trimmed(const std::string& bytes) {
    std::string text = bytes.substr(0, bytes.find('\0'));
    const size_t first = text.find_first_not_of(' ');
    if (first == std::string::npos) return "";
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

}  // namespace

RawIdentification readRawIdentification(SystemSeam& system) {
    RawIdentification raw;
    const CpuidResult leaf0 = system.cpuid(0, 0);
    raw.maxStandardLeaf = leaf0.eax;
    appendRegister(raw.vendor, leaf0.ebx);
    appendRegister(raw.vendor, leaf0.edx);
    appendRegister(raw.vendor, leaf0.ecx);
    raw.vendor = trimmed(raw.vendor);
    if (raw.maxStandardLeaf >= 1) raw.leaf1 = system.cpuid(1, 0);

    const uint32_t signature = raw.leaf1.eax;
    raw.stepping = signature & 0xF;
    raw.displayFamily = catalog::signatureFamily(signature);
    raw.displayModel = catalog::signatureModel(signature);

    const uint32_t maxExtended = system.cpuid(0x80000000u, 0).eax;
    // Processors without extended leaves answer a standard leaf here.
    raw.maxExtendedLeaf = (maxExtended >= 0x80000000u && maxExtended < 0x80000100u) ? maxExtended : 0;
    if (raw.maxExtendedLeaf >= 0x80000001u) raw.extendedLeaf1 = system.cpuid(0x80000001u, 0);
    if (raw.maxExtendedLeaf >= 0x80000004u) {
        std::string brand;
        for (uint32_t leaf = 0x80000002u; leaf <= 0x80000004u; ++leaf) {
            const CpuidResult r = system.cpuid(leaf, 0);
            for (uint32_t value : {r.eax, r.ebx, r.ecx, r.edx}) appendRegister(brand, value);
        }
        raw.brand = trimmed(brand);
    }
    if (raw.leaf1.ecx >> 31 & 1) {
        const CpuidResult r = system.cpuid(0x40000000u, 0);
        std::string name;
        for (uint32_t value : {r.ebx, r.ecx, r.edx}) appendRegister(name, value);
        raw.hypervisor = trimmed(name);
    }

    SeamCpuid cpu(system);
    for (const char* flag : catalog::setFeatureFlags(cpu)) {
        if (!raw.flags.empty()) raw.flags += ' ';
        raw.flags += flag;
    }
    return raw;
}

}  // namespace quarnex::cli
