// The timed clock measurements against the ACPI power-management timer, the
// HyperTransport link ratio and the clock-register collection.
#pragma once
#include <cstdint>
#include <optional>

#include "core/processor_record.h"

namespace quarnex {

// Power-management-timer ticks in one measurement window: 10 ms at
// 3.579545 MHz.
inline constexpr uint32_t kPmTimerWindowTicks = 35796;
// A window that has not ended after this much monotonic time (a stuck or
// wrong timer port) ends without a measurement.
inline constexpr uint64_t kPmTimerWindowLimitMicros = 100000;
// ... or after this many reads of the port (a port whose reads do not take
// time at all): ten windows' worth of ticks.
inline constexpr uint32_t kPmTimerWindowReadLimit = 10 * kPmTimerWindowTicks;

// Ticks from `start` to `now` of a 24-bit timer (start below 2^24) or a
// 32-bit one.
uint32_t pmTimerElapsed(uint32_t start, uint32_t now);

// Ticks of a 32-bit counter between two readings, modulo 2^32 (the low
// dword of the time-stamp counter counts up, the APIC timer down).
constexpr uint32_t countUpTicks(uint32_t start, uint32_t end) { return end - start; }
constexpr uint32_t countDownTicks(uint32_t start, uint32_t end) { return start - end; }

// Busy-waits one window on the timer at `pmTimerPort`; false when the window
// ran out of time. After one such window the timer is taken as stalled and
// the later windows of the same detection end at once (see ClockState).
bool waitPmTimerWindow(uint16_t pmTimerPort);

// The rates over one window in MHz; 0.0 when the window ran out of time.
// The time-stamp counter and APIC rates are also stored in `busClock`.
double measureTscClock(ProcessorRecord& record, uint16_t pmTimerPort);
// On Windows 8, and without a mapped APIC window, nothing is measured and
// the current `busClock` is returned.
double measureApicTimerClock(ProcessorRecord& record, uint16_t pmTimerPort);
// IA32_APERF, a whole number of MHz (0.0 when the counter ran backwards or
// the window ran out of time); also keeps IA32_PERF_STATUS in the module's
// perfStatusSnapshot when it reads. Nothing when IA32_APERF cannot be read.
std::optional<double> measureEffectiveClock(uint16_t pmTimerPort);
// The same, 0.0 when IA32_APERF cannot be read.
double measureAperfClock(ProcessorRecord& record, uint16_t pmTimerPort);

// The HyperTransport link clock over 200 MHz; -1.0 for an unknown code.
double readLinkRatio();

// Reads the vendor's and family's clock registers into the record and
// decodes the multiplier when one was read.
void collectClockRegisters(ProcessorRecord& record);

// True on the Windows 8 paths (OS codes 22 and 23), which have no APIC window.
bool onWindows8();

}  // namespace quarnex
