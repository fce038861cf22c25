// The system seam on Linux.
#include <cpuid.h>
#include <dlfcn.h>
#include <link.h>
#include <fcntl.h>
#include <sched.h>
#include <sys/resource.h>
#include <time.h>
#include <unistd.h>
#include <x86intrin.h>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>

#include "core/text.h"
#include "platform/linux/published_acpi.h"
#include "platform/system.h"
#include "core/tolm_abi.h"

#ifndef QUARNEX_PROGRAM_COMPONENT_FOLDER
#define QUARNEX_PROGRAM_COMPONENT_FOLDER ""
#endif

namespace quarnex {

namespace {

// Linux has no process-wide affinity: the library is single-threaded and
// runs on the host's calling thread, so the calling thread's mask stands for
// the process mask, with the rules of the Windows call (a mask that selects
// no processor, or names one the system lacks, is refused).
class LinuxSystem final : public SystemSeam {
public:
    CpuidResult cpuid(uint32_t leaf, uint32_t subleaf) override {
        CpuidResult r;
        __cpuid_count(leaf, subleaf, r.eax, r.ebx, r.ecx, r.edx);
        return r;
    }

    uint64_t readTimeStampCounter() override { return __rdtsc(); }

    bool setProcessAffinity(uint32_t mask) override {
        if (!applicable(mask) || !apply(mask)) return false;
        processMask_ = mask;
        pinnedPastMask_ = false;
        return true;
    }

    // Every logical processor the machine is configured with; the offline
    // ones refuse to be pinned to.
    uint32_t pinnableProcessors() override { return configured(); }

    bool pinProcess(uint32_t index) override {
        if (index >= pinnableProcessors()) return false;
        // The fixed set where it holds the processor (no allocation), else
        // one as large as the index.
        cpu_set_t fixed;
        const size_t count = size_t(index) + 1;
        cpu_set_t* set = index < CPU_SETSIZE ? &fixed : CPU_ALLOC(count);
        if (!set) return false;
        const size_t size = set == &fixed ? sizeof fixed : CPU_ALLOC_SIZE(count);
        CPU_ZERO_S(size, set);
        CPU_SET_S(index, size, set);
        const bool pinned = sched_setaffinity(0, size, set) == 0;
        if (set != &fixed) CPU_FREE(set);
        if (!pinned) return false;
        // Past the 32-bit mask, the process mask names none of the
        // processors a thread mask can.
        processMask_ = index < 32 ? uint32_t(1) << index : 0u;
        pinnedPastMask_ = index >= 32;
        return true;
    }

    uint32_t setThreadAffinity(uint32_t mask) override {
        if (!applicable(mask)) return 0;
        if (pinnedPastMask_ || (processMask_ != 0 && (mask & ~processMask_) != 0)) return 0;
        const uint32_t previous = current();
        if (!apply(mask)) return 0;
        return previous != 0 ? previous : mask;
    }

    void raisePriority() override {
        savedNice_ = getpriority(PRIO_PROCESS, 0);
        struct sched_param param {};
        param.sched_priority = sched_get_priority_max(SCHED_FIFO);
        raisedPolicy_ = sched_setscheduler(0, SCHED_FIFO, &param) == 0;
        if (!raisedPolicy_) raisedNice_ = setpriority(PRIO_PROCESS, 0, -20) == 0;
    }

    void restorePriority() override {
        if (raisedPolicy_) {
            struct sched_param param {};
            sched_setscheduler(0, SCHED_OTHER, &param);
            raisedPolicy_ = false;
        }
        if (raisedNice_) {
            setpriority(PRIO_PROCESS, 0, savedNice_);
            raisedNice_ = false;
        }
    }

    void sleepMs(uint32_t ms) override {
        if (ms == 0) {
            sched_yield();
            return;
        }
        struct timespec want {
            static_cast<time_t>(ms / 1000), static_cast<long>(ms % 1000) * 1000000L
        };
        while (nanosleep(&want, &want) != 0 && errno == EINTR) {
        }
    }

    uint64_t monotonicMicros() override {
        struct timespec now {};
        clock_gettime(CLOCK_MONOTONIC, &now);
        return uint64_t(now.tv_sec) * 1000000u + uint64_t(now.tv_nsec) / 1000u;
    }

    SystemReport systemReport() override {
        SystemReport report;
        const long online = sysconf(_SC_NPROCESSORS_ONLN);
        report.processorCount = online > 0 ? uint32_t(online) : 1u;
        // What Windows reports for an x86 processor: architecture 0, type
        // 586, and the family as level.
        report.architecture = 0;
        report.processorType = 586;
        report.level = processorLevel();
        return report;
    }

