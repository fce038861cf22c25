// What the quarnex command says beside clock codes that read "N/A" on Linux:
// the causes it finds in what the library needs (stand-in device and sysfs
// roots), its own measurement of this machine, and nothing measured for a
// machine file.
#include <cpuid.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <iostream>
#include <nlohmann/json.hpp>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "cli/clock_access.h"
#include "command_run.h"

namespace {

using nlohmann::json;

std::string machine(const char* name) { return std::string(QUARNEX_MACHINES_DIR) + "/" + name; }

bool underHypervisor() {
    unsigned eax = 0, ebx = 0, ecx = 0, edx = 0;
    __cpuid(1, eax, ebx, ecx, edx);
    return (ecx >> 31) & 1;
}

class CommandClocks : public ::testing::Test {
protected:
    void SetUp() override {
        char pattern[] = "/tmp/quarnex-clocks-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        top_ = pattern;
        makeFolders("/dev");
        makeFolders("/sys");
    }
    void TearDown() override { std::system(("rm -rf '" + top_ + "'").c_str()); }

    void makeFolders(const std::string& path) {
        for (size_t slash = path.find('/', 1);; slash = path.find('/', slash + 1)) {
            mkdir((top_ + path.substr(0, slash)).c_str(), 0755);
            if (slash == std::string::npos) break;
        }
    }
    void write(const std::string& file, const std::string& bytes) {
        makeFolders(file.substr(0, file.rfind('/')));
        std::ofstream(top_ + file, std::ios::binary | std::ios::trunc) << bytes;
    }
    // The same cpufreq file for every processor (the command reads the one
    // it runs on).
    void cpufreq(const std::string& file, const std::string& text) {
        for (long cpu = 0; cpu < sysconf(_SC_NPROCESSORS_CONF); ++cpu) {
            write("/sys/devices/system/cpu/cpu" + std::to_string(cpu) + "/cpufreq/" + file, text);
        }
    }
    CommandRun run(const std::string& arguments) {
        return runCommand(arguments, "QUARNEX_TOLM_DEVICE_ROOT='" + top_ + "/dev' QUARNEX_SYSFS_ROOT='" + top_ + "/sys'");
    }
    json clocks() {
        const CommandRun r = run("--json");
        EXPECT_EQ(r.status, 0) << r.err;
        const json parsed = json::parse(r.out, nullptr, false);
        EXPECT_TRUE(parsed.is_object()) << r.out;
        return parsed.is_object() ? parsed["clocks"] : json();
    }
    // The causes without the hypervisor, which is this machine's own.
    static std::vector<std::string> causesWithoutHypervisor(const json& clocks) {
        std::vector<std::string> ids;
        for (const auto& id : clocks["causes"]) {
            if (id != "hypervisor") ids.push_back(id);
        }
        return ids;
    }

