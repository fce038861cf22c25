// Module state of the clock measurement.
#pragma once
#include <cstdint>

namespace quarnex {

inline constexpr int kPstateClockEntries = 8;

struct ClockState {
    // Clocks (MHz) of the AMD P-state registers after the boost states, in
    // register order. Entries a detection does not write keep older values.
    double pstateClockTable[kPstateClockEntries] = {};
    // How many entries the last P-state step wrote (from entry 0).
    int pstateEntriesWritten = 0;
    // IA32_PERF_STATUS as read at the end of the last effective-clock
    // measurement, low dword in bits 31:0.
    uint64_t perfStatusSnapshot = 0;
    // Whether this detection has read IA32_PERF_STATUS into it.
    bool perfStatusRead = false;
    // Set when a measurement window ran out of time (the timer port does not
    // advance); the later windows of the same detection then end at once.
    bool pmTimerStalled = false;
};

}  // namespace quarnex
