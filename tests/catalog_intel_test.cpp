// The Intel table of the processor catalog: what it names on the real CPUID
// dumps of every era, how stepping and brand string split the models that are
// several products and what it does not know. The table's shape is tested
// with the other tables' in catalog_tables_test.cpp.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "catalog/processor_catalog.h"
#include "catalog_dumps.h"
#include "test_names.h"

using quarnex::catalog::CacheCondition;
using quarnex::catalog::CatalogInput;
using quarnex::catalog::CatalogRow;
using quarnex::catalog::CatalogVendor;

namespace {

struct DumpLookup {
    CatalogInput input;
    std::string brand;  // what input.brand points into
    const CatalogRow* row = nullptr;
};

DumpLookup lookUpDump(const std::string& path) {
    DumpLookup lookup;
    lookup.input = quarnex::testing::catalogInputOfDump(path, lookup.brand);
    lookup.row = quarnex::catalog::findCatalogRow(lookup.input);
    return lookup;
}

struct ExpectedIdentification {
    const char* file;  // under tests/dumps
    const char* microarchitecture;
    const char* codeName;
    const char* technology;
};

const ExpectedIdentification kIntelDumps[] = {
    {"GenuineIntel0000543_P55C_CPUID.txt", "P5", "P55C", "0.35 micron"},
    // Celeron 700: the Coppermine die with 128 KB of L2, as leaf 2 says.
    {"GenuineIntel0000686_P3_Coppermine_CPUID.txt", "P6", "Coppermine-128", "0.18 micron"},
    {"GenuineIntel00006D8_PM_Dothan_CPUID.txt", "Pentium M", "Dothan", "90 nm"},
    // Core 2 Extreme X6800: model 0Fh, stepping 6, no mobile or quad number.
    {"GenuineIntel00006F6_Conroe_CPUID.txt", "Core", "Conroe", "65 nm"},
    // Stepping 7 (B3) is four-core only.
    {"GenuineIntel00006F7_Kentsfield_DDR3_CPUID.txt", "Core", "Kentsfield", "65 nm"},
    {"GenuineIntel0000F29_P4_Northwood_CPUID.txt", "NetBurst", "Northwood", "0.13 micron"},
    {"GenuineIntel0000F34_P4_Prescott_CPUID.txt", "NetBurst", "Prescott", "90 nm"},
    // Core 2 Duo P8400: the mobile 45 nm die, which the library's own
    // tables name Wolfdale.
    {"GenuineIntel0010676_Penryn_CPUID.txt", "Penryn", "Penryn", "45 nm"},
    {"GenuineIntel00106E5_Lynnfield_CPUID.txt", "Nehalem", "Lynnfield", "45 nm"},
    {"GenuineIntel0020652_Clarkdale_CPUID.txt", "Westmere", "Clarkdale", "32 nm"},
    {"GenuineIntel00206A7_SandyBridge_CPUID.txt", "Sandy Bridge", "Sandy Bridge", "32 nm"},
    // Atom E3827, which the library's tables leave unnamed.
    {"GenuineIntel0030679_Silvermont_CPUID.txt", "Silvermont", "Bay Trail", "22 nm"},
    {"GenuineIntel00306A9_IvyBridge_CPUID.txt", "Ivy Bridge", "Ivy Bridge", "22 nm"},
    {"GenuineIntel00306C3_Haswell2_CPUID.txt", "Haswell", "Haswell", "22 nm"},
    {"libcpuid/intel-core-i7-cpu-920.test", "Nehalem", "Bloomfield", "45 nm"},
    {"libcpuid/intel-core-ultra-9-288v.test", "Lion Cove / Skymont", "Lunar Lake", "TSMC N3B"},
    // The processors of 2013 on, each with the code name Intel published.
    {"modern/GenuineIntel00406E3_Skylake_CPUID.txt", "Skylake", "Skylake", "14 nm"},
    // Pentium Silver N5030, of the refresh's R0 stepping.
    {"modern/GenuineIntel00706A8_GoldmontPlus_CPUID.txt", "Goldmont Plus", "Gemini Lake Refresh", "14 nm"},
    {"modern/GenuineIntel00806C1_TigerLake_01_CPUID.txt", "Willow Cove", "Tiger Lake", "10 nm SuperFin"},
    {"modern/GenuineIntel00806F8_SapphireRapids_05_CPUID.txt", "Golden Cove", "Sapphire Rapids", "Intel 7 (10 nm)"},
    {"modern/GenuineIntel0090672_AlderLake_02_CPUID.txt", "Golden Cove / Gracemont", "Alder Lake-S", "Intel 7 (10 nm)"},
    {"modern/GenuineIntel00906EA_Coffeelake_CPUID.txt", "Skylake", "Coffee Lake-S", "14 nm"},
    // Core Ultra 5 125H: an H part, like the 155H below.
    {"modern/GenuineIntel00A06A4_MeteorLake_07_CPUID.txt", "Redwood Cove / Crestmont", "Meteor Lake-H", "Intel 4 (7 nm)"},
    {"modern/libcpuid/intel-core-i7-6700k-cpu.test", "Skylake", "Skylake", "14 nm"},
    {"modern/libcpuid/intel-core-i5-8265u-cpu.test", "Skylake", "Whiskey Lake-U", "14 nm"},
    {"modern/libcpuid/intel-core-i7-1065g7-cpu.test", "Sunny Cove", "Ice Lake", "10 nm"},
    {"modern/libcpuid/12th-gen-intel-core-i9-12900k.test", "Golden Cove / Gracemont", "Alder Lake-S", "Intel 7 (10 nm)"},
    {"modern/libcpuid/intel-core-ultra-7-155h.test", "Redwood Cove / Crestmont", "Meteor Lake-H", "Intel 4 (7 nm)"},
    {"modern/libcpuid/intel-celeron-n5100.test", "Tremont", "Jasper Lake", "10 nm"},
    {"modern/libcpuid/intel-core-i7-5775c-cpu.test", "Broadwell", "Broadwell-H", "14 nm"},
};

class IntelDumpIdentification : public ::testing::TestWithParam<ExpectedIdentification> {};

TEST_P(IntelDumpIdentification, NamesTheProcessorOfTheDump) {
    const ExpectedIdentification& expected = GetParam();
    const DumpLookup lookup = lookUpDump(quarnex::testing::dumpPath(expected.file));
    ASSERT_NE(lookup.row, nullptr) << "family " << lookup.input.family << " model " << lookup.input.model
                                   << " stepping " << lookup.input.stepping;
    EXPECT_STREQ(lookup.row->microarchitecture, expected.microarchitecture);
    EXPECT_STREQ(lookup.row->codeName, expected.codeName);
    EXPECT_STREQ(lookup.row->technology, expected.technology);
}

void PrintTo(const ExpectedIdentification& expected, std::ostream* os) {
    quarnex::testing::printFixtureFile(expected, os);
}

INSTANTIATE_TEST_SUITE_P(Dumps, IntelDumpIdentification, ::testing::ValuesIn(kIntelDumps),
                         quarnex::testing::FixtureFileName());

// Every Intel dump in the repository, of every era: each is known to the
// table, with a microarchitecture, and has its line in the table above.
TEST(IntelCatalog, EveryIntelDumpHasAMicroarchitecture) {
    std::set<std::string> listed;
    for (const ExpectedIdentification& expected : kIntelDumps) listed.insert(expected.file);
    int intelDumps = 0;
    quarnex::testing::forEachCatalogDump([&](const std::string& file, const CatalogInput& input) {
        if (input.vendor != CatalogVendor::intel) return;
        ++intelDumps;
        const CatalogRow* row = quarnex::catalog::findCatalogRow(input);
        ASSERT_NE(row, nullptr) << file;
        EXPECT_STRNE(row->microarchitecture, "") << file;
        EXPECT_TRUE(listed.count(file)) << file << " has no expected identification";
    });
    EXPECT_GT(intelDumps, 0);
}

CatalogInput intelInput(uint32_t family, uint32_t model, uint32_t stepping, std::string_view brand = {}) {
    CatalogInput input;
    input.vendor = CatalogVendor::intel;
    input.family = family;
    input.model = model;
    input.stepping = stepping;
    input.brand = brand;
    return input;
}

// Models that are several products: the stepping decides first, the brand
// string's processor number only within one stepping, or the L2 size where
// the die's lines differ in it. Brand strings as the processors write them.
struct SplitCase {
    uint32_t family, model, stepping;
    const char* brand;
    const char* codeName;
    uint32_t l2Kb = 0;  // leaf 2's or leaf 4's, 0 unknown
};

const SplitCase kSplits[] = {
    {6, 0x8E, 9, "Intel(R) Core(TM) i7-7500U CPU @ 2.70GHz", "Kaby Lake"},
    {6, 0x8E, 9, "Intel(R) Core(TM) m3-7Y30 CPU @ 1.00GHz", "Kaby Lake"},
    {6, 0x8E, 9, "Intel(R) Core(TM) i5-8200Y CPU @ 1.30GHz", "Amber Lake"},
    {6, 0x8E, 10, "Intel(R) Core(TM) i5-8250U CPU @ 1.60GHz", "Kaby Lake-R"},
    {6, 0x8E, 10, "Intel(R) Core(TM) i5-8259U CPU @ 2.30GHz", "Coffee Lake-U"},
    {6, 0x8E, 11, "Intel(R) Core(TM) i7-8565U CPU @ 1.80GHz", "Whiskey Lake-U"},
    {6, 0x8E, 12, "Intel(R) Core(TM) i5-8365U CPU @ 1.60GHz", "Whiskey Lake-U"},
    {6, 0x8E, 12, "Intel(R) Core(TM) i5-10210U CPU @ 1.60GHz", "Comet Lake-U"},
    {6, 0x8E, 12, "Intel(R) Core(TM) i5-10210Y CPU @ 1.00GHz", "Amber Lake"},
    // Without a brand string the stepping still names the line.
    {6, 0x8E, 12, "", "Whiskey Lake-U"},
    {6, 0x9E, 9, "Intel(R) Core(TM) i7-7700K CPU @ 4.20GHz", "Kaby Lake"},
    {6, 0x9E, 9, "Intel(R) Core(TM) i7-8809G CPU @ 3.10GHz", "Kaby Lake-G"},
    {6, 0x9E, 10, "Intel(R) Core(TM) i7-8750H CPU @ 2.20GHz", "Coffee Lake-H"},
    {6, 0x9E, 13, "Intel(R) Core(TM) i9-9980HK CPU @ 2.40GHz", "Coffee Lake-H"},
    {6, 0x9E, 12, "Intel(R) Core(TM) i9-9900K CPU @ 3.60GHz", "Coffee Lake-S"},
    {6, 0xA5, 2, "Intel(R) Core(TM) i7-10750H CPU @ 2.60GHz", "Comet Lake-H"},
    {6, 0xA5, 5, "Intel(R) Core(TM) i9-10900K CPU @ 3.70GHz", "Comet Lake-S"},
    {6, 0x55, 4, "Intel(R) Xeon(R) Gold 6140 CPU @ 2.30GHz", "Skylake-SP"},
    {6, 0x55, 4, "Intel(R) Core(TM) i9-7900X CPU @ 3.30GHz", "Skylake-X"},
    {6, 0x55, 7, "Intel(R) Xeon(R) Gold 6248 CPU @ 2.50GHz", "Cascade Lake-SP"},
    {6, 0x55, 11, "Intel(R) Xeon(R) Platinum 8380H CPU @ 2.90GHz", "Cooper Lake"},
    {6, 0x3F, 2, "Intel(R) Core(TM) i7-5960X CPU @ 3.00GHz", "Haswell-E"},
    {6, 0x3F, 2, "Intel(R) Xeon(R) CPU E5-2680 v3 @ 2.50GHz", "Haswell-EP"},
    {6, 0x3F, 4, "Intel(R) Xeon(R) CPU E7-8890 v3 @ 2.50GHz", "Haswell-EX"},
    {6, 0x4F, 1, "Intel(R) Xeon(R) CPU E5-2699 v4 @ 2.20GHz", "Broadwell-EP"},
    {6, 0x4F, 1, "Intel(R) Core(TM) i7-6950X CPU @ 3.00GHz", "Broadwell-E"},
    {6, 0x3D, 4, "Intel(R) Core(TM) M-5Y71 CPU @ 1.20GHz", "Broadwell-Y"},
    {6, 0x3D, 4, "Intel(R) Core(TM) i5-5200U CPU @ 2.20GHz", "Broadwell-U"},
    {6, 0x7A, 1, "Intel(R) Pentium(R) Silver J5005 CPU @ 1.50GHz", "Gemini Lake"},
    {6, 0x7A, 8, "Intel(R) Celeron(R) N4020 CPU @ 1.10GHz", "Gemini Lake Refresh"},
    {6, 0xBE, 0, "Intel(R) N100", "Alder Lake-N"},
    {6, 0xBE, 0, "Intel(R) N150", "Twin Lake"},
    {6, 0x4C, 4, "Intel(R) Atom(TM) x5-Z8350  CPU @ 1.44GHz", "Cherry Trail"},
    {6, 0x4C, 3, "Intel(R) Celeron(R) CPU  N3060  @ 1.60GHz", "Braswell"},
    {6, 0x4C, 4, "Intel(R) Atom(TM) x5-E8000 CPU @ 1.04GHz", "Braswell"},
    {6, 0x55, 7, "Intel(R) Xeon(R) W-3275 CPU @ 2.50GHz", "Cascade Lake-W"},
    {6, 0x55, 4, "Intel(R) Xeon(R) W-3175X CPU @ 3.10GHz", "Skylake-SP"},
    {6, 0xAA, 4, "Intel(R) Core(TM) Ultra 7 155U", "Meteor Lake-U"},
    {6, 0x97, 2, "12th Gen Intel(R) Core(TM) i9-12900HX", "Alder Lake-HX"},
    {6, 0xB7, 1, "13th Gen Intel(R) Core(TM) i9-13900K", "Raptor Lake-S"},
    {6, 0xC6, 2, "Intel(R) Core(TM) Ultra 9 285K", "Arrow Lake-S"},
    {6, 0x0F, 6, "Intel(R) Core(TM)2 CPU         T7200  @ 2.00GHz", "Merom"},
    {6, 0x0F, 11, "Intel(R) Xeon(R) CPU           E5345  @ 2.33GHz", "Clovertown"},
    {6, 0x17, 10, "Intel(R) Core(TM)2 Quad  CPU   Q9550  @ 2.83GHz", "Yorkfield"},
    {6, 0x17, 10, "Intel(R) Core(TM)2 Duo CPU     E8400  @ 3.00GHz", "Wolfdale"},
    {6, 0x17, 10, "Pentium(R) Dual-Core  CPU      E5400  @ 2.70GHz", "Wolfdale"},
    {6, 0x17, 6, "Intel(R) Xeon(R) CPU           E5420  @ 2.50GHz", "Harpertown"},
    {6, 0x1C, 2, "Intel(R) Atom(TM) CPU N270   @ 1.60GHz", "Diamondville"},
    {6, 0x1C, 10, "Intel(R) Atom(TM) CPU D525   @ 1.80GHz", "Pineview"},
    {6, 0x25, 5, "Intel(R) Core(TM) i5 CPU       M 520  @ 2.40GHz", "Arrandale"},
    {6, 0x1E, 5, "Intel(R) Core(TM) i7 CPU       Q 720  @ 1.60GHz", "Clarksfield"},
    // Model 8, before the brand string: the L2 leaf 2 names splits the
    // Celeron's Coppermine-128 from the Pentium III's Coppermine.
    {6, 0x08, 6, "", "Coppermine-128", 128},
    {6, 0x08, 6, "", "Coppermine", 256},
    {6, 0x08, 6, "", "Coppermine", 0},
    {15, 6, 5, "Intel(R) Pentium(R) D CPU 3.40GHz", "Presler"},
    {15, 4, 7, "Intel(R) Pentium(R) D CPU 3.00GHz", "Smithfield"},
    // The 90 nm Xeons of model 4 are several lines no brand string names.
    {15, 4, 3, "Intel(R) Xeon(TM) CPU 3.60GHz", ""},
    {15, 4, 3, "Intel(R) Pentium(R) 4 CPU 3.40GHz", "Prescott"},
    {18, 1, 0, "", "Nova Lake"},
    {19, 1, 0, "", "Diamond Rapids"},
};

TEST(IntelCatalog, SteppingThenBrandSplitTheSharedModels) {
    for (const SplitCase& split : kSplits) {
        CatalogInput input = intelInput(split.family, split.model, split.stepping, split.brand);
        input.l2Kb = split.l2Kb;
        const CatalogRow* row = quarnex::catalog::findCatalogRow(input);
        ASSERT_NE(row, nullptr) << split.brand;
        EXPECT_STREQ(row->codeName, split.codeName) << "model " << split.model << " stepping " << split.stepping
                                                     << " \"" << split.brand << "\"";
    }
}

// Before leaf 4 the L2 size is leaf 2's descriptors': those of registers with
// bit 31 clear, the low byte of EAX (the count of reads) not among them.
TEST(IntelCatalog, TheL2OfLeaf2Descriptors) {
    const struct {
        const char* leaf2;
        uint32_t l2Kb;
    } cases[] = {
        {"03020101 00000000 00000000 0C040841", 128},  // the Celeron 700's: 41h
        {"03020101 00000000 00000000 0C040882", 256},  // 82h, a Pentium III's
        {"03020101 00000000 00000000 8C040841", 0},    // EDX holds no descriptors
        {"03020141 00000000 00000000 0C040800", 0},    // 41h as the read count
    };
    for (const auto& c : cases) {
        const quarnex::sim::Machine machine = quarnex::testing::machineFromText(
            std::string("quarnex-machine 1\n"
                        "cpuid 0 00000002 756E6547 6C65746E 49656E69\n"
                        "cpuid 1 00000686 00000001 00000000 0383F9FF\n"
                        "cpuid 2 ") +
            c.leaf2 + "\n");
        quarnex::testing::MachineCpuidSource cpu(machine, 0);
        std::string brand;
        EXPECT_EQ(quarnex::catalog::catalogInputFromCpuid(cpu, brand).l2Kb, c.l2Kb) << c.leaf2;
    }
}

// The L3 of the NetBurst Xeon MP and the Pentium 4 Extreme Edition shows in
// leaf 2's descriptors alone (no leaf 4): a Gallatin's 2 MB (25h) names it.
TEST(IntelCatalog, TheL3OfLeaf2DescriptorsNamesTheGallatin) {
    const quarnex::sim::Machine machine = quarnex::testing::machineFromText(
        "quarnex-machine 1\n"
        "cpuid 0 00000002 756E6547 6C65746E 49656E69\n"
        "cpuid 1 00000F25 00010800 00004400 BFEBFBFF\n"
        "cpuid 2 665B5001 00000000 00000000 007B2540\n");
    quarnex::testing::MachineCpuidSource cpu(machine, 0);
    std::string brand;
    const CatalogInput input = quarnex::catalog::catalogInputFromCpuid(cpu, brand);
    EXPECT_EQ(input.l3Kb, 2048u);
    EXPECT_EQ(input.l2Kb, 512u);  // 7Bh
    const CatalogRow* row = quarnex::catalog::findCatalogRow(input);
    ASSERT_NE(row, nullptr);
    EXPECT_STREQ(row->codeName, "Gallatin");
}

// What the table does not know stays unknown: no nearby row is borrowed.
TEST(IntelCatalog, UnknownProcessorsAreNotGuessed) {
    const CatalogInput unknown[] = {
        intelInput(6, 0xC4, 0),   // a family 6 model no product uses
        intelInput(6, 0xFF, 0),
        intelInput(6, 0x8E, 15),  // a stepping of model 8Eh no product uses
        intelInput(15, 5, 0),     // NetBurst had no model 5
        intelInput(4, 6, 0),
        intelInput(18, 0x7F, 0),  // a future model of a known family
        intelInput(20, 1, 0),     // a family Intel has not used
        intelInput(0, 0, 0),      // nothing read
    };
    for (const CatalogInput& input : unknown)
        EXPECT_EQ(quarnex::catalog::findCatalogRow(input), nullptr)
            << "family " << input.family << " model " << input.model << " stepping " << input.stepping;

    CatalogInput notIntel = intelInput(6, 0x9E, 10);
    notIntel.vendor = CatalogVendor::unknown;
    EXPECT_EQ(quarnex::catalog::findCatalogRow(notIntel), nullptr);
}

}  // namespace
