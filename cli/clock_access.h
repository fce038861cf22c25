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

// The time-stamp counter timed against the system's own clock over one
// short window (when `counterPresent`: CPUID leaf 1 EDX bit 4), and the
// frequencies the system's cpufreq reports where it has them; tscInvariant
// is left to the caller.
CommandClock measureCommandClock(bool counterPresent);

}  // namespace quarnex::cli
