// Binary interface of the hardware-access component (libtolm.so / tolm.dll).
// Every entry point is cdecl and exported undecorated, so a component built
// with another compiler binds. Shared by the library, the Linux component and
// the simulated components.
#pragma once
#include <cstdint>

#if defined(_WIN32)
#define TOLM_CDECL __cdecl
#else
#define TOLM_CDECL
#endif

extern "C" {

// Result of MapMemEx: linear 0 means failure. On 32-bit Windows this eight-byte
// structure is returned in EDX:EAX (linear in EAX, token in EDX).
struct TolmMapping {
    uintptr_t linear;
    uint32_t token;
};

using TolmReadMsr = int(TOLM_CDECL*)(uint32_t index, uint32_t value[2]);
using TolmMapMem = uintptr_t(TOLM_CDECL*)(uint32_t phys, uint32_t length);
using TolmUnMapMem = int(TOLM_CDECL*)(uintptr_t linear);
using TolmMapMemEx = TolmMapping(TOLM_CDECL*)(uint32_t physLow, uint32_t physHigh, uint32_t length);
using TolmUnMapMemEx = int(TOLM_CDECL*)(uintptr_t linear, uint32_t token);
using TolmMapMemPhysToLinear = int(TOLM_CDECL*)(uint32_t physLow, uint32_t physHigh, uint32_t length,
                                                void** buffer);
using TolmOut = void(TOLM_CDECL*)(uint32_t port, uint32_t value);
using TolmIn = uint32_t(TOLM_CDECL*)(uint32_t port);

}  // extern "C"

namespace quarnex {

// The twelve entry points, as looked up by name after loading the component.
struct TolmEntryPoints {
    TolmReadMsr ReadMSR = nullptr;
    TolmMapMem MapMem = nullptr;
    TolmUnMapMem UnMapMem = nullptr;
    TolmMapMemEx MapMemEx = nullptr;
    TolmUnMapMemEx UnMapMemEx = nullptr;
    TolmMapMemPhysToLinear MapMem_Phys_To_Linear = nullptr;
    TolmOut qv_outp = nullptr;
    TolmOut qv_outpw = nullptr;
    TolmOut qv_outpd = nullptr;
    TolmIn qv_inp = nullptr;
    TolmIn qv_inpw = nullptr;
    TolmIn qv_inpd = nullptr;
};

// Names in the order of the fields above.
inline constexpr const char* kTolmEntryNames[12] = {
    "ReadMSR", "MapMem",  "UnMapMem",  "MapMemEx", "UnMapMemEx", "MapMem_Phys_To_Linear",
    "qv_outp", "qv_outpw", "qv_outpd", "qv_inp",   "qv_inpw",    "qv_inpd",
};

}  // namespace quarnex
