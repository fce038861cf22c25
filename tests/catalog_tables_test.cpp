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
        SCOPED_TRACE("row " + std::to_string(i) + " (" + row.codeName + ", " + row.microarchitecture + ")");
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

}  // namespace
