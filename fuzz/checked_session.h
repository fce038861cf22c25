// The whole host session against a simulated machine, with the checks that
// must hold whatever the machine reports: every answer is a text terminated
// within 256 bytes, QvFunc2 writes nothing past the caller's 256 bytes and
// returns 0, and a detection ends within a bounded simulated time. Shared by
// the host-session fuzz target and the hostile-machine tests.
#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "sim/machine.h"

namespace quarnex::fuzz {

// The longest a detection (query code 0) may take on the simulated clock, in
// power-management-timer ticks (see checked_session.cpp for the reckoning).
uint64_t detectionTickBound();

struct SessionRun {
    // What went wrong, one line each; empty when every check held.
    std::vector<std::string> faults;
    // Answers of the first pass: index code + 1 for codes -1 to 36.
    std::array<std::string, 38> answers;
    uint64_t firstDetectionTicks = 0;
    uint64_t secondDetectionTicks = 0;
    // What the simulated machine saw: readings of its power-management timer
    // and the physical-memory mappings still open at the end.
    uint64_t pmTimerReads = 0;
    size_t openMappings = 0;
};

// How the component reads the machine's registers: as the machine lists
// them, or refusing every one (fuzz/failed_access.h).
enum class RegisterReads { listed, refused };

// Installs a simulator of `machine`, puts the library into its load-time
// state, and asks as a host does: -1, 0 with -1's answer, 1 to 36 (QvFunc);
// then 31, 32 and 35 again and a second 0 with `secondAffinity`, followed by
// 1 to 36 once more (QvFunc2 into guarded buffers). Every call has affinity
// argument 0 up to the second detection. Leaves the native seam and a fresh
// load-time state behind.
SessionRun runCheckedSession(sim::Machine machine, int32_t secondAffinity,
                             RegisterReads registers = RegisterReads::listed);

}  // namespace quarnex::fuzz
