#include "platform/hardware_access.h"

#include "api/module_state.h"
#include "platform/system.h"
#include "platform/tolm_abi.h"

namespace quarnex {

void bindHardwareAccess() {
    PlatformState& platform = moduleState().platform;
    const TolmEntryPoints* entries = seam().loadTolm();
    if (!entries) {
        seam().showMessage("Load library fail", "Error");
        return;
    }
    platform.tolm = *entries;
    platform.tolmBound = true;
    moduleState().detectionBusy = 0;
}

bool hardwareAccessBound() { return moduleState().platform.tolmBound; }

bool readMsr(uint32_t index, uint64_t& value) {
    value = 0;
    const TolmEntryPoints& tolm = moduleState().platform.tolm;
    if (!hardwareAccessBound() || !tolm.ReadMSR) return false;
    uint32_t halves[2] = {0, 0};
    const int ok = tolm.ReadMSR(index, halves);
    value = (uint64_t(halves[1]) << 32) | halves[0];
    return ok != 0;
}

uint32_t portReadDword(uint16_t port) {
    const TolmEntryPoints& tolm = moduleState().platform.tolm;
    return (hardwareAccessBound() && tolm.qv_inpd) ? tolm.qv_inpd(port) : 0xFFFFFFFFu;
}

uint8_t portReadByte(uint16_t port) {
    const TolmEntryPoints& tolm = moduleState().platform.tolm;
    return (hardwareAccessBound() && tolm.qv_inp) ? uint8_t(tolm.qv_inp(port)) : 0xFF;
}

void portWriteDword(uint16_t port, uint32_t value) {
    const TolmEntryPoints& tolm = moduleState().platform.tolm;
    if (hardwareAccessBound() && tolm.qv_outpd) tolm.qv_outpd(port, value);
}

}  // namespace quarnex
