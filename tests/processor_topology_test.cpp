// The command's own identification of real CPUID dumps: packages, cores and
// threads from the topology leaves, the core types of hybrid parts, the
// cache instances, the x86-64 level and the flags of the later leaves; and
// the walk over a machine's logical processors that collects it.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "catalog/cpuid_snapshot.h"
#include "catalog/feature_flags.h"
#include "catalog/processor_identification.h"
#include "quarnexid/api/machine_cpuid.h"
#include "quarnexid/api/machine_snapshots.h"
#include "simulated_host.h"
#include "test_names.h"

using quarnex::catalog::CoreType;
using quarnex::catalog::ProcessorIdentification;
using quarnex::catalog::TopologySource;

namespace {

ProcessorIdentification identifyFile(const std::string& path) {
    const quarnex::sim::Machine machine = quarnex::testing::machineFromFile(path);
    std::vector<quarnex::catalog::CpuidSnapshot> snapshots = quarnex::idlib::machineSnapshots(machine);
    return quarnex::catalog::identifyProcessors(snapshots, machine.processors.value_or(0));
}

ProcessorIdentification identifyDump(const std::string& file) {
    return identifyFile(quarnex::testing::dumpPath(file));
}

struct ExpectedCoreType {
    CoreType type;
    const char* microarchitecture;
    uint32_t cores;
    uint32_t threads;
};

struct HybridPart {
    const char* file;  // under tests/dumps
    uint32_t cores;    // per package
    uint32_t threads;
    std::vector<ExpectedCoreType> coreTypes;
};

constexpr CoreType P = CoreType::performance;
constexpr CoreType E = CoreType::efficient;

// Core counts from the vendors' product pages (ARK, amd.com).
const HybridPart kHybridParts[] = {
    // Core i9-12900K: 8 P-cores with two threads, 8 E-cores.
    {"modern/libcpuid/12th-gen-intel-core-i9-12900k.test", 16, 24, {{P, "Golden Cove", 8, 16}, {E, "Gracemont", 8, 8}}},
    // Core Ultra 7 155H: 6 P-cores, 8 E-cores and 2 low-power E-cores (both Crestmont).
    {"modern/libcpuid/intel-core-ultra-7-155h.test", 16, 22, {{P, "Redwood Cove", 6, 12}, {E, "Crestmont", 10, 10}}},
    // Core Ultra 5 125H class: 4 P-cores, 8 E-cores, 2 low-power E-cores.
    {"modern/GenuineIntel00A06A4_MeteorLake_07_CPUID.txt", 14, 18,
     {{P, "Redwood Cove", 4, 8}, {E, "Crestmont", 10, 10}}},
    // Core Ultra 9 288V: 4 P-cores and 4 E-cores, one thread each.
    {"libcpuid/intel-core-ultra-9-288v.test", 8, 8, {{P, "Lion Cove", 4, 4}, {E, "Skymont", 4, 4}}},
    // Ryzen AI 9 HX 370: 4 Zen 5 and 8 Zen 5c cores, two threads each. Its
    // leaf 7 EDX bit 15 is clear (the bit is Intel's); leaf 0x80000026
    // sets the heterogeneous-cores bit and gives each thread its type in
    // EBX[31:28], 0 on the Zen 5 threads, 1 on the Zen 5c.
    {"modern/libcpuid/amd-ryzen-ai-9-hx-370-with-radeon-890m.test", 12, 24, {{P, "Zen 5", 4, 8}, {E, "Zen 5c", 8, 16}}},
};

class HybridParts : public ::testing::TestWithParam<HybridPart> {};

TEST_P(HybridParts, CountEachCoreTypeOfThePackage) {
    const HybridPart& expected = GetParam();
    const ProcessorIdentification id = identifyDump(expected.file);
    const auto& t = id.topology;
    EXPECT_TRUE(t.complete);
    EXPECT_TRUE(t.hybrid);
    EXPECT_EQ(t.packages, 1u);
    EXPECT_EQ(t.coresPerPackage, expected.cores);
    EXPECT_EQ(t.threadsPerPackage, expected.threads);
    ASSERT_EQ(t.coreTypes.size(), expected.coreTypes.size());
    for (size_t i = 0; i < t.coreTypes.size(); ++i) {
        EXPECT_EQ(t.coreTypes[i].type, expected.coreTypes[i].type) << i;
        EXPECT_STREQ(id.coreTypeMicroarchitectures[i], expected.coreTypes[i].microarchitecture) << i;
        EXPECT_EQ(t.coreTypes[i].cores, expected.coreTypes[i].cores) << i;
        EXPECT_EQ(t.coreTypes[i].threads, expected.coreTypes[i].threads) << i;
        // Each logical processor of the type, by its APIC identifier.
        EXPECT_EQ(t.coreTypes[i].apicIds.size(), expected.coreTypes[i].threads) << i;
    }
}

void PrintTo(const HybridPart& part, std::ostream* os) { quarnex::testing::printFixtureFile(part, os); }

INSTANTIATE_TEST_SUITE_P(Dumps, HybridParts, ::testing::ValuesIn(kHybridParts), quarnex::testing::FixtureFileName{});

struct ExpectedTopology {
    const char* file;
    TopologySource source;
    uint32_t packages;  // as stated: 0 where the dump does not say
    uint32_t cores;     // per package
    uint32_t threads;
    int x86_64Level;
};

constexpr TopologySource B = TopologySource::leafB;
constexpr TopologySource V2 = TopologySource::leaf1F;
constexpr TopologySource Amd = TopologySource::amdLeaves;
constexpr TopologySource Amd8 = TopologySource::amdLeaf80000008;
constexpr TopologySource Ids = TopologySource::leaf1And4;
constexpr TopologySource Leaf1 = TopologySource::leaf1;
constexpr TopologySource Single = TopologySource::singleThreaded;

const ExpectedTopology kTopologies[] = {
    // Two Pentium MMX in two sockets, no long mode.
    {"GenuineIntel0000543_P55C_CPUID.txt", Single, 2, 1, 1, 0},
    // One core with Hyper-Threading, 32-bit only; no leaf 4.
    {"GenuineIntel0000F29_P4_Northwood_CPUID.txt", Leaf1, 1, 1, 2, 0},
    {"GenuineIntel00006F7_Kentsfield_DDR3_CPUID.txt", Ids, 1, 4, 4, 1},
    {"GenuineIntel00106E5_Lynnfield_CPUID.txt", B, 1, 4, 8, 2},
    {"GenuineIntel00306C3_Haswell2_CPUID.txt", B, 1, 4, 8, 3},
    // Single-core Athlons: the multi-threading flag clear, 0x80000008 ECX
    // reserved on the K7.
    {"AuthenticAMD00006A0_K7_Barton_CPUID.txt", Single, 1, 1, 1, 0},
    {"AuthenticAMD0020FF0_K8_Venice_CPUID.txt", Single, 1, 1, 1, 1},
    // No leaf 0x8000001E before family 15h.
    {"AuthenticAMD0040F33_K8_Windsor_CPUID.txt", Amd8, 1, 2, 2, 1},
    {"AuthenticAMD0100F42_K10_Deneb_CPUID.txt", Amd8, 1, 4, 4, 1},
    {"AuthenticAMD0600F20_K15_Vishera_CPUID.txt", Amd, 1, 8, 8, 2},
    {"modern/AuthenticAMD0870F10_K17_Matisse_CPUID.txt", Amd, 1, 12, 24, 3},
    {"modern/AuthenticAMD0B40F40_K20_GraniteRidge_02_CPUID.txt", Amd, 1, 16, 32, 4},
    {"modern/HygonGenuine0900F02_Hygon_CPUID.txt", Amd, 1, 8, 16, 2},
    {"modern/GenuineIntel00806F8_SapphireRapids_05_CPUID.txt", V2, 1, 20, 40, 4},
    // A Core i5-12400: six P-cores, the hybrid bit clear.
    {"modern/GenuineIntel0090672_AlderLake_02_CPUID.txt", V2, 1, 6, 12, 4},
    // The file holds one logical processor of a Core i7-920: the counts are
    // those leaf B names for the package, the packages unknown.
    {"libcpuid/intel-core-i7-cpu-920.test", B, 0, 4, 8, 2},
};

class Topologies : public ::testing::TestWithParam<ExpectedTopology> {};

TEST_P(Topologies, FromTheTopologyLeaves) {
    const ExpectedTopology& expected = GetParam();
    const ProcessorIdentification id = identifyDump(expected.file);
    const quarnex::catalog::StatedCounts counts = quarnex::catalog::statedCounts(id.topology);
    EXPECT_EQ(id.topology.source, expected.source);
    EXPECT_EQ(counts.packages, expected.packages);
    EXPECT_EQ(counts.cores, expected.cores);
    EXPECT_EQ(counts.threads, expected.threads);
    EXPECT_EQ(id.x86_64Level, expected.x86_64Level);
    EXPECT_FALSE(id.topology.hybrid);
}

void PrintTo(const ExpectedTopology& row, std::ostream* os) { quarnex::testing::printFixtureFile(row, os); }

INSTANTIATE_TEST_SUITE_P(Dumps, Topologies, ::testing::ValuesIn(kTopologies), quarnex::testing::FixtureFileName{});

// The identification's microarchitecture: the catalog row's, but for a part
// of a hybrid line that clears the hybrid bit, the one core type it has.
TEST(CoreDesign, OfHybridLinesAndOfTheirSingleTypeParts) {
    const struct {
        const char* file;
        const char* microarchitecture;
    } cases[] = {
        {"modern/GenuineIntel0090672_AlderLake_02_CPUID.txt", "Golden Cove"},
        {"modern/libcpuid/12th-gen-intel-core-i9-12900k.test", "Golden Cove / Gracemont"},
        {"libcpuid/intel-core-ultra-9-288v.test", "Lion Cove / Skymont"},
        {"modern/libcpuid/amd-ryzen-ai-9-hx-370-with-radeon-890m.test", "Zen 5"},
        {"modern/GenuineIntel00806F8_SapphireRapids_05_CPUID.txt", "Golden Cove"},
    };
    for (const auto& c : cases) EXPECT_STREQ(identifyDump(c.file).microarchitecture, c.microarchitecture) << c.file;
}

// Each cache instance counted once with the threads that share it, and the
// core type whose cores alone use it: on the 12900K the two core types' L1
// and L2 differ, the E-cores' L2 serves a cluster of four, the L3 both
// types; on the HX 370 (leaf 0x8000001D) the Zen 5 and Zen 5c cores' L1 and
// L2 are alike in shape but each type's own, the four Zen 5 cores share a
// 16 MB L3, the eight Zen 5c cores an 8 MB one (AMD's product page: 24 MB
// in all); on the 155H the P-cores' 2 MB L2 is the shape of the E-core
// clusters' (the four E-cores' and the two low-power E-cores'), and the L3
// serves the P-cores and the four-core E clusters (20 threads).
TEST(CacheInstances, OfTheHybridPackages) {
    constexpr std::optional<CoreType> shared = std::nullopt;
    struct Row {
        uint32_t level;
        char kind;
        uint32_t sizeKb, ways, lineBytes, instances, fewest, most;
        std::optional<CoreType> coreType;
    };
    const struct {
        const char* file;
        std::vector<Row> caches;
    } parts[] = {
        {"modern/libcpuid/12th-gen-intel-core-i9-12900k.test",
         {{1, 'D', 32, 8, 64, 8, 1, 1, E},
          {1, 'D', 48, 12, 64, 8, 2, 2, P},
          {1, 'I', 32, 8, 64, 8, 2, 2, P},
          {1, 'I', 64, 8, 64, 8, 1, 1, E},
          {2, 'U', 1280, 10, 64, 8, 2, 2, P},
          {2, 'U', 2048, 16, 64, 2, 4, 4, E},
          {3, 'U', 30720, 12, 64, 1, 24, 24, shared}}},
        {"modern/libcpuid/amd-ryzen-ai-9-hx-370-with-radeon-890m.test",
         {{1, 'D', 48, 12, 64, 4, 2, 2, P},
          {1, 'D', 48, 12, 64, 8, 2, 2, E},
          {1, 'I', 32, 8, 64, 4, 2, 2, P},
          {1, 'I', 32, 8, 64, 8, 2, 2, E},
          {2, 'U', 1024, 16, 64, 4, 2, 2, P},
          {2, 'U', 1024, 16, 64, 8, 2, 2, E},
          {3, 'U', 8192, 16, 64, 1, 16, 16, E},
          {3, 'U', 16384, 16, 64, 1, 8, 8, P}}},
        {"modern/libcpuid/intel-core-ultra-7-155h.test",
         {{1, 'D', 32, 8, 64, 10, 1, 1, E},
          {1, 'D', 48, 12, 64, 6, 2, 2, P},
          {1, 'I', 64, 8, 64, 10, 1, 1, E},
          {1, 'I', 64, 16, 64, 6, 2, 2, P},
          {2, 'U', 2048, 16, 64, 6, 2, 2, P},
          {2, 'U', 2048, 16, 64, 3, 2, 4, E},
          {3, 'U', 24576, 12, 64, 1, 20, 20, shared}}},
    };
    for (const auto& part : parts) {
        const ProcessorIdentification id = identifyDump(part.file);
        ASSERT_EQ(id.topology.caches.size(), part.caches.size()) << part.file;
        for (size_t i = 0; i < part.caches.size(); ++i) {
            const auto& g = id.topology.caches[i];
            const Row& e = part.caches[i];
            EXPECT_EQ(g.level, e.level) << part.file << " " << i;
            EXPECT_EQ(g.kind, e.kind) << part.file << " " << i;
            EXPECT_EQ(g.sizeKb, e.sizeKb) << part.file << " " << i;
            EXPECT_EQ(g.ways, e.ways) << part.file << " " << i;
            EXPECT_EQ(g.lineBytes, e.lineBytes) << part.file << " " << i;
            EXPECT_EQ(g.instances, e.instances) << part.file << " " << i;
            EXPECT_EQ(g.fewestThreads, e.fewest) << part.file << " " << i;
            EXPECT_EQ(g.mostThreads, e.most) << part.file << " " << i;
            EXPECT_EQ(g.typed, e.coreType.has_value()) << part.file << " " << i;
            if (g.typed && e.coreType) {
                EXPECT_EQ(g.coreType, *e.coreType) << part.file << " " << i;
            }
        }
    }
}

// Where not every processor was read, a cache whose leaf-4 sharing lies
// within one core's thread field has that core's type, and one the leaf
// says is shared more widely has none: the walk cannot tell which types
// share it. The 12900K's first processor alone, a P-core: its L1 caches
// serve the two threads of the core; its L2's leaf names eight IDs sharing
// it, its L3's the whole package.
TEST(CacheInstances, CoreTypeOnlyWhereTheProcessorsReadShowIt) {
    const quarnex::sim::Machine machine =
        quarnex::testing::machineFromFile(quarnex::testing::dumpPath("modern/libcpuid/12th-gen-intel-core-i9-12900k.test"));
    std::vector<quarnex::catalog::CpuidSnapshot> snapshots = quarnex::idlib::machineSnapshots(machine);
    snapshots.resize(1);
    const ProcessorIdentification id = quarnex::catalog::identifyProcessors(snapshots, 0);
    ASSERT_FALSE(id.topology.complete);
    const auto& caches = id.topology.caches;
    ASSERT_EQ(caches.size(), 4u);
    for (size_t i = 0; i < caches.size(); ++i) {
        const bool l1 = caches[i].level == 1;
        EXPECT_EQ(caches[i].typed, l1) << i;
        if (l1) {
            EXPECT_EQ(caches[i].coreType, P) << i;
        }
    }
}

// The flags of the leaves beyond 1, 7.0 and 0x80000001, and a leaf that is
// reserved where the processor does not announce its feature.
TEST(FeatureFlags, OfTheLaterLeaves) {
    const struct {
        const char* file;
        const char* flag;
        bool set;
    } cases[] = {
        {"modern/libcpuid/12th-gen-intel-core-i9-12900k.test", "hybrid_cpu", true},   // 7.0 EDX 15
        {"modern/libcpuid/12th-gen-intel-core-i9-12900k.test", "avx_vnni", true},     // 7.1 EAX 4
        {"modern/libcpuid/12th-gen-intel-core-i9-12900k.test", "hwp", true},          // 6 EAX 7
        {"modern/libcpuid/12th-gen-intel-core-i9-12900k.test", "xsaves", true},       // 0xD.1 EAX 3
        {"modern/libcpuid/12th-gen-intel-core-i9-12900k.test", "ptwrite", true},      // 0x14 EBX 4
        {"modern/libcpuid/12th-gen-intel-core-i9-12900k.test", "constant_tsc", true}, // 0x80000007 EDX 8
        {"modern/libcpuid/12th-gen-intel-core-i9-12900k.test", "pks", true},          // 7.0 ECX 31
        {"libcpuid/intel-core-ultra-9-288v.test", "sha512", true},                   // 7.1 EAX 0
        {"libcpuid/intel-core-ultra-9-288v.test", "sm3", true},                      // 7.1 EAX 1
        {"libcpuid/intel-core-ultra-9-288v.test", "sm4", true},                      // 7.1 EAX 2
        {"libcpuid/intel-core-ultra-9-288v.test", "intel_ppin", true},               // 7.1 EBX 0
        {"modern/libcpuid/12th-gen-intel-core-i9-12900k.test", "intel_ppin", false},
        {"modern/AuthenticAMD0B40F40_K20_GraniteRidge_02_CPUID.txt", "wbnoinvd", true},        // 0x80000008 EBX 9
        {"modern/AuthenticAMD0B40F40_K20_GraniteRidge_02_CPUID.txt", "amd_ibrs_same_mode", true},  // 0x80000008 EBX 19
        {"modern/AuthenticAMD0B40F40_K20_GraniteRidge_02_CPUID.txt", "no_smm_ctl_msr", true},  // 0x80000021 EAX 9
        {"modern/AuthenticAMD0B40F40_K20_GraniteRidge_02_CPUID.txt", "gp_on_user_cpuid", true},     // 0x80000021 EAX 17
        {"modern/AuthenticAMD0B40F40_K20_GraniteRidge_02_CPUID.txt", "prefetchi", true},            // 0x80000021 EAX 20
        {"modern/AuthenticAMD0B40F40_K20_GraniteRidge_02_CPUID.txt", "eraps", true},                // 0x80000021 EAX 24
        {"modern/AuthenticAMD0B40F40_K20_GraniteRidge_02_CPUID.txt", "srso_user_kernel_no", true},  // 0x80000021 EAX 30
        {"modern/libcpuid/amd-ryzen-7-7700x-8-core-processor.test", "prefetchi", false},
        {"modern/AuthenticAMD0B40F40_K20_GraniteRidge_02_CPUID.txt", "ptwrite", false},        // no Intel PT
        // A hybrid part by leaf 0x80000026, not by leaf 7 EDX bit 15.
        {"modern/libcpuid/amd-ryzen-ai-9-hx-370-with-radeon-890m.test", "hybrid_cpu", false},
        {"GenuineIntel0000543_P55C_CPUID.txt", "constant_tsc", false},
    };
    for (const auto& c : cases) {
        const ProcessorIdentification id = identifyDump(c.file);
        EXPECT_EQ(quarnex::catalog::hasFlag(id.flags, c.flag), c.set) << c.file << ": " << c.flag;
    }
}

// A leaf the processor announces nothing in is reserved: the Intel PT and
// Key Locker leaves of a processor without either feature name no flags,
// whatever they hold.
TEST(FeatureFlags, AnnouncedLeavesOnly) {
    const quarnex::sim::Machine machine = quarnex::testing::machineFromText(
        "quarnex-machine 1\n"
        "cpuid 0 00000019 756E6547 6C65746E 49656E69\n"
        "cpuid 1 000906A3 00000800 00000000 00000000\n"
        "cpuid 7 00000000 00000000 00000000 00000000\n"
        "cpuid 14 00000000 FFFFFFFF FFFFFFFF 00000000\n"
        "cpuid 19 00000000 FFFFFFFF 00000000 00000000\n");
    std::vector<quarnex::catalog::CpuidSnapshot> snapshots = quarnex::idlib::machineSnapshots(machine);
    const ProcessorIdentification id = quarnex::catalog::identifyProcessors(snapshots, 0);
    EXPECT_TRUE(id.flags.empty());
}

// Every dump and machine file of the tests identifies: one snapshot per
// logical processor, every one placed in a package, counts that add up.
TEST(EveryFixture, CountsItsLogicalProcessors) {
    for (const char* folder : {QUARNEX_DUMPS_DIR, QUARNEX_MACHINES_DIR}) {
        for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
            if (!entry.is_regular_file()) continue;
            const quarnex::sim::Machine machine = quarnex::testing::machineFromFile(entry.path().string());
            std::vector<quarnex::catalog::CpuidSnapshot> snapshots = quarnex::idlib::machineSnapshots(machine);
            const ProcessorIdentification id = quarnex::catalog::identifyProcessors(snapshots, 0);
            const auto& t = id.topology;
            EXPECT_EQ(t.visited, machine.cpus.size()) << entry.path();
            EXPECT_GE(t.packages, 1u) << entry.path();
            if (t.packagesAlike) {
                EXPECT_EQ(t.packages * t.threadsPerPackage, t.visited) << entry.path();
            }
            EXPECT_LE(t.coresPerPackage, t.threadsPerPackage) << entry.path();
        }
    }
}

