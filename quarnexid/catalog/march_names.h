// The -march name GCC and Clang give a microarchitecture.
#pragma once
#include <span>

#include "catalog/processor_catalog.h"
#include "core/table_text.h"

namespace quarnex::catalog {

// One row: the catalog's microarchitecture (exactly), where one name covers
// several of the compilers' targets the start of the code name too, and the
// compilers' name (nullptr where they have none). Rows are tried from the
// top; the first match decides. The row holds its texts.
struct MarchRow {
    decltype(CatalogRow::microarchitecture) microarchitecture = {};
    TableText<16> codeNameStart = {};  // nullptr: any code name
    TableText<16> march = {};
};

std::span<const MarchRow> marchRows();

// The -march name of `microarchitecture` (the identification's, "" when
// unknown) in the product line named `codeName`; nullptr where the
// compilers have none.
const char* marchName(const char* microarchitecture, const char* codeName);

}  // namespace quarnex::catalog
