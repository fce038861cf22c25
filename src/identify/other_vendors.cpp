#include "api/text.h"
#include "api/processor_record.h"

namespace quarnex {

void ProcessorRecord::identifyOtherVendor() {
    cpuName[0] = '\0';
    package[0] = '\0';
    technology[0] = '\0';
}

}  // namespace quarnex
