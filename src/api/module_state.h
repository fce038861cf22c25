// All module-wide state of the library, in one object, so that the whole
// library can be put back into its load-time state.
#pragma once
#include <cstdint>

#include "api/detection_snapshot.h"
#include "api/processor_record.h"
#include "clock/clock_state.h"
#include "modelname/model_name_state.h"
#include "platform/platform_state.h"
#include "report/report_state.h"

namespace quarnex {

struct ModuleState {
    ModelNameState modelName;
    DetectionSnapshot snapshot;
    ProcessorRecord record;
    char resultBuffer[256] = {};
    ReportState report;
    PlatformState platform;
    ClockState clock;
    uint32_t detectionBusy = 0;
};

ModuleState& moduleState();

// Puts every module-wide object back to what it is right after the library
// is loaded (zero state, then the OS identification of load time), as if the
// library had been loaded afresh. Used by the command for each machine file
// and by the tests.
void resetModuleState();

}  // namespace quarnex
