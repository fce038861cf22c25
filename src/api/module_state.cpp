// The module-wide state's load-time set-up and its reset. The state itself
// is defined at the bottom (src/core/module_state.cpp), where every layer
// reaches it; a constructor here runs the OS identification when the
// library is loaded. The shared library holds every object; a program that
// links the static library links this one with resetModuleState.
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