// The topology leaves give the widths of the APIC ID fields. A dump that
// lists more than one logical processor lists them all, and those are
// counted; the leaves' own numbers only for a dump of one processor. A hybrid
// part's dump that lists its performance cores alone gets the unlisted
// efficient cores, one thread each, from the package's count of the leaves.
struct ListedProcessors {
    const char* file;  // under tests/machines
    bool complete;
    bool inferred;
    uint32_t cores;  // per package
    uint32_t threads;
    uint32_t efficientCores;  // 0: not a hybrid part
};

const ListedProcessors kListings[] = {
    // Pentium Gold G5400: 2 cores, 4 threads, all listed; leaf 0Bh names 8.
    {"pentium-gold-g5400-all-processors.txt", true, false, 2, 4, 0},
    // Core i5-1350P: 4 P-cores (8 threads) listed of 4 P-cores and 8 E-cores.
    {"core-i5-1350p-performance-cores-only.txt", false, true, 12, 16, 8},
};

TEST(ListedProcessors, AreCountedWhateverTheLeavesWidths) {
    for (const ListedProcessors& expected : kListings) {
        SCOPED_TRACE(expected.file);
        const ProcessorIdentification id = identifyFile(std::string(QUARNEX_MACHINES_DIR) + "/" + expected.file);
        const auto& t = id.topology;
        const quarnex::catalog::StatedCounts counts = quarnex::catalog::statedCounts(t);
        EXPECT_EQ(t.complete, expected.complete);
        EXPECT_EQ(t.countsInferred, expected.inferred);
        EXPECT_EQ(counts.packages, 1u);
        EXPECT_EQ(counts.cores, expected.cores);
        EXPECT_EQ(counts.threads, expected.threads);
        if (expected.efficientCores == 0) {
            EXPECT_TRUE(t.coreTypes.empty());
            continue;
        }
        ASSERT_EQ(t.coreTypes.size(), 2u);
        EXPECT_EQ(t.coreTypes[0].type, P);
        EXPECT_EQ(t.coreTypes[0].cores, 4u);
        EXPECT_EQ(t.coreTypes[0].threads, 8u);
        EXPECT_EQ(t.coreTypes[1].type, E);
        EXPECT_EQ(t.coreTypes[1].cores, expected.efficientCores);
        EXPECT_EQ(t.coreTypes[1].threads, expected.efficientCores);
        EXPECT_TRUE(t.coreTypes[1].apicIds.empty());  // none was read
    }
}

