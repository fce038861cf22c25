// The microarchitecture of each core type of a hybrid part.
#pragma once
#include "catalog/processor_catalog.h"
#include "catalog/processor_topology.h"

namespace quarnex::catalog {

// The core microarchitecture of `type` in the product line of `row`; ""
// when the table does not know it (or `row` is nullptr).
const char* coreTypeMicroarchitecture(const CatalogRow* row, CoreType type);

}  // namespace quarnex::catalog
