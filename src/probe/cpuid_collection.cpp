#include <cstring>

#include "core/processor_record.h"
#include "core/text.h"
#include "platform/hardware_access.h"
#include "probe/cpuid.h"

namespace quarnex {

namespace {

constexpr uint32_t bits(uint32_t value, unsigned high, unsigned low) {
    return (value >> low) & ((high - low >= 31) ? 0xFFFFFFFFu : ((1u << (high - low + 1)) - 1));
}

constexpr const char* kProcessorTypeTexts[4] = {
    "Original OEM processor",
    "OverDrive processor",
    "Dual processor",
    "Reserved",
};

}  // namespace

int ProcessorRecord::collectCpuid() {
    uint32_t a, b, c, d;
    minMultiplier = -1;
    maxMultiplier = -1;

    // Vendor and standard limit.
    cpuid(0, &a, &b, &c, &d);
    maxStdLeaf = a;
    std::memcpy(vendorId + 0, &b, 4);
    std::memcpy(vendorId + 4, &d, 4);
    std::memcpy(vendorId + 8, &c, 4);
    vendorId[12] = '\0';
    if (std::memcmp(vendorId, "GenuineIntel", 12) == 0) {
        vendorCode = 1;
    } else if (std::memcmp(vendorId, "AuthenticAMD", 12) == 0) {
        vendorCode = 2;
    }

    // Extended limit and extended signature; kept from the previous run on a
    // processor without extended leaves.
    cpuid(0x80000000u, &a, &b, &c, &d);
    maxExtLeaf = a;
    if (maxExtLeaf > 0x80000000u) {
        cpuid(0x80000001u, &a, &b, &c, &d);
        extSignature = a;
        ext1Ebx = b;
        ext1Ecx = c;
        ext1Edx = d;
    }
    hasSvm = bits(ext1Ecx, 2, 2);
    if (vendorCode != 1) hasAmd64 = bits(ext1Edx, 29, 29);

    // Signature.
    uint32_t leaf1Ebx, leaf1Edx;
    cpuid(1, &a, &leaf1Ebx, &c, &leaf1Edx);
    signature = a;
    cpuid1Ecx = c;
    family = bits(a, 11, 8);
    model = bits(a, 7, 4);
    stepping = bits(a, 3, 0);
    processorType = bits(a, 13, 12);
    hasSse3 = bits(c, 0, 0);
    copyText(processorTypeText, kProcessorTypeTexts[processorType]);

    // Thread and core counts.
    coreCount = 1;
    if (bits(leaf1Edx, 28, 28) && vendorCode == 1) {
        if (family == 15) {
            threadCount = int32_t(bits(leaf1Ebx, 23, 16));
        } else {
            coreCount = int32_t(bits(leaf1Ebx, 23, 16));
            threadCount = 0;
        }
    } else {
        threadCount = 0;
    }
    logicalPerPackage = uint32_t(threadCount);
    if (vendorCode == 2 && maxExtLeaf >= 0x80000008u) {
        cpuid(0x80000008u, &a, &b, &c, &d);
        coreCount = int32_t(bits(c, 7, 0) + 1);
    }
    if (vendorCode == 1 && maxStdLeaf >= 4) {
        cpuid(4, &a, &b, &c, &d);
        coreCount = int32_t(bits(a, 31, 26) + 1);
        logicalPerPackage = bits(a, 25, 14) + 1;
    }
    if (coreCount >= 2 && vendorCode == 1 && family == 15) threadCount /= coreCount;

    // Extended family and model; the display values of every vendor but
    // Intel come from the extended signature.
    extFamily = bits(signature, 27, 20);
    extModel = bits(signature, 19, 16);
    familyPlusExt = extFamily + family;
    fullModel = extModel * 16 + model;
    if (vendorCode == 1) {
        displayFamily = familyPlusExt;
        displayModel = fullModel;
    } else {
        extFamily = bits(extSignature, 27, 20);
        extModel = bits(extSignature, 19, 16);
        extLeafModel = bits(extSignature, 7, 4);
        displayFamily = bits(extSignature, 11, 8) + bits(extSignature, 27, 20);
        displayModel = extModel * 16 + extLeafModel;
    }

    // Brand fields.
    if (vendorCode == 2 && family == 15) {
        const uint32_t brand = ext1Ebx;
        if (extModel < 4) {
            amdBrandLow = bits(brand, 5, 0);
            brandIndex = bits(brand, 11, 6);
            brandIndex2 = bits(brand, 13, 9);
        } else {
            brandIndex = bits(brand, 13, 9);
            amdBrandLow = bits(brand, 4, 0) + 64 * bits(brand, 15, 15);
            amdBrandHigh = bits(brand, 14, 14) + 2 * bits(brand, 8, 6);
            amdExtModelBits = bits(extSignature, 5, 4);
            platformId = amdExtModelBits;
            brandIndex2 = bits(brand, 13, 9);
            amdCoreClass = coreCount == 4 ? 2 : (coreCount == 2 ? 1 : 0);
        }
        cpuid(0x80000001u, &a, &b, &c, &d);
        brandIndex2 = bits(b, 13, 9);
        if (brandIndex == 0) {
            brandIndex = 4 * bits(leaf1Ebx, 7, 5);
            if (brandIndex == 0) {
                brandIndex = 4 * bits(leaf1Ebx, 10, 8);
                amdBrandLow = bits(leaf1Ebx, 4, 0);
            }
        }
    } else {
        brandIndex = bits(leaf1Ebx, 7, 0);
    }

    // Bus type: data transfers per bus clock.
    if (vendorCode == 1 && ((family == 15 && extFamily == 0) || (family == 6 && (model == 9 || fullModel >= 12)))) {
        busTypeFactor = 4;
    } else if (vendorCode == 2 && family == 15) {
        // HyperTransport: left for the clock measurement.
    } else if (vendorCode == 2 && family == 5 && model == 10) {
        busTypeFactor = 0;
    } else if (vendorCode == 2 && family >= 6) {
        busTypeFactor = 2;
    } else {
        busTypeFactor = 1;
    }

    hasMsr = bits(leaf1Edx, 5, 5);

    // Core/thread-count register of the later Intel processors.
    threadCountKnown = 0;
    if (vendorCode == 1) {
        cpuid(1, &a, &b, &c, &d);
        const uint32_t s = bits(a, 19, 0);
        const bool inAtomRange = s >= 0x30660 && s <= 0x306A0;
        const bool registerRule = (s >= 0x106A2 && s < 0x106C0) || (s > 0x106D0 && !inAtomRange);
        // A register that cannot be read (no component, no rights, a
        // hypervisor without it) says nothing: the counts stay CPUID's.
        uint64_t value = 0;
        if (registerRule && readMsr(0x35, value)) {
            const uint32_t low = uint32_t(value);
            coreCount = int32_t(bits(low, 31, 16));
            threadCount = int32_t(bits(low, 15, 0));
            threadCountKnown = 1;
        }
        if ((registerRule || inAtomRange) && bits(a, 19, 4) == 0x3066) {
            threadCountKnown = 1;
            threadCount = int32_t(bits(b, 19, 16));
        }
    }
    return 0;
}

void ProcessorRecord::readBrandString() {
    char raw[49];
    uint32_t regs[12];
    for (uint32_t i = 0; i < 3; ++i) {
        cpuid(0x80000002u + i, &regs[4 * i], &regs[4 * i + 1], &regs[4 * i + 2], &regs[4 * i + 3]);
    }
    std::memcpy(raw, regs, 48);
    raw[48] = '\0';
    const char* start = raw;
    while (*start == ' ') ++start;
    copyText(brandString, start);
}

uint32_t ProcessorRecord::fidVidTest() {
    uint32_t a, b, c, d;
    cpuid(0x80000007u, &a, &b, &c, &d);
    return ((d & 0x6u) == 0x6u) ? 1u : 0u;
}

}  // namespace quarnex
