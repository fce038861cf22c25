#include "api/module_state.h"
#include "api/processor_record.h"
#include "platform/hardware_access.h"

namespace quarnex {

// Query code -1. Until the firmware tables are read, the probe binds the
// hardware-access component and reports a failed probe.
uint16_t ProcessorRecord::probeFirmware() {
    acpiProbeFailed = 0;
    bindHardwareAccess();
    acpiProbeFailed = 1;
    return 0;
}

void ProcessorRecord::mapApicWindow() {}

}  // namespace quarnex
