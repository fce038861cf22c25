// The processor catalog on AMD, Hygon and other vendors' processors: the
// identification of every fixture dump, the brand conditions where one model
// number is several product lines, and processors the tables do not know.
#include <gtest/gtest.h>

#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "catalog/processor_catalog.h"
#include "catalog_dumps.h"
#include "test_names.h"

namespace {

using namespace quarnex;
using catalog::CatalogInput;
using catalog::CatalogVendor;
using catalog::findCatalogRow;

struct DumpIdentity {
    const char* file;  // under tests/dumps
    const char* microarchitecture;
    const char* codeName;
    const char* technology;
};

void PrintTo(const DumpIdentity& row, std::ostream* os) { quarnex::testing::printFixtureFile(row, os); }

// The code names as AMD, Hygon and VIA published them for the processor in
// each dump.
constexpr DumpIdentity dumpIdentities[] = {
    {"AuthenticAMD0000580_K6_Chomper_CPUID.txt", "K6", "Chomper", "0.25 micron"},
    {"AuthenticAMD00006A0_K7_Barton_CPUID.txt", "K7", "Barton", "0.13 micron"},
    {"AuthenticAMD0020FF0_K8_Venice_CPUID.txt", "K8", "Venice", "90 nm SOI"},
    {"AuthenticAMD0040F33_K8_Windsor_CPUID.txt", "K8", "Windsor", "90 nm SOI"},
    {"AuthenticAMD0100F42_K10_Deneb_CPUID.txt", "K10", "Deneb", "45 nm SOI"},
    {"AuthenticAMD0300F10_K12_Llano_CPUID.txt", "K10", "Llano", "GlobalFoundries 32 nm SOI"},
    {"AuthenticAMD0500F10_K14_Bobcat_CPUID.txt", "Bobcat", "Zacate", "TSMC 40 nm"},
    {"AuthenticAMD0600F12_K15_Zambezi8C_CPUID.txt", "Bulldozer", "Zambezi", "GlobalFoundries 32 nm SOI"},
    {"AuthenticAMD0600F20_K15_Vishera_CPUID.txt", "Piledriver", "Vishera", "GlobalFoundries 32 nm SOI"},
    {"libcpuid/amd-a8-7680-radeon-r7-10-compute-cores-4c+6g.test", "Excavator", "Carrizo", "GlobalFoundries 28 nm"},
    {"modern/AuthenticAMD0700F01_K16_Kabini_CPUID.txt", "Jaguar", "Kabini", "TSMC 28 nm"},
    {"modern/AuthenticAMD0870F10_K17_Matisse_CPUID.txt", "Zen 2", "Matisse", "TSMC N7"},
    {"modern/AuthenticAMD0A20F12_K19_Vermeer_00_CPUID.txt", "Zen 3", "Vermeer", "TSMC N7"},
    {"modern/AuthenticAMD0B40F40_K20_GraniteRidge_02_CPUID.txt", "Zen 5", "Granite Ridge", "TSMC N4P"},
    {"modern/HygonGenuine0900F02_Hygon_CPUID.txt", "Zen", "Dhyana", "14 nm"},
    {"modern/libcpuid/amd-ryzen-5-1500x-quad-core-processor.test", "Zen", "Summit Ridge", "GlobalFoundries 14 nm"},
    {"modern/libcpuid/amd-ryzen-7-4800h-with-radeon-graphics.test", "Zen 2", "Renoir", "TSMC N7"},
    {"modern/libcpuid/amd-ryzen-9-5900hs-with-radeon-graphics.test", "Zen 3", "Cezanne", "TSMC N7"},
    {"modern/libcpuid/amd-ryzen-7-7700x-8-core-processor.test", "Zen 4", "Raphael", "TSMC N5"},
    {"modern/libcpuid/amd-ryzen-ai-9-hx-370-with-radeon-890m.test", "Zen 5", "Strix Point", "TSMC N4P"},
    {"CentaurHauls00006A9_C5J_Esther_CPUID.txt", "C5J", "Esther", "90 nm"},
    {"libcpuid/via-nano-processor-l2200.test", "Isaiah", "Isaiah", "65 nm"},
};

class CatalogDumpIdentity : public ::testing::TestWithParam<DumpIdentity> {};

TEST_P(CatalogDumpIdentity, NamesTheProcessorOfTheDump) {
    const DumpIdentity& expected = GetParam();
    std::string brand;
    const CatalogInput input = quarnex::testing::catalogInputOfDump(quarnex::testing::dumpPath(expected.file), brand);
    const catalog::CatalogRow* row = findCatalogRow(input);
    ASSERT_NE(row, nullptr) << "family 0x" << std::hex << input.family << " model 0x" << input.model << " stepping "
                            << input.stepping << " brand \"" << brand << "\"";
    EXPECT_STREQ(row->microarchitecture, expected.microarchitecture);
    EXPECT_STREQ(row->codeName, expected.codeName);
    EXPECT_STREQ(row->technology, expected.technology);
}

INSTANTIATE_TEST_SUITE_P(Dumps, CatalogDumpIdentity, ::testing::ValuesIn(dumpIdentities),
                         quarnex::testing::FixtureFileName{});

// Every dump of a processor not Intel's has its line in the table above.
TEST(CatalogDumpIdentities, ListEveryDumpNotIntels) {
    std::set<std::string> listed;
    for (const DumpIdentity& expected : dumpIdentities) listed.insert(expected.file);
    int dumps = 0;
    quarnex::testing::forEachCatalogDump([&](const std::string& file, const CatalogInput& input) {
        if (input.vendor == CatalogVendor::intel) return;
        ++dumps;
        EXPECT_TRUE(listed.count(file)) << file << " has no expected identification";
    });
    EXPECT_EQ(dumps, static_cast<int>(std::size(dumpIdentities)));
}

// Where one family/model/stepping is several product lines, the brand string
// or the L2 size decides; without a telling brand the row of the main line
// answers, or, where there is none, the die's row without a code name.
struct BrandCase {
    const char* label;
    CatalogVendor vendor;
    uint32_t family, model, stepping;
    const char* brand;
    const char* codeName;
    uint32_t l2Kb = 0;
};

constexpr BrandCase brandCases[] = {
    {"NaplesByEpyc", CatalogVendor::amd, 0x17, 0x01, 2, "AMD EPYC 7601 32-Core Processor", "Naples"},
    {"SnowyOwlByEpyc3000", CatalogVendor::amd, 0x17, 0x01, 2, "AMD EPYC 3251 8-Core Processor", "Snowy Owl"},
    {"MilanXBy7x73X", CatalogVendor::amd, 0x19, 0x01, 2, "AMD EPYC 7773X 64-Core Processor", "Milan-X"},
    {"MilanByEpyc7003", CatalogVendor::amd, 0x19, 0x01, 1, "AMD EPYC 7763 64-Core Processor", "Milan"},
    {"GenoaXBy9x84X", CatalogVendor::amd, 0x19, 0x11, 2, "AMD EPYC 9684X 96-Core Processor", "Genoa-X"},
    {"GenoaByEpyc9004", CatalogVendor::amd, 0x19, 0x11, 1, "AMD EPYC 9654 96-Core Processor", "Genoa"},
    {"RembrandtRBy7736U", CatalogVendor::amd, 0x19, 0x44, 1, "AMD Ryzen 7 7736U with Radeon Graphics",
     "Rembrandt-R"},
    {"BarceloByChromebook5x25C", CatalogVendor::amd, 0x19, 0x50, 0, "AMD Ryzen 5 5625C with Radeon Graphics",
     "Barcelo"},
    {"BudapestByOpteron1300", CatalogVendor::amd, 0x10, 0x02, 3, "Quad-Core AMD Opteron(tm) Processor 1354",
     "Budapest"},
    {"BarcelonaByOpteron2300", CatalogVendor::amd, 0x10, 0x02, 3, "Quad-Core AMD Opteron(tm) Processor 2356",
     "Barcelona"},
    {"SuzukaByOpteron1300", CatalogVendor::amd, 0x10, 0x04, 2, "Quad-Core AMD Opteron(tm) Processor 1385",
     "Suzuka"},
    {"WhitehavenByThreadripper", CatalogVendor::amd, 0x17, 0x01, 1, "AMD Ryzen Threadripper 1950X 16-Core Processor",
     "Whitehaven"},
    {"SummitRidgeWithoutBrand", CatalogVendor::amd, 0x17, 0x01, 1, "", "Summit Ridge"},
    {"ColfaxByThreadripper", CatalogVendor::amd, 0x17, 0x08, 2, "AMD Ryzen Threadripper 2990WX 32-Core Processor",
     "Colfax"},
    {"CastlePeakByThreadripper", CatalogVendor::amd, 0x17, 0x31, 0, "AMD Ryzen Threadripper 3970X 32-Core Processor",
     "Castle Peak"},
    {"RomeByEpyc", CatalogVendor::amd, 0x17, 0x31, 0, "AMD EPYC 7742 64-Core Processor", "Rome"},
    {"GreatHornedOwlByEmbeddedV1000", CatalogVendor::amd, 0x17, 0x11, 0,
     "AMD Ryzen Embedded V1605B with Radeon Vega Gfx", "Great Horned Owl"},
    {"RavenRidgeByRyzen2000", CatalogVendor::amd, 0x17, 0x11, 0, "AMD Ryzen 5 2400G with Radeon Vega Graphics",
     "Raven Ridge"},
    {"GreyHawkByEmbeddedV2000", CatalogVendor::amd, 0x17, 0x60, 1, "AMD Ryzen Embedded V2748 with Radeon Graphics",
     "Grey Hawk"},
    {"PhoenixBy8000G", CatalogVendor::amd, 0x19, 0x75, 2, "AMD Ryzen 7 8700G w/ Radeon 780M Graphics", "Phoenix"},
    {"PhoenixBy8000GE", CatalogVendor::amd, 0x19, 0x75, 2, "AMD Ryzen 7 PRO 8700GE w/ Radeon 780M Graphics",
     "Phoenix"},
    {"PhoenixBy8000F", CatalogVendor::amd, 0x19, 0x75, 2, "AMD Ryzen 5 8400F 6-Core Processor", "Phoenix"},
    {"HawkPointBy8040", CatalogVendor::amd, 0x19, 0x75, 2, "AMD Ryzen 7 8845HS w/ Radeon 780M Graphics",
     "Hawk Point"},
    {"LucienneByModel", CatalogVendor::amd, 0x17, 0x68, 1, "AMD Ryzen 7 5700U with Radeon Graphics", "Lucienne"},
    {"RembrandtRBy7x35", CatalogVendor::amd, 0x19, 0x44, 1, "AMD Ryzen 7 7735HS with Radeon Graphics",
     "Rembrandt-R"},
    {"RembrandtBy6000", CatalogVendor::amd, 0x19, 0x44, 1, "AMD Ryzen 9 6900HS with Radeon Graphics", "Rembrandt"},
    {"BarceloBy5x25U", CatalogVendor::amd, 0x19, 0x50, 0, "AMD Ryzen 5 5625U with Radeon Graphics", "Barcelo"},
    {"DragonRangeByHX", CatalogVendor::amd, 0x19, 0x61, 2, "AMD Ryzen 9 7945HX with Radeon Graphics", "Dragon Range"},
    {"SienaByEpyc8004", CatalogVendor::amd, 0x19, 0xA0, 2, "AMD EPYC 8534P 64-Core Processor", "Siena"},
    {"BergamoByEpyc97x4", CatalogVendor::amd, 0x19, 0xA0, 2, "AMD EPYC 9754 128-Core Processor", "Bergamo"},
    {"FireRangeByHX", CatalogVendor::amd, 0x1A, 0x44, 0, "AMD Ryzen 9 9955HX 16-Core Processor", "Fire Range"},
    {"InterlagosByOpteron6200", CatalogVendor::amd, 0x15, 0x01, 2, "AMD Opteron(TM) Processor 6272", "Interlagos"},
    {"AbuDhabiByOpteron6300", CatalogVendor::amd, 0x15, 0x02, 0, "AMD Opteron(tm) Processor 6380", "Abu Dhabi"},
    {"TemashByA4_1200", CatalogVendor::amd, 0x16, 0x00, 1, "AMD A4-1200 APU with Radeon(TM) HD Graphics", "Temash"},
    {"MullinsByMicro", CatalogVendor::amd, 0x16, 0x30, 1, "AMD A10 Micro-6700T APU with Radeon(TM) R6 Graphics",
     "Mullins"},
    {"BeemaWithoutMicro", CatalogVendor::amd, 0x16, 0x30, 1, "AMD A6-6310 APU with AMD Radeon R4 Graphics", "Beema"},
    {"ParisBySempron", CatalogVendor::amd, 0xF, 0x0C, 0, "AMD Sempron(tm) Processor 3100+", "Paris"},
    {"EgyptByOpteron8xx", CatalogVendor::amd, 0xF, 0x21, 2, "Dual Core AMD Opteron(tm) Processor 875", "Egypt"},
    {"ItalyByOpteron2xx", CatalogVendor::amd, 0xF, 0x21, 2, "Dual Core AMD Opteron(tm) Processor 275", "Italy"},
    {"DualCoreOpteronWithoutNumber", CatalogVendor::amd, 0xF, 0x21, 2, "", ""},
    {"TroyByOpteron2xx", CatalogVendor::amd, 0xF, 0x25, 1, "AMD Opteron(tm) Processor 248", "Troy"},
    {"DenmarkByOpteronOn939", CatalogVendor::amd, 0xF, 0x23, 2, "Dual Core AMD Opteron(tm) Processor 165",
     "Denmark"},
    {"MobileSempronWithoutCodeName", CatalogVendor::amd, 0xF, 0x2C, 2, "Mobile AMD Sempron(tm) Processor 3000+", ""},
    {"PalermoBySempron", CatalogVendor::amd, 0xF, 0x2F, 2, "AMD Sempron(tm) Processor 3400+", "Palermo"},
    {"SantaAnaByOpteron1200", CatalogVendor::amd, 0xF, 0x43, 3, "Dual-Core AMD Opteron(tm) Processor 1218",
     "Santa Ana"},
    {"SpartaBySempron", CatalogVendor::amd, 0xF, 0x7F, 2, "AMD Sempron(tm) Processor LE-1250", "Sparta"},
    {"TolimanByTripleCore", CatalogVendor::amd, 0x10, 0x02, 3, "AMD Phenom(tm) 8650 Triple-Core Processor",
     "Toliman"},
    {"KumaByDualCore", CatalogVendor::amd, 0x10, 0x02, 3, "AMD Athlon(tm) 7750 Dual-Core Processor", "Kuma"},
    {"AgenaByQuadCore", CatalogVendor::amd, 0x10, 0x02, 3, "AMD Phenom(tm) 9950 Quad-Core Processor", "Agena"},
    {"ShanghaiByOpteron", CatalogVendor::amd, 0x10, 0x04, 2, "Quad-Core AMD Opteron(tm) Processor 2384", "Shanghai"},
    {"HekaByPhenomIIX3", CatalogVendor::amd, 0x10, 0x04, 2, "AMD Phenom(tm) II X3 720 Processor", "Heka"},
    {"CallistoByPhenomIIX2", CatalogVendor::amd, 0x10, 0x04, 2, "AMD Phenom(tm) II X2 550 Processor", "Callisto"},
    {"CaspianByMobile", CatalogVendor::amd, 0x10, 0x06, 2, "AMD Turion(tm) II Dual-Core Mobile M520", "Caspian"},
    {"ChamplainByCoreCount", CatalogVendor::amd, 0x10, 0x05, 3, "AMD Phenom(tm) II N930 Quad-Core Processor",
     "Champlain"},
    {"GenevaByNeo", CatalogVendor::amd, 0x10, 0x06, 3, "AMD Turion(tm) II Neo K625 Dual-Core Processor", "Geneva"},
    {"RegorByAthlonIIX2", CatalogVendor::amd, 0x10, 0x06, 3, "AMD Athlon(tm) II X2 250 Processor", "Regor"},
    {"RanaByAthlonIIX3", CatalogVendor::amd, 0x10, 0x05, 2, "AMD Athlon(tm) II X3 440 Processor", "Rana"},
    {"ZosmaByPhenomIIX4", CatalogVendor::amd, 0x10, 0x0A, 0, "AMD Phenom(tm) II X4 960T Processor", "Zosma"},
    {"ThubanByPhenomIIX6", CatalogVendor::amd, 0x10, 0x0A, 0, "AMD Phenom(tm) II X6 1090T Processor", "Thuban"},
    {"OntarioByC50", CatalogVendor::amd, 0x14, 0x01, 0, "AMD C-50 Processor", "Ontario"},
    {"DesnaByZ01", CatalogVendor::amd, 0x14, 0x01, 0, "AMD Z-01 Processor", "Desna"},
    // The stepping and the L2 size where no brand string tells.
    {"ChomperExtendedByStepping", CatalogVendor::amd, 5, 8, 12, "", "Chomper Extended"},
    {"IstanbulAtD0", CatalogVendor::amd, 0x10, 0x08, 0, "", "Istanbul"},
    {"LisbonAtD1", CatalogVendor::amd, 0x10, 0x08, 1, "", "Lisbon"},
    {"GeodeNXByBrand", CatalogVendor::amd, 6, 8, 1, "AMD Geode NX 1500", "Geode NX", 256},
    {"ApplebredBy64KbL2", CatalogVendor::amd, 6, 8, 1, "AMD Duron(tm) Processor", "Applebred", 64},
    {"ThoroughbredBy256KbL2", CatalogVendor::amd, 6, 8, 1, "AMD Athlon(tm) XP 2400+", "Thoroughbred", 256},
    {"ThortonBy256KbL2", CatalogVendor::amd, 6, 0xA, 0, "AMD Athlon(tm) XP 2400+", "Thorton", 256},
    {"TaylorBy256KbL2", CatalogVendor::amd, 0xF, 0x48, 2, "AMD Turion(tm) 64 X2 Mobile Technology TL-50", "Taylor",
     256},
    {"TrinidadBy512KbL2", CatalogVendor::amd, 0xF, 0x48, 2, "AMD Turion(tm) 64 X2 Mobile Technology TL-60",
     "Trinidad", 512},
    {"EdenOnTheEstherDie", CatalogVendor::centaur, 6, 0xA, 9, "VIA Eden Processor 1200MHz", "Esther"},
    {"SamuelTwoByStepping", CatalogVendor::centaur, 6, 7, 3, "", "Samuel 2"},
    {"EzraByStepping", CatalogVendor::centaur, 6, 7, 8, "", "Ezra"},
    {"ZhangJiangByNanoModelStepping", CatalogVendor::centaur, 6, 0xF, 0xE, "", "ZhangJiang"},
    {"LuJiaZuiAsCentaur", CatalogVendor::centaur, 7, 0x3B, 0, "", "LuJiaZui"},
    {"LuJiaZuiAsShanghai", CatalogVendor::zhaoxin, 7, 0x3B, 0, "", "LuJiaZui"},
};

class CatalogBrandCondition : public ::testing::TestWithParam<BrandCase> {};

TEST_P(CatalogBrandCondition, BrandStringOrCacheDecidesBetweenLinesOfOneDie) {
    const BrandCase& c = GetParam();
    const CatalogInput input{.vendor = c.vendor, .family = c.family, .model = c.model, .stepping = c.stepping,
                             .brand = c.brand, .l2Kb = c.l2Kb, .l3Kb = 0};
    const catalog::CatalogRow* row = findCatalogRow(input);
    ASSERT_NE(row, nullptr);
    EXPECT_STREQ(row->codeName, c.codeName);
}

INSTANTIATE_TEST_SUITE_P(Rows, CatalogBrandCondition, ::testing::ValuesIn(brandCases),
                         [](const ::testing::TestParamInfo<BrandCase>& info) { return std::string(info.param.label); });

// Model ranges the kernel gives a Zen generation without naming a product:
// the microarchitecture, and neither a code name nor a process.
struct RangeCase {
    uint32_t family, model;
    const char* microarchitecture;
};

constexpr RangeCase zenRanges[] = {
    {0x17, 0x50, "Zen"},   {0x17, 0x5F, "Zen"},   {0x19, 0x3F, "Zen 3"}, {0x19, 0x90, "Zen 4"},
    {0x1A, 0xD0, "Zen 5"}, {0x1A, 0x50, "Zen 6"}, {0x1A, 0xAF, "Zen 6"}, {0x1A, 0xC4, "Zen 6"},
    {0x1A, 0xEF, "Zen 6"},
};

TEST(CatalogZenRanges, NameTheMicroarchitectureOnly) {
    for (const RangeCase& c : zenRanges) {
        CatalogInput input;
        input.vendor = CatalogVendor::amd;
        input.family = c.family;
        input.model = c.model;
        const catalog::CatalogRow* row = findCatalogRow(input);
        ASSERT_NE(row, nullptr) << "family 0x" << std::hex << c.family << " model 0x" << c.model;
        EXPECT_STREQ(row->microarchitecture, c.microarchitecture);
        EXPECT_STREQ(row->codeName, "");
        EXPECT_STREQ(row->technology, "");
    }
}

// A processor newer than the tables, a model number no product uses, or a
// vendor the catalog does not know gets no row, never the nearest one.
TEST(CatalogUnknownProcessor, GetsNoRow) {
    const auto signature = [](CatalogVendor vendor, uint32_t family, uint32_t model, uint32_t stepping) {
        CatalogInput input;
        input.vendor = vendor;
        input.family = family;
        input.model = model;
        input.stepping = stepping;
        return input;
    };
    const CatalogInput unknown[] = {
        signature(CatalogVendor::amd, 0x1A, 0xF0, 0),   // past the Zen 5 and Zen 6 lines
        signature(CatalogVendor::amd, 0x1B, 0x00, 0),   // a family after 1Ah
        signature(CatalogVendor::amd, 0x19, 0xB0, 0),   // past every Zen 3 and Zen 4 range
        signature(CatalogVendor::amd, 0x17, 0x80, 0),   // between the Zen 2 lines
        signature(CatalogVendor::amd, 0x1A, 0x30, 0),   // between the Zen 5 lines
        signature(CatalogVendor::hygon, 0x18, 0x0C, 0), // past the C86 generations the lists show
        signature(CatalogVendor::hygon, 0x18, 0x10, 0), // past Dhyana
        signature(CatalogVendor::hygon, 0x17, 0x01, 1), // AMD's numbers, Hygon's name
        signature(CatalogVendor::unknown, 0x17, 0x01, 1),
        signature(CatalogVendor::amd, 5, 0xB, 0),        // between the K6 lines
        signature(CatalogVendor::amd, 0xF, 0x06, 0),     // a K8 model no revision uses
        signature(CatalogVendor::amd, 0x13, 0x00, 0),    // AMD skipped family 13h
        signature(CatalogVendor::centaur, 6, 0xF, 0xB),  // neither Nano nor Zhaoxin
        signature(CatalogVendor::zhaoxin, 7, 0x2B, 0),   // between Zhaoxin's lines
        signature(CatalogVendor::cyrix, 6, 0x9, 0),
        signature(CatalogVendor::rdc, 4, 0x1, 0),        // a vendor without rows
    };
    for (const CatalogInput& input : unknown)
        EXPECT_EQ(findCatalogRow(input), nullptr) << "vendor " << int(input.vendor) << " family 0x" << std::hex
                                                  << input.family << " model 0x" << input.model;
}

}  // namespace
