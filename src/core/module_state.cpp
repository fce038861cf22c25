// The module-wide state itself. It is constant-initialised (zero state), so
// it is in place before any constructor runs; its load-time set-up (the OS
// identification) and its reset are the entry points' business
// (src/api/module_state.cpp).
#include "core/module_state.h"

namespace quarnex {

namespace {

constinit ModuleState state{};

}  // namespace

ModuleState& moduleState() { return state; }

}  // namespace quarnex
