#include "report/instruction_set_text.h"

namespace quarnex {

const char* instructionSetText() { return "N/A"; }

}  // namespace quarnex
