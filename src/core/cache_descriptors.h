// Intel's leaf-2 cache descriptors: which cache each descriptor byte names
// and its size. The library's cache step and the processor catalog read them.
#pragma once
#include <cstdint>

namespace quarnex {

enum class CacheField : uint8_t {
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

inline constexpr DescriptorRow kDescriptorTable[] = {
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

inline constexpr uint8_t kLowestDescriptor = 0x06;
inline constexpr uint8_t kHighestDescriptor = 0xEC;

// The row naming `descriptor`; nullptr for a byte the table does not hold.
constexpr const DescriptorRow* findCacheDescriptor(uint8_t descriptor) {
    if (descriptor < kLowestDescriptor || descriptor > kHighestDescriptor) return nullptr;
    for (const DescriptorRow& row : kDescriptorTable) {
        for (uint8_t listed : row.descriptors) {
            if (listed == descriptor) return &row;
        }
    }
    return nullptr;
}

}  // namespace quarnex
