// tolm.dll, simulated: the hardware-access component that the machine
// simulator serves, as a DLL, so that quarnex.dll binds it through the real
// Windows loader and calls it through the real exported entry points.
//
//   QUARNEX_TOLM_MACHINE  the machine file it serves (required; without it, or
//                         with a file that cannot be read or says
//                         `tolm absent`, the DLL refuses to load)
//   QUARNEX_TOLM_CLOCK    "real": the power-management timer runs on real time
//                         (the performance counter) and IA32_APERF counts with
//                         the processor's own time-stamp counter, so that a
//                         library timing the time-stamp counter against the
//                         timer measures this machine's real rate. Otherwise
//                         everything runs on the simulated clock.
#define WIN32_LEAN_AND_MEAN
#define NOMINMAX
#include <windows.h>
#include <intrin.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "core/tolm_abi.h"
#include "sim/machine_reader.h"
#include "sim/simulator.h"

namespace {

using quarnex::TolmEntryPoints;
using quarnex::sim::Simulator;

constexpr uint32_t kMsrAperf = 0xE8;
constexpr double kPmTimerHz = 3579545.0;

// Made when the DLL is loaded, kept while it is.
Simulator* simulator = nullptr;
const TolmEntryPoints* served = nullptr;

bool realClock = false;
LARGE_INTEGER realStart{};
LARGE_INTEGER realFrequency{};

void complain(const char* what, const std::string& detail) {
    std::fprintf(stderr, "simulated tolm.dll: %s%s%s\n", what, detail.empty() ? "" : ": ", detail.c_str());
    std::fflush(stderr);
}

bool start() {
    const char* path = std::getenv("QUARNEX_TOLM_MACHINE");
    if (!path || !*path) {
        complain("QUARNEX_TOLM_MACHINE names no machine file", "");
        return false;
    }
    quarnex::sim::Machine machine;
    std::string error;
    if (!quarnex::sim::readMachineFile(path, machine, error)) {
        complain("cannot read the machine file", error);
        return false;
    }
    const char* clock = std::getenv("QUARNEX_TOLM_CLOCK");
    realClock = clock && std::strcmp(clock, "real") == 0;
    if (realClock && (!QueryPerformanceFrequency(&realFrequency) || realFrequency.QuadPart <= 0)) {
        complain("no performance counter for the real-time timer", "");
        return false;
    }
    QueryPerformanceCounter(&realStart);
    simulator = new Simulator(std::move(machine));
    served = simulator->loadTolm();
    if (!served) {
        complain("the machine file says the component is absent", path);
        delete simulator;
        simulator = nullptr;
        return false;
    }
    return true;
}

// The timer on real time: ticks of 3.579545 MHz since the DLL was loaded, in
// the machine's 24 or 32 bits.
bool realTimerRead(uint32_t port, uint32_t& value) {
    if (!realClock || !simulator->pmTimerPort() || (port & 0xFFFFu) != *simulator->pmTimerPort() ||
        simulator->machine().pmTimer == quarnex::sim::PmTimerKind::stuck) {
        return false;
    }
    LARGE_INTEGER now{};
    QueryPerformanceCounter(&now);
    const uint64_t elapsed = uint64_t(now.QuadPart - realStart.QuadPart);
    const uint64_t perSecond = uint64_t(realFrequency.QuadPart);
    const uint64_t ticks = elapsed / perSecond * uint64_t(kPmTimerHz) +
                           uint64_t(double(elapsed % perSecond) * kPmTimerHz / double(perSecond));
    value = simulator->machine().pmTimer == quarnex::sim::PmTimerKind::bits32 ? uint32_t(ticks)
                                                                              : uint32_t(ticks & 0xFFFFFFu);
    return true;
}

uint32_t portIn(uint32_t port, uint32_t mask, TolmIn simulated) {
    uint32_t value = 0;
    if (realTimerRead(port, value)) return value & mask;
    return simulated(port);
}

}  // namespace

extern "C" {

TOLM_EXPORT int TOLM_CDECL ReadMSR(uint32_t index, uint32_t value[2]) {
    if (realClock && index == kMsrAperf && value) {
        const uint64_t count = __rdtsc();
        value[0] = uint32_t(count);
        value[1] = uint32_t(count >> 32);
        return 1;
    }
    return served->ReadMSR(index, value);
}
TOLM_EXPORT TolmMapping TOLM_CDECL MapMemEx(uint32_t physLow, uint32_t physHigh, uint32_t length) {
    return served->MapMemEx(physLow, physHigh, length);
}
TOLM_EXPORT int TOLM_CDECL UnMapMemEx(uintptr_t linear, uint32_t token) { return served->UnMapMemEx(linear, token); }
TOLM_EXPORT int TOLM_CDECL MapMem_Phys_To_Linear(uint32_t physLow, uint32_t physHigh, uint32_t length,
                                                 void** buffer) {
    return served->MapMem_Phys_To_Linear(physLow, physHigh, length, buffer);
}
TOLM_EXPORT uintptr_t TOLM_CDECL MapMem(uint32_t phys, uint32_t length) { return served->MapMem(phys, length); }
TOLM_EXPORT int TOLM_CDECL UnMapMem(uintptr_t linear) { return served->UnMapMem(linear); }
TOLM_EXPORT uint32_t TOLM_CDECL qv_inp(uint32_t port) { return portIn(port, 0xFFu, served->qv_inp); }
TOLM_EXPORT uint32_t TOLM_CDECL qv_inpw(uint32_t port) { return portIn(port, 0xFFFFu, served->qv_inpw); }
TOLM_EXPORT uint32_t TOLM_CDECL qv_inpd(uint32_t port) { return portIn(port, 0xFFFFFFFFu, served->qv_inpd); }
TOLM_EXPORT void TOLM_CDECL qv_outp(uint32_t port, uint32_t value) { served->qv_outp(port, value); }
TOLM_EXPORT void TOLM_CDECL qv_outpw(uint32_t port, uint32_t value) { served->qv_outpw(port, value); }
TOLM_EXPORT void TOLM_CDECL qv_outpd(uint32_t port, uint32_t value) { served->qv_outpd(port, value); }

BOOL WINAPI DllMain(HINSTANCE, DWORD reason, LPVOID) {
    if (reason == DLL_PROCESS_ATTACH) return start() ? TRUE : FALSE;
    return TRUE;
}

}  // extern "C"
