#pragma once
#include "sim/machine.h"

namespace quarnex::cli {

// This machine (the installed system seam's) for every logical processor the
// process may use: CPUID, and the registers detection reads where the
// hardware-access component reads them (a processor's own values where they
// differ from the others'). Binds the component as query code -1 does.
sim::Machine collectThisMachine();

}  // namespace quarnex::cli
