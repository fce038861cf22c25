// All module-wide state of the library, in one object, so that the whole
// library can be put back into its load-time state.
#pragma once
#include <cstdint>

#include "core/clock_state.h"
#include "core/model_name_state.h"
#include "core/platform_state.h"
#include "core/processor_record.h"
#include "core/report_state.h"
#include "core/snapshot_state.h"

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

// The one module-wide state (src/core/module_state.cpp); set up at load and
// reset by src/api/module_state.cpp.
ModuleState& moduleState();

}  // namespace quarnex
