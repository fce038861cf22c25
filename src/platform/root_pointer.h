// The ACPI root pointer ("RSD PTR ") and the firmware area it lies in, shared
// by the firmware probe and the simulator that lays the tables out.
#pragma once

#include <cstdint>
#include <cstring>

namespace quarnex {

inline constexpr uint32_t kFirmwareAddress = 0xF0000u;
inline constexpr uint32_t kFirmwareLength = 0x10000u;
inline constexpr char kRootPointerSignature[8] = {'R', 'S', 'D', ' ', 'P', 'T', 'R', ' '};
inline constexpr uint32_t kRootPointerBytes = 20;
inline constexpr uint32_t kRootTableAddressOffset = 16;  // in the root pointer

// The first byte offset of the signature in the `length` bytes at `area` at
// which the whole root pointer still lies inside them; -1 when none. Only the
// offsets that hold the signature's first letter are compared whole, so a
// scan of mostly empty firmware costs a few passes of memchr.
inline int32_t findRootPointer(const uint8_t* area, uint32_t length) {
    if (length < kRootPointerBytes) return -1;
    const uint8_t* const last = area + (length - kRootPointerBytes);
    for (const uint8_t* p = area; p <= last; ++p) {
        p = static_cast<const uint8_t*>(std::memchr(p, kRootPointerSignature[0], size_t(last - p) + 1));
        if (p == nullptr) return -1;
        if (std::memcmp(p, kRootPointerSignature, sizeof kRootPointerSignature) == 0) return int32_t(p - area);
    }
    return -1;
}

}  // namespace quarnex
