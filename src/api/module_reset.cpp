// The reset of the module-wide state to its load-time set-up.
#include "api/module_reset.h"
#include "core/module_state.h"
#include "platform/os_identification.h"

namespace quarnex {

void resetModuleState() {
    ModuleState& state = moduleState();
    state = ModuleState{};
    identifyOs(state.platform.osVersionCode);
}

}  // namespace quarnex
