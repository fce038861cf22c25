// The causes the command gives on Linux for clock codes that read "N/A",
// from what it found of the devices and the firmware, as the one line of
// the report; and the readers of the lockdown and cpufreq texts.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cli/clock_notes.h"
#include "cli/linux/clock_causes.h"

using quarnex::cli::DeviceState;
using quarnex::cli::LinuxClockAccess;
using Area = LinuxClockAccess::Area;

namespace {

// Keeps the order of the causes, so comparing the lists checks their sequence as well as their
// presence.
std::vector<std::string> idsOf(const std::vector<quarnex::cli::ClockCause>& causes) {
    std::vector<std::string> ids;
    for (const auto& cause : causes) ids.push_back(cause.id);
    return ids;
}

// Root, the devices open, a firmware area that holds a root pointer.
LinuxClockAccess granted() {
    // The device states stay at their defaults, and the rows that use this record unchanged expect
    // no cause from any device.
    LinuxClockAccess a;
    a.root = true;
    a.area = Area::holdsRootPointer;
    return a;
}

// Takes the record by value and returns the changed copy, so a case can be derived from another,
// as the MSR row does from the locked one, without altering it.
LinuxClockAccess with(LinuxClockAccess a, DeviceState mem, DeviceState port, DeviceState msr) {
    a.mem = mem;
    a.port = port;
    a.msr = msr;
    return a;
}

// Each row is checked twice, by cause ids and by the joined text. Causes run from memory and ports
// through the firmware tables to the MSR device. Devices that fail for the same reason share one
// clause, and different reasons are separated by semicolons.
TEST(LinuxClockCauses, OneLineInTheOrderTheLibraryMeetsThem) {
    constexpr DeviceState kOpen = DeviceState::open, kMissing = DeviceState::missing, kRefused = DeviceState::refused;
    LinuxClockAccess user = with(granted(), kRefused, kRefused, kRefused);
    // Turns the wording from "refused to root" into "not root"; the device states alone do not
    // tell the two apart.
    user.root = false;
    LinuxClockAccess locked = with(granted(), kRefused, kRefused, kOpen);
    // The mode is quoted in the text and changes the ids for memory and ports only. A refused MSR
    // device keeps its ordinary id even with this set, as the row after the lockdown one shows.
    locked.lockdown = "integrity";
    LinuxClockAccess uefi = with(granted(), kOpen, kOpen, kMissing);
    uefi.area = Area::holdsNone;
    uefi.uefi = true;
    // Copied after the area and the firmware kind are set, so the two cases differ only in whether
    // the kernel publishes tables, which changes the text but not the ids.
    LinuxClockAccess uefiPublishing = uefi;
    uefiPublishing.kernelPublishes = true;
    LinuxClockAccess bios = with(granted(), kOpen, kOpen, kOpen);
    bios.area = Area::holdsNone;
    LinuxClockAccess unread = granted();
    unread.area = Area::unread;
    LinuxClockAccess noComponent = with(granted(), kMissing, kMissing, kMissing);
    // The devices are marked missing as well, so the single expected id shows that an absent
    // component suppresses every other cause.
    noComponent.componentFound = false;
    noComponent.componentPath = "/opt/quarnex/bin/libtolm.so.1";
    LinuxClockAccess noComponentPath = noComponent;
    // Without a path the sentence must end before "from" instead of naming an empty place.
    noComponentPath.componentPath.clear();
    LinuxClockAccess standIns = with(granted(), kOpen, kOpen, kMissing);
    // The root replaces "/dev" in the device paths and the processor number goes into the MSR
    // path, giving /tmp/devices/cpu/3/msr.
    standIns.deviceRoot = "/tmp/devices";
    standIns.cpu = 3;

    const struct {
        const char* what;
        LinuxClockAccess access;
        // Any row with an answer other than "0" expects the APIC cause instead of one about the
        // firmware tables, even where the area holds no root pointer, as with the BIOS record and
        // "1032".
        const char* portAnswer;
        std::vector<std::string> ids;
        const char* line;
    } cases[] = {
        {"no device files (a container)", with(granted(), kMissing, kMissing, kMissing), "0",
         {"mem_missing", "port_missing", "msr_missing"},
         "/dev/mem and /dev/port missing; /dev/cpu/0/msr missing (no msr module: modprobe msr)"},
        {"not root", user, "0", {"mem_refused", "port_refused", "msr_refused"},
         "/dev/mem, /dev/port and /dev/cpu/0/msr refused (not root)"},
        {"kernel lockdown", locked, "0", {"mem_locked_down", "port_locked_down"},
         "/dev/mem and /dev/port refused by kernel lockdown (integrity)"},
        {"lockdown refuses only writes to the MSR device", with(locked, kRefused, kRefused, kRefused), "0",
         {"mem_locked_down", "port_locked_down", "msr_refused"},
         "/dev/mem and /dev/port refused by kernel lockdown (integrity); /dev/cpu/0/msr refused to root (no "
         "CAP_SYS_RAWIO, or a security module)"},
        {"root refused without lockdown", with(granted(), kRefused, kOpen, kOpen), "0", {"mem_refused"},
         "/dev/mem refused to root (no CAP_SYS_RAWIO, or a security module)"},
        {"UEFI firmware, nothing from the kernel", uefi, "0", {"no_root_pointer", "msr_missing"},
         "no ACPI root pointer in the BIOS area F0000-FFFFF (UEFI firmware), and none the kernel publishes can be "
         "read; /dev/cpu/0/msr missing (no msr module: modprobe msr)"},
        {"UEFI firmware, the kernel's tables unreadable", uefiPublishing, "0", {"no_root_pointer", "msr_missing"},
         "no ACPI root pointer in the BIOS area F0000-FFFFF (UEFI firmware), and the tables the kernel names could "
         "not be read; /dev/cpu/0/msr missing (no msr module: modprobe msr)"},
        {"BIOS without tables", bios, "0", {"no_root_pointer"},
         "no ACPI root pointer in the BIOS area F0000-FFFFF, and none the kernel publishes can be read"},
        {"tables found, APIC window refused", bios, "1032", {"apic_unmapped"},
         "the local-APIC registers at FEE00300 could not be mapped through /dev/mem"},
        {"root pointer found, tables unreadable", granted(), "0", {"tables_unreadable"},
         "the ACPI tables the root pointer names could not be read"},
        {"firmware area unreadable", unread, "0", {"firmware_unreadable"}, "/dev/mem could not be read at F0000"},
        {"no component: nothing else counts", noComponent, "0", {"component_missing"},
         "the hardware-access component could not be loaded from /opt/quarnex/bin/libtolm.so.1"},
        {"no component where the library looks", noComponentPath, "0", {"component_missing"},
         "the hardware-access component could not be loaded"},
        {"another device root and processor", standIns, "1032", {"apic_unmapped", "msr_missing"},
         "the local-APIC registers at FEE00300 could not be mapped through /tmp/devices/mem; "
         "/tmp/devices/cpu/3/msr missing (no msr module: modprobe msr)"},
    };
    for (const auto& c : cases) {
        const auto causes = quarnex::cli::linuxClockCauses(c.access, c.portAnswer);
        // The row's description is printed on failure, since the ids alone do not say which
        // situation was set up.
        EXPECT_EQ(idsOf(causes), c.ids) << c.what;
        EXPECT_EQ(quarnex::cli::causesText(causes), c.line) << c.what;
    }
}

// The active mode is the word in square brackets. "none" gives an empty string, as do a text
// without brackets, empty brackets, and bracketed text that is not a plain lower-case word, such
// as "[Integrity 2]".
TEST(LinuxClockCauses, LockdownMode) {
    const struct {
        const char* text;
        const char* mode;
    } cases[] = {
        {"none [integrity] confidentiality\n", "integrity"},
        {"none integrity [confidentiality]\n", "confidentiality"},
        {"[none] integrity confidentiality\n", ""},
        {"", ""},
        {"none integrity confidentiality\n", ""},
        {"[] integrity\n", ""},
        {"[Integrity 2]\n", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(quarnex::cli::activeLockdown(c.text), c.mode) << c.text;
}

// The text is in kHz, so 2893500 gives 2893.5 MHz. One final newline may be present or absent; a
// blank before it or a second newline makes the text invalid. Zero is the answer for anything
// unusable, including negative numbers and the ten-digit value, while the eight digits of 99999999
// still pass.
TEST(LinuxClockCauses, CpufreqFrequency) {
    const struct {
        const char* text;
        double mhz;
    } cases[] = {
        {"2900000\n", 2900},   {"2893500", 2893.5}, {"800000\n", 800},    {"", 0},
        {"0\n", 0},            {"-800000\n", 0},    {"2900000 \n", 0},    {"<unknown>\n", 0},
        {"2900000\n\n", 0},    {"1000000000\n", 0}, {"99999999\n", 99999.999},
    };
    for (const auto& c : cases) EXPECT_DOUBLE_EQ(quarnex::cli::cpufreqMhz(c.text), c.mhz) << c.text;
}

}  // namespace
