// The model-number suffix and the socket of the K8 generation, from the
// brand identifier and the package bits that CPUID collection derives.
#pragma once

#include "core/processor_record.h"

namespace quarnex {

// Fills `modelNumberText` (" 3200+", " 248", "-57", " TL-56", " 1218 HE");
// a brand identifier without a number leaves it as the previous run left it.
// Two desktop rules also write the record: an unknown desktop brand names the
// processor "Engineering Sample", and brand index 4 raises `amdBrandLow` by
// 32 while it is below 9, so that a second run gives the same suffix.
void buildModelNumberText(ProcessorRecord& record);

// Fills `package` from the package bits (extended model 4 and up) or from the
// display model; a display model that names no socket leaves it.
void buildSocketText(ProcessorRecord& record);

}  // namespace quarnex
