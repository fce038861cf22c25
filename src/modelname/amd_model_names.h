// AMD model-name constructions. The dispatcher picks one by the processor's
// extended family; each reads the brand identification through cpuidQuery,
// writes the built name into state.amdNameBuffer (the family 15h name into
// state.amdBrandBuffer) and the designation into state.nameWork where it
// writes one, and returns the name.
#pragma once
#include <cstdint>

#include "core/model_name_state.h"

namespace quarnex {

// Family 15h: the processor's own brand string (leaves 0x80000002..4),
// leading blanks skipped, kept in state.amdBrandBuffer. nameWork untouched.
const char* buildAmdNameFamily15(ModelNameState& state);

// Families 10h, 12h and 14h: prefix, two-digit model number and suffix from
// the brand-ID fields of leaf 0x80000001 EBX and leaf 0x80000008 ECX.
// Return state.amdNameBuffer ("AMD Processor Model Unknown " when no prefix
// row exists).
const char* buildAmdNameFamily10(ModelNameState& state);
const char* buildAmdNameFamily12(ModelNameState& state);
const char* buildAmdNameFamily14(ModelNameState& state);

// Family 0Fh: route by state.amdK8RevisionFlag (set by the dispatcher before
// the call, 1 for revision F and later). Returns state.amdNameBuffer or the
// constant "AMD Engineering Sample".
const char* buildAmdNameK8(ModelNameState& state);

// The generic table builder that the family 0Fh construction falls back on:
// fills state.amdNameBuffer (cut at 47 characters) and possibly nameWork.
void buildAmdNameFromTables(ModelNameState& state);

}  // namespace quarnex
