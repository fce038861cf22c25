// What each platform lets the command find out about the library's clocks
// (cli/linux/, cli/windows/).
#pragma once
#include <string>
#include <vector>

#include "cli/clock_notes.h"

namespace quarnex::cli {

// Why the library's clock codes read "N/A" on this machine, as far as the
// platform can tell by looking at what the library needs; `portAnswer` is
// code -1's answer. A hypervisor is added by the caller.
std::vector<ClockCause> platformClockCauses(const std::string& portAnswer);

// The counter and the system's clock read together where the command's
// window opens, at the start of its run; not taken where the build cannot
// tell that the processor has the counter before it asks CPUID.
struct ClockStart {
    bool taken = false;
    uint64_t ticks = 0;
    uint64_t clock = 0;  // the system clock's own units
};
ClockStart startCommandClock();

// The time-stamp counter timed against the system's own clock (when
// `counterPresent`: CPUID leaf 1 EDX bit 4) over the window `start` opened,
// waiting out what is left of 1 ms where less has passed (over 1 ms from
// now where `start` was not taken), and the frequencies the system's
// cpufreq reports where it has them; tscInvariant is left to the caller.
CommandClock measureCommandClock(bool counterPresent, const ClockStart& start);

}  // namespace quarnex::cli
