// The detection steps that need the hardware-access component: the AMD clock
// block, the Intel socket steps with the unlocked-multiplier, power and
// engineering-sample steps, and detections whose timer or firmware fails.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <sstream>
#include <string>

#include "core/text.h"
#include "simulated_host.h"

using quarnex::testing::machineFromText;
using quarnex::testing::SimulatedHost;

namespace {

constexpr uint64_t kTicksPerBound = 357955;  // 100 ms of timer ticks
constexpr uint64_t kTicksPer100MsSleep = 357954;

std::string machineText(const char* name) {
    std::ifstream in(std::string(QUARNEX_MACHINES_DIR) + "/" + name);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

const char* kIntelHeader = "quarnex-machine 1\ncpuid 0 0000000B 756E6547 6C65746E 49656E69\n";
const char* kAmdK7 =
    "quarnex-machine 1\n"
    "cpuid 0 00000001 68747541 444D4163 69746E65\n"
    "cpuid 1 000006A0 00000000 00000000 0383FBFF\n"
    "clock core 2000\n"
    "acpi 400\n";

struct ClockCodes {
    std::string rated, bus, core, multiplier;
};

ClockCodes clockCodes(SimulatedHost& host) {
    return {host.ask(QV_RATED_CLOCK), host.ask(QV_BUS_CLOCK), host.ask(QV_CORE_CLOCK), host.ask(QV_MULTIPLIER)};
}

TEST(ClockSteps, RatioOfCoreToBusRoundsAboveOneHalf) {
    // clock apic 99.9957 counts exactly 1,000,000 in a window: 100.0 MHz.
    const struct {
        const char* core;
        const char* multiplier;
    } cases[] = {{"1050", "10.00"}, {"1051", "11.00"}};  // 10.5 and 10.51
    for (const auto& c : cases) {
        SimulatedHost host(machineFromText(std::string(kIntelHeader) +
                                           "cpuid 1 000106E5 00100800 0098E3BD BFEBFBFF\n"
                                           "clock apic 99.9957\nacpi 400\nclock core " +
                                           c.core + "\n"));
        host.detect();
        EXPECT_EQ(host.ask(QV_PACKAGE), "LGA1156");
        EXPECT_EQ(host.ask(QV_BUS_CLOCK), "100.00");
        EXPECT_EQ(host.ask(QV_MULTIPLIER), c.multiplier) << c.core;
    }
}

TEST(ClockSteps, Lga775ComparedWithoutRegardToCase) {
    const struct {
        const char* package;
        double multiplier;
    } cases[] = {{"lga775", 11.0}, {"Lga775", 11.0}, {"LGA 775", 0.0}};
    for (const auto& c : cases) {
        SimulatedHost host(machineFromText(machineText("clock-core2-conroe-lga775.txt")));
        const uint16_t port = uint16_t(std::stoi(host.ask(QV_FIRMWARE_PROBE)));
        host.ask(QV_DETECT, 0, std::to_string(port).c_str());
        auto& record = host.state().record;
        // Without the MSR flag the second identification does not run and
        // the package stays as written here.
        quarnex::copyText(record.package, c.package);
        record.hasMsr = 0;
        record.multiplier = 0.0;
        record.perfStatusBit31Clear = 7;
        record.runClockSteps(port);
        EXPECT_EQ(record.multiplier, c.multiplier) << c.package;
        EXPECT_EQ(record.perfStatusBit31Clear, 1u) << c.package;
    }
}

TEST(ClockSteps, Lga775PerfStatusBit31) {
    std::string text = machineText("clock-core2-conroe-lga775.txt");
    text += "msr 198 00000B0086000B20\n";  // bit 31 set
    SimulatedHost host(machineFromText(text));
    host.detect();
    EXPECT_EQ(host.state().record.perfStatusBit31Clear, 0u);
    EXPECT_EQ(host.ask(QV_MULTIPLIER), "11.00(6-11)");
}

// The Pentium E6500 and E6500K differ only in bit 31 of IA32_PERF_STATUS:
// unread, the bit says nothing, and the name is the one of a clear bit,
// whether the component is absent, refuses the register, or nothing ran yet.
TEST(ClockSteps, Lga775PerfStatusBit31UnreadNamesNoUnlockedPart) {
    const std::string text = machineText("pentium-e6500-lga775.txt");
    std::string withoutPerfStatus = text;
    const size_t perfStatusLine = withoutPerfStatus.find("msr 198 ");
    withoutPerfStatus.erase(perfStatusLine, withoutPerfStatus.find('\n', perfStatusLine) + 1 - perfStatusLine);
    std::string absent = text;
    absent.replace(absent.find("acpi 400\n"), 9, "tolm absent\n");
    const struct {
        const char* what;
        std::string machine;
        const char* name;
        const char* designation;
    } cases[] = {
        {"bit 31 clear", text, "Intel Pentium E6500", "E6500"},
        {"bit 31 set", text + "msr 198 00000B0086000B20\n", "Intel Pentium E6500K", "E6500K"},
        {"no IA32_PERF_STATUS", withoutPerfStatus, "Intel Pentium E6500", "E6500"},
        {"no component", absent, "Intel Pentium E6500", "E6500"},
    };
    for (const auto& c : cases) {
        SimulatedHost host(machineFromText(c.machine));
        EXPECT_EQ(host.state().record.perfStatusBit31Clear, 1u) << c.what << ", before any detection";
        EXPECT_EQ(host.state().snapshot.snapPerfStatusBit31Clear, 1u) << c.what << ", before any detection";
        host.detect();
        EXPECT_EQ(host.ask(QV_PACKAGE), "LGA775") << c.what;
        host.ask(QV_L3);
        host.ask(QV_L2);
        EXPECT_EQ(host.ask(QV_MODEL_NAME), c.name) << c.what;
        EXPECT_EQ(host.ask(QV_MODEL_DESIGNATION), c.designation) << c.what;
    }
    // A later detection without the component does not keep a set bit of an
    // earlier one: its flag is reset at the start of every run.
    SimulatedHost host(machineFromText(absent));
    host.state().record.perfStatusBit31Clear = 0;
    host.detect();
    host.ask(QV_L3);
    host.ask(QV_L2);
    EXPECT_EQ(host.ask(QV_MODEL_DESIGNATION), "E6500");
}

TEST(ClockSteps, AmdWithoutDecodedMultiplierTakesTheApicTimerAsBus) {
    // No clock register: the multiplier comes from TSC 2000 over APIC 200.
    SimulatedHost host(machineFromText(std::string(kAmdK7) + "clock apic 200\n"));
    host.detect();
    const auto& record = host.state().record;
    EXPECT_NEAR(record.multiplier, 10.0, 1e-4);
    EXPECT_NEAR(record.busClock, 200.0086, 1e-4);
    EXPECT_DOUBLE_EQ(record.coreClock, 2 * record.busClock);  // double-pumped bus, as with a decoded one
    const ClockCodes codes = clockCodes(host);
    EXPECT_EQ(codes.bus, "200.01");
    EXPECT_EQ(codes.core, "400.02");
    EXPECT_EQ(codes.multiplier, "10.00");
}

TEST(ClockSteps, AmdApicClockOf1000OrMoreIsNotTheBus) {
    const struct {
        const char* apic;
        const char* bus;
    } cases[] = {{"999", "999.04"}, {"1000", "200.01"}, {"1100", "200.01"}};  // 2200.09 / 11
    for (const auto& c : cases) {
        SimulatedHost host(machineFromText(std::string(kAmdK7) +
                                           "clock core 2200\nmsr C0010015 0000000000000010\nclock apic " + c.apic +
                                           "\n"));
        host.detect();
        EXPECT_EQ(host.ask(QV_MULTIPLIER), "11.00") << c.apic;
        EXPECT_EQ(host.ask(QV_BUS_CLOCK), c.bus) << c.apic;
    }
}

TEST(ClockSteps, AmdOutsideTheIntelSocketsEndsAfterTheClockBlock) {
    SimulatedHost host(machineFromText(machineText("clock-phenom2-deneb.txt")));
    auto& record = host.state().record;
    record.engineeringSample = 1;
    record.perfStatusBit31Clear = 0;
    const uint64_t sleptBefore = host.simulator().counters().sleptMs;
    host.detect();
    EXPECT_EQ(host.ask(QV_PACKAGE), "Socket AM3");
    EXPECT_EQ(record.engineeringSample, 0u);
    EXPECT_EQ(record.perfStatusBit31Clear, 1u);
    EXPECT_EQ(host.simulator().counters().sleptMs - sleptBefore, 500u);  // no socket pause
}

TEST(ClockSteps, Windows8Lga1366TakesTheRatioFromPerfStatus) {
    // No APIC timer on Windows 8: ratio 26 from IA32_PERF_STATUS, the bus
    // clock is IA32_APERF (3466) over it, and the uncore ratio 24 times that
    // bus gives the core clock.
    SimulatedHost host(machineFromText(machineText("clock-nehalem-bloomfield-lga1366.txt") + "os 6.2 9200 2\n"));
    host.detect();
    ASSERT_EQ(host.state().platform.osVersionCode, 22);
    const ClockCodes codes = clockCodes(host);
    EXPECT_EQ(codes.bus, "133.31");
    EXPECT_EQ(codes.core, "3199.38");
    EXPECT_EQ(codes.multiplier, "26.00(12-24)");
    EXPECT_EQ(codes.rated, "3466.00");
}

struct PowerCase {
    const char* signature;
    const char* registers;
    const char* tdp;  // code 36
    uint32_t tdpClass;
};

TEST(ClockSteps, PowerByProcessor) {
    const PowerCase cases[] = {
        {"000206A7", "msr 614 00000000000002F8\nmsr 606 0000000000000003\n", "95W", 0},
        {"000306A9", "msr 614 0000000000000208\nmsr 606 0000000000000003\n", "65W", 1},
        {"000306A9", "msr 614 0000000000000168\nmsr 606 0000000000000003\n", "45W", 2},
        {"000106E5", "msr 1AC 0000000000000290\n", "N/A", 1},
        {"000106E5", "msr 1AC 0000000000000410\n", "N/A", 0},
    };
    for (const PowerCase& c : cases) {
        SimulatedHost host(machineFromText(std::string(kIntelHeader) + "cpuid 1 " + c.signature +
                                           " 00100800 0098E3BD BFEBFBFF\nclock core 3000\nacpi 400\n" + c.registers));
        host.detect();
        EXPECT_EQ(host.ask(QV_TDP), c.tdp) << c.signature << " " << c.registers;
        EXPECT_EQ(host.state().record.tdpClass, c.tdpClass) << c.signature << " " << c.registers;
    }
}

TEST(ClockSteps, UnlockedRatioPromotesLogo27Only) {
    const struct {
        uint32_t logo;
        const char* bins;  // MSR 0x194
        uint32_t endLogo;
        const char* logoName;
    } cases[] = {
        {27, "00000000000E0000", 28, "i28"},
        {27, "00000000000C0000", 27, "i27"},
        {12, "00000000000E0000", 12, "i12"},
    };
    for (const auto& c : cases) {
        SimulatedHost host(machineFromText(machineText("clock-sandy-bridge-lga1155.txt") + "msr 194 " + c.bins + "\n"));
        const uint16_t port = uint16_t(std::stoi(host.ask(QV_FIRMWARE_PROBE)));
        host.ask(QV_DETECT, 0, std::to_string(port).c_str());
        auto& record = host.state().record;
        record.hasMsr = 0;  // keeps the logo written here
        record.logoNumber = c.logo;
        quarnex::formatText(record.logoName, sizeof record.logoName, "i%u", c.logo);
        record.runClockSteps(port);
        EXPECT_EQ(record.logoNumber, c.endLogo) << c.bins;
        EXPECT_STREQ(record.logoName, c.logoName) << c.bins;
    }
}

TEST(ClockSteps, EngineeringSampleOfEarlyConroe) {
    const struct {
        const char* platformId;  // MSR 0x17
        uint32_t sample;
        int32_t maxMultiplier;
    } cases[] = {
        {"0000000008000B00", 1, 11},   // stepping 1: bit 27 set marks a sample
        {"0000000000000B00", 0, 11},
        {"0000000000008B00", 0, -1},   // not a sample, bit 15 set: no maximum ratio
    };
    for (const auto& c : cases) {
        SimulatedHost host(machineFromText(std::string(kIntelHeader) +
                                           "cpuid 1 000006F1 00000800 0000E3BD BFEBFBFF\n"
                                           "clock core 2400\nclock apic 266.67\nacpi 400\n"
                                           "msr 198 0000000000000900\nmsr 17 " +
                                           c.platformId + "\n"));
        host.detect();
        EXPECT_EQ(host.ask(QV_PACKAGE), "LGA775");
        EXPECT_EQ(host.state().record.engineeringSample, c.sample) << c.platformId;
        EXPECT_EQ(host.state().record.maxMultiplier, c.maxMultiplier) << c.platformId;
        EXPECT_EQ(host.ask(QV_BRAND), c.sample ? " (ES)" : "N/A") << c.platformId;
    }
}

bool readsAsNumber(const std::string& answer) {
    return answer.find("inf") == std::string::npos && answer.find("nan") == std::string::npos &&
           answer.find("INF") == std::string::npos && answer.find("NAN") == std::string::npos;
}

TEST(ClockSteps, AStuckTimerFinishesDetectionWithFiniteClocks) {
    SimulatedHost host(machineFromText(machineText("clock-pmtimer-stuck.txt")));
    host.detect();
    EXPECT_EQ(host.state().detectionBusy, 0u);
    // One window runs out (100 ms), the socket pause sleeps 100 ms; every
    // later window of the detection ends at once.
    EXPECT_LE(host.simulator().ticks(), kTicksPerBound + kTicksPer100MsSleep + 64);  // the clock is asked every 64 reads
    const ClockCodes codes = clockCodes(host);
    for (const std::string& answer : {codes.rated, codes.bus, codes.core, codes.multiplier}) {
        EXPECT_TRUE(readsAsNumber(answer)) << answer;
    }
    // The timer never advanced: no bus clock and no multiplier were computed,
    // and the range of the registers shows with a multiplier only.
    EXPECT_EQ(codes.bus, "N/A");
    EXPECT_EQ(codes.multiplier, "N/A");
    EXPECT_EQ(host.ask(QV_LOGO_FILE), "i28.bmp");  // the register steps still ran
}

TEST(ClockSteps, AFailedFirmwareProbeNeitherCrashesNorHangs) {
    // No root pointer (a UEFI machine): port "0", no APIC window.
    std::string text = machineText("clock-nehalem-bloomfield-lga1366.txt");
    text.replace(text.find("acpi 400\n"), 9, "");
    SimulatedHost host(machineFromText(text));
    EXPECT_EQ(host.ask(QV_FIRMWARE_PROBE), "0");
    host.ask(QV_DETECT, 0, "0");
    const auto& record = host.state().record;
    EXPECT_EQ(host.state().detectionBusy, 0u);
    EXPECT_EQ(host.simulator().ticks(), kTicksPer100MsSleep);  // only the socket pause
    for (double clock : {record.busClock, record.coreClock, record.multiplier, record.apicTimerClock}) {
        EXPECT_TRUE(std::isfinite(clock)) << clock;
    }
    const ClockCodes codes = clockCodes(host);
    for (const std::string& answer : {codes.rated, codes.bus, codes.core, codes.multiplier}) EXPECT_EQ(answer, "N/A");
}

}  // namespace
