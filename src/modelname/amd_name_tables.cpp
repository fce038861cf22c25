#include "modelname/amd_name_tables.h"

namespace quarnex {

const AmdPackageTables* amdTablesForPackage(std::span<const AmdPackageTables> packages, uint32_t packageType) {
    for (const AmdPackageTables& tables : packages) {
        if (tables.packageType == packageType) return &tables;
    }
    return nullptr;
}

const AmdPrefixRow* findAmdPrefix(const AmdPackageTables& tables, const AmdBrandFields& fields) {
    for (const AmdPrefixRow& row : tables.prefixes) {
        if (row.pgFlag == fields.pgFlag && row.coresMinusOne == fields.coresMinusOne &&
            row.nameString1 == fields.nameString1)
            return &row;
    }
    return nullptr;
}

const AmdSuffixRow* findAmdSuffix(const AmdPackageTables& tables, const AmdBrandFields& fields) {
    for (const AmdSuffixRow& row : tables.suffixes) {
        if (row.pgFlag == fields.pgFlag && row.nameString2 == fields.nameString2 &&
            (tables.suffixIgnoresCores || row.coresMinusOne == fields.coresMinusOne))
            return &row;
    }
    return nullptr;
}

}  // namespace quarnex
