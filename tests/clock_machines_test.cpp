// Whole detections of the clock machine files: the clock codes answer what
// the simulated clocks give. With the 10 ms window of 35796 ticks plus the
// tick of its first read, a rate of R MHz counts floor(R * 35797 / 3.579545)
// in a window, so a 200 MHz APIC timer reads 200.0086 MHz and a 100 MHz one
// 100.0043 MHz.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "simulated_host.h"

using quarnex::testing::machineFromFile;
using quarnex::testing::machineFromText;
using quarnex::testing::SimulatedHost;

namespace {

std::string machinePath(const char* name) { return std::string(QUARNEX_MACHINES_DIR) + "/" + name; }

struct ClockAnswers {
    const char* file;
    const char* rated;       // code 25
    const char* bus;         // code 26
    const char* core;        // code 27
    const char* multiplier;  // code 28
    const char* logo;        // code 34
};

const ClockAnswers kMachines[] = {
    // Class 3: 7.5 from the ratio code; the core clock reads the bus clock
    // times the bus type (single-pumped).
    {"clock-pentium3-coppermine.txt", "1000.02", "133.34", "133.34", "7.50", "i3.bmp"},
    // Class 6: 14 from EBC_FREQUENCY_ID on a quad-pumped bus.
    {"clock-pentium4-northwood.txt", "2800.12", "200.01", "800.03", "14.00", "i11.bmp"},
    // Class 8, then the LGA775 step: the ratio from IA32_PERF_STATUS.
    {"clock-core2-conroe-lga775.txt", "2933.50", "266.68", "1066.73", "11.00(6-11)", "i20.bmp"},
    // Class 9: the half ratio, and a range that ends in a half step.
    {"clock-penryn-wolfdale-lga775.txt", "3166.77", "333.34", "1333.38", "9.50(6-9.5)", "i19.bmp"},
    // Turbo ratio 26 from IA32_APERF over the APIC timer; the core clock from
    // the uncore ratio register (24) on bus 255; unlocked: logo 27 becomes 28.
    {"clock-nehalem-bloomfield-lga1366.txt", "3466.73", "133.34", "3200.06", "26.00(12-24)", "i28.bmp"},
    // Ratio 33 from IA32_APERF (3300) over the APIC timer (100.0043).
    {"clock-sandy-bridge-lga1155.txt", "3300.14", "100.00", "3300.00", "33.00", "i12.bmp"},
    // Class 11; the APIC timer is the bus clock, the core clock reads it
    // double-pumped.
    {"clock-athlon-xp-barton.txt", "2200.09", "200.01", "400.02", "11.00", "a5.bmp"},
    // Class 14; the core clock reads the bus clock times the link ratio 5.
    {"clock-athlon64-venice.txt", "2000.09", "200.01", "1000.04", "10.00", "a7.bmp"},
    // Family 10h: P0 of the P-state table (3000) over the APIC timer,
    // 14.9994 shown as 15.
    {"clock-phenom2-deneb.txt", "3000.13", "200.01", "3000.00", "15.00", "a24.bmp"},
    // Family 15h: P1 of the table after two boost states (3300), halved.
    {"clock-bulldozer-zambezi.txt", "1650.00", "200.01", "1650.00", "8.25", "a1.bmp"},
    // Broadwell-H, after every package of the socket steps: the APIC timer
    // is measured, and no step computes a core clock or a multiplier.
    {"clock-broadwell-h-no-step.txt", "N/A", "100.00", "N/A", "N/A", "i12.bmp"},
};

TEST(ClockMachines, ClockCodesAnswerTheSimulatedClocks) {
    for (const ClockAnswers& m : kMachines) {
        SimulatedHost host(machineFromFile(machinePath(m.file)));
        host.detect();
        EXPECT_EQ(host.ask(QV_RATED_CLOCK), m.rated) << m.file;
        EXPECT_EQ(host.ask(QV_BUS_CLOCK), m.bus) << m.file;
        EXPECT_EQ(host.ask(QV_CORE_CLOCK), m.core) << m.file;
        EXPECT_EQ(host.ask(QV_MULTIPLIER), m.multiplier) << m.file;
        EXPECT_EQ(host.ask(QV_LOGO_FILE), m.logo) << m.file;
    }
}

bool readsZero(const std::string& answer) {
    return answer.rfind("0.00", 0) == 0 || answer.rfind("-0.00", 0) == 0;
}

// Every dump replayed as root on a bare-metal machine sees it: the component,
// its registers (none where the dump lists none), the ACPI tables and a
// working timer. A clock, multiplier or process that no step computed is
// "N/A", never a zero.
TEST(ClockMachines, WhatNoStepComputedReadsNotApplicable) {
    std::vector<std::string> paths;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(QUARNEX_DUMPS_DIR)) {
        if (entry.is_regular_file()) paths.push_back(entry.path().string());
    }
    paths.push_back(machinePath("clock-broadwell-h-no-step.txt"));
    ASSERT_GT(paths.size(), 40u);
    int busAnswered = 0;
    for (const std::string& path : paths) {
        SCOPED_TRACE(path);
        quarnex::sim::Machine machine = machineFromFile(path);
        machine.tolmAbsent = false;
        if (!machine.acpiPm1aPort) machine.acpiPm1aPort = 0x400;
        SimulatedHost host(std::move(machine));
        EXPECT_NE(host.detect(), "0");
        for (int code : {QV_RATED_CLOCK, QV_BUS_CLOCK, QV_CORE_CLOCK, QV_MULTIPLIER}) {
            EXPECT_FALSE(readsZero(host.ask(code))) << "code " << code << ": " << host.ask(code);
        }
        busAnswered += host.ask(QV_BUS_CLOCK) != "N/A";
        EXPECT_NE(host.ask(QV_TECHNOLOGY), "0 nm");
    }
    EXPECT_EQ(busAnswered, int(paths.size()));  // the APIC timer runs on every one
}

