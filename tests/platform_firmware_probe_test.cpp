// Query code -1: the power-management timer port from the ACPI tables of the
// simulated machine, the local-APIC window, the copy path of Windows 8 and
// the failures, with what the probe asked of physical memory.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "simulated_host.h"

using quarnex::sim::Simulator;
using quarnex::testing::machineFromText;
using quarnex::testing::SimulatedHost;

namespace {

const std::string kHeader =
    "quarnex-machine 1\n"
    "cpuid 0 0000000B 756E6547 6C65746E 49656E69\n"
    "cpuid 1 000106A4 00100800 0098E3BD BFEBFBFF\n";

// A root pointer at ADDRESS naming the root table ROOT (eight hex digits).
std::string rootPointerAt(const std::string& address, const std::string& root) {
    std::string bytes = "mem " + address + " 52 53 44 20 50 54 52 20 00 51 55 41 52 4E 58 00";
    for (int i = 6; i >= 0; i -= 2) bytes += " " + root.substr(size_t(i), 2);
    return bytes + "\n";
}

// A dword at ADDRESS, as `mem` bytes.
std::string dwordAt(const std::string& address, const std::string& value) {
    std::string bytes = "mem " + address;
    for (int i = 6; i >= 0; i -= 2) bytes += " " + value.substr(size_t(i), 2);
    return bytes + "\n";
}

using Request = Simulator::MemoryRequest;

bool sameRequests(const std::vector<Request>& got, const std::vector<Request>& want) {
    if (got.size() != want.size()) return false;
    for (size_t i = 0; i < got.size(); ++i) {
        if (got[i].address != want[i].address || got[i].length != want[i].length || got[i].copy != want[i].copy ||
            got[i].granted != want[i].granted) {
            return false;
        }
    }
    return true;
}

std::string describe(const std::vector<Request>& requests) {
    std::string text;
    for (const Request& r : requests) {
        char line[96];
        std::snprintf(line, sizeof line, "%s %llX+%X%s; ", r.copy ? "copy" : "map", (unsigned long long)r.address,
                      r.length, r.granted ? "" : " refused");
        text += line;
    }
    return text;
}

TEST(FirmwareProbe, AnswersTheTimerPortAndKeepsOnlyTheApicWindow) {
    SimulatedHost host(machineFromText(kHeader + "acpi 400\n"));
    EXPECT_EQ(host.ask(-1), "1032");
    EXPECT_EQ(host.state().record.acpiProbeFailed, 0u);
    EXPECT_EQ(host.state().snapshot.snapFirmwareFlag, 0u);
    const auto& requests = host.simulator().memoryRequests();
    EXPECT_TRUE(sameRequests(requests, {{0xF0000, 0x10000, false, true},
                                        {0xE0000, 0x72, false, true},
                                        {0xE0100, 0x72, false, true},
                                        {0xFEE00300, 0x200, false, true}}))
        << describe(requests);
    EXPECT_TRUE(sameRequests(host.simulator().openMappings(), {{0xFEE00300, 0x200, false, true}}))
        << describe(host.simulator().openMappings());
    EXPECT_NE(host.state().platform.apicWindow.linear, 0u);
}

TEST(FirmwareProbe, PortIsTheEventBlockPlus8CutTo16Bits) {
    const struct {
        const char* acpi;
        const char* answer;
    } cases[] = {
        {"acpi 400", "1032"},
        {"acpi 1800 at F0000", "6152"},
        {"acpi FFFC at FFFEC", "4"},
        {"acpi 0", "8"},
    };
    for (const auto& c : cases) {
        SimulatedHost host(machineFromText(kHeader + c.acpi + "\n"));
        EXPECT_EQ(host.ask(-1), c.answer) << c.acpi;
        EXPECT_EQ(host.state().record.acpiProbeFailed, 0u) << c.acpi;
    }
}

// Tables laid out by `mem`: root pointer ADDRESS, root table at 0x100000,
// fixed description table at 0x100200 with its event block at 0x1800.
std::string tablesWithRootPointerAt(const std::string& address) {
    return kHeader + rootPointerAt(address, "00100000") + dwordAt("100024", "00100200") +
           dwordAt("100238", "00001800");
}

TEST(FirmwareProbe, RootPointerAtAnyByteOffsetWhoseTwentyBytesFit) {
    const struct {
        const char* address;
        const char* answer;
    } cases[] = {
        {"F0000", "6152"}, {"F1235", "6152"}, {"FFFEB", "6152"}, {"FFFEC", "6152"},
        {"FFFED", "0"},  // the signature fits, the table address does not
        {"FFFF8", "0"},  // the signature runs past the 64 KB
        {"EFFFF", "0"},  // below the firmware area
    };
    for (const auto& c : cases) {
        SimulatedHost host(machineFromText(tablesWithRootPointerAt(c.address)));
        EXPECT_EQ(host.ask(-1), c.answer) << c.address;
        EXPECT_EQ(host.state().record.acpiProbeFailed, c.answer == std::string("0") ? 1u : 0u) << c.address;
        // The search reads the 64 KB and nothing more (the simulator maps
        // exactly what is asked; the sanitizer build sees any read past it).
        const Request& area = host.simulator().memoryRequests().front();
        EXPECT_EQ(area.address, 0xF0000u);
        EXPECT_EQ(area.length, 0x10000u);
    }
}

TEST(FirmwareProbe, NearMissesOfTheSignatureArePassedOver) {
    // "RRSD PTX", then "RSD PTR" without its blank, then a run of R's that
    // runs into the whole signature at F1000.
    const std::string decoys = "mem F0FE8 52 52 53 44 20 50 54 58 52 53 44 20 50 54 52"
                               " 52 52 52 52 52 52 52 52 52\n";
    SimulatedHost host(machineFromText(kHeader + decoys + rootPointerAt("F1000", "00100000") +
                                       dwordAt("100024", "00100200") + dwordAt("100238", "00001800")));
    EXPECT_EQ(host.ask(-1), "6152");
    SimulatedHost none(machineFromText(kHeader + decoys));
    EXPECT_EQ(none.ask(-1), "0");
}

TEST(FirmwareProbe, TheFirstRootPointerWins) {
    SimulatedHost host(machineFromText(kHeader + "acpi 400 at F8000\n" + rootPointerAt("F1001", "00100000") +
                                       dwordAt("100024", "00100200") + dwordAt("100238", "00001800")));
    EXPECT_EQ(host.ask(-1), "6152");
}

TEST(FirmwareProbe, WithoutARootPointerNothingElseIsReadAndTheClocksAnswerNA) {
    SimulatedHost host(machineFromText(kHeader));
    EXPECT_EQ(host.ask(-1), "0");
    EXPECT_EQ(host.state().record.acpiProbeFailed, 1u);
    EXPECT_TRUE(sameRequests(host.simulator().memoryRequests(), {{0xF0000, 0x10000, false, true}}))
        << describe(host.simulator().memoryRequests());
    EXPECT_TRUE(host.simulator().openMappings().empty());
    EXPECT_EQ(host.state().platform.apicWindow.linear, 0u);
    host.ask(0, 0, "0");
    for (int code = 25; code <= 28; ++code) EXPECT_EQ(host.ask(code), "N/A") << "code " << code;
}

TEST(FirmwareProbe, ATableThatCannotBeMappedEndsTheProbe) {
    const struct {
        const char* what;
        std::string machine;
        size_t requests;  // made before the failure ended the probe
    } cases[] = {
        {"root table past 4 GB", kHeader + rootPointerAt("F6A40", "FFFFFFF0"), 2},
        {"description table past 4 GB",
         kHeader + rootPointerAt("F6A40", "00100000") + dwordAt("100024", "FFFFFFC0"), 3},
    };
    for (const auto& c : cases) {
        SimulatedHost host(machineFromText(c.machine));
        EXPECT_EQ(host.ask(-1), "0") << c.what;
        EXPECT_EQ(host.state().record.acpiProbeFailed, 1u) << c.what;
        const auto& requests = host.simulator().memoryRequests();
        EXPECT_EQ(requests.size(), c.requests) << c.what << ": " << describe(requests);
        EXPECT_FALSE(requests.back().granted) << c.what;
        EXPECT_TRUE(host.simulator().openMappings().empty()) << c.what;
    }
}

TEST(FirmwareProbe, OnWindows8TheBytesAreCopiedAndTheApicIsLeftAlone) {
    for (const char* os : {"os 6.2 9200 2\n", "os 6.2 9200 2 wow64\n"}) {
        SimulatedHost host(machineFromText(kHeader + os + "acpi 400\n"));
        EXPECT_EQ(host.ask(-1), "1032") << os;
        EXPECT_EQ(host.state().record.acpiProbeFailed, 0u) << os;
        EXPECT_TRUE(sameRequests(host.simulator().memoryRequests(), {{0xF0000, 0x10000, true, true},
                                                                     {0xE0000, 0x72, true, true},
                                                                     {0xE0100, 0x72, true, true}}))
            << describe(host.simulator().memoryRequests());
        EXPECT_TRUE(host.simulator().openMappings().empty());
        EXPECT_EQ(host.state().platform.apicWindow.linear, 0u);
    }
    // Only the table reads decide there.
    SimulatedHost broken(machineFromText(kHeader + "os 6.2 9200 2\n"));
    EXPECT_EQ(broken.ask(-1), "0");
    EXPECT_EQ(broken.state().record.acpiProbeFailed, 1u);
}

TEST(FirmwareProbe, ALaterProbeMapsTheWindowAgainAndKeepsTheNewMapping) {
    SimulatedHost host(machineFromText(kHeader + "acpi 400\n"));
    host.ask(-1);
    const uintptr_t first = host.state().platform.apicWindow.linear;
    host.ask(-1);
    const uintptr_t second = host.state().platform.apicWindow.linear;
    EXPECT_NE(second, 0u);
    EXPECT_NE(second, first);
    EXPECT_TRUE(sameRequests(host.simulator().openMappings(),
                             {{0xFEE00300, 0x200, false, true}, {0xFEE00300, 0x200, false, true}}));
}

TEST(FirmwareProbe, WithoutTheComponentTheMessageIsShownAtEachProbe) {
    SimulatedHost host(machineFromText(kHeader + "acpi 400\ntolm absent\n"));
    host.state().detectionBusy = 1;
    for (int probe = 1; probe <= 3; ++probe) {
        EXPECT_EQ(host.ask(-1), "0");
        EXPECT_EQ(host.simulator().messagesShown(), probe);
    }
    EXPECT_EQ(host.simulator().lastMessage(), "Load library fail");
    EXPECT_EQ(host.simulator().lastCaption(), "Error");
    EXPECT_EQ(host.state().record.acpiProbeFailed, 1u);
    EXPECT_FALSE(host.state().platform.tolmBound);
    EXPECT_EQ(host.state().detectionBusy, 1u);  // only a binding clears it
    EXPECT_TRUE(host.simulator().memoryRequests().empty());
    host.ask(0, 0, "0");
    for (int code = 25; code <= 28; ++code) EXPECT_EQ(host.ask(code), "N/A") << "code " << code;
}

TEST(FirmwareProbe, BindingClearsTheBusyFlagAndShowsNothing) {
    SimulatedHost host(machineFromText(kHeader + "acpi 400\n"));
    host.state().detectionBusy = 1;
    host.ask(-1);
    EXPECT_EQ(host.state().detectionBusy, 0u);
    EXPECT_TRUE(host.state().platform.tolmBound);
    EXPECT_EQ(host.simulator().messagesShown(), 0);
}

}  // namespace
