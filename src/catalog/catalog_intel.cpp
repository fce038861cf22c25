// Intel processors, from the 386 on.
#include "catalog/processor_catalog.h"

namespace quarnex::catalog {

namespace {

constexpr CatalogVendor I = CatalogVendor::intel;

constexpr CatalogRow rows[] = {
    {.vendor = I, .family = 3, .modelFirst = 0, .modelLast = 15, .microarchitecture = "i386",
     .codeName = "i386", .technology = "1.5 um"},  // placeholder row, to be replaced by the full table
};

}  // namespace

std::span<const CatalogRow> intelCatalog() { return rows; }

}  // namespace quarnex::catalog
