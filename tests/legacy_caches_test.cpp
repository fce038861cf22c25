// The identification's caches from the older cache leaves: leaf 2's
// descriptors (Intel before leaf 4), 0x80000005 and 0x80000006 (AMD, VIA and
// the others before 0x8000001D), with 0x80000006's associativity codes; and
// every fixture dump showing each cache level it has.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "catalog/legacy_caches.h"
#include "catalog/processor_identification.h"
#include "quarnexid/api/machine_snapshots.h"
#include "simulated_host.h"
#include "test_names.h"

using quarnex::catalog::Associativity;
using quarnex::catalog::CacheGroup;
using quarnex::catalog::CatalogVendor;
using quarnex::catalog::CpuidSnapshot;
using quarnex::catalog::ProcessorIdentification;

namespace {

constexpr uint32_t kFully = 0xFFFFFFFFu;  // `ways` of a fully associative cache below

std::vector<CpuidSnapshot> snapshotsOf(const quarnex::sim::Machine& machine) {
    return quarnex::idlib::machineSnapshots(machine);
}

ProcessorIdentification identifyText(const std::string& text) {
    const quarnex::sim::Machine machine = quarnex::testing::machineFromText(text);
    std::vector<CpuidSnapshot> snapshots = snapshotsOf(machine);
    return quarnex::catalog::identifyProcessors(snapshots, 0);
}

ProcessorIdentification identifyPath(const std::string& path) {
    const quarnex::sim::Machine machine = quarnex::testing::machineFromFile(path);
    std::vector<CpuidSnapshot> snapshots = snapshotsOf(machine);
    return quarnex::catalog::identifyProcessors(snapshots, 0);
}

struct Shape {
    uint32_t level;
    char kind;
    uint32_t sizeKb;
    uint32_t ways;  // kFully: fully associative; 0: not given
    uint32_t lineBytes;
};

void expectShapes(const std::vector<CacheGroup>& caches, const std::vector<Shape>& expected, const std::string& what) {
    ASSERT_EQ(caches.size(), expected.size()) << what;
    for (size_t i = 0; i < expected.size(); ++i) {
        const CacheGroup& g = caches[i];
        const Shape& e = expected[i];
        EXPECT_EQ(g.level, e.level) << what << " " << i;
        EXPECT_EQ(g.kind, e.kind) << what << " " << i;
        EXPECT_EQ(g.sizeKb, e.sizeKb) << what << " " << i;
        EXPECT_EQ(g.fullyAssociative, e.ways == kFully) << what << " " << i;
        EXPECT_EQ(g.ways, e.ways == kFully ? 0 : e.ways) << what << " " << i;
        EXPECT_EQ(g.lineBytes, e.lineBytes) << what << " " << i;
    }
}

// ---- 0x80000006's associativity codes ------------------------------------------

// AMD's APM (vol. 3, L2/L3 cache and TLB associativity field encoding) and
// Intel's SDM (CPUID 80000006h): the field is a code; 3h and 5h are AMD's
// alone (reserved on Intel), 7h and 9h point at the deterministic leaf.
TEST(AssociativityCodes, OfLeaf80000006) {
    const struct {
        uint32_t code;
        uint32_t amdWays;  // kFully: fully associative
        uint32_t intelWays;
    } codes[] = {
        {0x0, 0, 0},           // disabled
        {0x1, 1, 1},           // direct mapped
        {0x2, 2, 2},           {0x3, 3, 0},    {0x4, 4, 4},   {0x5, 6, 0},   {0x6, 8, 8},
        {0x7, 0, 0},           // Intel: see leaf 4
        {0x8, 16, 16},
        {0x9, 0, 0},           // AMD: see 0x8000001D
        {0xA, 32, 32},         {0xB, 48, 48},  {0xC, 64, 64}, {0xD, 96, 96}, {0xE, 128, 128},
        {0xF, kFully, kFully},
    };
    for (const auto& c : codes) {
        for (const auto& [vendor, ways] : {std::pair{CatalogVendor::amd, c.amdWays}, {CatalogVendor::hygon, c.amdWays},
                                           {CatalogVendor::centaur, c.amdWays}, {CatalogVendor::intel, c.intelWays}}) {
            const Associativity a = quarnex::catalog::associativityCode(c.code, vendor);
            EXPECT_EQ(a.fully, ways == kFully) << c.code << " vendor " << int(vendor);
            EXPECT_EQ(a.ways, ways == kFully ? 0 : ways) << c.code << " vendor " << int(vendor);
        }
    }
}

// 0x80000005's L1 field is the count itself; FFh fully associative, 0
// reserved.
TEST(AssociativityCodes, OfLeaf80000005) {
    const struct {
        uint32_t value, ways;
        bool fully;
    } bytes[] = {{0x00, 0, false}, {0x01, 1, false}, {0x02, 2, false}, {0x03, 3, false},
                 {0x08, 8, false}, {0x30, 48, false}, {0xFF, 0, true}};
    for (const auto& b : bytes) {
        const Associativity a = quarnex::catalog::l1AssociativityByte(b.value);
        EXPECT_EQ(a.ways, b.ways) << b.value;
        EXPECT_EQ(a.fully, b.fully) << b.value;
    }
}

// ---- The fixtures' caches through the older leaves ------------------------------

struct OlderLeaves {
    const char* file;  // under tests/dumps
    bool leaf2;        // leaf 2's descriptors, else 0x80000005 and 0x80000006
    std::vector<Shape> caches;
};
void PrintTo(const OlderLeaves& row, std::ostream* os) { quarnex::testing::printFixtureFile(row, os); }

// The register values decoded, per dump: AMD's 0x80000005 ECX/EDX and
// 0x80000006 ECX/EDX; Intel's leaf-2 descriptor bytes. The Bulldozer part
// and the Core 2 have the deterministic leaves too; what their older leaves
// say agrees with them.
const OlderLeaves kOlderLeaves[] = {
    // K8 Venice: 40020140 40020140 / 02008140 00000000.
    {"AuthenticAMD0020FF0_K8_Venice_CPUID.txt", false,
     {{1, 'D', 64, 2, 64}, {1, 'I', 64, 2, 64}, {2, 'U', 512, 16, 64}}},
    // K8 Windsor: a 1 MB L2 per core.
    {"AuthenticAMD0040F33_K8_Windsor_CPUID.txt", false,
     {{1, 'D', 64, 2, 64}, {1, 'I', 64, 2, 64}, {2, 'U', 1024, 16, 64}}},
    // K10 Deneb: 0x80000006 EDX 0030B140, 12 x 512 KB, code Bh (48 ways).
    {"AuthenticAMD0100F42_K10_Deneb_CPUID.txt", false,
     {{1, 'D', 64, 2, 64}, {1, 'I', 64, 2, 64}, {2, 'U', 512, 16, 64}, {3, 'U', 6144, 48, 64}}},
    // Bulldozer Zambezi: 10040140 40020140 / 08008140 0040C140 (code Ch, 64 ways).
    {"AuthenticAMD0600F12_K15_Zambezi8C_CPUID.txt", false,
     {{1, 'D', 16, 4, 64}, {1, 'I', 64, 2, 64}, {2, 'U', 2048, 16, 64}, {3, 'U', 8192, 64, 64}}},
    // K6-2: 0x80000005 alone (its L2 is on the board), 32-byte lines.
    {"AuthenticAMD0000580_K6_Chomper_CPUID.txt", false, {{1, 'D', 32, 2, 32}, {1, 'I', 32, 2, 32}}},
    // VIA C7 Esther: 40040140 40040140 / 0080A140 (code Ah, 32 ways).
    {"CentaurHauls00006A9_C5J_Esther_CPUID.txt", false,
     {{1, 'D', 64, 4, 64}, {1, 'I', 64, 4, 64}, {2, 'U', 128, 32, 64}}},
    // Pentium 4 Northwood: 66h (8 KB L1d), 70h (the trace cache, no KB
    // size), 7Bh (512 KB L2), 40h (no L3), the rest TLBs.
    {"GenuineIntel0000F29_P4_Northwood_CPUID.txt", true, {{1, 'D', 8, 4, 64}, {2, 'U', 512, 8, 64}}},
    // Core 2 Conroe: 2Ch, 30h and 49h (a level-2 cache on family 6).
    {"GenuineIntel00006F6_Conroe_CPUID.txt", true,
     {{1, 'D', 32, 8, 64}, {1, 'I', 32, 8, 64}, {2, 'U', 4096, 16, 64}}},
    // Core 2 Penryn: 48h, a 3 MB 12-way L2.
    {"GenuineIntel0010676_Penryn_CPUID.txt", true,
     {{1, 'D', 32, 8, 64}, {1, 'I', 32, 8, 64}, {2, 'U', 3072, 12, 64}}},
    // Pentium III (Coppermine-128 Celeron): 0Ch, 08h, 41h, 32-byte lines.
    {"GenuineIntel0000686_P3_Coppermine_CPUID.txt", true,
     {{1, 'D', 16, 4, 32}, {1, 'I', 16, 4, 32}, {2, 'U', 128, 4, 32}}},
    // Pentium M Dothan: 2Ch, 30h, 7Dh.
    {"GenuineIntel00006D8_PM_Dothan_CPUID.txt", true,
     {{1, 'D', 32, 8, 64}, {1, 'I', 32, 8, 64}, {2, 'U', 2048, 8, 64}}},
};

class OlderLeafCaches : public ::testing::TestWithParam<OlderLeaves> {};

TEST_P(OlderLeafCaches, AsTheRegistersSay) {
    const OlderLeaves& e = GetParam();
    const quarnex::sim::Machine machine = quarnex::testing::machineFromFile(quarnex::testing::dumpPath(e.file));
    std::vector<CpuidSnapshot> snapshots = snapshotsOf(machine);
    ASSERT_FALSE(snapshots.empty());
    CpuidSnapshot& cpu = snapshots[0];
    const ProcessorIdentification id = quarnex::catalog::identifyProcessors(snapshots, 0);
    const std::vector<CacheGroup> caches =
        e.leaf2 ? quarnex::catalog::leaf2Caches(cpu, id.input.family, id.input.model)
                : quarnex::catalog::extendedLeafCaches(cpu, id.input.vendor, cpu.maxExtendedLeaf());
    expectShapes(caches, e.caches, e.file);
    for (const CacheGroup& g : caches) {
        EXPECT_EQ(g.instances, 0u) << e.file;  // these leaves name no sharing
        EXPECT_FALSE(g.typed) << e.file;
    }
}

INSTANTIATE_TEST_SUITE_P(Dumps, OlderLeafCaches, ::testing::ValuesIn(kOlderLeaves),
                         quarnex::testing::FixtureFileName{});

// Where a processor has no deterministic cache leaf, the identification's
// caches are those of the older leaves, not counted; where it has one, its
// caches are the deterministic leaf's, counted.
TEST(OlderLeafCaches, OnlyWhereTheDeterministicLeavesNameNone) {
    const ProcessorIdentification deneb =
        identifyPath(quarnex::testing::dumpPath("AuthenticAMD0100F42_K10_Deneb_CPUID.txt"));
    expectShapes(deneb.topology.caches,
                 {{1, 'D', 64, 2, 64}, {1, 'I', 64, 2, 64}, {2, 'U', 512, 16, 64}, {3, 'U', 6144, 48, 64}}, "Deneb");
    for (const CacheGroup& g : deneb.topology.caches) EXPECT_EQ(g.instances, 0u);

    const ProcessorIdentification northwood =
        identifyPath(quarnex::testing::dumpPath("GenuineIntel0000F29_P4_Northwood_CPUID.txt"));
    expectShapes(northwood.topology.caches, {{1, 'D', 8, 4, 64}, {2, 'U', 512, 8, 64}}, "Northwood");

    // Zambezi's 0x8000001D: the L1i serves the two cores of a module.
    const ProcessorIdentification zambezi =
        identifyPath(quarnex::testing::dumpPath("AuthenticAMD0600F12_K15_Zambezi8C_CPUID.txt"));
    ASSERT_EQ(zambezi.topology.caches.size(), 4u);
    EXPECT_EQ(zambezi.topology.caches[1].kind, 'I');
    EXPECT_EQ(zambezi.topology.caches[1].instances, 4u);
    EXPECT_EQ(zambezi.topology.caches[1].mostThreads, 2u);
}

// A level the deterministic leaf leaves out is taken from the older leaves
// (not counted), the levels it names are kept as it names them, and leaf
// 2's FFh ("read leaf 4") or a register with bit 31 set gives nothing.
TEST(OlderLeafCaches, FillTheLevelsTheDeterministicLeafLeavesOut) {
    const std::string head =
        "quarnex-machine 1\n"
        "cpuid 0 00000004 756E6547 6C65746E 49656E69\n"
        "cpuid 1 000006F6 00000800 00000000 00000000\n";
    // Leaf 4: a 32 KB 8-way L1d alone. Leaf 2: 2Ch (the same L1d), 30h
    // (32 KB L1i), 7Dh (2 MB L2).
    const ProcessorIdentification partial = identifyText(head +
                                                         "cpuid 2 30000001 00000000 00000000 007D2C00\n"
                                                         "cpuid 4.0 00000121 01C0003F 0000003F 00000000\n");
    const auto& caches = partial.topology.caches;
    expectShapes(caches, {{1, 'D', 32, 8, 64}, {1, 'I', 32, 8, 64}, {2, 'U', 2048, 8, 64}}, "partial");
    ASSERT_EQ(caches.size(), 3u);
    EXPECT_EQ(caches[0].instances, 1u);  // leaf 4's, counted
    EXPECT_EQ(caches[1].instances, 0u);
    EXPECT_EQ(caches[2].instances, 0u);

    const struct {
        const char* leaf2;
        std::vector<Shape> caches;
    } cases[] = {
        {"cpuid 2 00FF0001 00000000 00000000 002C7D30\n", {}},                       // FFh: read leaf 4
        {"cpuid 2 00000001 807D2C30 00000000 00000000\n", {}},                       // EBX bit 31 set
        {"cpuid 2 00000001 007D2C30 00000000 00000000\n",
         {{1, 'D', 32, 8, 64}, {1, 'I', 32, 8, 64}, {2, 'U', 2048, 8, 64}}},       // the same bytes, valid
        {"cpuid 2 00000001 00000049 00000000 00000000\n", {{2, 'U', 4096, 16, 64}}},  // 49h on family 6
    };
    for (const auto& c : cases) {
        const ProcessorIdentification id = identifyText(head + c.leaf2);
        expectShapes(id.topology.caches, c.caches, c.leaf2);
    }
    // Intel defines 0x80000006 ECX alone: its L2 where leaf 2 names none;
    // 0x80000005 and 0x80000006 EDX are reserved there, whatever they hold.
    const ProcessorIdentification intelExtended = identifyText(head +
                                                               "cpuid 2 00FF0001 00000000 00000000 00000000\n"
                                                               "cpuid 80000000 80000006 00000000 00000000 00000000\n"
                                                               "cpuid 80000005 00000000 00000000 40020140 40020140\n"
                                                               "cpuid 80000006 00000000 00000000 08006040 0030B140\n");
    expectShapes(intelExtended.topology.caches, {{2, 'U', 2048, 8, 64}}, "Intel 0x80000006");
    // 49h is the Xeon MP's level-3 cache on family 0Fh model 06h.
    const ProcessorIdentification xeonMp = identifyText(
        "quarnex-machine 1\n"
        "cpuid 0 00000002 756E6547 6C65746E 49656E69\n"
        "cpuid 1 00000F68 00000800 00000000 00000000\n"
        "cpuid 2 00000001 00000049 00000000 00000000\n");
    expectShapes(xeonMp.topology.caches, {{3, 'U', 4096, 16, 64}}, "family 0Fh model 06h");
}

// An AMD processor whose 0x8000001D names nothing (a hypervisor's, say):
// 0x80000005 and 0x80000006, an associativity code 9h ("see 0x8000001D")
// giving no count, a disabled L3 (code 0) no cache.
TEST(OlderLeafCaches, AnAmdProcessorWhoseDeterministicLeafIsEmpty) {
    const ProcessorIdentification id = identifyText(
        "quarnex-machine 1\n"
        "cpuid 0 00000010 68747541 444D4163 69746E65\n"
        "cpuid 1 00A20F12 00000800 00000000 00000000\n"
        "cpuid 80000000 8000001F 00000000 00000000 00000000\n"
        "cpuid 80000001 00A20F12 00000000 00400000 00000000\n"
        "cpuid 80000005 00000000 00000000 20080140 20080140\n"
        "cpuid 80000006 00000000 00000000 02009140 00200140\n");
    const auto& caches = id.topology.caches;
    expectShapes(caches, {{1, 'D', 32, 8, 64}, {1, 'I', 32, 8, 64}, {2, 'U', 512, 0, 64}}, "empty 0x8000001D");
    for (const CacheGroup& g : caches) EXPECT_EQ(g.instances, 0u);
}

// ---- Every fixture dump and its levels ----------------------------------------

// The cache levels each fixture dump has, as the vendors' product pages and
// datasheets give them: "L1d L1i L2 L3". A level CPUID does not describe at
// all is left out (the P55C's leaves stop at leaf 1; the Pentium 4's L1
// instruction cache is a trace cache, sized in micro-ops).
const std::map<std::string, std::string> kFixtureLevels = {
    {"AuthenticAMD0000580_K6_Chomper_CPUID.txt", "L1d L1i"},  // the K6-2's L2 is on the board
    {"AuthenticAMD00006A0_K7_Barton_CPUID.txt", "L1d L1i L2"},
    {"AuthenticAMD0020FF0_K8_Venice_CPUID.txt", "L1d L1i L2"},
    {"AuthenticAMD0040F33_K8_Windsor_CPUID.txt", "L1d L1i L2"},
    {"AuthenticAMD0100F42_K10_Deneb_CPUID.txt", "L1d L1i L2 L3"},
    {"AuthenticAMD0300F10_K12_Llano_CPUID.txt", "L1d L1i L2"},
    {"AuthenticAMD0500F10_K14_Bobcat_CPUID.txt", "L1d L1i L2"},
    {"AuthenticAMD0600F12_K15_Zambezi8C_CPUID.txt", "L1d L1i L2 L3"},
    {"AuthenticAMD0600F20_K15_Vishera_CPUID.txt", "L1d L1i L2 L3"},
    {"CentaurHauls00006A9_C5J_Esther_CPUID.txt", "L1d L1i L2"},
    {"GenuineIntel0000543_P55C_CPUID.txt", ""},
    {"GenuineIntel0000686_P3_Coppermine_CPUID.txt", "L1d L1i L2"},
    {"GenuineIntel00006D8_PM_Dothan_CPUID.txt", "L1d L1i L2"},
    {"GenuineIntel00006F6_Conroe_CPUID.txt", "L1d L1i L2"},
    {"GenuineIntel00006F7_Kentsfield_DDR3_CPUID.txt", "L1d L1i L2"},
    {"GenuineIntel0000F29_P4_Northwood_CPUID.txt", "L1d L2"},
    {"GenuineIntel0000F34_P4_Prescott_CPUID.txt", "L1d L2"},
    {"GenuineIntel0010676_Penryn_CPUID.txt", "L1d L1i L2"},
    {"GenuineIntel00106E5_Lynnfield_CPUID.txt", "L1d L1i L2 L3"},
    {"GenuineIntel0020652_Clarkdale_CPUID.txt", "L1d L1i L2 L3"},
    {"GenuineIntel00206A7_SandyBridge_CPUID.txt", "L1d L1i L2 L3"},
    {"GenuineIntel0030679_Silvermont_CPUID.txt", "L1d L1i L2"},
    {"GenuineIntel00306A9_IvyBridge_CPUID.txt", "L1d L1i L2 L3"},
    {"GenuineIntel00306C3_Haswell2_CPUID.txt", "L1d L1i L2 L3"},
    {"libcpuid/amd-a8-7680-radeon-r7-10-compute-cores-4c+6g.test", "L1d L1i L2"},  // Godavari: no L3
    {"libcpuid/intel-core-i7-cpu-920.test", "L1d L1i L2 L3"},
    {"libcpuid/intel-core-ultra-9-288v.test", "L1d L1i L2 L3"},
    {"libcpuid/via-nano-processor-l2200.test", "L1d L1i L2"},
    {"modern/AuthenticAMD0700F01_K16_Kabini_CPUID.txt", "L1d L1i L2"},
    {"modern/AuthenticAMD0870F10_K17_Matisse_CPUID.txt", "L1d L1i L2 L3"},
    {"modern/AuthenticAMD0A20F12_K19_Vermeer_00_CPUID.txt", "L1d L1i L2 L3"},
    {"modern/AuthenticAMD0B40F40_K20_GraniteRidge_02_CPUID.txt", "L1d L1i L2 L3"},
    {"modern/GenuineIntel00406E3_Skylake_CPUID.txt", "L1d L1i L2 L3"},
    {"modern/GenuineIntel00706A8_GoldmontPlus_CPUID.txt", "L1d L1i L2"},
    {"modern/GenuineIntel00806C1_TigerLake_01_CPUID.txt", "L1d L1i L2 L3"},
    {"modern/GenuineIntel00806F8_SapphireRapids_05_CPUID.txt", "L1d L1i L2 L3"},
    {"modern/GenuineIntel0090672_AlderLake_02_CPUID.txt", "L1d L1i L2 L3"},
    {"modern/GenuineIntel00906EA_Coffeelake_CPUID.txt", "L1d L1i L2 L3"},
    {"modern/GenuineIntel00A06A4_MeteorLake_07_CPUID.txt", "L1d L1i L2 L3"},
    {"modern/HygonGenuine0900F02_Hygon_CPUID.txt", "L1d L1i L2 L3"},
    {"modern/libcpuid/12th-gen-intel-core-i9-12900k.test", "L1d L1i L2 L3"},
    {"modern/libcpuid/amd-ryzen-5-1500x-quad-core-processor.test", "L1d L1i L2 L3"},
    {"modern/libcpuid/amd-ryzen-7-4800h-with-radeon-graphics.test", "L1d L1i L2 L3"},
    {"modern/libcpuid/amd-ryzen-7-7700x-8-core-processor.test", "L1d L1i L2 L3"},
    {"modern/libcpuid/amd-ryzen-9-5900hs-with-radeon-graphics.test", "L1d L1i L2 L3"},
    {"modern/libcpuid/amd-ryzen-ai-9-hx-370-with-radeon-890m.test", "L1d L1i L2 L3"},
    {"modern/libcpuid/intel-celeron-n5100.test", "L1d L1i L2 L3"},
    {"modern/libcpuid/intel-core-i5-8265u-cpu.test", "L1d L1i L2 L3"},
    {"modern/libcpuid/intel-core-i7-1065g7-cpu.test", "L1d L1i L2 L3"},
    {"modern/libcpuid/intel-core-i7-5775c-cpu.test", "L1d L1i L2 L3 L4"},
    {"modern/libcpuid/intel-core-i7-6700k-cpu.test", "L1d L1i L2 L3"},  // Broadwell-C's 128 MB eDRAM
    {"modern/libcpuid/intel-core-ultra-7-155h.test", "L1d L1i L2 L3"},
};

// "L1d L1i L2": each level and kind once, in the identification's order.
std::string levelsOf(const std::vector<CacheGroup>& caches) {
    std::string text;
    for (const CacheGroup& g : caches) {
        std::string name = "L" + std::to_string(g.level);
        if (g.kind == 'D') name += 'd';
        if (g.kind == 'I') name += 'i';
        const std::string spaced = " " + text + " ";
        if (spaced.find(" " + name + " ") != std::string::npos) continue;
        text += (text.empty() ? "" : " ") + name;
    }
    return text;
}

// The fixture folders: the tests' dumps and the shared fixtures beside the
// checkout (where present), whose dumps/ holds what tests/dumps holds at
// its top.
TEST(EveryFixtureDump, ShowsEveryCacheLevelItHas) {
    size_t read = 0;
    const struct {
        std::string folder;
        std::string strip;  // a leading folder its names drop
    } folders[] = {{QUARNEX_DUMPS_DIR, ""}, {QUARNEX_SHARED_FIXTURES_DIR, "dumps/"}};
    for (const auto& f : folders) {
        if (!std::filesystem::is_directory(f.folder)) continue;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(f.folder)) {
            if (!entry.is_regular_file() || entry.path().extension() == ".md") continue;
            std::string name = std::filesystem::relative(entry.path(), f.folder).generic_string();
            if (!f.strip.empty() && name.rfind(f.strip, 0) == 0) name = name.substr(f.strip.size());
            const auto expected = kFixtureLevels.find(name);
            if (expected == kFixtureLevels.end()) {
                ADD_FAILURE() << entry.path() << ": no row of its cache levels";
                continue;
            }
            const ProcessorIdentification id = identifyPath(entry.path().string());
            EXPECT_EQ(levelsOf(id.topology.caches), expected->second) << entry.path();
            for (const CacheGroup& g : id.topology.caches) {
                EXPECT_NE(g.sizeKb, 0u) << entry.path();
                EXPECT_NE(g.lineBytes, 0u) << entry.path();
                EXPECT_TRUE(g.ways != 0 || g.fullyAssociative) << entry.path();
            }
            ++read;
        }
    }
    EXPECT_GE(read, kFixtureLevels.size());
}

}  // namespace
