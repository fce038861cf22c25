// Multiplier, rated multiplier and nominal bus clock from the clock
// registers, and the AMD P-state clock tables.
#pragma once
#include <cstdint>

#include "core/processor_record.h"

namespace quarnex {

// The nominal bus clock of a bus index (0 to 9) in MHz; 0.0 outside.
double nominalBusClock(uint32_t busIndex);

// Whether the last register read into clock register A (`clockMsrALow`,
// `clockMsrAHigh`) and into B (`clockMsrBLow`) could be read; a register not
// read at all this detection counts as read (the field keeps its value).
struct ClockRegistersRead {
    bool a = true;
    bool b = true;
};

// Decodes `clockMsrALow`, `clockMsrAHigh` and `clockMsrBLow` by the
// vendor's clock-method code into `multiplier`, `ratedMultiplier` and
// `busClockNominal`, and sets `coreClock` to `busTypeFactor` × `busClock`.
// A class whose register could not be read decodes nothing: multiplier,
// rated multiplier and nominal bus keep their values.
void decodeMultiplier(ProcessorRecord& record, ClockRegistersRead read = {});

// The AMD P-state steps: fill the P-state clock table from the registers
// after the boost states and set `coreClock` to the clock of the current
// P-state (kept when this detection wrote no entry for it).
void buildPstateTable10h(ProcessorRecord& record);
void buildPstateTable12h(ProcessorRecord& record);
void buildPstateTable15h(ProcessorRecord& record);

// The multiplier of a family-12h P-state register (low dword): core ratio
// over the divisor; 0.0 for a reserved divisor code.
double pstateMultiplier12h(uint32_t pstateLow);

}  // namespace quarnex
