#pragma once

namespace quarnex {

// The instruction-set extensions of the processor the call runs on, read
// from its own CPUID: AMD's terms for an AMD processor, Intel's for every
// other vendor. Builds in the report state's instruction-set buffer and
// returns it, or "N/A" when no extension is present.
const char* instructionSetText();

}  // namespace quarnex
