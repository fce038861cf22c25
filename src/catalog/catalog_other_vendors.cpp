// Processors of every other x86 vendor.
#include "catalog/processor_catalog.h"

namespace quarnex::catalog {

std::span<const CatalogRow> otherVendorCatalog() { return {}; }  // the table follows

}  // namespace quarnex::catalog
