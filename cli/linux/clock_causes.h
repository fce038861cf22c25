// From what the command found of the Linux devices and firmware that the
// library's clocks need to the causes it reports; and the readers of the
// sysfs texts involved. No system calls here: cli/linux/clock_access.cpp
// looks, this file judges.
#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "cli/clock_notes.h"

namespace quarnex::cli {

enum class DeviceState { open, missing, refused };

// What the command found, as libtolm.so would find it.
struct LinuxClockAccess {
    bool componentFound = true;  // the library bound libtolm.so.1
    std::string componentPath;   // where it was looked for; empty when unknown
    bool root = false;           // effective user 0
    std::string lockdown;        // the kernel's active lockdown mode; empty for none or unknown
    std::string deviceRoot = "/dev";
    int cpu = 0;                 // the processor whose MSR device was tried
    DeviceState mem = DeviceState::open;
    DeviceState port = DeviceState::open;  // the port instructions or the port device
    DeviceState msr = DeviceState::open;
    enum class Area { unread, holdsRootPointer, holdsNone };
    Area area = Area::unread;    // the 64 KB at 0xF0000, read through the memory device
    bool uefi = false;           // the kernel was started by UEFI firmware
    bool kernelPublishes = false;  // it publishes an ACPI root pointer or fixed table the library can read
};

// The causes, in the order the library meets them: the component, physical
// memory, the firmware tables, the local-APIC window, the ports, the
// registers. `portAnswer` is code -1's answer: not "0" means the tables
// were found and the APIC window was what failed.
std::vector<ClockCause> linuxClockCauses(const LinuxClockAccess& access, const std::string& portAnswer);

// The active mode of a lockdown file ("none [integrity] confidentiality"
// gives "integrity"); empty for "[none]" or a text not of that form.
std::string activeLockdown(std::string_view text);

// A cpufreq frequency file (kHz, "2900000\n") in MHz; 0 when it is not one
// plain positive number below 100 GHz.
double cpufreqMhz(std::string_view text);

}  // namespace quarnex::cli
