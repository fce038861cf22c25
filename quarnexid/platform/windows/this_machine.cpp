// Windows: the processors of the process's processor group that its
// affinity mask allows (32 at most in a 32-bit process), each read on a
// thread created suspended, pinned (SetThreadAffinityMask) and only then
// started, one after the other. A processor the thread cannot be pinned to is
// skipped; where none can be, one unpinned thread reads the processor it
// runs on.
#include "quarnexid/platform/this_machine.h"

#include <windows.h>

#include <bit>
#include <memory>

#include "quarnexid/platform/live_cpuid.h"

namespace quarnex::idlib {

namespace {

struct Visit {
    bool pinned = false;  // the thread runs where it should: only then does it read
    const catalog::CpuidSnapshot* first = nullptr;  // the processor read in full; none: this one is
    catalog::CpuidSnapshot snapshot;
};

DWORD WINAPI readOnThread(LPVOID argument) {
    Visit& visit = *static_cast<Visit*>(argument);
    if (!visit.pinned) return 0;
    LiveCpuid live;
    visit.snapshot.capture(live, visit.first);
    return 0;
}

// Runs the visit on a new thread, on the processors of `mask` (0: wherever
// the system puts it); false where the thread cannot be made so.
bool runVisit(Visit& visit, DWORD_PTR mask) {
    HANDLE thread = CreateThread(nullptr, 0, readOnThread, &visit, CREATE_SUSPENDED, nullptr);
    if (!thread) return false;
    // A thread created suspended runs to its end either way: not pinned, it
    // reads nothing.
    visit.pinned = mask == 0 || SetThreadAffinityMask(thread, mask) != 0;
    const bool ran = ResumeThread(thread) != DWORD(-1) && WaitForSingleObject(thread, INFINITE) == WAIT_OBJECT_0;
    CloseHandle(thread);
    return visit.pinned && ran;
}

}  // namespace

bool readThisMachine(ThisMachine& out, std::string& error) {
    out = ThisMachine{};
    DWORD_PTR processMask = 0;
    DWORD_PTR systemMask = 0;
    if (!GetProcessAffinityMask(GetCurrentProcess(), &processMask, &systemMask)) {
        processMask = 0;
        systemMask = 0;
    }
    out.reported = uint32_t(std::popcount(uint64_t(systemMask)));
    auto visit = std::make_unique<Visit>();
    visit->snapshot.reserve();  // the threads' captures then allocate nothing
    for (unsigned bit = 0; bit < sizeof(DWORD_PTR) * 8; ++bit) {
        const DWORD_PTR mask = DWORD_PTR(1) << bit;
        if (!(processMask & mask)) continue;
        visit->first = out.snapshots.empty() ? nullptr : &out.snapshots[0];
        if (runVisit(*visit, mask)) out.snapshots.push_back(visit->snapshot);
    }
    if (out.snapshots.empty()) {
        visit->first = nullptr;
        if (!runVisit(*visit, 0)) {
            error = "this machine: no thread could be started to read a processor";
            return false;
        }
        out.snapshots.push_back(visit->snapshot);
    }
    return true;
}

}  // namespace quarnex::idlib
