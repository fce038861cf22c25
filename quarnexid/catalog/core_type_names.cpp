#include "catalog/core_type_names.h"

#include <string_view>

namespace quarnex::catalog {

namespace {

// One row per hybrid product line and core type. A row names the line by
// the catalog's microarchitecture (Intel) or by the start of its code name
// (AMD); the first row that matches wins. The row holds its texts.
struct CoreTypeRow {
    decltype(CatalogRow::microarchitecture) microarchitecture = {};  // the catalog row's, exactly
    TableText<15> codeNameStart = {};  // the catalog row's code name begins with it
    CoreType type = CoreType::other;
    TableText<15> coreMicroarchitecture = "";
};

constexpr CoreType P = CoreType::performance;
constexpr CoreType E = CoreType::efficient;

constexpr CoreTypeRow kRows[] = {
    // Intel: the product briefs and ARK name the P-core and E-core of each line.
    // Lakefield: one Sunny Cove core, four Tremont cores (Intel product brief, 2020).
    {.microarchitecture = "Sunny Cove / Tremont", .type = P, .coreMicroarchitecture = "Sunny Cove"},
    {.microarchitecture = "Sunny Cove / Tremont", .type = E, .coreMicroarchitecture = "Tremont"},
    // Alder Lake (Intel Architecture Day 2021).
    {.microarchitecture = "Golden Cove / Gracemont", .type = P, .coreMicroarchitecture = "Golden Cove"},
    {.microarchitecture = "Golden Cove / Gracemont", .type = E, .coreMicroarchitecture = "Gracemont"},
    // Raptor Lake (Intel 13th Gen product brief, 2022).
    {.microarchitecture = "Raptor Cove / Gracemont", .type = P, .coreMicroarchitecture = "Raptor Cove"},
    {.microarchitecture = "Raptor Cove / Gracemont", .type = E, .coreMicroarchitecture = "Gracemont"},
    // Meteor Lake, Arrow Lake-U: P-cores, E-cores and low-power E-cores, both
    // E kinds Crestmont (Intel Core Ultra product brief, 2023).
    {.microarchitecture = "Redwood Cove / Crestmont", .type = P, .coreMicroarchitecture = "Redwood Cove"},
    {.microarchitecture = "Redwood Cove / Crestmont", .type = E, .coreMicroarchitecture = "Crestmont"},
    // Lunar Lake, Arrow Lake-S/H/HX (Intel Core Ultra 200 briefs, 2024).
    {.microarchitecture = "Lion Cove / Skymont", .type = P, .coreMicroarchitecture = "Lion Cove"},
    {.microarchitecture = "Lion Cove / Skymont", .type = E, .coreMicroarchitecture = "Skymont"},
    // Panther Lake (Intel Tech Tour 2025).
    {.microarchitecture = "Cougar Cove / Darkmont", .type = P, .coreMicroarchitecture = "Cougar Cove"},
    {.microarchitecture = "Cougar Cove / Darkmont", .type = E, .coreMicroarchitecture = "Darkmont"},
    // AMD: Zen 5 and Zen 5c cores (AMD Ryzen AI 300 series briefs, 2024).
    {.codeNameStart = "Strix Point", .type = P, .coreMicroarchitecture = "Zen 5"},
    {.codeNameStart = "Strix Point", .type = E, .coreMicroarchitecture = "Zen 5c"},
    {.codeNameStart = "Krackan Point", .type = P, .coreMicroarchitecture = "Zen 5"},
    {.codeNameStart = "Krackan Point", .type = E, .coreMicroarchitecture = "Zen 5c"},
    // Zen 4 and Zen 4c cores (AMD Ryzen 7040 "Phoenix 2" parts, 2023).
    {.codeNameStart = "Phoenix 2", .type = P, .coreMicroarchitecture = "Zen 4"},
    {.codeNameStart = "Phoenix 2", .type = E, .coreMicroarchitecture = "Zen 4c"},
};

bool lineMatches(const CoreTypeRow& entry, const CatalogRow& row) {
    if (entry.microarchitecture.present()) return row.microarchitecture.view() == entry.microarchitecture.view();
    return entry.codeNameStart.present() && row.codeName.view().starts_with(entry.codeNameStart.view());
}

}  // namespace

const char* coreTypeMicroarchitecture(const CatalogRow* row, CoreType type) {
    if (!row) return "";
    for (const CoreTypeRow& entry : kRows) {
        if (entry.type == type && lineMatches(entry, *row)) return entry.coreMicroarchitecture.get();
    }
    return "";
}

}  // namespace quarnex::catalog
