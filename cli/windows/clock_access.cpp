// On Windows the command can tell only whether the library loaded tolm.dll;
// what the component's driver could not reach stays unknown. Its own clock is the
// time-stamp counter against the performance counter; Windows has no
// cpufreq.
#define WIN32_LEAN_AND_MEAN
#define NOMINMAX
#include <windows.h>
#include <intrin.h>

#include <string>

#include "cli/clock_access.h"
#include "cli/component_notice.h"
#include "platform/hardware_access.h"
#include "platform/system.h"

namespace quarnex::cli {

namespace {

constexpr unsigned kWindowUs = 1000;

}  // namespace

std::vector<ClockCause> platformClockCauses(const std::string& portAnswer) {
    if (!hardwareAccessBound()) {
        const std::string path = componentLookupPath(nativeSeam());
        return {{"component_missing", "",
                 path.empty() ? "the hardware-access component could not be loaded"
                              : "the hardware-access component could not be loaded from " + path}};
    }
    if (portAnswer != "0") {
        return {{"apic_unmapped", "", "the local-APIC registers at FEE00300 could not be mapped through tolm.dll"}};
    }
    return {{"probe_failed", "",
             "the firmware probe through tolm.dll failed (its driver not running, or no ACPI root pointer in the "
             "BIOS area)"}};
}

ClockStart startCommandClock() {
    ClockStart start;
    // Every x86-64 processor has the counter; a 32-bit one may lack it.
#if defined(_M_X64) || defined(__x86_64__)
    LARGE_INTEGER now{};
    if (QueryPerformanceCounter(&now)) {
        start.ticks = __rdtsc();
        start.clock = uint64_t(now.QuadPart);
        start.taken = true;
    }
#endif
    return start;
}

CommandClock measureCommandClock(bool counterPresent, const ClockStart& opened) {
    CommandClock clock;
    clock.reference = "QueryPerformanceCounter";
    LARGE_INTEGER frequency{}, start{}, now{};
    if (!counterPresent || !QueryPerformanceFrequency(&frequency) || frequency.QuadPart <= 0 || !QueryPerformanceCounter(&start)) {
        return clock;
    }
    uint64_t startTicks = __rdtsc();
    if (opened.taken) {
        start.QuadPart = LONGLONG(opened.clock);
        startTicks = opened.ticks;
    }
    const LONGLONG window = frequency.QuadPart * LONGLONG(kWindowUs) / 1000000;
    do {
        QueryPerformanceCounter(&now);
    } while (now.QuadPart - start.QuadPart < window);
    const uint64_t endTicks = __rdtsc();
    const double seconds = double(now.QuadPart - start.QuadPart) / double(frequency.QuadPart);
    if (endTicks > startTicks && seconds > 0) {
        clock.tscMeasured = true;
        clock.tscMhz = double(endTicks - startTicks) / seconds / 1e6;
        clock.windowUs = unsigned(seconds * 1e6);
    }
    return clock;
}

}  // namespace quarnex::cli
