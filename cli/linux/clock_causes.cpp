#include "cli/linux/clock_causes.h"

namespace quarnex::cli {

namespace {

// What is wrong with a device file the component opens. Kernel lockdown
// refuses opening the memory and port devices; of the MSR device it refuses
// only writes, so a refused MSR device is never put down to it.
void addDevice(std::vector<ClockCause>& causes, const LinuxClockAccess& access, const char* name, DeviceState state) {
    if (state == DeviceState::open) return;
    const bool msr = std::string(name) == "msr";
    const std::string device = msr ? "cpu/" + std::to_string(access.cpu) + "/msr" : name;
    const std::string path = access.deviceRoot + "/" + device;
    if (state == DeviceState::missing) {
        causes.push_back(
            {std::string(name) + "_missing", path, msr ? "missing (no msr module: modprobe msr)" : "missing"});
    } else if (!access.root) {
        causes.push_back({std::string(name) + "_refused", path, "refused (not root)"});
    } else if (!access.lockdown.empty() && !msr) {
        causes.push_back({std::string(name) + "_locked_down", path, "refused by kernel lockdown (" + access.lockdown + ")"});
    } else {
        causes.push_back({std::string(name) + "_refused", path, "refused to root (no CAP_SYS_RAWIO, or a security module)"});
    }
}

void addFirmware(std::vector<ClockCause>& causes, const LinuxClockAccess& access, const std::string& portAnswer) {
    using Area = LinuxClockAccess::Area;
    if (portAnswer != "0") {
        causes.push_back({"apic_unmapped", "",
                          "the local-APIC registers at FEE00300 could not be mapped through " + access.deviceRoot +
                              "/mem"});
        return;
    }
    switch (access.area) {
    case Area::holdsNone: {
        std::string text = "no ACPI root pointer in the BIOS area F0000-FFFFF";
        if (access.uefi) text += " (UEFI firmware)";
        text += access.kernelPublishes ? ", and the tables the kernel names could not be read"
                                       : ", and none the kernel publishes can be read";
        causes.push_back({"no_root_pointer", "", text});
        break;
    }
    case Area::holdsRootPointer:
        causes.push_back({"tables_unreadable", "", "the ACPI tables the root pointer names could not be read"});
        break;
    case Area::unread:
        causes.push_back({"firmware_unreadable", access.deviceRoot + "/mem", "could not be read at F0000"});
        break;
    }
}

}  // namespace

std::vector<ClockCause> linuxClockCauses(const LinuxClockAccess& access, const std::string& portAnswer) {
    std::vector<ClockCause> causes;
    if (!access.componentFound) {
        causes.push_back({"component_missing", "",
                          access.componentPath.empty()
                              ? "the hardware-access component could not be loaded"
                              : "the hardware-access component could not be loaded from " + access.componentPath});
        return causes;
    }
    addDevice(causes, access, "mem", access.mem);
    if (access.mem == DeviceState::open) addFirmware(causes, access, portAnswer);
    addDevice(causes, access, "port", access.port);
    addDevice(causes, access, "msr", access.msr);
    return causes;
}

std::string activeLockdown(std::string_view text) {
    const size_t open = text.find('[');
    const size_t close = text.find(']');
    if (open == std::string_view::npos || close == std::string_view::npos || close <= open + 1) return "";
    const std::string_view mode = text.substr(open + 1, close - open - 1);
    for (char c : mode) {
        if (c < 'a' || c > 'z') return "";
    }
    return mode == "none" ? "" : std::string(mode);
}

double cpufreqMhz(std::string_view text) {
    if (!text.empty() && text.back() == '\n') text.remove_suffix(1);
    if (text.empty() || text.size() > 9) return 0;  // 100 GHz is 100000000 kHz
    double khz = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return 0;
        khz = khz * 10 + (c - '0');
    }
    return khz > 0 && khz < 100e6 ? khz / 1000.0 : 0;
}

}  // namespace quarnex::cli
