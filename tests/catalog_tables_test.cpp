// The catalog's tables as data: every row well-formed and reachable.
#include <gtest/gtest.h>

#include <string>

#include "catalog/processor_catalog.h"

namespace {

using namespace quarnex::catalog;

struct Table {
    const char* name;
    std::span<const CatalogRow> (*rows)();
};

const Table tables[] = {{"Intel", intelCatalog}, {"AMD", amdCatalog}, {"OtherVendors", otherVendorCatalog}};

class CatalogTable : public ::testing::TestWithParam<Table> {};

bool unconditional(const CatalogRow& row) { return row.brandContains == nullptr && row.cache == CacheCondition::none; }

TEST_P(CatalogTable, RowsAreWellFormed) {
    const std::span<const CatalogRow> rows = GetParam().rows();
    for (size_t i = 0; i < rows.size(); ++i) {
        const CatalogRow& row = rows[i];
        SCOPED_TRACE("row " + std::to_string(i));
        EXPECT_NE(row.vendor, CatalogVendor::unknown);
        EXPECT_LE(row.modelFirst, row.modelLast);
        // Below family 6 (and apart from 0xF) the model is the 4-bit base model.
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

// A row whose whole range an earlier row without condition already covers
// can never be reached: first match wins.
TEST_P(CatalogTable, NoRowIsShadowedByAnEarlierUnconditionalRow) {
    const std::span<const CatalogRow> rows = GetParam().rows();
    for (size_t later = 0; later < rows.size(); ++later) {
        const CatalogRow& row = rows[later];
        for (size_t earlier = 0; earlier < later; ++earlier) {
            const CatalogRow& cover = rows[earlier];
            const bool covers = unconditional(cover) && cover.vendor == row.vendor && cover.family == row.family &&
                                cover.modelFirst <= row.modelFirst && cover.modelLast >= row.modelLast &&
                                cover.steppingFirst <= row.steppingFirst && cover.steppingLast >= row.steppingLast;
            EXPECT_FALSE(covers) << "row " << later << " (" << row.codeName << ", " << row.microarchitecture
                                 << ") is covered by row " << earlier << " (" << cover.codeName << ")";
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

}  // namespace
