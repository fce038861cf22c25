// Calls into the bound hardware-access component.
#pragma once
#include <cstdint>

namespace quarnex {

// Binds the component (loads it and looks up its entry points); on failure
// shows "Load library fail" and leaves it unbound.
void bindHardwareAccess();
bool hardwareAccessBound();

// Reads a model-specific register; false when the component is not bound or
// the read fails (the value is then 0).
bool readMsr(uint32_t index, uint64_t& value);
uint32_t portReadDword(uint16_t port);
uint8_t portReadByte(uint16_t port);
void portWriteDword(uint16_t port, uint32_t value);

}  // namespace quarnex
