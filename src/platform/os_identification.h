#pragma once
#include <cstdint>

namespace quarnex {

// Condenses the Windows version into `code`; returns 1 when the version could
// be read and the platform is known.
int identifyOs(uint8_t& code);
bool hasWow64Folder();

}  // namespace quarnex
