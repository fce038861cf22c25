#include "modelname/model_name_dispatcher.h"

#include "api/module_state.h"

namespace quarnex {

const char* resolveModelName(const char*, const char*, const char*, const char*, int32_t, int32_t, uint32_t,
                             uint32_t, const char*, uint32_t, int32_t, uint32_t) {
    return "";
}

const char* resolveModelNameFromSnapshot(ModuleState& m) {
    const DetectionSnapshot& s = m.snapshot;
    return resolveModelName(s.snapBrand, s.textL3, s.textL2, s.snapTechnology, s.snapMaxMultiplier,
                            s.snapThreadCount, s.snapUnlockedRatio, s.snapTdpClass, s.snapPackage,
                            s.snapPerfStatusBit31Clear, s.snapCoreCount, s.snapGraphicsDeviceId);
}

}  // namespace quarnex
