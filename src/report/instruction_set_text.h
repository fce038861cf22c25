#pragma once

namespace quarnex {

// The instruction-set extensions of the processor the call runs on.
const char* instructionSetText();

}  // namespace quarnex
