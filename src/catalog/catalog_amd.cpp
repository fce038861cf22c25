// AMD processors from the Am486 on, and Hygon's.
#include "catalog/processor_catalog.h"

namespace quarnex::catalog {

std::span<const CatalogRow> amdCatalog() { return {}; }  // the table follows

}  // namespace quarnex::catalog
