// The catalog's tables as data: every row well-formed and reachable, every
// fixture dump known.
#include <gtest/gtest.h>

#include <string>

#include "catalog/processor_catalog.h"
#include "catalog_dumps.h"

namespace {

using namespace quarnex::catalog;
using quarnex::CpuidResult;

struct Table {
    const char* name;
    std::span<const CatalogRow> (*rows)();
};

const Table tables[] = {{"Intel", intelCatalog}, {"AMD", amdCatalog}, {"OtherVendors", otherVendorCatalog}};

class CatalogTable : public ::testing::TestWithParam<Table> {};

bool unconditional(const CatalogRow& row) { return row.brandContains == nullptr && row.cache == CacheCondition::none; }

bool sameVendorAndFamily(const CatalogRow& a, const CatalogRow& b) {
    return a.vendor == b.vendor && a.family == b.family;
}

bool coversRange(const CatalogRow& outer, const CatalogRow& inner) {
    return sameVendorAndFamily(outer, inner) && outer.modelFirst <= inner.modelFirst &&
           outer.modelLast >= inner.modelLast && outer.steppingFirst <= inner.steppingFirst &&
           outer.steppingLast >= inner.steppingLast;
}

bool overlaps(const CatalogRow& a, const CatalogRow& b) {
    return sameVendorAndFamily(a, b) && a.modelFirst <= b.modelLast && b.modelFirst <= a.modelLast &&
           a.steppingFirst <= b.steppingLast && b.steppingFirst <= a.steppingLast;
}

TEST_P(CatalogTable, RowsAreWellFormed) {
    const std::span<const CatalogRow> rows = GetParam().rows();
    EXPECT_FALSE(rows.empty());
    for (size_t i = 0; i < rows.size(); ++i) {
        const CatalogRow& row = rows[i];
        SCOPED_TRACE("row " + std::to_string(i) + " (" + row.codeName.get() + ", " + row.microarchitecture.get() + ")");
        EXPECT_NE(row.vendor, CatalogVendor::unknown);
        // Family 3 is the 386; the display family ends at 0Fh plus 0FFh.
        EXPECT_TRUE(row.family >= 3 && row.family <= 0x10F) << row.family;
        EXPECT_LE(row.modelFirst, row.modelLast);
        // The display model has 8 bits for families 6 and 0Fh on, 4 before.
        EXPECT_LE(row.modelLast, (row.family >= 6) ? 0xFFu : 0xFu);
        EXPECT_LE(row.steppingFirst, row.steppingLast);
        EXPECT_LE(row.steppingLast, 15u);
        if (row.brandContains != nullptr) {
            EXPECT_STRNE(row.brandContains, "");
        }
        if (row.cache == CacheCondition::none) {
            EXPECT_EQ(row.cacheMinKb, 0u);
            EXPECT_EQ(row.cacheMaxKb, anyValue);
        } else {
            EXPECT_LE(row.cacheMinKb, row.cacheMaxKb);
        }
        ASSERT_NE(row.microarchitecture, nullptr);
        EXPECT_STRNE(row.microarchitecture, "");
        EXPECT_NE(row.codeName, nullptr);
        EXPECT_NE(row.technology, nullptr);
    }
}

// A row whose whole range an earlier unconditional row covers can never
// match (first match wins); two unconditional rows that overlap leave part
// of the later one dead.
TEST_P(CatalogTable, NoRowIsShadowedByAnEarlierRow) {
    const std::span<const CatalogRow> rows = GetParam().rows();
    for (size_t later = 0; later < rows.size(); ++later) {
        const CatalogRow& row = rows[later];
        for (size_t earlier = 0; earlier < later; ++earlier) {
            const CatalogRow& cover = rows[earlier];
            if (!unconditional(cover)) continue;
            EXPECT_FALSE(coversRange(cover, row))
                << "row " << later << " (" << row.codeName << ", " << row.microarchitecture << ") is hidden by row "
                << earlier << " (" << cover.codeName << ")";
            if (unconditional(row)) {
                EXPECT_FALSE(overlaps(cover, row)) << "rows " << earlier << " (" << cover.codeName << ") and "
                                                   << later << " (" << row.codeName << ") overlap";
            }
        }
    }
}

// A row with a brand or cache condition names one product line of a die;
// the die's unconditional rows answer every family, model and stepping it
// covers (those after it; one before it takes that stepping first), so a
// brand the table has not seen still gets the die.
TEST_P(CatalogTable, EveryConditionalRowHasTheDieBehindIt) {
    const std::span<const CatalogRow> rows = GetParam().rows();
    for (size_t i = 0; i < rows.size(); ++i) {
        const CatalogRow& row = rows[i];
        if (unconditional(row)) continue;
        for (uint32_t model = row.modelFirst; model <= row.modelLast; ++model) {
            for (uint32_t stepping = row.steppingFirst; stepping <= row.steppingLast; ++stepping) {
                const CatalogInput input{.vendor = row.vendor, .family = row.family, .model = model,
                                         .stepping = stepping, .brand = {}, .l2Kb = 0, .l3Kb = 0};
                bool covered = false;
                for (const CatalogRow& other : rows)
                    covered = covered || (unconditional(other) && rowMatches(other, input));
                EXPECT_TRUE(covered) << "row " << i << " (" << row.codeName << ") model 0x" << std::hex << model
                                     << " stepping " << std::dec << stepping << " has no die row behind it";
            }
        }
    }
}

// Every row with a brand or cache condition carries what a real processor of
// its line reports; that example, at the row's family, first model and first
// stepping, reaches the row itself: a condition no real brand string or cache
// meets fails here, and so does a row an earlier one takes the example from.
TEST_P(CatalogTable, EveryConditionalRowIsReachedByItsExample) {
    const std::span<const CatalogRow> rows = GetParam().rows();
    size_t conditional = 0;
    for (size_t i = 0; i < rows.size(); ++i) {
        const CatalogRow& row = rows[i];
        if (unconditional(row)) {
            EXPECT_EQ(row.example, nullptr) << "row " << i << " (" << row.codeName << ")";
            EXPECT_EQ(row.exampleKb, 0u) << "row " << i << " (" << row.codeName << ")";
            continue;
        }
        ++conditional;
        SCOPED_TRACE("row " + std::to_string(i) + " (" + row.codeName.get() + ", " + row.microarchitecture.get() + ")");
        if (row.brandContains != nullptr) {
            ASSERT_NE(row.example, nullptr) << "a brand condition without the brand string it matches";
        }
        if (row.cache != CacheCondition::none) {
            ASSERT_NE(row.exampleKb, 0u) << "a cache condition without the cache size it matches";
        }
        const CatalogInput input{.vendor = row.vendor, .family = row.family, .model = row.modelFirst,
                                 .stepping = row.steppingFirst,
                                 .brand = row.example != nullptr ? std::string_view(row.example) : std::string_view(),
                                 .l2Kb = row.cache == CacheCondition::l2 ? row.exampleKb : 0,
                                 .l3Kb = row.cache == CacheCondition::l3 ? row.exampleKb : 0};
        const CatalogRow* found = findCatalogRow(input);
        EXPECT_EQ(found, &row) << "\"" << (row.example ? row.example : "") << "\" reaches "
                               << (found ? std::string("row ") + std::to_string(found - rows.data()) + " (" +
                                               found->codeName.get() + ")"
                                         : std::string("no row"));
    }
    EXPECT_GT(conditional, 0u);
}

TEST(CatalogTables, EachHoldsOnlyItsVendors) {
    for (const CatalogRow& row : intelCatalog()) EXPECT_EQ(row.vendor, CatalogVendor::intel);
    for (const CatalogRow& row : amdCatalog())
        EXPECT_TRUE(row.vendor == CatalogVendor::amd || row.vendor == CatalogVendor::hygon);
    for (const CatalogRow& row : otherVendorCatalog())
        EXPECT_TRUE(row.vendor != CatalogVendor::intel && row.vendor != CatalogVendor::amd &&
                    row.vendor != CatalogVendor::hygon && row.vendor != CatalogVendor::unknown);
}

INSTANTIATE_TEST_SUITE_P(Tables, CatalogTable, ::testing::ValuesIn(tables),
                         [](const ::testing::TestParamInfo<Table>& info) { return std::string(info.param.name); });

// Leaf 0's vendor string and leaf 1's signature, as a processor answers them.
class SignatureCpu final : public CpuidSource {
public:
    SignatureCpu(const char (&vendor)[13], uint32_t signature) : signature_(signature) {
        const auto word = [&](int at) {
            uint32_t value = 0;
            for (int i = 3; i >= 0; --i) value = (value << 8) | static_cast<unsigned char>(vendor[at + i]);
            return value;
        };
        leaf0_ = {.eax = 1, .ebx = word(0), .ecx = word(8), .edx = word(4)};
    }
    CpuidResult cpuid(uint32_t leaf, uint32_t) override {
        if (leaf == 0) return leaf0_;
        if (leaf == 1) return {.eax = signature_};
        return {};
    }

private:
    CpuidResult leaf0_;
    uint32_t signature_;
};

struct SignatureCase {
    const char* label;
    const char vendor[13];
    uint32_t signature;
    uint32_t family, model, stepping;
};

// The display family and model the rows are written in: the extended model
// counts from base family 6 on (Zhaoxin's family 7 included), the extended
// family only on base family 0Fh.
const SignatureCase signatureCases[] = {
    {"IntelFamily4", "GenuineIntel", 0x00000435, 4, 3, 5},
    {"IntelFamily6", "GenuineIntel", 0x000906EA, 6, 0x9E, 0xA},
    {"IntelFamily0Fh", "GenuineIntel", 0x00000F29, 0xF, 2, 9},
    {"IntelFamily18", "GenuineIntel", 0x00300F10, 18, 1, 0},
    {"AmdFamily6", "AuthenticAMD", 0x000006A0, 6, 0xA, 0},
    {"AmdFamily1Ah", "AuthenticAMD", 0x00B40F40, 0x1A, 0x44, 0},
    {"ZhaoxinFamily7", "  Shanghai  ", 0x000307B1, 7, 0x3B, 1},
};

TEST(CatalogInputFromCpuid, DisplayFamilyAndModel) {
    for (const SignatureCase& c : signatureCases) {
        SCOPED_TRACE(c.label);
        SignatureCpu cpu(c.vendor, c.signature);
        std::string brand;
        const CatalogInput input = catalogInputFromCpuid(cpu, brand);
        EXPECT_EQ(input.family, c.family);
        EXPECT_EQ(input.model, c.model);
        EXPECT_EQ(input.stepping, c.stepping);
    }
}

// A Zhaoxin KX-6000 (family 7, extended model 3) reaches its row.
TEST(CatalogInputFromCpuid, ZhaoxinFamily7ModelsReachTheirRows) {
    SignatureCpu cpu("  Shanghai  ", 0x000307B1);
    std::string brand;
    const CatalogRow* row = findCatalogRow(catalogInputFromCpuid(cpu, brand));
    ASSERT_NE(row, nullptr);
    EXPECT_STREQ(row->codeName, "LuJiaZui");
}

// Every fixture dump of every era and vendor is known to the tables, with a
// microarchitecture.
TEST(CatalogTables, KnowEveryFixtureDump) {
    int dumps = 0;
    quarnex::testing::forEachCatalogDump([&](const std::string& file, const CatalogInput& input) {
        ++dumps;
        const CatalogRow* row = findCatalogRow(input);
        ASSERT_NE(row, nullptr) << file;
        EXPECT_STRNE(row->microarchitecture, "") << file;
    });
    EXPECT_GT(dumps, 0);
}

// One die sold under several published code names: the brand string (or,
// before brand strings told them apart, the cache) names the product, as
// the processors write them.
struct SharedDieCase {
    CatalogVendor vendor;
    uint32_t family, model, stepping;
    const char* brand;
    const char* codeName;
    uint32_t l3Kb = 0;
    uint32_t l2Kb = 0;
};

constexpr CatalogVendor Intel = CatalogVendor::intel;
constexpr CatalogVendor Amd = CatalogVendor::amd;

const SharedDieCase sharedDieCases[] = {
    {Amd, 0x1A, 0x24, 0, "AMD Ryzen AI 9 HX 470 w/ Radeon 890M", "Gorgon Point"},
    {Amd, 0x1A, 0x24, 0, "AMD Ryzen AI 9 HX 370 w/ Radeon 890M", "Strix Point"},
    {Amd, 0x1A, 0x60, 0, "AMD Ryzen AI 7 450 w/ Radeon 860M", "Gorgon Point"},
    {Amd, 0x1A, 0x60, 0, "AMD Ryzen AI 7 350 w/ Radeon 860M", "Krackan Point"},
    {Amd, 0x19, 0x50, 0, "AMD Ryzen 7 PRO 5875U with Radeon Graphics", "Barcelo"},
    {Amd, 0x19, 0x50, 0, "AMD Ryzen 7 5800U with Radeon Graphics", "Cezanne"},
    {Amd, 0x19, 0x78, 0, "AMD Ryzen 5 8540U w/ Radeon 740M Graphics", "Hawk Point"},
    {Amd, 0x19, 0x78, 0, "AMD Ryzen 5 8500G w/ Radeon 740M Graphics", "Phoenix 2"},
    {Intel, 6, 0xB7, 1, "Intel(R) Core(TM) 7 251TE", "Bartlett Lake-S"},
    {Intel, 6, 0xB7, 1, "13th Gen Intel(R) Core(TM) i7-13700K", "Raptor Lake-S"},
    {Intel, 6, 0x0F, 7, "Intel(R) Xeon(R) CPU           X3210  @ 2.13GHz", "Kentsfield"},
    {Intel, 6, 0x0F, 7, "Intel(R) Xeon(R) CPU           E5345  @ 2.33GHz", "Clovertown"},
    {Intel, 6, 0x9E, 13, "Intel(R) Core(TM) i7-9750HF CPU @ 2.60GHz", "Coffee Lake-H"},
    {Intel, 6, 0x17, 6, "Intel(R) Core(TM)2 Extreme CPU Q9300  @ 2.53GHz", "Penryn"},
    {Intel, 6, 0x17, 7, "Intel(R) Core(TM)2 Quad  CPU   Q9300  @ 2.50GHz", "Yorkfield"},
    {Intel, 6, 0x17, 10, "Intel(R) Celeron(R) CPU        900  @ 2.20GHz", "Penryn"},
    {Intel, 6, 0x17, 10, "Intel(R) Celeron(R) CPU        E3300  @ 2.50GHz", "Wolfdale"},
    {Intel, 6, 0x17, 10, "Intel(R) Core(TM)2 Duo CPU     U9400  @ 1.40GHz", "Penryn"},
    {Intel, 6, 0x1E, 5, "Intel(R) Xeon(R) CPU           EC3539  @ 2.13GHz", "Jasper Forest"},
    {Intel, 15, 2, 2, "Intel(R) XEON(TM) MP CPU 2.00GHz", "Gallatin"},
    // NetBurst Xeons name no model number: the L3 tells Tulsa from Dempsey, and
    // the Gallatin of the Pentium 4 Extreme Edition from the Northwood.
    {Intel, 15, 6, 8, "Intel(R) Xeon(TM) CPU 3.40GHz", "Tulsa", 16384},
    {Intel, 15, 6, 4, "Intel(R) Xeon(TM) CPU 3.00GHz", "Dempsey"},
    {Intel, 15, 2, 5, "Intel(R) Pentium(R) 4 CPU 3.40GHz", "Gallatin", 2048},
    {Intel, 15, 2, 9, "Intel(R) Pentium(R) 4 CPU 3.06GHz", "Northwood"},
    {Intel, 15, 4, 1, "Intel(R) Xeon(TM) MP CPU 3.33GHz", "Potomac", 8192},
    {Intel, 15, 1, 3, "Intel(R) Xeon(TM) MP CPU 1.60GHz", "Foster MP", 1024},
    {Amd, 0x1A, 0x44, 0, "AMD EPYC 4565P 16-Core Processor", "Grado"},
    {Amd, 0x19, 0x61, 2, "AMD EPYC 4564P 16-Core Processor", "Raphael"},
    {Intel, 6, 0x2D, 7, "Intel(R) Xeon(R) CPU E5-2420 0 @ 1.90GHz", "Sandy Bridge-EN"},
    {Intel, 6, 0x2D, 7, "Intel(R) Xeon(R) CPU E5-2670 0 @ 2.60GHz", "Sandy Bridge-EP"},
    {Intel, 6, 0x3E, 4, "Intel(R) Xeon(R) CPU E5-2470 v2 @ 2.40GHz", "Ivy Bridge-EN"},
    {Intel, 6, 0x26, 1, "Intel(R) Atom(TM) CPU E640   @ 1.00GHz", "Tunnel Creek"},
    {Intel, 6, 0xBE, 0, "Intel(R) Atom(TM) x7425E", "Amston Lake"},
    // The P6 line before brand strings: the L2 of leaf 2 tells the Xeon and
    // the mobile part from the desktop one.
    {Intel, 6, 5, 2, "", "Drake", 0, 1024},
    {Intel, 6, 5, 2, "", "Deschutes", 0, 512},
    {Intel, 6, 6, 5, "", "Dixon", 0, 256},
    {Intel, 6, 6, 5, "", "Mendocino", 0, 128},
    {Intel, 6, 7, 3, "", "Tanner", 0, 2048},
    {Intel, 6, 7, 3, "", "Katmai", 0, 512},
    // The Atom C2000 die: Rangeley's numbers end in 8, Avoton's in 0.
    {Intel, 6, 0x4D, 8, "Intel(R) Atom(TM) CPU  C2758  @ 2.40GHz", "Rangeley"},
    {Intel, 6, 0x4D, 8, "Intel(R) Atom(TM) CPU  C2338  @ 1.74GHz", "Rangeley"},
    {Intel, 6, 0x4D, 8, "Intel(R) Atom(TM) CPU  C2750  @ 2.40GHz", "Avoton"},
    {Intel, 6, 0x4D, 8, "Intel(R) Atom(TM) CPU  C2550  @ 2.40GHz", "Avoton"},
    {Intel, 6, 0x56, 5, "Intel(R) Xeon(R) CPU D-1627 @ 2.90GHz", "Hewitt Lake"},
    {Intel, 6, 0x56, 3, "Intel(R) Xeon(R) CPU D-1541 @ 2.10GHz", "Broadwell-DE"},
    {Amd, 0x17, 0x20, 1, "AMD Ryzen Embedded R1600", "Banded Kestrel"},
    {Amd, 0x17, 0x20, 1, "AMD Ryzen Embedded R1505G with Radeon Vega Gfx", "Banded Kestrel"},
    {Amd, 0x17, 0x20, 1, "AMD Athlon Silver 3050U with Radeon Graphics", "Dali"},
    {CatalogVendor::centaur, 6, 0xF, 0xE, "VIA Eden X4 C4250@1.2+GHz", "Eden X4"},
    {CatalogVendor::centaur, 6, 0xF, 0xE, "ZHAOXIN KaiXian ZX-C+ C4580@2.0GHz", "ZhangJiang"},
};

TEST(CatalogTables, NameTheProductOfASharedDie) {
    for (const SharedDieCase& c : sharedDieCases) {
        const CatalogInput input{.vendor = c.vendor, .family = c.family, .model = c.model, .stepping = c.stepping,
                                 .brand = c.brand, .l2Kb = c.l2Kb, .l3Kb = c.l3Kb};
        const CatalogRow* row = findCatalogRow(input);
        ASSERT_NE(row, nullptr) << c.brand;
        EXPECT_STREQ(row->codeName, c.codeName) << c.brand;
    }
}

// Early steppings, engineering samples, SoC and embedded parts and the
// models the kernel's newest lists add: each has at least its
// microarchitecture; the process only where the vendor published it.
struct NamedModelCase {
    CatalogVendor vendor;
    uint32_t family, model, stepping;
    const char* microarchitecture;
    const char* codeName;
    const char* technology;
};

const NamedModelCase namedModelCases[] = {
    {Intel, 5, 5, 0, "P5", "P24CT", "0.6 micron"},
    {Intel, 6, 0x15, 0, "Pentium M", "Tolapai", "90 nm"},
    {Intel, 6, 0x5D, 0, "Silvermont", "SoFIA", "TSMC 28 nm"},
    // The telecom Atoms the kernel's list leaves out.
    {Intel, 6, 0x65, 0, "Silvermont", "SoFIA LTE", "TSMC 28 nm"},
    {Intel, 6, 0x6E, 1, "Airmont", "Cougar Mountain", ""},
    {Intel, 18, 0x06, 0, "Razor Lake", "Razor Lake", ""},
    {Intel, 18, 0x07, 0, "Razor Lake", "Razor Lake-L", ""},
    {Intel, 18, 0x09, 0, "Razor Lake", "Razor Lake-U", ""},
    {Intel, 18, 0x0A, 0, "Razor Lake", "Razor Lake-S", ""},
    {Intel, 19, 0x08, 0, "Coral Rapids", "Coral Rapids", ""},
    {Amd, 0x14, 0x00, 0, "Bobcat", "", "TSMC 40 nm"},
    {Amd, 0x15, 0x00, 0, "Bulldozer", "", "GlobalFoundries 32 nm SOI"},
    {Amd, 0x16, 0x26, 1, "Jaguar", "", "TSMC 28 nm"},
    // The Steam Deck's two APUs: Van Gogh at 7 nm, its 6 nm shrink.
    {Amd, 0x17, 0x90, 2, "Zen 2", "Van Gogh", "TSMC N7"},
    {Amd, 0x17, 0x91, 0, "Zen 2", "Van Gogh", "TSMC N6"},
    {CatalogVendor::hygon, 0x18, 0x04, 0, "Zen", "", ""},
    {CatalogVendor::hygon, 0x18, 0x08, 0, "Zen", "", ""},
    {CatalogVendor::vortex, 6, 1, 0, "Vortex86DX3", "", ""},
    // Centaur's CNS core, in the CHA SoC (the sample's signature 00040672h).
    {CatalogVendor::centaur, 6, 0x47, 2, "CNS", "CHA", "TSMC 16 nm"},
};

TEST(CatalogTables, NameEveryModelTheListsShow) {
    for (const NamedModelCase& c : namedModelCases) {
        const CatalogInput input{.vendor = c.vendor, .family = c.family, .model = c.model, .stepping = c.stepping,
                                 .brand = {}, .l2Kb = 0, .l3Kb = 0};
        const CatalogRow* row = findCatalogRow(input);
        ASSERT_NE(row, nullptr) << "family 0x" << std::hex << c.family << " model 0x" << c.model;
        EXPECT_STREQ(row->microarchitecture, c.microarchitecture) << c.microarchitecture;
        EXPECT_STREQ(row->codeName, c.codeName) << c.microarchitecture;
        EXPECT_STREQ(row->technology, c.technology) << c.microarchitecture;
    }
}

}  // namespace