    bool osVersion(bool, OsVersionRecord&) override { return false; }
    bool hasWow64Folder() override { return false; }

    // The component is loaded from the folder of the file that holds this
    // code (libquarnex.so, or the program that links the library in), by its
    // full path, never through the library search path: a libtolm.so.1
    // planted in the working directory or on the search path never gets into
    // a host that has hardware rights. An installed program finds it in the
    // library folder instead, by the path from its own folder that the build
    // fixed (../lib/<multiarch>), resolved from its own absolute path too.
    // The path is looked up once: the file that holds this code stays where
    // it was loaded from for the life of the process.
    const TolmEntryPoints* loadTolm() override {
        if (!knowPath()) return nullptr;
        void* handle = dlopen(path_, RTLD_NOW | RTLD_LOCAL);
        if (!handle) return nullptr;
        lookUpTolmEntryPoints(tolm_, [handle](const char* name) { return dlsym(handle, name); });
        return &tolm_;
    }

    bool tolmPath(char* out, size_t cap) override {
        if (!knowPath() || std::strlen(path_) + 1 > cap) return false;
        copyText(out, cap, path_);
        return true;
    }

    void showMessage(const char* text, const char* caption) override {
        std::fprintf(stderr, "%s: %s\n", caption, text);
    }

    bool publishedAcpi(PublishedAcpi& out) override { return readPublishedAcpi(out); }

private:
    // The component's file, named by its SONAME (its binary interface's version).
    static constexpr const char* kComponentFile = "libtolm.so.1";
    // Where an installed program that links the library in finds the
    // component, relative to the program's folder (empty: beside it only).
    static constexpr const char* kProgramComponentFolder = QUARNEX_PROGRAM_COMPONENT_FOLDER;

    // Works out path_ the first time; false when it cannot be.
    bool knowPath() {
        if (path_[0] == '\0' && !componentPath(path_, sizeof path_)) path_[0] = '\0';
        return path_[0] != '\0';
    }

    // The component beside the file that holds this code; for a program
    // without one beside it, the one in the folder the installation fixed.
    static bool componentPath(char* out, size_t cap) {
        bool program = false;
        if (!ownFile(out, cap, program)) return false;
        char* slash = std::strrchr(out, '/');
        if (!slash) return false;
        slash[1] = '\0';
        const size_t folder = size_t(slash + 1 - out);
        if (!appendWhole(out, cap, kComponentFile)) return false;
        if (!program || kProgramComponentFolder[0] == '\0' || access(out, F_OK) == 0) return true;
        out[folder] = '\0';
        // The program's path is the kernel's, without links, so each leading
        // ".." takes one folder off it (and the path tried reads plainly).
        const char* rest = kProgramComponentFolder;
        while (std::strncmp(rest, "..", 2) == 0 && (rest[2] == '/' || rest[2] == '\0')) {
            char* end = out + std::strlen(out) - 1;  // its trailing slash
            while (end > out && end[-1] != '/') --end;
            if (end == out) return false;  // above the root
            *end = '\0';
            rest += rest[2] == '/' ? 3 : 2;
        }
        return (rest[0] == '\0' || (appendWhole(out, cap, rest) && appendWhole(out, cap, "/"))) &&
               appendWhole(out, cap, kComponentFile);
    }

    // Appends `text` when all of it fits (a path cut to fit names another file).
    static bool appendWhole(char* out, size_t cap, const char* text) {
        if (std::strlen(out) + std::strlen(text) + 1 > cap) return false;
        appendText(out, cap, text);
        return true;
    }

    // The file that holds this code, found with dladdr: for the program (the
    // loader's entry without a name) the kernel's link to its executable;
    // for a library the path the loader opened it by, or when that is not
    // absolute the file mapped at this code's address in the process's
    // memory map. `program` tells whether that file is the program itself.
    static bool ownFile(char* out, size_t cap, bool& program) {
        Dl_info info{};
        struct link_map* map = nullptr;
        const void* code = reinterpret_cast<const void*>(&nativeSeam);
        if (dladdr1(code, &info, reinterpret_cast<void**>(&map), RTLD_DL_LINKMAP) == 0) return false;
        program = map && map->l_name && map->l_name[0] == '\0';
        // For the program the loader gives argv[0], which whoever starts it
        // chooses (exec -a): only the kernel's link names its file.
        if (program) return executableFile(out, cap);
        if (info.dli_fname && info.dli_fname[0] == '/') {
            if (std::strlen(info.dli_fname) + 1 > cap) return false;
            copyText(out, cap, info.dli_fname);
            return true;
        }
        return mappedFile(uintptr_t(code), out, cap);
    }

