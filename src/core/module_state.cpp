#include "core/module_state.h"

namespace quarnex {

namespace {

constinit ModuleState state{};

}  // namespace

ModuleState& moduleState() { return state; }

}  // namespace quarnex
