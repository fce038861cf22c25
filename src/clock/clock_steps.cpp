#include "api/processor_record.h"

namespace quarnex {

// Detection steps that need the hardware-access component: the APIC timer,
// the clock registers with the second identification, the AMD clock block and
// the socket steps.
void ProcessorRecord::runClockSteps(uint16_t) {}

}  // namespace quarnex
