// Binary interface of the hardware-access component (libtolm.so.1 / tolm.dll).
// Every entry point is cdecl and exported undecorated, so a component built
// with another compiler binds. Shared by the library, the Linux component and
// the simulated components.
//
// The library never links these functions: it loads the component at run
// time and looks the twelve names up (TolmEntryPoints below). A component
// defines them (built with TOLM_COMPONENT defined, which exports them).
#pragma once
#include <cstdint>

#if defined(_WIN32)
#define TOLM_CDECL __cdecl
#else
#define TOLM_CDECL
#endif

#if !defined(TOLM_COMPONENT)
#define TOLM_EXPORT
#elif defined(_WIN32)
#define TOLM_EXPORT __declspec(dllexport)
#else
#define TOLM_EXPORT __attribute__((visibility("default")))
#endif

extern "C" {

// Result of MapMemEx: linear 0 means failure. On 32-bit Windows this eight-byte
// structure is returned in EDX:EAX (linear in EAX, token in EDX), as both MSVC
// and mingw return it.
struct TolmMapping {
    uintptr_t linear;
    uint32_t token;
};

// Reads a model-specific register of the processor the calling thread runs
// on into value[0] (bits 31:0) and value[1] (bits 63:32); non-zero on success.
TOLM_EXPORT int TOLM_CDECL ReadMSR(uint32_t index, uint32_t value[2]);
// Maps `length` bytes of physical memory; linear 0 on failure.
TOLM_EXPORT TolmMapping TOLM_CDECL MapMemEx(uint32_t physLow, uint32_t physHigh, uint32_t length);
// Releases a mapping of MapMemEx; non-zero on success.
TOLM_EXPORT int TOLM_CDECL UnMapMemEx(uintptr_t linear, uint32_t token);
// Copies `length` physical bytes into the caller's buffer *buffer (of that
// length); sets *buffer to 0 on failure. Non-zero on success.
TOLM_EXPORT int TOLM_CDECL MapMem_Phys_To_Linear(uint32_t physLow, uint32_t physHigh, uint32_t length,
                                                 void** buffer);
// Maps `length` bytes below 4 GB; 0 on failure. Released by UnMapMem.
TOLM_EXPORT uintptr_t TOLM_CDECL MapMem(uint32_t phys, uint32_t length);
TOLM_EXPORT int TOLM_CDECL UnMapMem(uintptr_t linear);
// Port input of a byte, word and dword (in the low bits of the result).
TOLM_EXPORT uint32_t TOLM_CDECL qv_inp(uint32_t port);
TOLM_EXPORT uint32_t TOLM_CDECL qv_inpw(uint32_t port);
TOLM_EXPORT uint32_t TOLM_CDECL qv_inpd(uint32_t port);
// Port output of a byte, word and dword (from the low bits of `value`).
TOLM_EXPORT void TOLM_CDECL qv_outp(uint32_t port, uint32_t value);
TOLM_EXPORT void TOLM_CDECL qv_outpw(uint32_t port, uint32_t value);
TOLM_EXPORT void TOLM_CDECL qv_outpd(uint32_t port, uint32_t value);

using TolmReadMsr = decltype(&ReadMSR);
using TolmMapMem = decltype(&MapMem);
using TolmUnMapMem = decltype(&UnMapMem);
using TolmMapMemEx = decltype(&MapMemEx);
using TolmUnMapMemEx = decltype(&UnMapMemEx);
using TolmMapMemPhysToLinear = decltype(&MapMem_Phys_To_Linear);
using TolmOut = decltype(&qv_outpd);
using TolmIn = decltype(&qv_inpd);

}  // extern "C"

#if defined(_WIN32) && !defined(_WIN64)
static_assert(sizeof(TolmMapping) == 8, "MapMemEx returns its pair in EDX:EAX");
#endif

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

// Fills `entries` with what `lookUp(name)` (a void pointer, nullptr when the
// component lacks the name) gives for each of the twelve names; each pointer
// is kept as found.
template <typename LookUp>
void lookUpTolmEntryPoints(TolmEntryPoints& entries, LookUp lookUp) {
    const char* const* name = kTolmEntryNames;
    entries.ReadMSR = reinterpret_cast<TolmReadMsr>(lookUp(*name++));
    entries.MapMem = reinterpret_cast<TolmMapMem>(lookUp(*name++));
    entries.UnMapMem = reinterpret_cast<TolmUnMapMem>(lookUp(*name++));
    entries.MapMemEx = reinterpret_cast<TolmMapMemEx>(lookUp(*name++));
    entries.UnMapMemEx = reinterpret_cast<TolmUnMapMemEx>(lookUp(*name++));
    entries.MapMem_Phys_To_Linear = reinterpret_cast<TolmMapMemPhysToLinear>(lookUp(*name++));
    entries.qv_outp = reinterpret_cast<TolmOut>(lookUp(*name++));
    entries.qv_outpw = reinterpret_cast<TolmOut>(lookUp(*name++));
    entries.qv_outpd = reinterpret_cast<TolmOut>(lookUp(*name++));
    entries.qv_inp = reinterpret_cast<TolmIn>(lookUp(*name++));
    entries.qv_inpw = reinterpret_cast<TolmIn>(lookUp(*name++));
    entries.qv_inpd = reinterpret_cast<TolmIn>(lookUp(*name++));
}

}  // namespace quarnex
