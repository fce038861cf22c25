// Linux: the online logical processors (/sys/devices/system/cpu/online, else
// the count sysconf gives), each read on a thread created already pinned to
// it (pthread_attr_setaffinity_np), one after the other. A processor the
// thread cannot be pinned to (outside the cgroup's cpuset, gone offline) is
// skipped; where none can be, one unpinned thread reads the processor it
// runs on.
#include "quarnexid/platform/this_machine.h"

#include <pthread.h>
#include <sched.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "quarnexid/platform/live_cpuid.h"

namespace quarnex::idlib {

namespace {

// Far above any machine; a list naming more is not believed.
constexpr long kMaxCpuIndex = 1L << 20;

// "0-3,5,8-11": the processors of a cpulist, in order; false when the text
// is not one.
bool parseCpuList(const char* text, std::vector<int>& cpus) {
    cpus.clear();
    const char* p = text;
    while (*p && *p != '\n') {
        char* end = nullptr;
        errno = 0;
        const long first = std::strtol(p, &end, 10);
        if (end == p || errno != 0 || first < 0 || first > kMaxCpuIndex) return false;
        long last = first;
        p = end;
        if (*p == '-') {
            ++p;
            last = std::strtol(p, &end, 10);
            if (end == p || errno != 0 || last < first || last > kMaxCpuIndex) return false;
            p = end;
        }
        for (long cpu = first; cpu <= last; ++cpu) cpus.push_back(int(cpu));
        if (*p == ',') ++p;
        else if (*p && *p != '\n') return false;
    }
    return !cpus.empty();
}

std::vector<int> onlineCpus() {
    std::vector<int> cpus;
    if (FILE* file = std::fopen("/sys/devices/system/cpu/online", "re")) {
        char text[4096] = {};
        const size_t got = std::fread(text, 1, sizeof text - 1, file);
        std::fclose(file);
        text[got] = '\0';
        if (got > 0 && got < sizeof text - 1 && parseCpuList(text, cpus)) return cpus;
    }
    // Without sysfs: the count the C library gives, numbered from 0.
    const long online = sysconf(_SC_NPROCESSORS_ONLN);
    cpus.clear();
    for (long cpu = 0; cpu < online && cpu <= kMaxCpuIndex; ++cpu) cpus.push_back(int(cpu));
    return cpus;
}

struct Visit {
    int cpu = -1;  // -1: not pinned
    const catalog::CpuidSnapshot* first = nullptr;  // the processor read in full; none: this one is
    catalog::CpuidSnapshot snapshot;
    bool onItsProcessor = false;
};

void* readOnThread(void* argument) {
    Visit& visit = *static_cast<Visit*>(argument);
    // Created pinned, the thread runs only there; checked all the same
    // where the system says where it runs.
    const int where = sched_getcpu();
    visit.onItsProcessor = visit.cpu < 0 || where < 0 || where == visit.cpu;
    if (visit.onItsProcessor) {
        LiveCpuid live;
        visit.snapshot.capture(live, visit.first);
    }
    return nullptr;
}

// Runs the visit on a new thread, pinned to its processor unless it is -1;
// false where the thread cannot be made so.
bool runVisit(Visit& visit) {
    pthread_attr_t attributes;
    if (pthread_attr_init(&attributes) != 0) return false;
    bool ok = true;
    cpu_set_t* set = nullptr;
    if (visit.cpu >= 0) {
        const size_t count = size_t(visit.cpu) + 1;
        set = CPU_ALLOC(count);
        if (!set) {
            pthread_attr_destroy(&attributes);
            return false;
        }
        const size_t size = CPU_ALLOC_SIZE(count);
        CPU_ZERO_S(size, set);
        CPU_SET_S(size_t(visit.cpu), size, set);
        ok = pthread_attr_setaffinity_np(&attributes, size, set) == 0;
    }
    pthread_t thread;
    ok = ok && pthread_create(&thread, &attributes, readOnThread, &visit) == 0;
    if (ok) ok = pthread_join(thread, nullptr) == 0 && visit.onItsProcessor;
    if (set) CPU_FREE(set);
    pthread_attr_destroy(&attributes);
    return ok;
}

}  // namespace

bool readThisMachine(ThisMachine& out, std::string& error) {
    out = ThisMachine{};
    const std::vector<int> cpus = onlineCpus();
    out.reported = uint32_t(cpus.size());
    auto visit = std::make_unique<Visit>();
    visit->snapshot.reserve();  // the threads' captures then allocate nothing
    for (int cpu : cpus) {
        visit->cpu = cpu;
        visit->first = out.snapshots.empty() ? nullptr : &out.snapshots[0];
        if (runVisit(*visit)) out.snapshots.push_back(visit->snapshot);
    }
    if (out.snapshots.empty()) {
        visit->cpu = -1;
        visit->first = nullptr;
        if (!runVisit(*visit)) {
            error = "this machine: no thread could be started to read a processor";
            return false;
        }
        out.snapshots.push_back(visit->snapshot);
    }
    return true;
}

}  // namespace quarnex::idlib