// Only the first processor of a hybrid part listed: the leaves' numbers,
// not counted, nothing inferred.
TEST(ListedProcessors, OneProcessorOfAHybridPartInfersNothing) {
    quarnex::sim::Machine machine =
        quarnex::testing::machineFromFile(std::string(QUARNEX_MACHINES_DIR) + "/core-i5-1350p-performance-cores-only.txt");
    std::vector<quarnex::catalog::CpuidSnapshot> snapshots = quarnex::idlib::machineSnapshots(machine);
    snapshots.resize(1);
    const ProcessorIdentification id = quarnex::catalog::identifyProcessors(snapshots, 0);
    const quarnex::catalog::StatedCounts counts = quarnex::catalog::statedCounts(id.topology);
    EXPECT_FALSE(id.topology.complete);
    EXPECT_FALSE(id.topology.countsInferred);
    EXPECT_EQ(counts.packages, 0u);
    EXPECT_EQ(counts.threads, 16u);
    EXPECT_EQ(counts.cores, 8u);  // as the leaves name it: 16 threads, 2 per core
}

}  // namespace

// A processor after the first is read for what differs from one processor
// to the next alone: its APIC ID's leaves and, on a hybrid part, its core
// type and the caches of its core. The rest comes from the first.
struct TopologyReading {
    const char* file;  // under tests/dumps or tests/machines
    std::vector<uint32_t> leaves;  // executed on the second processor, in order
};

