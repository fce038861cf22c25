// On Windows the command can tell only whether tolm.dll is beside it (the
// library, linked into the command, loads it from there); what the
// component's driver could not reach stays unknown. Its own clock is the
// time-stamp counter against the performance counter; Windows has no
// cpufreq.
#define WIN32_LEAN_AND_MEAN
#define NOMINMAX
#include <windows.h>
#include <intrin.h>

#include <string>

#include "cli/clock_access.h"

namespace quarnex::cli {

namespace {

constexpr unsigned kWindowUs = 5000;

bool componentBesideTheCommand() {
    char path[MAX_PATH + 16];
    const DWORD length = GetModuleFileNameA(nullptr, path, MAX_PATH);
    if (length == 0 || length >= MAX_PATH) return true;  // cannot tell: do not claim it is missing
    std::string folder(path, length);
    const size_t separator = folder.find_last_of("\\/");
    if (separator == std::string::npos) return true;
    folder.resize(separator + 1);
    return GetFileAttributesA((folder + "tolm.dll").c_str()) != INVALID_FILE_ATTRIBUTES;
}

}  // namespace

std::vector<ClockCause> platformClockCauses(const std::string& portAnswer) {
    if (!componentBesideTheCommand()) return {{"component_missing", "", "tolm.dll is not beside the command"}};
    if (portAnswer != "0") {
        return {{"apic_unmapped", "", "the local-APIC registers at FEE00300 could not be mapped through tolm.dll"}};
    }
    return {{"probe_failed", "",
             "the firmware probe through tolm.dll failed (its driver not running, or no ACPI root pointer in the "
             "BIOS area)"}};
}

CommandClock measureCommandClock(bool counterPresent) {
    CommandClock clock;
    clock.reference = "QueryPerformanceCounter";
    LARGE_INTEGER frequency{}, start{}, now{};
    if (!counterPresent || !QueryPerformanceFrequency(&frequency) || frequency.QuadPart <= 0 || !QueryPerformanceCounter(&start)) {
        return clock;
    }
    const uint64_t startTicks = __rdtsc();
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