TEST(ClockMachines, BlackEditionWhereNoMaximumClockIsSet) {
    const struct {
        const char* file;
        uint8_t blackEdition;
    } cases[] = {
        {"clock-phenom2-deneb.txt", 1},
        {"clock-bulldozer-zambezi.txt", 0},
        {"clock-athlon64-venice.txt", 0},
    };
    for (const auto& c : cases) {
        SimulatedHost host(machineFromFile(machinePath(c.file)));
        host.detect();
        EXPECT_EQ(host.state().record.blackEditionFlag, c.blackEdition) << c.file;
        EXPECT_EQ(host.state().snapshot.snapBlackEdition, c.blackEdition) << c.file;
        const std::string name = host.ask(QV_MODEL_NAME);
        EXPECT_EQ(name.find(" Black Edition") != std::string::npos, c.blackEdition == 1) << c.file << ": " << name;
    }
}

TEST(ClockMachines, SandyBridgePowerGraphicsAndUnlockedRatio) {
    SimulatedHost host(machineFromFile(machinePath("clock-sandy-bridge-lga1155.txt")));
    host.detect();
    const auto& record = host.state().record;
    EXPECT_EQ(host.ask(QV_TDP), "95W");
    EXPECT_EQ(record.tdpClass, 0u);
    EXPECT_EQ(record.graphicsDeviceId, 0x01128086u);
    EXPECT_EQ(record.unlockedRatio, 1u);
    EXPECT_EQ(record.minMultiplier, 16);
    EXPECT_EQ(record.engineeringSample, 0u);
    EXPECT_EQ(host.ask(QV_BRAND), "Intel(R) Core(TM) i5-2500K CPU @ 3.30GHz");
}

TEST(ClockMachines, TheSecondIdentificationSeesTheMeasuredValues) {
    // The Pentium III's platform ID (4) and nominal bus (133.33 MHz) are only
    // known after the clock registers; the first identification saw 0.
    SimulatedHost host(machineFromFile(machinePath("clock-pentium3-coppermine.txt")));
    host.detect();
    const auto& record = host.state().record;
    EXPECT_EQ(record.platformId, 4u);
    EXPECT_NEAR(record.busClockNominal, 133.33333, 1e-6);
    EXPECT_EQ(host.ask(QV_PACKAGE), "Socket 370");
}

// A Sandy Bridge whose platform information marks an engineering sample.
TEST(ClockMachines, EngineeringSampleMarksTheBrand) {
    std::string text = "quarnex-machine 1\n"
                       "cpuid 0 0000000D 756E6547 6C65746E 49656E69\n"
                       "cpuid 1 000206A7 00100800 1FBAE3FF BFEBFBFF\n"
                       "cpuid 80000000 80000004 00000000 00000000 00000000\n"
                       "cpuid 80000002 65746E49 2952286C 55504320 00000000\n"
                       "msr CE 0000100018002100\n"
                       "clock core 3300\n"
                       "acpi 400\n";
    SimulatedHost host(machineFromText(text));
    host.detect();
    EXPECT_EQ(host.ask(QV_BRAND), "Intel(R) CPU (ES)");
}

}  // namespace