    std::string top_;
};

TEST_F(CommandClocks, WithoutDevicesEveryMissingOneIsNamedAndTheCommandMeasures) {
    cpufreq("base_frequency", "2900000\n");
    cpufreq("cpuinfo_max_freq", "4200000\n");
    const json c = clocks();
    EXPECT_EQ(c["library_answered"], false);
    EXPECT_EQ(causesWithoutHypervisor(c), (std::vector<std::string>{"mem_missing", "port_missing", "msr_missing"}));
    EXPECT_EQ(c["causes"].back() == "hypervisor", underHypervisor());
    const std::string why = c["why"];
    EXPECT_EQ(why.rfind(top_ + "/dev/mem and " + top_ + "/dev/port missing; " + top_ + "/dev/cpu/", 0), 0u) << why;

    const json& command = c["command"];
    ASSERT_TRUE(command.is_object());
    EXPECT_EQ(command["against"], "CLOCK_MONOTONIC_RAW");
    ASSERT_TRUE(command["tsc_mhz"].is_number());  // every x86-64 processor has the counter
    EXPECT_GT(command["tsc_mhz"].get<double>(), 0);
    EXPECT_GE(command["window_us"].get<int>(), 1000);
    EXPECT_EQ(command["cpufreq_base_mhz"], 2900);
    EXPECT_EQ(command["cpufreq_max_mhz"], 4200);
}

// FIFOs where the devices and the kernel's files are: opened as they were,
// each would wait for a writer forever. They are no devices, so the command
// names them missing, and finishes (bounded by `timeout`: a hang fails this
// test only).
TEST_F(CommandClocks, FifosInPlaceOfTheDevicesAreNoDevices) {
    std::vector<std::string> fifos = {"/dev/mem", "/dev/port", "/sys/kernel/security/lockdown",
                                      "/sys/firmware/efi/systab", "/sys/firmware/acpi/tables/FACP"};
    for (long cpu = 0; cpu < sysconf(_SC_NPROCESSORS_CONF); ++cpu) {
        fifos.push_back("/dev/cpu/" + std::to_string(cpu) + "/msr");
        fifos.push_back("/sys/devices/system/cpu/cpu" + std::to_string(cpu) + "/cpufreq/base_frequency");
    }
    for (const std::string& fifo : fifos) {
        makeFolders(fifo.substr(0, fifo.rfind('/')));
        ASSERT_EQ(mkfifo((top_ + fifo).c_str(), 0644), 0) << fifo;
    }
    const CommandRun r = runCommand("--json", "QUARNEX_TOLM_DEVICE_ROOT='" + top_ + "/dev' QUARNEX_SYSFS_ROOT='" + top_ +
                                                  "/sys' timeout 60");
    ASSERT_EQ(r.status, 0) << "124: the command hangs; " << r.err;
    const json c = json::parse(r.out)["clocks"];
    EXPECT_EQ(c["library_answered"], false);
    EXPECT_EQ(causesWithoutHypervisor(c), (std::vector<std::string>{"mem_missing", "port_missing", "msr_missing"}));
    EXPECT_TRUE(c["command"]["cpufreq_base_mhz"].is_null());
}

TEST_F(CommandClocks, UnderAHypervisorItIsNamedLast) {
    if (!underHypervisor()) GTEST_SKIP() << "this machine runs on no hypervisor";
    const CommandRun r = run("--json");
    ASSERT_EQ(r.status, 0) << r.err;
    const json parsed = json::parse(r.out);
    const std::string why = parsed["clocks"]["why"];
    const json& name = parsed["cpuid"]["hypervisor"];
    const std::string cause = name.is_string() && name != "" ? "under a hypervisor (" + name.get<std::string>() + ")"
                                                             : "under a hypervisor";
    EXPECT_EQ(why.substr(why.rfind("; ") + 2), cause) << why;
    EXPECT_EQ(parsed["clocks"]["causes"].back(), "hypervisor");
}

// Device files the process may not open: as root that may not pass over
// file modes (what a dropped capability or a security module leaves), the
// same under kernel lockdown, and as another user.
TEST_F(CommandClocks, RefusedDevicesSayWhatRefusedThem) {
    if (geteuid() != 0 || std::system("setpriv --version >/dev/null 2>&1") != 0) {
        GTEST_SKIP() << "needs root and setpriv";
    }
    chmod(top_.c_str(), 0755);
    std::vector<std::string> devices = {"/dev/mem", "/dev/port"};
    for (long cpu = 0; cpu < sysconf(_SC_NPROCESSORS_CONF); ++cpu) {
        devices.push_back("/dev/cpu/" + std::to_string(cpu) + "/msr");
    }
    for (const std::string& device : devices) {
        write(device, std::string(16, '\0'));
        chmod((top_ + device).c_str(), 0);
    }
    const std::string dev = top_ + "/dev/";
    // Another user may not enter the folders above the build tree (a clone
    // under /root): that case runs a copy of the command and its component,
    // in a folder of its own that everyone may read.
    const std::string copied = top_ + "/command";
    const std::string component = std::string(QUARNEX_CLI).substr(0, std::string(QUARNEX_CLI).rfind('/')) +
                                  "/libtolm.so.1";
    const bool copiedForOthers =
        std::system(("mkdir -p '" + copied + "' && cp '" + QUARNEX_CLI + "' '" + component + "' '" + copied +
                     "/' && chmod 0755 '" + copied + "' '" + copied + "/quarnex' && chmod 0644 '" + copied +
                     "/libtolm.so.1' && setpriv --reuid=65534 --regid=65534 --clear-groups test -x '" + copied +
                     "/quarnex'")
                        .c_str()) == 0;
    const std::string rootWithoutOverride = "setpriv --bounding-set -dac_override,-dac_read_search";
    const std::string otherUser = "setpriv --reuid=65534 --regid=65534 --clear-groups";
    const std::string refusedToRoot = "refused to root (no CAP_SYS_RAWIO, or a security module)";
    const struct {
        const char* what;
        std::string runner;
        const char* lockdown;  // nullptr: no lockdown file
        std::vector<std::string> ids;
        std::string prefix, suffix;  // of the line, before the hypervisor
    } cases[] = {
        {"root that may not pass over file modes", rootWithoutOverride, nullptr,
         {"mem_refused", "port_refused", "msr_refused"}, dev + "mem, " + dev + "port and " + dev + "cpu/",
         "/msr " + refusedToRoot},
        {"the same under kernel lockdown", rootWithoutOverride, "none [integrity] confidentiality\n",
         {"mem_locked_down", "port_locked_down", "msr_refused"},
         dev + "mem and " + dev + "port refused by kernel lockdown (integrity); " + dev + "cpu/",
         "/msr " + refusedToRoot},
        {"another user", otherUser, nullptr, {"mem_refused", "port_refused", "msr_refused"},
         dev + "mem, " + dev + "port and " + dev + "cpu/", "/msr refused (not root)"},
    };
    for (const auto& c : cases) {
        const bool asOtherUser = c.runner == otherUser;
        if (asOtherUser && !copiedForOthers) {
            std::cout << "[ SKIPPED  ] " << c.what << ": user 65534 cannot run a copy of the command from " << copied
                      << '\n';
            continue;
        }
        std::remove((top_ + "/sys/kernel/security/lockdown").c_str());
        if (c.lockdown) write("/sys/kernel/security/lockdown", c.lockdown);
        const std::string environment =
            "QUARNEX_TOLM_DEVICE_ROOT='" + top_ + "/dev' QUARNEX_SYSFS_ROOT='" + top_ + "/sys' " + c.runner;
        const CommandRun r = asOtherUser ? runShell(environment + " '" + copied + "/quarnex' --json")
                                         : runCommand("--json", environment);
        ASSERT_EQ(r.status, 0) << c.what << r.err;
        const json clocks = json::parse(r.out)["clocks"];
        EXPECT_EQ(causesWithoutHypervisor(clocks), c.ids) << c.what;
        std::string why = clocks["why"];
        why = why.substr(0, why.find("; under a hypervisor"));
        EXPECT_EQ(why.rfind(c.prefix, 0), 0u) << c.what << ": " << why;
        const bool ends = why.size() >= c.suffix.size() && why.substr(why.size() - c.suffix.size()) == c.suffix;
        EXPECT_TRUE(ends) << c.what << ": " << why;
    }
}

TEST_F(CommandClocks, TheReportSaysWhyInOneLineAndLabelsTheCommandsMeasurement) {
    cpufreq("base_frequency", "2893500\n");
    cpufreq("cpuinfo_max_freq", "<unknown>\n");  // not a frequency: not shown as one
    const CommandRun r = run("--color never");
    ASSERT_EQ(r.status, 0) << r.err;
    const std::vector<std::string> lines = linesOf(r.out);
    size_t clocks = 0, why = 0, own = 0, caches = 0;
    for (size_t i = 0; i < lines.size(); ++i) {
        if (lines[i] == "Clocks") clocks = i;
        if (lines[i].rfind("  Why N/A:", 0) == 0) why = i;
        if (lines[i] == "Clocks measured by the command (not the library)") own = i;
        if (lines[i] == "Caches") caches = i;
    }
    EXPECT_TRUE(clocks < why && why < own && own < caches) << r.out;
    EXPECT_NE(reportValue(r.out, "Why N/A").find(top_ + "/dev/mem and " + top_ + "/dev/port missing"),
              std::string::npos);
    EXPECT_NE(reportValue(r.out, "TSC rate").find(" MHz, against CLOCK_MONOTONIC_RAW over "), std::string::npos);
    EXPECT_EQ(reportValue(r.out, "cpufreq base").rfind("2893.5 MHz (cpu", 0), 0u) << r.out;
    EXPECT_EQ(reportValue(r.out, "cpufreq maximum"), "N/A");
}

TEST_F(CommandClocks, WithoutCpufreqOneLineSaysSo) {
    const CommandRun r = run("--color never");
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(reportValue(r.out, "cpufreq").rfind("not in sysfs (no cpufreq driver for cpu", 0), 0u) << r.out;
    EXPECT_EQ(reportValue(r.out, "cpufreq base"), "<missing>");
    EXPECT_EQ(reportValue(r.out, "cpufreq maximum"), "<missing>");
}

TEST_F(CommandClocks, FirmwareWithoutARootPointer) {
    write("/dev/mem", std::string(0x100000, '\0'));
    mkdir((top_ + "/sys/firmware").c_str(), 0755);
    mkdir((top_ + "/sys/firmware/efi").c_str(), 0755);
    const json c = clocks();
    EXPECT_EQ(causesWithoutHypervisor(c), (std::vector<std::string>{"no_root_pointer", "port_missing", "msr_missing"}));
    const std::string why = c["why"];
    EXPECT_EQ(why.rfind("no ACPI root pointer in the BIOS area F0000-FFFFF (UEFI firmware), and none the kernel "
                        "publishes can be read; ",
                        0),
              0u)
        << why;
}

TEST_F(CommandClocks, TablesFoundButNoApicWindow) {
    // Root pointer at 0xF6A40, root table 0xE0000, fixed description table
    // 0xE0100 with its event block at 0x400; memory ends at 1 MB, below the
    // local-APIC registers.
    std::string memory(0x100000, '\0');
    const unsigned char pointer[20] = {'R', 'S', 'D', ' ', 'P', 'T', 'R', ' ', 0, 0, 0, 0, 0, 0, 0, 0, 0x00, 0x00, 0x0E, 0x00};
    memory.replace(0xF6A40, 20, reinterpret_cast<const char*>(pointer), 20);
    memory[0xE0024 + 1] = 0x01;  // 0x000E0100
    memory[0xE0024 + 2] = 0x0E;
    memory[0xE0138 + 1] = 0x04;  // 0x400
    write("/dev/mem", memory);
    const CommandRun r = run("--json");
    ASSERT_EQ(r.status, 0) << r.err;
    const json parsed = json::parse(r.out);
    EXPECT_EQ(parsed["answers"]["-1"], "1032");
    EXPECT_EQ(causesWithoutHypervisor(parsed["clocks"]),
              (std::vector<std::string>{"apic_unmapped", "port_missing", "msr_missing"}));
}

TEST_F(CommandClocks, WithoutTheComponentThatIsTheOneCause) {
    // The command alone in a folder: the library loads no component, and
    // the line names the path it was looked for at.
    makeFolders("/bin");
    ASSERT_EQ(std::system(("cp '" + std::string(QUARNEX_CLI) + "' '" + top_ + "/bin/quarnex'").c_str()), 0);
    const CommandRun r = runShell("QUARNEX_SYSFS_ROOT='" + top_ + "/sys' '" + top_ + "/bin/quarnex' --json");
    ASSERT_EQ(r.status, 0) << r.err;
    const json c = json::parse(r.out)["clocks"];
    EXPECT_EQ(causesWithoutHypervisor(c), (std::vector<std::string>{"component_missing"}));
    const std::string why = c["why"];
    EXPECT_EQ(why.rfind("the hardware-access component could not be loaded from /", 0), 0u) << why;
    EXPECT_NE(why.find("/libtolm.so.1"), std::string::npos) << why;
    EXPECT_TRUE(c["command"].is_object());
}

TEST_F(CommandClocks, AMachineFileIsNotThisMachine) {
    const struct {
        std::string file;
        bool answered;
        std::vector<std::string> causes;
        const char* why = nullptr;  // nullptr: not checked
    } cases[] = {
        {machine("clock-core2-conroe-lga775.txt"), true, {}},
        // The bus clock measured, the others computed by no clock step.
        {machine("acpi-port-400.txt"), false, {"clock_not_computed"}},
        {machine("clock-broadwell-h-no-step.txt"), false, {"clock_not_computed"}},
        {machine("component-absent.txt"), false, {"machine_no_component"}},
        {machine("no-root-pointer.txt"), false, {"machine_no_root_pointer"},
         "the machine file holds no ACPI tables the probe can follow (no acpi line)"},
        // A guest's file: leaf 1 says a hypervisor runs, which it names last.
        {machine("epyc-zen5-guest.txt"), false, {"machine_no_root_pointer", "hypervisor"},
         "the machine file holds no ACPI tables the probe can follow (no acpi line); under a hypervisor"},
        // A Windows tool's dump with its registers: the phrase of what it is.
        {std::string(QUARNEX_DUMPS_DIR) + "/GenuineIntel0010676_Penryn_CPUID.txt", false, {"machine_no_root_pointer"},
         "no ACPI tables in this dump (a CPUID and register dump holds none)"},
    };
    for (const auto& c : cases) {
        const CommandRun r = run("--json --dump '" + c.file + "'");
        ASSERT_EQ(r.status, 0) << c.file << r.err;
        // "clocks" follows "answers", which stays as it was.
        EXPECT_LT(r.out.find("\"answers\":"), r.out.find(",\"clocks\":")) << c.file;
        const json clocks = json::parse(r.out)["clocks"];
        EXPECT_EQ(clocks["library_answered"], c.answered) << c.file;
        EXPECT_EQ(clocks["causes"].get<std::vector<std::string>>(), c.causes) << c.file;
        EXPECT_EQ(clocks["why"].is_null(), c.answered) << c.file;
        if (c.why) {
            EXPECT_EQ(clocks["why"], c.why) << c.file;
        }
        EXPECT_TRUE(clocks["command"].is_null()) << c.file;  // nothing of this machine is measured

        const CommandRun report = run("--color never --dump '" + c.file + "'");
        EXPECT_EQ(reportValue(report.out, "Why N/A") == "<missing>", c.answered) << c.file;
        EXPECT_EQ(report.out.find("measured by the command"), std::string::npos) << c.file;
        EXPECT_EQ(report.out.find("TSC rate"), std::string::npos) << c.file;
    }
}

TEST_F(CommandClocks, QueriesPrintTheAnswersAlone) {
    const CommandRun r = run("--query 27 --query -1");
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, "N/A\n0\n");
}

// The command's window opens at the start of its run and closes when it
// measures: the run's own time counts, and nothing is waited for beyond it
// once 1 ms has passed; without a start, 1 ms from the measurement.
TEST(CommandClockWindow, IsTheRunItself) {
    const quarnex::cli::ClockStart start = quarnex::cli::startCommandClock();
    ASSERT_TRUE(start.taken);  // every x86-64 processor has the counter
    std::this_thread::sleep_for(std::chrono::milliseconds(3));
    const quarnex::cli::CommandClock run = quarnex::cli::measureCommandClock(true, start);
    ASSERT_TRUE(run.tscMeasured);
    EXPECT_GE(run.windowUs, 3000u);
    EXPECT_GT(run.tscMhz, 0);

    const quarnex::cli::CommandClock fresh = quarnex::cli::measureCommandClock(true, quarnex::cli::ClockStart{});
    ASSERT_TRUE(fresh.tscMeasured);
    EXPECT_GE(fresh.windowUs, 1000u);
    EXPECT_FALSE(quarnex::cli::measureCommandClock(false, start).tscMeasured);
}

}  // namespace
