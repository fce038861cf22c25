#include "api/processor_record.h"

namespace quarnex {

void ProcessorRecord::identifyProcessor() {}

}  // namespace quarnex
