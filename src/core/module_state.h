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

// The one module-wide state, defined with its load-time set-up in
// src/platform/module_state.cpp; src/api/module_reset.cpp resets it.
ModuleState& moduleState();

}  // namespace quarnex
