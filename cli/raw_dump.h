#pragma once
#include "sim/machine.h"

namespace quarnex::cli {

// This machine's CPUID for every logical processor the process may use.
sim::Machine collectThisMachine();

}  // namespace quarnex::cli