    // The absolute path of the running program (one system call, where the
    // memory map is a whole text the kernel writes out).
    static bool executableFile(char* out, size_t cap) {
        if (cap < 2) return false;
        const ssize_t n = readlink("/proc/self/exe", out, cap - 1);
        if (n <= 0 || size_t(n) >= cap - 1) return false;  // failed, or perhaps cut
        out[n] = '\0';
        return out[0] == '/' && !std::strstr(out, " (deleted)");
    }

    // The absolute path of the file mapped at `address`, from /proc/self/maps
    // (lines "START-END PERMS OFFSET DEVICE INODE PATH").
    static bool mappedFile(uintptr_t address, char* out, size_t cap) {
        const int fd = open("/proc/self/maps", O_RDONLY | O_CLOEXEC);
        if (fd < 0) return false;
        char chunk[4096];
        char line[PATH_MAX + 128];
        size_t used = 0;
        bool tooLong = false;  // a line cut to fit would name another file
        bool found = false;
        ssize_t got = 0;
        while (!found && (got = read(fd, chunk, sizeof chunk)) > 0) {
            for (ssize_t i = 0; i < got && !found; ++i) {
                if (chunk[i] != '\n') {
                    if (used + 1 < sizeof line) line[used++] = chunk[i];
                    else tooLong = true;
                    continue;
                }
                line[used] = '\0';
                found = !tooLong && mapsLineHolds(line, address, out, cap);
                used = 0;
                tooLong = false;
            }
        }
        close(fd);
        return found;
    }

    static bool mapsLineHolds(const char* line, uintptr_t address, char* out, size_t cap) {
        unsigned long start = 0, end = 0;
        if (std::sscanf(line, "%lx-%lx", &start, &end) != 2) return false;
        if (address < start || address >= end) return false;
        const char* file = std::strchr(line, '/');
        if (!file || std::strstr(file, " (deleted)") || std::strlen(file) + 1 > cap) return false;
        copyText(out, cap, file);
        return true;
    }

    // The processors the system has, as a mask. Asking the C library reads a
    // file under /sys each time; the set does not change while the process
    // runs, so it is asked once, at the first affinity call.
    // The logical processors the machine is configured with, asked once:
    // the C library reads a file under /sys each time.
    uint32_t configured() {
        if (configured_ == 0) {
            const long configured = sysconf(_SC_NPROCESSORS_CONF);
            configured_ = configured > 0 ? uint32_t(configured) : 1u;
        }
        return configured_;
    }
    uint32_t systemMask() { return configured() >= 32 ? 0xFFFFFFFFu : (1u << configured()) - 1u; }
    bool applicable(uint32_t mask) { return mask != 0 && (mask & ~systemMask()) == 0; }

    // The family as the system report's level, from the processor's leaf 1
    // (taken once: it is the same on every processor of the system).
    uint16_t processorLevel() {
        if (level_ == 0) {
            const CpuidResult leaf1 = cpuid(1, 0);
            uint32_t family = (leaf1.eax >> 8) & 0xF;
            if (family == 0xF) family += (leaf1.eax >> 20) & 0xFF;
            level_ = uint16_t(family);
        }
        return level_;
    }

    static bool apply(uint32_t mask) {
        cpu_set_t set;
        CPU_ZERO(&set);
        for (int i = 0; i < 32; ++i) {
            if (mask & (1u << i)) CPU_SET(i, &set);
        }
        return sched_setaffinity(0, sizeof set, &set) == 0;
    }

    static uint32_t current() {
        cpu_set_t set;
        CPU_ZERO(&set);
        if (sched_getaffinity(0, sizeof set, &set) != 0) return 0;
        uint32_t mask = 0;
        for (int i = 0; i < 32; ++i) {
            if (CPU_ISSET(i, &set)) mask |= 1u << i;
        }
        return mask;
    }

    char path_[PATH_MAX + 16] = {};
    TolmEntryPoints tolm_;
    uint32_t processMask_ = 0;
    uint32_t configured_ = 0;
    bool pinnedPastMask_ = false;
    uint16_t level_ = 0;
    int savedNice_ = 0;
    bool raisedPolicy_ = false;
    bool raisedNice_ = false;
};

LinuxSystem linuxSystem;

}  // namespace

SystemSeam& nativeSeam() { return linuxSystem; }

}  // namespace quarnex