class LeafLog final : public quarnex::catalog::CpuidSource {
public:
    explicit LeafLog(quarnex::catalog::CpuidSource& inner) : inner_(inner) {}
    quarnex::CpuidResult cpuid(uint32_t leaf, uint32_t subleaf) override {
        if (leaves.empty() || leaves.back() != leaf) leaves.push_back(leaf);
        return inner_.cpuid(leaf, subleaf);
    }
    std::vector<uint32_t> leaves;  // each run of sub-leaves once

private:
    quarnex::catalog::CpuidSource& inner_;
};

TEST(TopologyReading, TakesOnlyWhatDiffersBetweenProcessors) {
    const TopologyReading cases[] = {
        // Zen 5, topology extensions: 0x8000001E's APIC ID.
        {QUARNEX_MACHINES_DIR "/epyc-zen5-guest.txt", {0x8000001Eu}},
        // Pentium Gold G5400, not hybrid: leaf 0Bh's levels and APIC ID.
        {QUARNEX_MACHINES_DIR "/pentium-gold-g5400-all-processors.txt", {0xBu}},
        // Core i5-1350P, hybrid: the levels, the caches and the core type.
        {QUARNEX_MACHINES_DIR "/core-i5-1350p-performance-cores-only.txt", {0xBu, 0x1Fu, 4u, 0x1Au}},
    };
    for (const TopologyReading& expected : cases) {
        SCOPED_TRACE(expected.file);
        const quarnex::sim::Machine machine = quarnex::testing::machineFromFile(expected.file);
        ASSERT_GE(machine.cpus.size(), 2u);
        quarnex::idlib::MachineCpuidSource firstSource(machine, 0);
        quarnex::idlib::MachineCpuidSource secondSource(machine, 1);
        quarnex::catalog::CpuidSnapshot first;
        quarnex::catalog::CpuidSnapshot second;
        first.capture(firstSource);
        LeafLog log(secondSource);
        second.capture(log, &first);
        EXPECT_EQ(log.leaves, expected.leaves);
        EXPECT_FALSE(second.complete());
    }
}

// The flags' own marks, taken as the flags are read, are those of each name
// alone (the first row of a name decides where a name has two).
TEST(FeatureFlags, OwnMarksOfAWholeListAreThoseOfEachName) {
    for (const auto& entry : std::filesystem::recursive_directory_iterator(QUARNEX_DUMPS_DIR)) {
        if (!entry.is_regular_file()) continue;
        const ProcessorIdentification id = identifyFile(entry.path().string());
        ASSERT_EQ(id.ownFlags.size(), id.flags.size()) << entry.path();
        for (size_t i = 0; i < id.flags.size(); ++i) {
            EXPECT_EQ(id.ownFlags[i], quarnex::catalog::isOwnFlagName(id.flags[i])) << entry.path() << " " << id.flags[i];
        }
    }
    EXPECT_FALSE(quarnex::catalog::isOwnFlagName("not-a-flag"));
}
