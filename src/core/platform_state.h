// Module state of the platform access: the OS version code and the binding
// of the hardware-access component.
#pragma once
#include <cstdint>

#include "core/tolm_abi.h"

namespace quarnex {

struct ApicWindow {
    uintptr_t linear = 0;
    uint32_t token = 0;
};

struct PlatformState {
    uint8_t osVersionCode = 0;
    bool tolmBound = false;
    TolmEntryPoints tolm;
    ApicWindow apicWindow;
};

}  // namespace quarnex
