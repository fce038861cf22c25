#include "cache/cache_sizes.h"

#include "core/cache_descriptors.h"
#include "platform/system.h"
#include "probe/cpuid.h"

namespace quarnex {

namespace {

constexpr uint32_t bits(uint32_t value, unsigned high, unsigned low) {
    return (value >> low) & ((high - low >= 31) ? 0xFFFFFFFFu : ((1u << (high - low + 1)) - 1));
}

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
    if (const DescriptorRow* row = findCacheDescriptor(descriptor)) sizeField(record, row->field) = row->sizeKb;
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
