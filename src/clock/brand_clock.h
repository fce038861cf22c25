// The rated clock and the rated multiplier that the brand string names: the
// registers of older processors do not give them.
#pragma once
#include <cstdint>

#include "core/processor_record.h"

namespace quarnex {

// The rated core clock in MHz that `brandString` names, or -1.0 when it names
// none of the known frequencies.
double ratedClockFromBrand(const ProcessorRecord& record);

// Sets `ratedMultiplier` from the frequency in the brand string for a
// front-side bus code (bits 19..18 of the power-on clock register: 1 a
// 133 MHz bus, 2 a 100 MHz bus; 0 and 3 copy `multiplier`) and returns it.
// A brand string without a known frequency keeps the value.
double ratedMultiplierFromBrand(ProcessorRecord& record, uint32_t busCode);

}  // namespace quarnex
