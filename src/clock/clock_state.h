// Module state of the clock measurement.
#pragma once
#include <cstdint>

namespace quarnex {

struct ClockState {
    uint32_t reserved = 0;
};

}  // namespace quarnex
