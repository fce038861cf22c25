#pragma once
#include "platform/system.h"
#include "sim/machine.h"

namespace quarnex::cli {

// The CPUID leaves of the logical processor the calling thread runs on, as
// --raw writes them: the standard and extended leaves below 40h and
// 80000040h, with their sub-leaves, and under a hypervisor its leaves from
// 40000000h to the highest it names (at most 400000FFh).
sim::LogicalProcessor collectProcessor(SystemSeam& system);

// This machine (the installed system seam's) for every logical processor the
// process may use: CPUID, and the registers detection reads where the
// hardware-access component reads them (a processor's own values where they
// differ from the others'). Binds the component as query code -1 does.
sim::Machine collectThisMachine();

}  // namespace quarnex::cli
