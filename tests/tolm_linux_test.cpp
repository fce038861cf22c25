// libtolm.so.1, the Linux hardware-access component, driven through its
// exported entry points with regular files standing in for the devices under
// a device root of the test's own.
#include <dlfcn.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <thread>

#include "command_run.h"
#include "core/tolm_abi.h"

namespace {

std::set<std::string> exportedFunctions(const std::string& library) {
    std::set<std::string> names;
    FILE* pipe = popen(("nm -D --defined-only '" + library + "'").c_str(), "r");
    if (!pipe) return names;
    char line[512];
    while (std::fgets(line, sizeof line, pipe)) {
        char address[64], type[8], name[400];
        if (std::sscanf(line, "%63s %7s %399s", address, type, name) == 3) names.insert(name);
    }
    pclose(pipe);
    return names;
}

// Writes `length` bytes at `offset` of ROOT/`device`, leaving a hole before
// them (a sparse file, as the MSR device looks to a reader).
void plant(const std::string& root, const std::string& device, uint64_t offset, const void* bytes, size_t length) {
    const std::string path = root + "/" + device;
    for (size_t slash = path.find('/', root.size() + 1); slash != std::string::npos; slash = path.find('/', slash + 1)) {
        mkdir(path.substr(0, slash).c_str(), 0755);
    }
    const int fd = open(path.c_str(), O_WRONLY | O_CREAT, 0644);
    ASSERT_GE(fd, 0) << path;
    ASSERT_EQ(pwrite(fd, bytes, length, off_t(offset)), ssize_t(length));
    close(fd);
}

// How a child process ended: its exit status, the signal that ended it, or
// stopped after running longer than it was given.
struct ChildEnd {
    bool overran = false;
    int signal = 0;
    int status = -1;
};

// Runs `body` (which returns the exit status) in a child process of its own,
// so that a crash or a hang there fails the test instead of ending the
// suite; the child is killed when it runs past `bound` (a generous bound,
// far above the time the work takes: it only tells a hang apart).
template <typename Body>
ChildEnd runInChild(Body body, std::chrono::seconds bound = std::chrono::seconds(60)) {
    std::fflush(nullptr);
    const pid_t pid = fork();
    if (pid < 0) return {};
    if (pid == 0) _exit(body());
    ChildEnd end;
    const auto deadline = std::chrono::steady_clock::now() + bound;
    int raw = 0;
    while (waitpid(pid, &raw, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > deadline) {
            kill(pid, SIGKILL);
            waitpid(pid, &raw, 0);
            end.overran = true;
            return end;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    if (WIFSIGNALED(raw)) end.signal = WTERMSIG(raw);
    if (WIFEXITED(raw)) end.status = WEXITSTATUS(raw);
    return end;
}

std::string describe(const ChildEnd& end) {
    if (end.overran) return "did not finish: it hangs";
    if (end.signal != 0) return "ended by signal " + std::to_string(end.signal) + " (" + strsignal(end.signal) + ")";
    return "exit status " + std::to_string(end.status);
}

// What stands in for a device: something that is not one.
enum class Standee { fifo, socket, deviceZero, directory };

const char* standeeName(Standee s) {
    switch (s) {
    case Standee::fifo: return "a FIFO";
    case Standee::socket: return "a socket";
    case Standee::deviceZero: return "/dev/zero";
    case Standee::directory: return "a directory";
    }
    return "";
}

// Puts `what` at `path` (its folders made as needed).
void placeStandee(const std::string& path, Standee what) {
    for (size_t slash = path.find('/', 1); slash != std::string::npos; slash = path.find('/', slash + 1)) {
        mkdir(path.substr(0, slash).c_str(), 0755);
    }
    unlink(path.c_str());
    switch (what) {
    case Standee::fifo: ASSERT_EQ(mkfifo(path.c_str(), 0644), 0) << path; break;
    case Standee::socket: {
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        ASSERT_LT(path.size(), sizeof address.sun_path) << path;
        std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
        const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
        ASSERT_GE(fd, 0);
        ASSERT_EQ(bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0) << path;
        close(fd);
        break;
    }
    case Standee::deviceZero: ASSERT_EQ(symlink("/dev/zero", path.c_str()), 0) << path; break;
    case Standee::directory: ASSERT_EQ(mkdir(path.c_str(), 0755), 0) << path; break;
    }
}

class LinuxComponent : public ::testing::Test {
protected:
    void SetUp() override {
        char pattern[] = "/tmp/quarnex-tolm-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        root_ = pattern;
        setenv("QUARNEX_TOLM_DEVICE_ROOT", root_.c_str(), 1);
        handle_ = dlopen(QUARNEX_TOLM_LIB, RTLD_NOW | RTLD_LOCAL);
        ASSERT_NE(handle_, nullptr) << dlerror();
        quarnex::lookUpTolmEntryPoints(tolm_, [this](const char* name) { return dlsym(handle_, name); });
    }
    void TearDown() override {
        unsetenv("QUARNEX_TOLM_DEVICE_ROOT");
        if (handle_) dlclose(handle_);
        std::system(("rm -rf '" + root_ + "'").c_str());
    }
    // The MSR devices of every processor, each with `bytes` at `index`.
    void plantMsr(uint32_t index, const void* bytes, size_t length) {
        const long cpus = sysconf(_SC_NPROCESSORS_CONF);
        for (long cpu = 0; cpu < cpus; ++cpu) {
            plant(root_, "cpu/" + std::to_string(cpu) + "/msr", index, bytes, length);
        }
    }

    std::string root_;
    void* handle_ = nullptr;
    quarnex::TolmEntryPoints tolm_;
};

TEST_F(LinuxComponent, ExportsTheTwelveEntryPointsOnly) {
    std::set<std::string> expected(std::begin(quarnex::kTolmEntryNames), std::end(quarnex::kTolmEntryNames));
    EXPECT_EQ(exportedFunctions(QUARNEX_TOLM_LIB), expected);
    for (const char* name : quarnex::kTolmEntryNames) EXPECT_NE(dlsym(handle_, name), nullptr) << name;
}

TEST_F(LinuxComponent, ReadsTheRegisterAtItsOffset) {
    const uint8_t value[8] = {0x08, 0x00, 0x04, 0x00, 0x21, 0x43, 0x65, 0x87};
    plantMsr(0x35, value, sizeof value);
    uint32_t halves[2] = {};
    EXPECT_NE(tolm_.ReadMSR(0x35, halves), 0);
    EXPECT_EQ(halves[0], 0x00040008u);
    EXPECT_EQ(halves[1], 0x87654321u);
    // Below it lies the hole of the sparse file: zeros, read in full.
    EXPECT_NE(tolm_.ReadMSR(0x10, halves), 0);
    EXPECT_EQ(halves[0], 0u);
    EXPECT_EQ(halves[1], 0u);
}

TEST_F(LinuxComponent, AShortOrMissingRegisterReadFails) {
    const uint8_t half[4] = {1, 2, 3, 4};
    plantMsr(0x198, half, sizeof half);  // the file ends inside the register
    uint32_t halves[2] = {7, 7};
    EXPECT_EQ(tolm_.ReadMSR(0x198, halves), 0);
    EXPECT_EQ(tolm_.ReadMSR(0x1A0, halves), 0);  // past the end
    EXPECT_EQ(halves[0], 7u);
    EXPECT_EQ(halves[1], 7u);
    std::system(("rm -rf '" + root_ + "/cpu'").c_str());
    EXPECT_EQ(tolm_.ReadMSR(0x10, halves), 0);  // no device
    EXPECT_EQ(tolm_.ReadMSR(0x10, nullptr), 0);
}

TEST_F(LinuxComponent, PortsReadAndWriteTheirBytes) {
    const uint8_t timer[4] = {0x78, 0x56, 0x34, 0x12};
    plant(root_, "port", 0x408, timer, sizeof timer);
    EXPECT_EQ(tolm_.qv_inpd(0x408), 0x12345678u);
    EXPECT_EQ(tolm_.qv_inpw(0x408), 0x5678u);
    EXPECT_EQ(tolm_.qv_inp(0x40B), 0x12u);
    tolm_.qv_outpd(0xCF8, 0x80001108);
    tolm_.qv_outp(0x80, 0x5A);
    EXPECT_EQ(tolm_.qv_inpd(0xCF8), 0x80001108u);
    EXPECT_EQ(tolm_.qv_inp(0x80), 0x5Au);
    // Past the file, past the 64 K ports, or with no device: all ones.
    EXPECT_EQ(tolm_.qv_inpd(0x2000), 0xFFFFFFFFu);
    EXPECT_EQ(tolm_.qv_inpd(0xFFFE), 0xFFFFFFFFu);
    EXPECT_EQ(tolm_.qv_inp(0x10000), 0xFFu);
    unlink((root_ + "/port").c_str());
    EXPECT_EQ(tolm_.qv_inpd(0x408), 0xFFFFFFFFu);
    EXPECT_EQ(tolm_.qv_inpw(0x408), 0xFFFFu);
    tolm_.qv_outpd(0x408, 1);  // nothing to write to: nothing happens
}

TEST_F(LinuxComponent, CopiesPhysicalBytes) {
    const char rootPointer[] = "RSD PTR ";
    plant(root_, "mem", 0xF6A40, rootPointer, 8);
    char copy[8] = {};
    void* buffer = copy;
    EXPECT_NE(tolm_.MapMem_Phys_To_Linear(0xF6A40, 0, sizeof copy, &buffer), 0);
    EXPECT_EQ(buffer, static_cast<void*>(copy));
    EXPECT_EQ(std::memcmp(copy, rootPointer, 8), 0);
    // A copy that runs past the end is a failure: the buffer variable is cleared.
    EXPECT_EQ(tolm_.MapMem_Phys_To_Linear(0xF6A44, 0, sizeof copy, &buffer), 0);
    EXPECT_EQ(buffer, nullptr);
    buffer = copy;
    EXPECT_EQ(tolm_.MapMem_Phys_To_Linear(0xF6A40, 1, sizeof copy, &buffer), 0);  // above 4 GB
    EXPECT_EQ(buffer, nullptr);
    EXPECT_EQ(tolm_.MapMem_Phys_To_Linear(0xF6A40, 0, sizeof copy, nullptr), 0);
}

TEST_F(LinuxComponent, MapsPhysicalMemoryAndReleasesItByToken) {
    const uint8_t table[4] = {0x00, 0x04, 0x00, 0x00};
    plant(root_, "mem", 0xE0138, table, sizeof table);
    const TolmMapping mapping = tolm_.MapMemEx(0xE0100, 0, 0x3C);  // not page-aligned
    ASSERT_NE(mapping.linear, 0u);
    uint32_t port = 0;
    std::memcpy(&port, reinterpret_cast<const void*>(mapping.linear + 0x38), 4);
    EXPECT_EQ(port, 0x400u);
    EXPECT_EQ(tolm_.UnMapMemEx(mapping.linear, mapping.token + 1), 0);
    EXPECT_NE(tolm_.UnMapMemEx(mapping.linear, mapping.token), 0);
    EXPECT_EQ(tolm_.UnMapMemEx(mapping.linear, mapping.token), 0);  // released once

    const uintptr_t plain = tolm_.MapMem(0xE0100, 0x3C);
    ASSERT_NE(plain, 0u);
    EXPECT_NE(tolm_.UnMapMem(plain), 0);
    EXPECT_EQ(tolm_.UnMapMem(plain), 0);

    // Beyond the file standing in for memory (touching it would fault), a
    // zero length, no device: failures.
    EXPECT_EQ(tolm_.MapMemEx(0xE0100, 0, 0x1000).linear, 0u);
    EXPECT_EQ(tolm_.MapMemEx(0xE0100, 0, 0).linear, 0u);
    unlink((root_ + "/mem").c_str());
    EXPECT_EQ(tolm_.MapMemEx(0xE0100, 0, 0x10).linear, 0u);
    char copy[4];
    void* buffer = copy;
    EXPECT_EQ(tolm_.MapMem_Phys_To_Linear(0xE0100, 0, sizeof copy, &buffer), 0);
    EXPECT_EQ(buffer, nullptr);
}

// A host that maps a range again (the library maps the local-APIC window at
// every probe and never releases it) gets the same mapping, one reference
// more, instead of using up a slot each time.
TEST_F(LinuxComponent, TheSameRangeMappedAgainIsOneMapping) {
    const uint8_t table[4] = {0x00, 0x04, 0x00, 0x00};
    plant(root_, "mem", 0xE0138, table, sizeof table);
    const TolmMapping first = tolm_.MapMemEx(0xE0100, 0, 0x3C);
    ASSERT_NE(first.linear, 0u);
    const TolmMapping again = tolm_.MapMemEx(0xE0100, 0, 0x3C);
    EXPECT_EQ(again.linear, first.linear);
    EXPECT_EQ(again.token, first.token);
    const TolmMapping other = tolm_.MapMemEx(0xE0100, 0, 0x3B);  // another length: another mapping
    ASSERT_NE(other.linear, 0u);
    EXPECT_NE(other.token, first.token);
    // Each mapping is released as often as it was handed out.
    EXPECT_NE(tolm_.UnMapMemEx(first.linear, first.token), 0);
    EXPECT_NE(tolm_.UnMapMemEx(again.linear, again.token), 0);
    EXPECT_EQ(tolm_.UnMapMemEx(first.linear, first.token), 0);
    EXPECT_NE(tolm_.UnMapMemEx(other.linear, other.token), 0);

    // A thousand mappings of one range, none released, leave the slots for
    // every other range.
    for (int i = 0; i < 1000; ++i) ASSERT_NE(tolm_.MapMemEx(0xE0100, 0, 0x3C).linear, 0u) << "mapping " << i;
    for (uint32_t length = 1; length <= 16; ++length) {
        const TolmMapping m = tolm_.MapMemEx(0xE0100, 0, length);
        ASSERT_NE(m.linear, 0u) << length;
        EXPECT_NE(tolm_.UnMapMemEx(m.linear, m.token), 0);
    }
}

// A FIFO, a socket, another device or a folder where a device is expected:
// every access fails at once. Opened as it was, a FIFO blocks forever, and
// /dev/zero mapped as memory raises SIGBUS when read; each case runs in a
// child of its own, so that a hang or a crash fails the test only.
TEST_F(LinuxComponent, SpecialFilesInPlaceOfTheDevicesFailAtOnce) {
    const long cpus = sysconf(_SC_NPROCESSORS_CONF);
    for (const char* device : {"cpu/N/msr", "port", "mem"}) {
        for (Standee standee : {Standee::fifo, Standee::socket, Standee::deviceZero, Standee::directory}) {
            const std::string what = std::string(device) + " is " + standeeName(standee);
            std::system(("rm -rf '" + root_ + "'/*").c_str());
            if (std::string(device) == "cpu/N/msr") {
                for (long cpu = 0; cpu < cpus; ++cpu) {
                    placeStandee(root_ + "/cpu/" + std::to_string(cpu) + "/msr", standee);
                }
            } else {
                placeStandee(root_ + "/" + device, standee);
            }
            const ChildEnd end = runInChild([this] {
                uint32_t halves[2] = {7, 7};
                if (tolm_.ReadMSR(0x10, halves) != 0) return 1;
                if (tolm_.qv_inpd(0x408) != 0xFFFFFFFFu || tolm_.qv_inp(0x80) != 0xFFu) return 2;
                tolm_.qv_outpd(0xCF8, 0x80000000u);
                const TolmMapping mapping = tolm_.MapMemEx(0xF0000, 0, 0x10000);
                if (mapping.linear != 0) {
                    volatile const uint8_t* area = reinterpret_cast<const uint8_t*>(mapping.linear);
                    return area[0x6A40] == 0 ? 3 : 4;  // a mapping of something that is no memory
                }
                if (tolm_.MapMem(0xFEE00300, 0x200) != 0) return 5;
                uint8_t copy[16];
                void* buffer = copy;
                if (tolm_.MapMem_Phys_To_Linear(0xF6A40, 0, sizeof copy, &buffer) != 0) return 6;
                return 0;
            }, std::chrono::seconds(20));
            EXPECT_FALSE(end.overran) << what;
            EXPECT_EQ(end.signal, 0) << what << ": " << describe(end);
            EXPECT_EQ(end.status, 0) << what << ": " << describe(end);
        }
    }
}

// The library as a host loads it (libquarnex.so with libtolm.so.1 beside it),
// in a child process of the test, over stand-in device files and a stand-in
// sysfs of the test's own.
class LinuxHostProbes : public ::testing::Test {
protected:
    void SetUp() override {
        char pattern[] = "/tmp/quarnex-host-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        top_ = pattern;
        for (const char* folder : {"/dev", "/sys"}) mkdir((top_ + folder).c_str(), 0755);
        setenv("QUARNEX_TOLM_DEVICE_ROOT", (top_ + "/dev").c_str(), 1);
        setenv("QUARNEX_SYSFS_ROOT", (top_ + "/sys").c_str(), 1);
    }
    void TearDown() override {
        unsetenv("QUARNEX_TOLM_DEVICE_ROOT");
        unsetenv("QUARNEX_SYSFS_ROOT");
        std::system(("rm -rf '" + top_ + "'").c_str());
    }
    // Physical memory up to the local-APIC registers (a sparse file): the
    // root pointer at 0xF6A40 when asked, the root table at 0xE0000, the
    // fixed description table at 0xE0100 with its event block at 0x400.
    void plantMemory(bool rootPointer) {
        if (rootPointer) {
            uint8_t pointer[20] = {'R', 'S', 'D', ' ', 'P', 'T', 'R', ' ', 0, 'Q', 0, 0, 0, 0, 0, 0, 0x00, 0x00, 0x0E, 0x00};
            uint8_t sum = 0;
            for (uint8_t b : pointer) sum = uint8_t(sum + b);
            pointer[8] = uint8_t(-sum);
            plant(top_ + "/dev", "mem", 0xF6A40, pointer, sizeof pointer);
        }
        const uint8_t firstEntry[4] = {0x00, 0x01, 0x0E, 0x00};
        const uint8_t eventBlock[4] = {0x00, 0x04, 0x00, 0x00};
        plant(top_ + "/dev", "mem", 0xE0024, firstEntry, sizeof firstEntry);
        plant(top_ + "/dev", "mem", 0xE0138, eventBlock, sizeof eventBlock);
        ASSERT_EQ(truncate((top_ + "/dev/mem").c_str(), off_t(0xFEE01000)), 0);
    }
    // In the child: loads the library and asks query code -1 `probes` times;
    // 0 when every answer is `port`, else 1 + the number of the first probe
    // that answered otherwise (at most 250).
    static int probeRepeatedly(int probes, const char* port) {
        void* handle = dlopen(QUARNEX_SHARED_LIB, RTLD_NOW | RTLD_LOCAL);
        if (!handle) return 251;
        using QvFuncType = const char* (*)(int, int, const char*, char*);
        const auto qvFunc = reinterpret_cast<QvFuncType>(dlsym(handle, "QvFunc"));
        if (!qvFunc) return 252;
        for (int i = 0; i < probes; ++i) {
            if (std::strcmp(qvFunc(-1, 0, "", nullptr), port) != 0) return 1 + std::min(i, 249);
        }
        return 0;
    }

    std::string top_;
};

// The library maps the local-APIC window at every probe and keeps it: a host
// that asks query code -1 again and again (every minute for a year) keeps
// getting the timer port, where the 65th probe used to find the mapping
// table full and answer 0.
TEST_F(LinuxHostProbes, AThousandProbesKeepTheirAnswer) {
    plantMemory(true);
    const ChildEnd end = runInChild([] { return probeRepeatedly(1000, "1032"); });
    EXPECT_EQ(end.status, 0) << describe(end) << " (0: every probe answered 1032; n: probe n - 1 did not)";
}

// Something that is no memory and no sysfs file where they are expected: the
// probe fails at once ("0"), without a crash or a hang.
TEST_F(LinuxHostProbes, NoMemoryAndNoSysfsFileFailTheProbe) {
    const struct {
        const char* what;
        const char* file;  // below the test's folder
        Standee standee;
        bool rootPointer;  // in the stand-in memory, when it is planted
    } cases[] = {
        {"dev/mem is /dev/zero", "/dev/mem", Standee::deviceZero, true},
        {"dev/mem is a FIFO", "/dev/mem", Standee::fifo, true},
        {"systab is a FIFO", "/sys/firmware/efi/systab", Standee::fifo, false},
        {"FACP is a FIFO", "/sys/firmware/acpi/tables/FACP", Standee::fifo, false},
        {"systab is /dev/zero", "/sys/firmware/efi/systab", Standee::deviceZero, false},
    };
    for (const auto& c : cases) {
        std::system(("rm -rf '" + top_ + "/dev' '" + top_ + "/sys'; mkdir '" + top_ + "/dev' '" + top_ + "/sys'").c_str());
        if (std::string(c.file) != "/dev/mem") plantMemory(c.rootPointer);
        placeStandee(top_ + c.file, c.standee);
        const ChildEnd end = runInChild([] { return probeRepeatedly(2, "0"); }, std::chrono::seconds(20));
        EXPECT_FALSE(end.overran) << c.what;
        EXPECT_EQ(end.status, 0) << c.what << ": " << describe(end);
    }
}

// The command on this machine as an unprivileged user runs it: the real
// component beside it, but a device folder without the MSR, port and memory
// devices. It answers every code as a copy of the command without the
// component does. No firmware table is found either way, so the clock codes
// are "N/A" in both, and every other code follows CPUID and the system.
TEST(LinuxComponentWithoutRights, TheCommandAnswersAsWithoutTheComponent) {
    namespace fs = std::filesystem;
    char pattern[] = "/tmp/quarnex-rights-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    const fs::path folder = pattern;
    for (const char* sub : {"with", "without", "devices"}) fs::create_directory(folder / sub);
    const fs::path command = fs::path(QUARNEX_CLI).filename();
    fs::copy_file(QUARNEX_CLI, folder / "with" / command);
    fs::copy_file(QUARNEX_TOLM_LIB, folder / "with" / fs::path(QUARNEX_TOLM_LIB).filename());
    fs::copy_file(QUARNEX_CLI, folder / "without" / command);

    const CommandRun unprivileged = runShell("QUARNEX_TOLM_DEVICE_ROOT='" + (folder / "devices").string() + "' '" +
                                             (folder / "with" / command).string() + "' --json");
    const CommandRun absent = runShell("'" + (folder / "without" / command).string() + "' --json");
    fs::remove_all(folder);

    ASSERT_EQ(unprivileged.status, 0) << unprivileged.err;
    ASSERT_EQ(absent.status, 0) << absent.err;
    const nlohmann::json with = nlohmann::json::parse(unprivileged.out, nullptr, false)["answers"];
    const nlohmann::json without = nlohmann::json::parse(absent.out, nullptr, false)["answers"];
    ASSERT_TRUE(with.is_object()) << unprivileged.out;
    ASSERT_TRUE(without.is_object()) << absent.out;
    for (int code = -1; code <= 36; ++code) {
        const std::string key = std::to_string(code);
        EXPECT_EQ(with[key], without[key]) << "code " << code;
    }
    EXPECT_EQ(with["-1"], "0");
    // The component loaded: only the copy without it says so.
    EXPECT_EQ(unprivileged.err.find("Load library fail"), std::string::npos) << unprivileged.err;
    EXPECT_NE(absent.err.find("Load library fail"), std::string::npos) << absent.err;
}

}  // namespace
