#include "api/module_reset.h"

#include "core/module_state.h"
#include "platform/os_identification.h"

namespace quarnex {

namespace {

// The processor record's constructor: runs the OS identification when the
// library is loaded.
struct LoadTimeIdentification {
    LoadTimeIdentification() { identifyOs(moduleState().platform.osVersionCode); }
};
LoadTimeIdentification loadTimeIdentification;

}  // namespace

void resetModuleState() {
    ModuleState& state = moduleState();
    state = ModuleState{};
    identifyOs(state.platform.osVersionCode);
}

}  // namespace quarnex
