// The catalog's tables as data: every row well-formed and reachable, every
// fixture dump known.
#include <gtest/gtest.h>

#include <string>

#include "catalog/processor_catalog.h"
#include "catalog_dumps.h"

namespace {

using namespace quarnex::catalog;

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
