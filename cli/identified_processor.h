// The command's identification of the processor as the contradictions read it.
#pragma once
#include "cli/contradictions.h"

namespace quarnex::catalog {
struct ProcessorIdentification;
}

namespace quarnex::cli {

IdentifiedProcessor identifiedProcessor(const catalog::ProcessorIdentification& id);

}  // namespace quarnex::cli
