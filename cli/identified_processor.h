// The command's identification of the processor as the contradictions read it.
#pragma once
#include "cli/contradictions.h"
#include "quarnexid.h"

namespace quarnex::cli {

// From a loaded handle; one that is not loaded gives an identification
// that knows nothing, and so contradicts nothing.
IdentifiedProcessor identifiedProcessor(const qxid_identification* id);

}  // namespace quarnex::cli
