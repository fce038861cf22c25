// Cache sizes: the leaf-2 descriptor table, the leaf-4 enumeration, the
// extended leaves, and the answers of codes 21 to 24 for every dump.
#include <gtest/gtest.h>

#include <string>

#include "cache/cache_sizes.h"
#include "simulated_host.h"

using quarnex::ProcessorRecord;
using quarnex::testing::dumpPath;
using quarnex::testing::machineFromFile;
using quarnex::testing::machineFromText;
using quarnex::testing::SimulatedHost;

namespace {

struct Sizes {
    uint32_t l1i = 0;
    uint32_t trace = 0;
    uint32_t l1Unified = 0;
    uint32_t l1d = 0;
    uint32_t l2 = 0;
    uint32_t l3 = 0;
    bool operator==(const Sizes&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Sizes& s) {
    return out << "{L1I " << s.l1i << ", trace " << s.trace << ", L1U " << s.l1Unified << ", L1D " << s.l1d
               << ", L2 " << s.l2 << ", L3 " << s.l3 << "}";
}

Sizes sizesOf(const ProcessorRecord& r) {
    return {.l1i = r.cacheL1I, .trace = r.cacheTrace, .l1Unified = r.cacheL1Unified, .l1d = r.cacheL1D,
            .l2 = r.cacheL2, .l3 = r.cacheL3};
}

// Runs the cache step alone on a simulated machine, with the record fields
// that CPUID collection would have filled.
Sizes describe(const std::string& leaves, uint32_t vendorCode, uint32_t family, uint32_t model = 0,
               uint32_t stepping = 0, uint32_t maxStdLeaf = 4, uint32_t maxExtLeaf = 0x80000008u) {
    SimulatedHost host(machineFromText("quarnex-machine 1\n" + leaves));
    ProcessorRecord& r = host.state().record;
    r.vendorCode = vendorCode;
    r.family = family;
    r.model = model;
    r.stepping = stepping;
    r.maxStdLeaf = maxStdLeaf;
    r.maxExtLeaf = maxExtLeaf;
    r.cacheL1I = r.cacheTrace = r.cacheL1Unified = r.cacheL1D = r.cacheL2 = r.cacheL3 = 77;  // an earlier run
    r.describeCaches();
    return sizesOf(r);
}

// A leaf-4 sub-leaf that, if it were read, would set a level-2 size of 64 KB.
const char* kLeaf4Level2 = "cpuid 4.0 00000043 01C0003F 0000007F 00000000\n";

TEST(CacheDescriptors, LaterByteWinsAndBytesOutsideTheTableChangeNothing) {
    // 0x66 sets L1D 8, the later 0x2C sets it to 32; 0x5B, 0x50, 0x01 and the
    // zero bytes are not in the table; leaf 4 does not run since L1D is set.
    const Sizes s = describe(std::string("cpuid 2 665B5001 00000000 00000000 0000002C\n") + kLeaf4Level2, 1, 15);
    EXPECT_EQ(s, (Sizes{.l1d = 32}));
}

TEST(CacheDescriptors, EveryByteOfEveryRegisterIsRead) {
    // High byte first within each register, EAX to EDX. EDX has bit 31 set
    // and is read all the same: its 0x80 (level 2, 512 KB) comes after the
    // 0x7D (2048 KB) of ECX and wins.
    const Sizes s = describe("cpuid 2 00000001 00000070 0000007D 80220030\n", 1, 15);
    EXPECT_EQ(s, (Sizes{.l1i = 32, .trace = 12, .l2 = 512, .l3 = 512}));
}

TEST(CacheDescriptors, OneByteSetsOneField) {
    const struct {
        uint8_t descriptor;
        Sizes sizes;
    } cases[] = {
        {0x06, {.l1i = 8}},     {0x15, {.l1i = 16}},    {0x30, {.l1i = 32}},     {0x73, {.trace = 64}},
        {0x0A, {.l1d = 8}},     {0x0E, {.l1d = 24}},    {0x69, {.l1d = 64}},     {0x1A, {.l2 = 96}},
        {0x3D, {.l2 = 384}},    {0x49, {.l2 = 4096}},   {0x4E, {.l2 = 6144}},    {0xDC, {.l3 = 1536}},
        {0x8D, {.l3 = 4096}},   {0xEA, {.l3 = 12288}},  {0xEC, {.l3 = 24576}},   {0x05, {}},
        {0xED, {}},             {0xFF, {}},             {0x50, {}},              {0x00, {}},
    };
    for (const auto& c : cases) {
        ProcessorRecord r;
        r.family = 15;
        quarnex::applyCacheDescriptor(r, c.descriptor);
        EXPECT_EQ(sizesOf(r), c.sizes) << std::hex << int(c.descriptor);
    }
}

TEST(CacheDescriptors, NoFurtherLevelClearsLevelTwoOnFamilySixElseLevelThree) {
    for (uint32_t family : {6u, 15u, 5u}) {
        ProcessorRecord r;
        r.family = family;
        r.cacheL2 = 512;
        r.cacheL3 = 2048;
        quarnex::applyCacheDescriptor(r, 0x40);
        EXPECT_EQ(r.cacheL2, family == 6 ? 0u : 512u) << family;
        EXPECT_EQ(r.cacheL3, family == 6 ? 2048u : 0u) << family;
    }
    // Through leaf 2 on family 15: L2 from 0x7C stays, 0x40 clears the L3 of
    // 0x22 that came before it.
    EXPECT_EQ(describe("cpuid 2 2C224001 00000000 00000000 0000007C\n", 1, 15), (Sizes{.l1d = 32, .l2 = 1024}));
}

TEST(CacheDescriptors, DeterministicLeafRunsOnlyWhenLevelOneDataIsStillZero) {
    const std::string leaf4 =
        "cpuid 4.0 00000121 01C0003F 0000003F 00000000\n"   // L1 data 32 KB
        "cpuid 4.1 00000122 01C0003F 0000003F 00000000\n"   // L1 instruction 32 KB
        "cpuid 4.2 00000143 03C0003F 00000FFF 00000000\n";  // L2 4096 KB
    // 0xFF (use leaf 4) changes nothing itself; nothing else sets L1D.
    EXPECT_EQ(describe("cpuid 2 00FF0001 00000000 00000000 00000000\n" + leaf4, 1, 6),
              (Sizes{.l1Unified = 32, .l1d = 32, .l2 = 4096}));
    // With an L1D descriptor beside 0xFF, leaf 4 is not read.
    EXPECT_EQ(describe("cpuid 2 00FF0001 00000000 00000000 0000002C\n" + leaf4, 1, 6), (Sizes{.l1d = 32}));
    // Only a level-1 instruction descriptor: leaf 4 runs after it.
    EXPECT_EQ(describe("cpuid 2 00000001 00000000 00000000 00000030\n" + leaf4, 1, 6),
              (Sizes{.l1i = 32, .l1Unified = 32, .l1d = 32, .l2 = 4096}));
}

TEST(CacheDescriptors, IntelWithoutLeafTwoAndOtherVendorsWithoutExtendedLeavesKeepZero) {
    const std::string leaves =
        "cpuid 2 665B5001 00000000 00000000 0000002C\n"
        "cpuid 80000005 0 0 40020140 40020140\n";
    EXPECT_EQ(describe(leaves, 1, 5, 4, 3, 1), Sizes{});
    EXPECT_EQ(describe(leaves, 2, 6, 8, 0, 1, 0x80000004u), Sizes{});
    EXPECT_EQ(describe(leaves, 0, 6, 8, 0, 1, 0x80000000u), Sizes{});
}

TEST(DeterministicCaches, SizeIsWaysTimesPartitionsTimesLineTimesSets) {
    const struct {
        uint32_t ebx, ecx, kb;
    } cases[] = {
        {0x01C0003F, 63, 32},           // 8 ways, 1 partition, 64-byte lines, 64 sets
        {0x00C0003F, 0x7F, 32},         // 4 ways, 128 sets
        {0x01C0003F, 0x1FF, 256},       // 8 ways, 512 sets
        {0x03C0003F, 0x1FFF, 8192},     // 16 ways, 8192 sets
        {0x02C0003F, 0x3F, 48},         // 12 ways
        {0x0240003F, 0xFFF, 2560},      // 10 ways, 4096 sets
        {0x01C0103F, 0x3FF, 1024},      // 2 partitions
        {0x00000000, 0, 0},             // 1 byte: truncated toward zero
        {0x00000FFF, 0, 4},             // one 4096-byte line
        // Far beyond any cache: held at the largest size the record's signed
        // sizes take instead of wrapping.
        {0xFFFFFFFF, 0xFFFFFFFF, 0x7FFFFFFF},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(quarnex::deterministicCacheKb(c.ebx, c.ecx), c.kb) << std::hex << c.ebx << " " << c.ecx;
    }
}

TEST(DeterministicCaches, LevelAndTypeChooseTheField) {
    const std::string leaf4 =
        "cpuid 4.0 00000121 01C0003F 0000003F 00000000\n"   // level 1 data: L1D 32
        "cpuid 4.1 00000122 00C0003F 0000003F 00000000\n"   // level 1 instruction: unified field 16
        "cpuid 4.2 00000123 01C0003F 0000007F 00000000\n"   // level 1 unified: nothing
        "cpuid 4.3 00000142 01C0003F 000000FF 00000000\n"   // level 2 instruction: nothing
        "cpuid 4.4 00000141 01C0003F 000001FF 00000000\n"   // level 2 data: L2 256
        "cpuid 4.5 00000162 01C0003F 000003FF 00000000\n"   // level 3 instruction: nothing
        "cpuid 4.6 00000163 03C0003F 00000FFF 00000000\n"   // level 3 unified: L3 4096
        "cpuid 4.7 00000183 03C0003F 00003FFF 00000000\n";  // level 4: nothing
    EXPECT_EQ(describe("cpuid 2 00FF0001 0 0 0\n" + leaf4, 1, 6), (Sizes{.l1Unified = 16, .l1d = 32, .l2 = 256, .l3 = 4096}));
}

TEST(DeterministicCaches, EnumerationStopsAfterThirtyTwoSubleaves) {
    // Every sub-leaf reports a level-2 cache and none reports type 0; sub-leaf
    // i has i + 1 sets of 1 KB, so the last one read shows in the size.
    std::string leaves = "cpuid 2 00FF0001 0 0 0\n";
    for (unsigned i = 0; i < 40; ++i) {
        char line[64];
        std::snprintf(line, sizeof line, "cpuid 4.%X 00000043 000003FF %08X 00000000\n", i, i);
        leaves += line;
    }
    EXPECT_EQ(describe(leaves, 1, 6), (Sizes{.l2 = quarnex::kMaxDeterministicSubleaves}));
}

TEST(ExtendedCacheLeaves, LevelOneFromFiveLevelsTwoAndThreeFromSix) {
    const std::string leaves =
        "cpuid 80000005 0 0 40020140 20020140\n"    // L1D 64 KB, L1I 32 KB
        "cpuid 80000006 0 0 02006140 000C0000\n";   // L2 512 KB; EDX bits 31..18 = 3: L3 1536 KB
    EXPECT_EQ(describe(leaves, 2, 15), (Sizes{.l1i = 32, .l1d = 64, .l2 = 512, .l3 = 1536}));
    // Without leaf 0x80000006 only the level-1 sizes.
    EXPECT_EQ(describe(leaves, 2, 15, 0, 0, 1, 0x80000005u), (Sizes{.l1i = 32, .l1d = 64}));
    // The same leaves serve every vendor but Intel.
    EXPECT_EQ(describe(leaves, 0, 6, 3, 0), (Sizes{.l1i = 32, .l1d = 64, .l2 = 512, .l3 = 1536}));
}

TEST(ExtendedCacheLeaves, EarlyAmdFamilySixPartsHaveFixedLevelTwo) {
    const std::string leaves =
        "cpuid 80000005 0 0 40020140 40020140\n"
        "cpuid 80000006 0 0 00C06140 000C0000\n";
    const struct {
        uint32_t vendorCode, model, stepping, l2, l3;
    } cases[] = {
        {2, 3, 0, 64, 0}, {2, 4, 0, 256, 0}, {2, 4, 1, 256, 0},
        // Other steppings and vendors: leaf 0x80000006 as it reads.
        {2, 3, 1, 192, 1536}, {2, 4, 2, 192, 1536}, {0, 3, 0, 192, 1536},
    };
    for (const auto& c : cases) {
        const Sizes s = describe(leaves, c.vendorCode, 6, c.model, c.stepping);
        EXPECT_EQ(s, (Sizes{.l1i = 64, .l1d = 64, .l2 = c.l2, .l3 = c.l3}))
            << c.vendorCode << " model " << c.model << " stepping " << c.stepping;
    }
}

// Codes 21 to 24 for every dump. The sizes are those the dump's own CPUID
// gives: Intel from the leaf-2 descriptors, then leaf 4 when no level-1 data
// descriptor is present; every other vendor from the extended leaves. The
// counts in front follow the query rules: the core count (Intel: leaf 4 EAX
// bits 31..26 plus 1, the number of core identifiers a package may hold,
// not the cores it has), for Intel level 2 the logical processors per
// package times cores over two once two threads answer, and on AMD family
// 21 one level-1 instruction and level-2 cache per pair of cores.
TEST(CacheAnswers, EveryDump) {
    const struct {
        const char* dump;
        const char* l1d;  // nullptr: not the cache step's to answer
        const char* l1i;
        const char* l2;
        const char* l3;
    } cases[] = {
        // The K6-2 reports no leaf 0x80000006; its level-2 cache is on the
        // board.
        {"AuthenticAMD0000580_K6_Chomper_CPUID.txt", "32 KBytes", "32 KBytes", "N/A", "N/A"},
        {"AuthenticAMD00006A0_K7_Barton_CPUID.txt", "64 KBytes", "64 KBytes", "512 KBytes", "N/A"},
        {"AuthenticAMD0020FF0_K8_Venice_CPUID.txt", "64 KBytes", "64 KBytes", "512 KBytes", "N/A"},
        {"AuthenticAMD0040F33_K8_Windsor_CPUID.txt", "2x64 KBytes", "2x64 KBytes", "2x1024 KBytes", "N/A"},
        {"AuthenticAMD0100F42_K10_Deneb_CPUID.txt", "4x64 KBytes", "4x64 KBytes", "4x512 KBytes", "6144 KBytes"},
        {"AuthenticAMD0300F10_K12_Llano_CPUID.txt", "4x64 KBytes", "4x64 KBytes", "4x1024 KBytes", "N/A"},
        {"AuthenticAMD0500F10_K14_Bobcat_CPUID.txt", "2x32 KBytes", "2x32 KBytes", "2x512 KBytes", "N/A"},
        // The header lists 16 KB data, 64 KB instruction, 2 MB level 2 and
        // 8 MB level 3, the same sizes; instruction and level-2 caches are
        // counted once per two cores.
        {"AuthenticAMD0600F12_K15_Zambezi8C_CPUID.txt", "8x16 KBytes", "4x64 KBytes", "4x2048 KBytes", "8192 KBytes"},
        {"AuthenticAMD0600F20_K15_Vishera_CPUID.txt", "8x16 KBytes", "4x64 KBytes", "4x2048 KBytes", "8192 KBytes"},
        // Not Intel, so the extended leaves decide, not leaf 2.
        {"CentaurHauls00006A9_C5J_Esther_CPUID.txt", "64 KBytes", "64 KBytes", "128 KBytes", "N/A"},
        // Highest standard leaf 1: no descriptors. The first-level sizes of
        // family 5 come from the Intel identification tables instead.
        {"GenuineIntel0000543_P55C_CPUID.txt", "16 KBytes", "16 KBytes", "N/A", "N/A"},
        {"GenuineIntel0000686_P3_Coppermine_CPUID.txt", "16 KBytes", "16 KBytes", "128 KBytes", "N/A"},
        {"GenuineIntel00006D8_PM_Dothan_CPUID.txt", "32 KBytes", "32 KBytes", "2048 KBytes", "N/A"},
        // Header: 32 KB, 32 KB, 4 MB. The level-2 cache is shared by the two
        // cores: one logical processor per package times two cores over two
        // is one, so no count.
        {"GenuineIntel00006F6_Conroe_CPUID.txt", "2x32 KBytes", "2x32 KBytes", "4096 KBytes", "N/A"},
        // Header: 32 KB, 32 KB, 4096 KB; two dies of two cores, each die with
        // its own level-2 cache.
        {"GenuineIntel00006F7_Kentsfield_DDR3_CPUID.txt", "4x32 KBytes", "4x32 KBytes", "2x4096 KBytes", "N/A"},
        {"GenuineIntel0000F29_P4_Northwood_CPUID.txt", "8 KBytes", "12 Kuops", "512 KBytes", "N/A"},
        // Descriptor 0x40 on family 15 clears level 3, which it has none of.
        {"GenuineIntel0000F34_P4_Prescott_CPUID.txt", "16 KBytes", "12 Kuops", "1024 KBytes", "N/A"},
        // Header: 32 KB, 32 KB, 3072 KB; one thread answers, so no count on
        // level 2.
        {"GenuineIntel0010676_Penryn_CPUID.txt", "2x32 KBytes", "2x32 KBytes", "3072 KBytes", "N/A"},
        // From here on the header sizes agree; the counts are the cores:
        // those of register 0x35 where the core-count rule reads it
        // (bits 31:16), else the core identifiers of leaf 4 (8 for these
        // parts). Lynnfield: 0x35 = 00040008, 4 cores.
        {"GenuineIntel00106E5_Lynnfield_CPUID.txt", "4x32 KBytes", "4x32 KBytes", "4x256 KBytes", "8192 KBytes"},
        // 0x35 = 00020004: 2 cores.
        {"GenuineIntel0020652_Clarkdale_CPUID.txt", "2x32 KBytes", "2x32 KBytes", "2x256 KBytes", "4096 KBytes"},
        // Descriptor 0xFF: all sizes from leaf 4, the instruction size through
        // the unified field. 0x35 = 00040004: 4 cores.
        {"GenuineIntel00206A7_SandyBridge_CPUID.txt", "4x32 KBytes", "4x32 KBytes", "4x256 KBytes", "6144 KBytes"},
        // Inside 0x30660..0x306A0 the rule does not read 0x35 (the dump's
        // read of it failed anyway): leaf 4's 8.
        {"GenuineIntel0030679_Silvermont_CPUID.txt", "8x24 KBytes", "8x32 KBytes", "4x512 KBytes", "N/A"},
        // 0x35 = 00040008: 4 cores.
        {"GenuineIntel00306A9_IvyBridge_CPUID.txt", "4x32 KBytes", "4x32 KBytes", "4x256 KBytes", "8192 KBytes"},
        // No register section: leaf 4's 8.
        {"GenuineIntel00306C3_Haswell2_CPUID.txt", "8x32 KBytes", "8x32 KBytes", "8x256 KBytes", "8192 KBytes"},
        // Expected values of the dump: 32, 96, 1024 KB and no level 3, the
        // same sizes; counted over the four cores of leaf 0x80000008, the
        // shared ones per pair.
        {"libcpuid/amd-a8-7680-radeon-r7-10-compute-cores-4c+6g.test", "4x32 KBytes", "2x96 KBytes", "2x1024 KBytes",
         "N/A"},
        // Expected values 32, 32, 256, 8192 KB. The dump holds one logical
        // processor, so level 2 has no count.
        {"libcpuid/intel-core-i7-cpu-920.test", "8x32 KBytes", "8x32 KBytes", "256 KBytes", "8192 KBytes"},
        // Expected values 48, 64, 2560, 12288 KB. The leaf-4 line also names
        // a second data level ("48+192 KB"); only the first level-1 data
        // sub-leaf counts. Leaf 4 allows 64 core identifiers.
        {"libcpuid/intel-core-ultra-9-288v.test", "64x48 KBytes", "64x64 KBytes", "64x2560 KBytes", "12288 KBytes"},
        // The dump's expected values list no cache sizes for this VIA part;
        // its extended leaves give them, and its leaf-2 descriptors are
        // ignored because the vendor is not Intel.
        {"libcpuid/via-nano-processor-l2200.test", "64 KBytes", "64 KBytes", "1024 KBytes", "N/A"},
    };
    for (const auto& c : cases) {
        SimulatedHost host(machineFromFile(dumpPath(c.dump)));
        host.detect();
        if (c.l1d) {
            EXPECT_EQ(host.ask(QV_L1_DATA), c.l1d) << c.dump;
        }
        if (c.l1i) {
            EXPECT_EQ(host.ask(QV_L1_INSTRUCTION), c.l1i) << c.dump;
        }
        EXPECT_EQ(host.ask(QV_L2), c.l2) << c.dump;
        EXPECT_EQ(host.ask(QV_L3), c.l3) << c.dump;
        // The answers are kept as the last cache texts.
        EXPECT_STREQ(host.state().snapshot.textL2, c.l2) << c.dump;
        EXPECT_STREQ(host.state().snapshot.textL3, c.l3) << c.dump;
    }
}

TEST(CacheAnswers, FamilyFiveWithoutDescriptorsLeavesTheCacheStepEmpty) {
    SimulatedHost host(machineFromFile(dumpPath("GenuineIntel0000543_P55C_CPUID.txt")));
    ProcessorRecord& r = host.state().record;
    r.collectCpuid();
    r.describeCaches();
    EXPECT_EQ(sizesOf(r), Sizes{});
}

}  // namespace
