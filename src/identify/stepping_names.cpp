#include "api/processor_record.h"

namespace quarnex {

void ProcessorRecord::lookupSteppingName() { steppingName[0] = '\0'; }

}  // namespace quarnex
