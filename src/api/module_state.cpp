// The module-wide state itself, its load-time set-up and its reset. The
// state is defined here, beside its load-time set-up, so that every program
// that links the library's objects and touches the state also runs the OS
// identification at load.
#include "api/module_reset.h"
#include "core/module_state.h"
#include "platform/os_identification.h"

namespace quarnex {

namespace {

constinit ModuleState state{};

// The processor record's constructor: runs the OS identification when the
// library is loaded.
struct LoadTimeIdentification {
    LoadTimeIdentification() { identifyOs(state.platform.osVersionCode); }
};
LoadTimeIdentification loadTimeIdentification;

}  // namespace

ModuleState& moduleState() { return state; }

void resetModuleState() {
    state = ModuleState{};
    identifyOs(state.platform.osVersionCode);
}

}  // namespace quarnex
