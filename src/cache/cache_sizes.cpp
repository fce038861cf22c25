#include "api/processor_record.h"

namespace quarnex {

void ProcessorRecord::describeCaches() {
    cacheL1I = cacheTrace = cacheL1Unified = cacheL1D = cacheL2 = cacheL3 = 0;
}

}  // namespace quarnex
