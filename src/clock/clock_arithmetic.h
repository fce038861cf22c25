// Small helpers of the clock code: register fields, register reads and a
// division that never gives an infinite or undefined clock.
#pragma once
#include <cstdint>
#include <optional>

#include "platform/hardware_access.h"

namespace quarnex::clock {

// Bits high..low of a register dword, shifted down.
constexpr uint32_t bits(uint32_t value, unsigned high, unsigned low) {
    return (value >> low) & ((high - low >= 31) ? 0xFFFFFFFFu : ((1u << (high - low + 1)) - 1));
}
constexpr bool bitSet(uint32_t value, unsigned bit) { return ((value >> bit) & 1u) != 0; }

constexpr uint32_t lowDword(uint64_t value) { return uint32_t(value); }
constexpr uint32_t highDword(uint64_t value) { return uint32_t(value >> 32); }

// A clock quotient; a divisor of 0 gives 0 (no register, no measurement).
constexpr double quotientOrZero(double dividend, double divisor) {
    return divisor == 0.0 ? 0.0 : dividend / divisor;
}

// A model-specific register, or nothing when it cannot be read: a register
// the processor lacks, or one the component may not read (no rights, a
// hypervisor that does not emulate it). A failed read is never a value.
inline std::optional<uint64_t> readableMsr(uint32_t index) {
    uint64_t value = 0;
    if (!readMsr(index, value)) return std::nullopt;
    return value;
}

// PCI configuration through the address port 0xCF8 and the data ports.
inline constexpr uint16_t kPciAddressPort = 0xCF8;
inline constexpr uint16_t kPciDataPort = 0xCFC;

}  // namespace quarnex::clock
