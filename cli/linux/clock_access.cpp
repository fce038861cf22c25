// The command's look at what libtolm.so needs on Linux, and its own clock
// measurement. The device root follows QUARNEX_TOLM_DEVICE_ROOT as the
// component does; the sysfs root follows QUARNEX_SYSFS_ROOT as the library
// does (tests point both at stand-in files).
#include <errno.h>
#include <fcntl.h>
#include <sched.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>
#if defined(__i386__) || defined(__x86_64__)
#include <sys/io.h>
#include <x86intrin.h>
#endif

#include <cstdlib>
#include <cstring>
#include <string>

#include "cli/clock_access.h"
#include "cli/component_notice.h"
#include "cli/linux/clock_causes.h"
#include "platform/hardware_access.h"
#include "platform/linux/device_files.h"
#include "platform/linux/published_acpi.h"
#include "platform/root_pointer.h"
#include "platform/system.h"

namespace quarnex::cli {

namespace {

constexpr const char* kDefaultDeviceRoot = "/dev";
constexpr unsigned kWindowUs = 1000;

std::string rootFrom(const char* variable, const char* fallback) {
    const char* root = secure_getenv(variable);
    return root && *root ? root : fallback;
}

std::string deviceRoot() { return rootFrom("QUARNEX_TOLM_DEVICE_ROOT", kDefaultDeviceRoot); }
std::string sysfsRoot() { return rootFrom(kSysfsRootVariable, "/sys"); }

DeviceState stateOf(int error) {
    return error == ENOENT || error == ENXIO || error == ENODEV || error == ENOTDIR ? DeviceState::missing
                                                                                  : DeviceState::refused;
}

// Opens the device read-only, as a test of access, as the component opens
// it (something else in its place is no device); -1 (and `state`) when it
// cannot be opened.
int openDevice(const std::string& path, const AcceptedFile& accepted, DeviceState& state) {
    const int fd = openAcceptedFile(path.c_str(), O_RDONLY, accepted);
    state = fd >= 0 ? DeviceState::open : stateOf(errno);
    return fd;
}

// At most `cap` bytes of a small text file; empty when it cannot be read.
std::string readText(const std::string& path, size_t cap = 256) {
    const int fd = openAcceptedFile(path.c_str(), O_RDONLY, kRegularFileOnly);
    if (fd < 0) return "";
    std::string text(cap, '\0');
    const ssize_t got = read(fd, text.data(), cap);
    close(fd);
    text.resize(got > 0 ? size_t(got) : 0);
    return text;
}

bool exists(const std::string& path) {
    struct stat info {};
    return stat(path.c_str(), &info) == 0;
}

// The 64 KB of firmware at 0xF0000, read through the memory device.
LinuxClockAccess::Area firmwareArea(int memFd) {
    static uint8_t area[kFirmwareLength];
    size_t done = 0;
    while (done < sizeof area) {
        const ssize_t got = pread(memFd, area + done, sizeof area - done, off_t(kFirmwareAddress + done));
        if (got <= 0) return LinuxClockAccess::Area::unread;
        done += size_t(got);
    }
    return findRootPointer(area, kFirmwareLength) >= 0 ? LinuxClockAccess::Area::holdsRootPointer
                                                       : LinuxClockAccess::Area::holdsNone;
}

// The ports, as the component reaches them: the in and out instructions on
// the real devices when the process is granted them, the port device
// otherwise.
DeviceState portAccess(const std::string& root, uint16_t port) {
#if defined(__i386__) || defined(__x86_64__)
    if (root == kDefaultDeviceRoot && ioperm(port, 4, 1) == 0) return DeviceState::open;
#else
    (void)port;
#endif
    DeviceState state = DeviceState::open;
    const int fd = openDevice(root + "/port", kPortDevice, state);
    if (fd >= 0) close(fd);
    return state;
}

// The raw clock in nanoseconds; 0 when the kernel does not give it.
uint64_t rawNanos() {
    struct timespec now {};
    if (clock_gettime(CLOCK_MONOTONIC_RAW, &now) != 0) return 0;
    return uint64_t(now.tv_sec) * 1000000000u + uint64_t(now.tv_nsec);
}

#if defined(__i386__) || defined(__x86_64__)
// A reading of the counter with the raw clock's time at it: the closest of
// a few tries (the midpoint of the two clock reads around the counter).
void pairedReading(uint64_t& nanos, uint64_t& ticks) {
    uint64_t best = UINT64_MAX;
    for (int i = 0; i < 5; ++i) {
        const uint64_t before = rawNanos();
        const uint64_t tsc = __rdtsc();
        const uint64_t after = rawNanos();
        if (after - before < best) {
            best = after - before;
            nanos = before + (after - before) / 2;
            ticks = tsc;
        }
    }
}
#endif

}  // namespace

std::vector<ClockCause> platformClockCauses(const std::string& portAnswer) {
    LinuxClockAccess access;
    access.componentFound = hardwareAccessBound();
    if (!access.componentFound) access.componentPath = componentLookupPath(nativeSeam());
    access.root = geteuid() == 0;
    access.deviceRoot = deviceRoot();
    const std::string sysfs = sysfsRoot();
    access.lockdown = activeLockdown(readText(sysfs + "/kernel/security/lockdown"));
    const int cpu = sched_getcpu();
    access.cpu = cpu >= 0 ? cpu : 0;

    const int memFd = openDevice(access.deviceRoot + "/mem", kMemoryDevice, access.mem);
    if (memFd >= 0) {
        access.area = firmwareArea(memFd);
        close(memFd);
    }
    const long port = std::strtol(portAnswer.c_str(), nullptr, 10);
    access.port = portAccess(access.deviceRoot, port > 0 && port < 0xFFFC ? uint16_t(port) : uint16_t(0xCF8));
    const int msrFd = openDevice(access.deviceRoot + "/cpu/" + std::to_string(access.cpu) + "/msr", kMsrDevice, access.msr);
    if (msrFd >= 0) close(msrFd);

    access.uefi = exists(sysfs + "/firmware/efi");
    PublishedAcpi published;
    access.kernelPublishes = nativeSeam().publishedAcpi(published);
    return linuxClockCauses(access, portAnswer);
}

ClockStart startCommandClock() {
    ClockStart start;
    // Every x86-64 processor has the counter; a 32-bit one may lack it.
#if defined(__x86_64__)
    if (rawNanos() != 0) {
        pairedReading(start.clock, start.ticks);
        start.taken = true;
    }
#endif
    return start;
}

CommandClock measureCommandClock(bool counterPresent, const ClockStart& start) {
    CommandClock clock;
    const int cpu = sched_getcpu();
    clock.cpufreqCpu = cpu >= 0 ? cpu : 0;
    const std::string folder = sysfsRoot() + "/devices/system/cpu/cpu" + std::to_string(clock.cpufreqCpu) + "/cpufreq/";
    clock.cpufreqBaseMhz = cpufreqMhz(readText(folder + "base_frequency"));
    clock.cpufreqMaxMhz = cpufreqMhz(readText(folder + "cpuinfo_max_freq"));

    clock.reference = "CLOCK_MONOTONIC_RAW";
#if defined(__i386__) || defined(__x86_64__)
    if (!counterPresent || rawNanos() == 0) return clock;  // no counter, or no raw clock to time it against
    uint64_t startNanos = start.clock, startTicks = start.ticks, endNanos = 0, endTicks = 0;
    if (!start.taken) pairedReading(startNanos, startTicks);
    while (rawNanos() - startNanos < uint64_t(kWindowUs) * 1000u) {
    }
    pairedReading(endNanos, endTicks);
    if (endTicks > startTicks && endNanos > startNanos) {
        clock.tscMeasured = true;
        clock.tscMhz = double(endTicks - startTicks) * 1000.0 / double(endNanos - startNanos);
        clock.windowUs = unsigned((endNanos - startNanos) / 1000u);
    }
#else
    (void)counterPresent;
    (void)start;
#endif
    return clock;
}

}  // namespace quarnex::cli
