// Name tables of the AMD brand-ID constructions: for each package type that
// a family knows, a prefix table keyed by (pgFlag, coresMinusOne,
// nameString1) and a suffix table keyed by (pgFlag, coresMinusOne,
// nameString2). Rows are tried from the top; the first whose keys match
// decides, and a key without a row has no prefix (or no suffix).
//
// The rows hold their texts, each field a little wider than the longest text
// the tables give it; take a text from the table's row, never from a copy.
#pragma once
#include <cstdint>
#include <span>

#include "core/table_text.h"
#include "modelname/amd_brand_fields.h"

namespace quarnex {

struct AmdPrefixRow {
    uint32_t pgFlag;
    uint32_t coresMinusOne;
    uint32_t nameString1;
    TableText<40> name;                  // name prefix
    TableText<4> designation = {};  // designation prefix (none in the family 0Fh builder's tables)
    // A family 10h Opteron prefix that no suffix may follow: with a suffix
    // row the name reads "AMD Unknow".
    bool marked = false;
};

struct AmdSuffixRow {
    uint32_t pgFlag;
    uint32_t coresMinusOne;
    uint32_t nameString2;
    TableText<36> name;                   // name suffix
    TableText<22> designation = {};  // designation suffix
};

struct AmdPackageTables {
    uint32_t packageType;
    std::span<const AmdPrefixRow> prefixes;
    std::span<const AmdSuffixRow> suffixes;
    // The family 0Fh builder's package type 0 matches suffixes on pgFlag and
    // nameString2 alone (its rows carry 255 as core count).
    bool suffixIgnoresCores = false;
};

// How a family turns partialModel into its model number.
enum class AmdModelNumber : uint8_t {
    partialModel,            // as it stands
    partialModelLessOne,     // partialModel - 1, 0 stays 0
    partialModelLessOneWrap  // (partialModel - 1) modulo 256: 0 gives 255
};

struct AmdFamilyNames {
    AmdModelNumber number;
    // partialModel 1 names an engineering sample or a thermal test kit.
    bool partialModelOneIsSample;
    std::span<const AmdPackageTables> packages;
};

extern const AmdFamilyNames amdFamily10Names;
extern const AmdFamilyNames amdFamily12Names;
extern const AmdFamilyNames amdFamily14Names;

// The tables of the package type, or nullptr when the list has none.
const AmdPackageTables* amdTablesForPackage(std::span<const AmdPackageTables> packages, uint32_t packageType);
// The first matching row, or nullptr.
const AmdPrefixRow* findAmdPrefix(const AmdPackageTables& tables, const AmdBrandFields& fields);
const AmdSuffixRow* findAmdSuffix(const AmdPackageTables& tables, const AmdBrandFields& fields);

}  // namespace quarnex
