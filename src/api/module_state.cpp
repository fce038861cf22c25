#include "api/module_state.h"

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
