// The processor catalog: Quarnex's own identification of a processor from
// CPUID alone (microarchitecture, code name, process), for every x86
// processor, beside the library's answers. The command and the Python module
// use it; the query path never does.
#pragma once
#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "core/table_text.h"
#include "platform/system.h"

namespace quarnex::catalog {

// The vendor as leaf 0's vendor string names it.
enum class CatalogVendor : uint8_t {
    unknown,
    intel,      // "GenuineIntel"
    amd,        // "AuthenticAMD", "AMDisbetter!" (early K5 samples)
    hygon,      // "HygonGenuine"
    centaur,    // "CentaurHauls" (IDT WinChip, VIA C3/C7/Nano, early Zhaoxin)
    zhaoxin,    // "  Shanghai  "
    cyrix,      // "CyrixInstead"
    transmeta,  // "GenuineTMx86", "TransmetaCPU"
    nexgen,     // "NexGenDriven"
    umc,        // "UMC UMC UMC "
    rise,       // "RiseRiseRise"
    sis,        // "SiS SiS SiS "
    nsc,        // "Geode by NSC"
    rdc,        // "Genuine  RDC"
    vortex,     // "Vortex86 SoC" (DM&P)
};

CatalogVendor vendorFromString(std::string_view vendorString);
// AMD and Hygon: the vendors of AMD's topology and cache leaves
// (0x8000001D, 0x8000001E, 0x80000026).
inline bool isAmdLike(CatalogVendor vendor) { return vendor == CatalogVendor::amd || vendor == CatalogVendor::hygon; }

// Which cache a row's size condition looks at.
enum class CacheCondition : uint8_t { none, l2, l3 };

inline constexpr uint32_t anyValue = 0xFFFFFFFFu;

// One product line. A row matches when every condition holds; rows are tried
// from the top and the first match wins. Ranges are inclusive. The row holds
// its texts (the tables need no relocation at load): a text read from a row
// lives as long as the table's row, so take it from the table, never from a
// copy of the row.
struct CatalogRow {
    CatalogVendor vendor = CatalogVendor::unknown;
    uint32_t family = 0;       // display family: base family, plus extended family when base is 0xF
    uint32_t modelFirst = 0;   // display model: (extended model << 4) | model from base family 6
    uint32_t modelLast = 0;    //   on; the base model before it
    uint32_t steppingFirst = 0;
    uint32_t steppingLast = 15;
    // Only where one family/model/stepping covers several products: a text
    // the brand string must contain, and/or a cache size range in KB.
    TableText<17> brandContains = {};
    CacheCondition cache = CacheCondition::none;
    uint32_t cacheMinKb = 0;
    uint32_t cacheMaxKb = anyValue;
    TableText<27> microarchitecture = "";
    TableText<22> codeName = "";    // as the vendor published it
    TableText<25> technology = "";  // the process, e.g. "14 nm", "Intel 7 (10 nm)", "TSMC N4P"
    // A row with a brand or cache condition carries what a real processor of
    // its line reports (from the dump or product list its comment names): the
    // brand string, and the cache size in KB where the row tests one. The
    // table test holds each row against it: the example must reach its row.
    TableText<58> example = {};
    uint32_t exampleKb = 0;
};

// What a lookup needs, all from CPUID.
struct CatalogInput {
    CatalogVendor vendor = CatalogVendor::unknown;
    uint32_t family = 0;
    uint32_t model = 0;
    uint32_t stepping = 0;
    std::string_view brand;  // leaves 0x80000002-4, may be empty
    uint32_t l2Kb = 0;       // per core, 0 when unknown
    uint32_t l3Kb = 0;       // per package, 0 when unknown
};

// CPUID of one logical processor, as the catalog reads it.
class CpuidSource {
public:
    virtual CpuidResult cpuid(uint32_t leaf, uint32_t subleaf) = 0;

protected:
    ~CpuidSource() = default;
};

// The 12 bytes of leaf 0's vendor string, from EBX, EDX and ECX.
std::array<char, 12> vendorBytes(const CpuidResult& leaf0);

// Appends the four bytes of a register, lowest first, as CPUID spells text.
void appendRegisterBytes(std::string& text, uint32_t value);

// Register bytes as text: up to the first NUL, blanks around it removed.
std::string trimmedText(std::string_view bytes);

// The highest extended leaf as leaf 0x80000000 gives it; 0 when the answer
// is not an extended leaf number (processors without extended leaves
// answer a standard leaf's data there).
uint32_t validExtendedMaximum(uint32_t eax);

// The brand string of leaves 0x80000002-4, trimmed; empty when
// `maxExtended` (validExtendedMaximum's) does not reach them.
std::string brandStringOf(CpuidSource& cpu, uint32_t maxExtended);

// The lookup's input read from CPUID: the vendor string, the display family
// and model, the stepping, the brand string (blanks around it removed) and
// the L2 (per core) and L3 (per package) sizes from leaf 4, leaf 2's
// descriptors (the L2 of Intel's processors before leaf 4) or 0x80000006.
// `brandStorage` holds the brand string that `brand` points into.
CatalogInput catalogInputFromCpuid(CpuidSource& cpu, std::string& brandStorage);

// Display family and model of a leaf-1 signature. The extended family counts
// for base family 0Fh; the extended model from base family 6 on: Intel's
// families 6 and 0Fh, AMD's 0Fh (its family 6 leaves the field zero) and
// Zhaoxin's family 7, whose models 1Bh-6Bh are numbered so.
uint32_t signatureFamily(uint32_t signature);
uint32_t signatureModel(uint32_t signature);

// The tables, each in its own file.
std::span<const CatalogRow> intelCatalog();
std::span<const CatalogRow> amdCatalog();        // AMD and Hygon
std::span<const CatalogRow> otherVendorCatalog(); // every other vendor

bool rowMatches(const CatalogRow& row, const CatalogInput& input);
// The first matching row of the vendor's table; nullptr when the table does
// not know the processor (the caller then says "unknown model 0xC5 of
// family 6" instead of guessing).
const CatalogRow* findCatalogRow(const CatalogInput& input);

}  // namespace quarnex::catalog
