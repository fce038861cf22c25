#include "sim/simulator.h"

#include <gtest/gtest.h>

#include "sim/machine_reader.h"

namespace quarnex::sim {
namespace {

// Four processors whose leaf 1 EBX carries the APIC id; cpu 2 has its own
// leaf 0xB.
Machine fourProcessors(const std::string& extra = "") {
    std::string text =
        "quarnex-machine 1\n"
        "cpuid 0 0000000B 756E6547 6C65746E 49656E69\n"
        "cpuid B 00000001 00000002 00000100 00000000\n" +
        extra;
    for (int cpu = 0; cpu < 4; ++cpu) {
        text += "cpu " + std::to_string(cpu) + "\n";
        text += "cpuid 1 000106A4 0" + std::to_string(cpu) + "100800 0098E3BD BFEBFBFF\n";
    }
    text += "cpu 2\ncpuid B 00000001 00000002 00000100 00000002\n";
    Machine m;
    std::string error;
    EXPECT_TRUE(readMachineText("four", text, m, error)) << error;
    return m;
}

TEST(Simulator, cpuidAnswersForTheLowestProcessorInTheThreadMask) {
    Simulator sim(fourProcessors());
    EXPECT_EQ(sim.cpuid(1, 0).ebx, 0x00100800u);
    EXPECT_EQ(sim.setThreadAffinity(0b1100), 0b1111u);
    EXPECT_EQ(sim.currentCpu(), 2);
    EXPECT_EQ(sim.cpuid(1, 0).ebx, 0x02100800u);
    EXPECT_EQ(sim.cpuid(0xB, 0).edx, 2u);  // own statement
    EXPECT_EQ(sim.setThreadAffinity(0b1000), 0b1100u);
    EXPECT_EQ(sim.cpuid(0xB, 0).edx, 0u);  // shared statement
    EXPECT_EQ(sim.cpuid(0x80000000, 0).eax, 0u);
}

// One affinity call after another from load; each row's expectation and the
// masks it leaves behind.
struct AffinityStep {
    bool process;      // setProcessAffinity, else setThreadAffinity
    uint32_t mask;
    uint32_t result;   // process: 1 accepted, 0 refused; thread: previous mask or 0
    uint64_t processMask;
    uint64_t threadMask;
};

const AffinityStep kAffinitySteps[] = {
    {false, 0, 0, 0b1111, 0b1111},            // no processor
    {false, 0b10000, 0, 0b1111, 0b1111},      // one the machine lacks
    {false, 0b0110, 0b1111, 0b1111, 0b0110},
    {true, 0, 0, 0b1111, 0b0110},             // no processor
    {true, 0b10001, 0, 0b1111, 0b0110},       // one the machine lacks
    {true, 0b1001, 1, 0b1001, 0b1001},        // also sets the thread mask
    {false, 0b0010, 0, 0b1001, 0b1001},       // outside the process mask
    {false, 0b1000, 0b1001, 0b1001, 0b1000},
    {true, 0b0110, 1, 0b0110, 0b0110},
    {false, 0b0100, 0b0110, 0b0110, 0b0100},
};

TEST(Simulator, affinityFollowsWindowsRules) {
    Simulator sim(fourProcessors());
    EXPECT_EQ(sim.processMask(), 0b1111u);
    EXPECT_EQ(sim.threadMask(), 0b1111u);
    int step = 0;
    for (const auto& s : kAffinitySteps) {
        SCOPED_TRACE(step++);
        uint32_t result = s.process ? uint32_t(sim.setProcessAffinity(s.mask)) : sim.setThreadAffinity(s.mask);
        EXPECT_EQ(result, s.result);
        EXPECT_EQ(sim.processMask(), s.processMask);
        EXPECT_EQ(sim.threadMask(), s.threadMask);
    }
    EXPECT_EQ(sim.currentCpu(), 2);
}

TEST(Simulator, clockArithmetic) {
    Simulator sim(fourProcessors("clock core 2666.67\n"));
    EXPECT_EQ(sim.readTimeStampCounter(), 0u);
    sim.sleepMs(1);  // floor(3579.545) = 3579
    sim.sleepMs(3);  // floor(10738.635) = 10738: each sleep rounds down on its own
    EXPECT_EQ(sim.ticks(), 14317u);
    EXPECT_EQ(sim.readTimeStampCounter(), 10665800u);  // floor(2666.67 * 14317 / 3.579545)
    EXPECT_EQ(sim.monotonicMicros(), 3999u);

    Simulator defaultClock(fourProcessors());
    defaultClock.sleepMs(10);
    EXPECT_EQ(defaultClock.ticks(), 35795u);
    EXPECT_EQ(defaultClock.readTimeStampCounter(), 9999874u);  // 1000 MHz without `clock core`
    defaultClock.advanceTicks(5);
    EXPECT_EQ(defaultClock.ticks(), 35800u);
}

TEST(Simulator, operatingSystemAnswers) {
    Simulator plain(fourProcessors());
    SystemReport report = plain.systemReport();
    EXPECT_EQ(report.processorCount, 4u);
    EXPECT_EQ(report.architecture, 0);
    EXPECT_EQ(report.processorType, 586u);
    EXPECT_EQ(report.level, 6);
    OsVersionRecord os;
    EXPECT_FALSE(plain.osVersion(true, os));
    EXPECT_FALSE(plain.osVersion(false, os));
    EXPECT_FALSE(plain.hasWow64Folder());
    EXPECT_NE(plain.loadTolm(), nullptr);  // only `tolm absent` takes the component away

    Simulator windows(fourProcessors("processors 2\nsystem 0 586 15\nos 6.1 7601 2 wow64\n"));
    report = windows.systemReport();
    EXPECT_EQ(report.processorCount, 2u);
    EXPECT_EQ(report.level, 15);
    for (bool extended : {true, false}) {
        ASSERT_TRUE(windows.osVersion(extended, os));
        EXPECT_EQ(os.major, 6u);
        EXPECT_EQ(os.minor, 1u);
        EXPECT_EQ(os.build, 7601u);
        EXPECT_EQ(os.platform, 2u);
    }
    EXPECT_TRUE(windows.hasWow64Folder());

    windows.showMessage("no processor answered", "Quarnex");
    EXPECT_EQ(windows.messagesShown(), 1);
    EXPECT_EQ(windows.lastMessage(), "no processor answered");
    EXPECT_EQ(windows.lastCaption(), "Quarnex");
}

TEST(Simulator, installsAsTheSeam) {
    Simulator sim(fourProcessors());
    ScopedSimulator scoped(sim);
    EXPECT_EQ(&seam(), static_cast<SystemSeam*>(&sim));
    EXPECT_EQ(seam().cpuid(1, 0).eax, 0x000106A4u);
}

}  // namespace
}  // namespace quarnex::sim
