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

// Physical memory mapped with MapMemEx; `bytes` is nullptr when the mapping
// failed (or the component is not bound).
struct PhysicalMapping {
    const uint8_t* bytes = nullptr;
    uintptr_t linear = 0;
    uint32_t token = 0;
};
PhysicalMapping mapPhysical(uint64_t address, uint32_t length);
// Releases a mapping of mapPhysical (nothing when it had failed).
void unmapPhysical(PhysicalMapping& mapping);
// Copies `length` physical bytes into `buffer` with MapMem_Phys_To_Linear;
// false when the copy failed.
bool copyPhysical(uint64_t address, uint32_t length, void* buffer);

// The local-APIC window: the registers from 0x300 to 0x4FF of the APIC page
// (physical 0xFEE00300), mapped by mapApicWindow and kept for the life of
// the library.
inline constexpr uint32_t kApicWindowAddress = 0xFEE00300u;
inline constexpr uint32_t kApicWindowLength = 0x200u;
inline constexpr uint32_t kApicWindowFirstRegister = 0x300u;
// A register of the window by its offset in the APIC page (0x320 LVT timer,
// 0x380 initial count, 0x390 current count, 0x3E0 divide configuration).
// Reading gives 0 and writing does nothing while the window is not mapped
// or for an offset outside it. Always go through these: the registers are
// device registers, not memory.
uint32_t readApicRegister(uint32_t offset);
void writeApicRegister(uint32_t offset, uint32_t value);

}  // namespace quarnex
