#pragma once
#include <cstdint>

namespace quarnex {

// Pins the process to one logical processor after another and counts those
// it could run on; the decimal count.
const char* countResponsiveProcessors(int32_t count);

}  // namespace quarnex
