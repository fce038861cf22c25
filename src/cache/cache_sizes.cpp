#include "cache/cache_sizes.h"

#include "platform/system.h"
#include "probe/cpuid.h"

namespace quarnex {

namespace {

constexpr uint32_t bits(uint32_t value, unsigned high, unsigned low) {
    return (value >> low) & ((high - low >= 31) ? 0xFFFFFFFFu : ((1u << (high - low + 1)) - 1));
}

enum class CacheField {
    L1Instruction,
    Trace,
    L1Data,
    L2,
    L3,
    // 0x40, no further cache level: level 2 on family 6, level 3 elsewhere.
    NoFurtherLevel,
};

// One group of leaf-2 descriptor bytes that set the same field to the same
// size. Unused descriptor slots stay 0, which no processor sets as a
// descriptor and the range test skips.
struct DescriptorRow {
    CacheField field;
    uint32_t sizeKb;
    uint8_t descriptors[7];
};

constexpr DescriptorRow kDescriptorTable[] = {
    {.field = CacheField::L1Instruction, .sizeKb = 8, .descriptors = {0x06}},
    {.field = CacheField::L1Instruction, .sizeKb = 16, .descriptors = {0x08, 0x15}},
    {.field = CacheField::L1Instruction, .sizeKb = 16, .descriptors = {0x77}},
    {.field = CacheField::L1Instruction, .sizeKb = 32, .descriptors = {0x09}},
    {.field = CacheField::L1Instruction, .sizeKb = 32, .descriptors = {0x30}},

    {.field = CacheField::Trace, .sizeKb = 12, .descriptors = {0x70}},
    {.field = CacheField::Trace, .sizeKb = 16, .descriptors = {0x71}},
    {.field = CacheField::Trace, .sizeKb = 32, .descriptors = {0x72}},
    {.field = CacheField::Trace, .sizeKb = 64, .descriptors = {0x73}},

    {.field = CacheField::L1Data, .sizeKb = 8, .descriptors = {0x0A}},
    {.field = CacheField::L1Data, .sizeKb = 8, .descriptors = {0x66}},
    {.field = CacheField::L1Data, .sizeKb = 16, .descriptors = {0x0C, 0x10}},
    {.field = CacheField::L1Data, .sizeKb = 16, .descriptors = {0x0D, 0x67}},
    {.field = CacheField::L1Data, .sizeKb = 16, .descriptors = {0x60}},
    {.field = CacheField::L1Data, .sizeKb = 24, .descriptors = {0x0E}},
    {.field = CacheField::L1Data, .sizeKb = 32, .descriptors = {0x2C, 0x62}},
    {.field = CacheField::L1Data, .sizeKb = 32, .descriptors = {0x68}},
    {.field = CacheField::L1Data, .sizeKb = 64, .descriptors = {0x69}},

    {.field = CacheField::L2, .sizeKb = 96, .descriptors = {0x1A}},
    {.field = CacheField::L2, .sizeKb = 128, .descriptors = {0x39, 0x3B, 0x41, 0x79, 0x81}},
    {.field = CacheField::L2, .sizeKb = 192, .descriptors = {0x3A}},
    {.field = CacheField::L2, .sizeKb = 256, .descriptors = {0x21, 0x7A, 0x3C, 0x3F, 0x42, 0x7E, 0x82}},
    {.field = CacheField::L2, .sizeKb = 384, .descriptors = {0x3D}},
    {.field = CacheField::L2, .sizeKb = 512, .descriptors = {0x3E, 0x43, 0x7B, 0x80, 0x86, 0x7F, 0x83}},
    {.field = CacheField::L2, .sizeKb = 1024, .descriptors = {0x44, 0x78, 0x7C, 0x87, 0x84}},
    {.field = CacheField::L2, .sizeKb = 2048, .descriptors = {0x45, 0x7D, 0x85}},
    {.field = CacheField::L2, .sizeKb = 3072, .descriptors = {0x48}},
    // 0x49 is level 2 whatever the family.
    {.field = CacheField::L2, .sizeKb = 4096, .descriptors = {0x49}},
    {.field = CacheField::L2, .sizeKb = 6144, .descriptors = {0x4E}},

    {.field = CacheField::L3, .sizeKb = 512, .descriptors = {0x22, 0xD0}},
    {.field = CacheField::L3, .sizeKb = 1024, .descriptors = {0x23, 0xD6, 0xD1}},
    {.field = CacheField::L3, .sizeKb = 1536, .descriptors = {0xDC}},
    {.field = CacheField::L3, .sizeKb = 2048, .descriptors = {0x25, 0xD7, 0x88, 0xD2, 0xE2}},
    {.field = CacheField::L3, .sizeKb = 3072, .descriptors = {0xDD}},
    {.field = CacheField::L3, .sizeKb = 4096, .descriptors = {0x29, 0xD8, 0x46, 0x89, 0xD3, 0x8D, 0xE3}},
    {.field = CacheField::L3, .sizeKb = 6144, .descriptors = {0x4A, 0xDE}},
    {.field = CacheField::L3, .sizeKb = 8192, .descriptors = {0x47, 0x4B, 0x8A, 0xD4, 0xD9, 0xE4}},
    {.field = CacheField::L3, .sizeKb = 12288, .descriptors = {0x4C, 0xDF, 0xDA, 0xEA}},
    {.field = CacheField::L3, .sizeKb = 16384, .descriptors = {0x4D, 0xE5}},
    {.field = CacheField::L3, .sizeKb = 18432, .descriptors = {0xE0, 0xEB}},
    {.field = CacheField::L3, .sizeKb = 24576, .descriptors = {0xE6, 0xEC}},

    {.field = CacheField::NoFurtherLevel, .sizeKb = 0, .descriptors = {0x40}},
};

constexpr uint8_t kLowestDescriptor = 0x06;
constexpr uint8_t kHighestDescriptor = 0xEC;

uint32_t& sizeField(ProcessorRecord& record, CacheField field) {
    switch (field) {
    case CacheField::L1Instruction: return record.cacheL1I;
    case CacheField::Trace: return record.cacheTrace;
    case CacheField::L1Data: return record.cacheL1D;
    case CacheField::L2: return record.cacheL2;
    case CacheField::L3: return record.cacheL3;
    case CacheField::NoFurtherLevel: break;
    }
    return record.family == 6 ? record.cacheL2 : record.cacheL3;
}

}  // namespace

void applyCacheDescriptor(ProcessorRecord& record, uint8_t descriptor) {
    if (descriptor < kLowestDescriptor || descriptor > kHighestDescriptor) return;
    for (const DescriptorRow& row : kDescriptorTable) {
        for (uint8_t listed : row.descriptors) {
            if (listed == descriptor) {
                sizeField(record, row.field) = row.sizeKb;
                return;
            }
        }
    }
}

void decodeCacheDescriptors(ProcessorRecord& record) {
    uint32_t regs[4];
    cpuid(2, &regs[0], &regs[1], &regs[2], &regs[3]);
    // Every byte goes through the table, the repeat count in the low byte of
    // EAX and the bytes of registers with bit 31 set included.
    for (uint32_t reg : regs) {
        for (int shift = 24; shift >= 0; shift -= 8) applyCacheDescriptor(record, uint8_t(reg >> shift));
    }
    if (record.cacheL1D == 0) enumerateDeterministicCaches(record);
}

uint32_t deterministicCacheKb(uint32_t ebx, uint32_t ecx) {
    const uint64_t ways = bits(ebx, 31, 22) + 1;
    const uint64_t partitions = bits(ebx, 21, 12) + 1;
    const uint64_t lineSize = bits(ebx, 11, 0) + 1;
    const uint64_t sets = uint64_t(ecx) + 1;
    // ways x partitions x line size is at most 2^32, so it and its product
    // with the sets are taken in two steps that cannot overflow 64 bits. A
    // size that does not fit the record's signed sizes (2 TB and more, no
    // real cache) is held at the largest one.
    const uint64_t bytesPerSet = ways * partitions * lineSize;
    const uint64_t kb = (bytesPerSet / 1024) * sets + ((bytesPerSet % 1024) * sets) / 1024;
    constexpr uint64_t kLargestKb = 0x7FFFFFFF;
    return uint32_t(kb < kLargestKb ? kb : kLargestKb);
}

void enumerateDeterministicCaches(ProcessorRecord& record) {
    for (uint32_t subleaf = 0; subleaf < kMaxDeterministicSubleaves; ++subleaf) {
        const CpuidResult r = seam().cpuid(4, subleaf);
        const uint32_t type = bits(r.eax, 4, 0);
        if (type == 0) return;
        const uint32_t level = bits(r.eax, 7, 5);
        const uint32_t kb = deterministicCacheKb(r.ebx, r.ecx);
        if (level == 1) {
            // The level-1 instruction size goes to the unified field, which
            // the instruction-cache answer falls back on.
            if (type == 2) record.cacheL1Unified = kb;
            if (type == 1) record.cacheL1D = kb;
        } else if (level == 2 && type != 2) {
            record.cacheL2 = kb;
        } else if (level == 3 && type != 2) {
            record.cacheL3 = kb;
        }
    }
}

void readExtendedCacheLeaves(ProcessorRecord& record) {
    uint32_t a, b, c, d;
    cpuid(0x80000005u, &a, &b, &c, &d);
    record.cacheL1I = bits(d, 31, 24);
    record.cacheL1D = bits(c, 31, 24);

    // Two early AMD family-6 parts report their level-2 size wrongly.
    if (record.vendorCode == 2 && record.family == 6) {
        if (record.model == 3 && record.stepping == 0) {
            record.cacheL2 = 64;
            return;
        }
        if (record.model == 4 && (record.stepping == 0 || record.stepping == 1)) {
            record.cacheL2 = 256;
            return;
        }
    }

    if (record.maxExtLeaf >= 0x80000006u) {
        cpuid(0x80000006u, &a, &b, &c, &d);
        record.cacheL2 = bits(c, 31, 16);
        record.cacheL3 = bits(d, 31, 18) * 512;
    }
}

void ProcessorRecord::describeCaches() {
    cacheL1I = cacheTrace = cacheL1Unified = cacheL1D = cacheL2 = cacheL3 = 0;
    if (vendorCode == 1) {
        if (maxStdLeaf >= 2) decodeCacheDescriptors(*this);
    } else if (maxExtLeaf >= 0x80000005u) {
        readExtendedCacheLeaves(*this);
    }
}

}  // namespace quarnex
