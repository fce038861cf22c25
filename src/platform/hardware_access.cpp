#include "platform/hardware_access.h"

#include "core/module_state.h"
#include "platform/system.h"
#include "core/tolm_abi.h"

namespace quarnex {

namespace {

const TolmEntryPoints& entries() { return moduleState().platform.tolm; }

// The linear address of a dword register of the APIC window; 0 when the
// window is not mapped or the offset lies outside it.
uintptr_t apicRegisterAddress(uint32_t offset) {
    const ApicWindow& window = moduleState().platform.apicWindow;
    if (window.linear == 0 || offset < kApicWindowFirstRegister ||
        offset - kApicWindowFirstRegister > kApicWindowLength - 4) {
        return 0;
    }
    return window.linear + (offset - kApicWindowFirstRegister);
}

}  // namespace

void bindHardwareAccess() {
    PlatformState& platform = moduleState().platform;
    const TolmEntryPoints* loaded = seam().loadTolm();
    if (!loaded) {
        seam().showMessage("Load library fail", "Error");
        return;
    }
    platform.tolm = *loaded;
    platform.tolmBound = true;
    moduleState().detectionBusy = 0;
}

bool hardwareAccessBound() { return moduleState().platform.tolmBound; }

bool readMsr(uint32_t index, uint64_t& value) {
    value = 0;
    if (!hardwareAccessBound() || !entries().ReadMSR) return false;
    uint32_t halves[2] = {0, 0};
    if (entries().ReadMSR(index, halves) == 0) return false;  // whatever it left in the buffer is no value
    value = (uint64_t(halves[1]) << 32) | halves[0];
    return true;
}

uint32_t portReadDword(uint16_t port) {
    return (hardwareAccessBound() && entries().qv_inpd) ? entries().qv_inpd(port) : 0xFFFFFFFFu;
}

uint8_t portReadByte(uint16_t port) {
    return (hardwareAccessBound() && entries().qv_inp) ? uint8_t(entries().qv_inp(port)) : 0xFF;
}

void portWriteDword(uint16_t port, uint32_t value) {
    if (hardwareAccessBound() && entries().qv_outpd) entries().qv_outpd(port, value);
}

PhysicalMapping mapPhysical(uint64_t address, uint32_t length) {
    PhysicalMapping mapping;
    if (!hardwareAccessBound() || !entries().MapMemEx) return mapping;
    const TolmMapping mapped = entries().MapMemEx(uint32_t(address), uint32_t(address >> 32), length);
    if (mapped.linear == 0) return mapping;
    mapping.linear = mapped.linear;
    mapping.token = mapped.token;
    mapping.bytes = reinterpret_cast<const uint8_t*>(mapped.linear);
    return mapping;
}

void unmapPhysical(PhysicalMapping& mapping) {
    if (mapping.linear != 0 && entries().UnMapMemEx) entries().UnMapMemEx(mapping.linear, mapping.token);
    mapping = PhysicalMapping{};
}

bool copyPhysical(uint64_t address, uint32_t length, void* buffer) {
    if (!hardwareAccessBound() || !entries().MapMem_Phys_To_Linear || !buffer) return false;
    void* target = buffer;
    entries().MapMem_Phys_To_Linear(uint32_t(address), uint32_t(address >> 32), length, &target);
    return target != nullptr;
}

uint32_t readApicRegister(uint32_t offset) {
    const uintptr_t address = apicRegisterAddress(offset);
    return address ? seam().readMappedDword(address) : 0;
}

void writeApicRegister(uint32_t offset, uint32_t value) {
    const uintptr_t address = apicRegisterAddress(offset);
    if (address) seam().writeMappedDword(address, value);
}

}  // namespace quarnex
