// Stepping and revision names by CPUID signature, for Intel and AMD.
#pragma once

#include "core/processor_record.h"

namespace quarnex {

// Stores `text` as the record's stepping name; "" clears it.
void setSteppingName(ProcessorRecord& record, const char* text);

// By the low 20 bits of the leaf-1 signature, four keys also by the brand
// string or the level-2 size; "" for a signature not in the table.
void lookupIntelStepping(ProcessorRecord& record);

// Family 15 by the whole extended signature, earlier families by the low 12
// bits of the leaf-1 signature; "" for a signature not in the tables.
void lookupAmdStepping(ProcessorRecord& record);

}  // namespace quarnex
