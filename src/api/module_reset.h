// Load-time set-up and reset of the module-wide state.
#pragma once

namespace quarnex {

// Puts every module-wide object back to what it is right after the library
// is loaded (zero state, then the OS identification of load time), as if the
// library had been loaded afresh. Used by the command for each machine file
// and by the tests.
void resetModuleState();

}  // namespace quarnex
