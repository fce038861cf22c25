// Filling the detection snapshot and its derived texts.
#pragma once
#include <cstdint>

#include "core/snapshot_state.h"

namespace quarnex {

struct ProcessorRecord;

// Query code 0 after detection: fills the snapshot from the record and
// leaves the answer (the thread count) in `answer`.
void fillSnapshot(DetectionSnapshot& snap, ProcessorRecord& record, char* answer, unsigned answerCap);

// "%4.2f" clock texts, multiplier rounding and range.
void formatClockTexts(DetectionSnapshot& snap, ProcessorRecord& record);
// Technology in micrometres ("0.045") to its answer ("45 nm", "0.13 micron").
void formatTechnology(DetectionSnapshot& snap, const char* technology);
// The AMD package rule and the Zambezi code-name rule.
void applyBrandCorrections(DetectionSnapshot& snap);

}  // namespace quarnex
