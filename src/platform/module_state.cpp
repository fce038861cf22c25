// The module-wide state itself and its load-time set-up. The state is
// defined here, beside the constructor that runs the OS identification when
// the library is loaded, so that every program that links the library's
// objects and touches the state also runs that identification at load; every
// layer above reaches it through core/module_state.h.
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

}  // namespace quarnex
