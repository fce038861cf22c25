#include "catalog/processor_catalog.h"

namespace quarnex::catalog {

namespace {

struct VendorName {
    TableText<12> text;
    CatalogVendor vendor;
};

constexpr VendorName vendorNames[] = {
    {"GenuineIntel", CatalogVendor::intel},   {"AuthenticAMD", CatalogVendor::amd},
    {"AMDisbetter!", CatalogVendor::amd},     {"HygonGenuine", CatalogVendor::hygon},
    {"CentaurHauls", CatalogVendor::centaur}, {"  Shanghai  ", CatalogVendor::zhaoxin},
    {"CyrixInstead", CatalogVendor::cyrix},   {"GenuineTMx86", CatalogVendor::transmeta},
    {"TransmetaCPU", CatalogVendor::transmeta}, {"NexGenDriven", CatalogVendor::nexgen},
    {"UMC UMC UMC ", CatalogVendor::umc},     {"RiseRiseRise", CatalogVendor::rise},
    {"SiS SiS SiS ", CatalogVendor::sis},     {"Geode by NSC", CatalogVendor::nsc},
    {"Genuine  RDC", CatalogVendor::rdc},     {"Vortex86 SoC", CatalogVendor::vortex},
};

bool cacheHolds(const CatalogRow& row, const CatalogInput& input) {
    uint32_t size = 0;
    switch (row.cache) {
        case CacheCondition::none: return true;
        case CacheCondition::l2: size = input.l2Kb; break;
        case CacheCondition::l3: size = input.l3Kb; break;
    }
    return size >= row.cacheMinKb && size <= row.cacheMaxKb;
}

std::span<const CatalogRow> tableOf(CatalogVendor vendor) {
    switch (vendor) {
        case CatalogVendor::unknown: return {};
        case CatalogVendor::intel: return intelCatalog();
        case CatalogVendor::amd:
        case CatalogVendor::hygon: return amdCatalog();
        default: return otherVendorCatalog();
    }
}

// Zhaoxin's processors say "CentaurHauls" on some boards: the Zhaoxin rows
// answer for that vendor string too.
bool vendorMatches(CatalogVendor rowVendor, CatalogVendor inputVendor) {
    return rowVendor == inputVendor ||
           (rowVendor == CatalogVendor::zhaoxin && inputVendor == CatalogVendor::centaur);
}

}  // namespace

CatalogVendor vendorFromString(std::string_view vendorString) {
    for (const VendorName& name : vendorNames)
        if (name.text.view() == vendorString) return name.vendor;
    return CatalogVendor::unknown;
}

bool rowMatches(const CatalogRow& row, const CatalogInput& input) {
    return vendorMatches(row.vendor, input.vendor) && row.family == input.family && input.model >= row.modelFirst &&
           input.model <= row.modelLast && input.stepping >= row.steppingFirst &&
           input.stepping <= row.steppingLast &&
           (!row.brandContains.present() || input.brand.find(row.brandContains.view()) != std::string_view::npos) &&
           cacheHolds(row, input);
}

const CatalogRow* findCatalogRow(const CatalogInput& input) {
    for (const CatalogRow& row : tableOf(input.vendor))
        if (rowMatches(row, input)) return &row;
    return nullptr;
}

}  // namespace quarnex::catalog
