#include "api/name_cleanup.h"

#include "api/module_state.h"

namespace quarnex {

// The model-name answers arrive with the model tables; until then both read
// "N/A".
void modelNameAnswer(ModuleState&, char* out, unsigned) { out[0] = '\0'; }
void modelDesignationAnswer(ModuleState&, char* out, unsigned) { out[0] = '\0'; }

}  // namespace quarnex
