// Tables of the AMD family 0Fh (K8) names: the 59-slot brand table of the
// older parts (8-bit and 16-bit brand IDs), the table of revision F and
// later parts, the placeholder rules of both, and the tables of the generic
// builder that either falls back on.
#pragma once
#include <cstdint>
#include <span>

#include "core/table_text.h"
#include "modelname/amd_name_tables.h"

namespace quarnex {

// The rows hold their texts: take a text from the table's row, never from
// a copy of it.

// Brand table of the parts before revision F: a name template per slot,
// nullptr where the slot is empty.
inline constexpr uint32_t amdK8BrandSlots = 59;
extern const TableText<48> amdK8BrandTable[amdK8BrandSlots];

// Revision F and later: templates keyed by package type (leaf 0x80000001
// EAX bits 5..4), cores field (leaf 0x80000008 ECX bits 1..0) and the two
// string indexes of the 16-bit brand ID.
struct AmdK8Row {
    uint32_t packageType;
    uint32_t coresField;
    uint32_t string1;
    uint32_t string2;
    TableText<48> name;         // name template
    TableText<10> designation;  // designation template
};
extern const std::span<const AmdK8Row> amdK8Rows;

// A placeholder: two equal capital letters standing for the two-digit number
// nnFactor x NN + coresFactor x cores field + offset.
struct AmdPlaceholderRule {
    char letter;
    int32_t nnFactor;
    int32_t coresFactor;
    int32_t offset;
};
// The rules of the brand table (before revision F) and of revision F.
extern const std::span<const AmdPlaceholderRule> amdK8BrandTableRules;
extern const std::span<const AmdPlaceholderRule> amdK8RevisionFRules;

// Package types 0 and 1 of the generic builder.
extern const std::span<const AmdPackageTables> amdK8BuilderTables;

}  // namespace quarnex
