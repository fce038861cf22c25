// The recording of a machine (quarnex --raw): CPUID of every logical
// processor, and the registers detection reads as the component reads them,
// shared where every processor reads them alike.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "cli/raw_dump.h"
#include "platform/detection_registers.h"
#include "simulated_host.h"

using quarnex::testing::machineFromFile;
using quarnex::testing::machineFromText;
using quarnex::testing::SimulatedHost;

namespace {

const std::string kTwoProcessors =
    "quarnex-machine 1\n"
    "cpuid 0 0000000B 756E6547 6C65746E 49656E69\n"
    "cpuid 1 000106E5 00100800 0098E3BD BFEBFBFF\n"
    "msr 17 0004000000000000\n"
    "msr 1B 00000000FEE00900\n"  // the APIC base: no rule reads it
    "msr 10 0000001234567890\n"  // counts: the clock's
    "cpu 0\n"
    "msr 35 0000000000040008\n"
    "msr 198 0000000000001600\n"
    "cpu 1\n"
    "cpuid 1 000106E5 01100800 0098E3BD BFEBFBFF\n"
    "msr 35 0000000000040004\n"
    "msr 198 0000000000001600\n";

using Registers = std::map<uint32_t, uint64_t>;

TEST(RawDump, RecordsTheDetectionRegistersOfEveryProcessor) {
    SimulatedHost host(machineFromText(kTwoProcessors));
    const quarnex::sim::Machine recorded = quarnex::cli::collectThisMachine();
    EXPECT_FALSE(recorded.tolmAbsent);
    ASSERT_EQ(recorded.cpus.size(), 2u);
    EXPECT_EQ(recorded.commonMsr, (Registers{{0x17, 0x0004000000000000u}, {0x198, 0x1600u}}));
    EXPECT_EQ(recorded.cpus[0].msr, (Registers{{0x35, 0x40008u}}));
    EXPECT_EQ(recorded.cpus[1].msr, (Registers{{0x35, 0x40004u}}));

    // Read back from its native writing, the recording reads the same.
    quarnex::sim::Machine back = machineFromText(quarnex::sim::writeNativeMachine(recorded, "recorded"));
    EXPECT_FALSE(back.tolmAbsent);
    EXPECT_EQ(back.commonMsr, recorded.commonMsr);
    for (size_t cpu = 0; cpu < 2; ++cpu) EXPECT_EQ(back.cpus[cpu].msr, recorded.cpus[cpu].msr) << cpu;
    SimulatedHost original(machineFromText(kTwoProcessors));
    const std::string originalAnswers[] = {original.detect(), original.ask(QV_CORES), original.ask(QV_BRAND)};
    SimulatedHost replayed(std::move(back));
    const std::string replayedAnswers[] = {replayed.detect(), replayed.ask(QV_CORES), replayed.ask(QV_BRAND)};
    EXPECT_TRUE(std::equal(std::begin(originalAnswers), std::end(originalAnswers), std::begin(replayedAnswers)));
}

// Without the component, or with one that reads nothing, there are no
// registers to record; the file says whether the component was there.
TEST(RawDump, RecordsNoRegisterThatCannotBeRead) {
    const struct {
        const char* extra;
        bool absent;
    } cases[] = {{"tolm absent\n", true}, {"", false}};
    for (const auto& c : cases) {
        const std::string text = "quarnex-machine 1\n"
                                 "cpuid 0 0000000B 756E6547 6C65746E 49656E69\n"
                                 "cpuid 1 000106E5 00100800 0098E3BD BFEBFBFF\n" +
                                 std::string(c.extra);
        SimulatedHost host(machineFromText(text));
        const quarnex::sim::Machine recorded = quarnex::cli::collectThisMachine();
        EXPECT_EQ(recorded.tolmAbsent, c.absent) << c.extra;
        EXPECT_TRUE(recorded.commonMsr.empty()) << c.extra;
        for (const auto& cpu : recorded.cpus) EXPECT_TRUE(cpu.msr.empty()) << c.extra;
        const std::string written = quarnex::sim::writeNativeMachine(recorded, "recorded");
        EXPECT_EQ(written.find("msr "), std::string::npos) << written;
        EXPECT_EQ(written.find("tolm absent") != std::string::npos, c.absent) << written;
    }
}

// Under a hypervisor (leaf 1 ECX bit 31) its leaves are recorded up to the
// highest that leaf 40000000h names, or leaf 40000000h alone where that is
// out of the range; without the bit the range is not read.
TEST(RawDump, RecordsTheHypervisorLeavesWhereLeaf1SaysOneRuns) {
    const std::string start = "quarnex-machine 1\n"
                              "cpuid 0 0000000B 756E6547 6C65746E 49656E69\n";
    const std::string kvmLeaves = "cpuid 40000000 40000001 4B4D564B 564B4D56 0000004D\n"
                                  "cpuid 40000001 01007AFB 00000000 00000000 00000000\n"
                                  "cpuid 40000002 12345678 00000000 00000000 00000000\n";
    const struct {
        const char* what;
        std::string text;
        std::vector<uint32_t> leaves;
    } cases[] = {
        {"under KVM", start + "cpuid 1 000106E5 00100800 8098E3BD BFEBFBFF\n" + kvmLeaves,
         {0x40000000u, 0x40000001u}},
        {"a highest leaf out of the range",
         start + "cpuid 1 000106E5 00100800 8098E3BD BFEBFBFF\ncpuid 40000000 0000000B 756E6547 6C65746E 49656E69\n",
         {0x40000000u}},
        {"no hypervisor bit", start + "cpuid 1 000106E5 00100800 0098E3BD BFEBFBFF\n" + kvmLeaves, {}},
    };
    for (const auto& c : cases) {
        SimulatedHost host(machineFromText(c.text));
        const quarnex::sim::Machine recorded = quarnex::cli::collectThisMachine();
        ASSERT_EQ(recorded.cpus.size(), 1u) << c.what;
        std::vector<uint32_t> leaves;
        for (const auto& [key, result] : recorded.cpus[0].cpuid) {
            if ((key >> 32) >= 0x40000000u && (key >> 32) < 0x80000000u) leaves.push_back(uint32_t(key >> 32));
        }
        EXPECT_EQ(leaves, c.leaves) << c.what;
        // Read back, the leaves are there as the hypervisor gave them.
        const quarnex::sim::Machine back = machineFromText(quarnex::sim::writeNativeMachine(recorded, "recorded"));
        for (uint32_t leaf : c.leaves) {
            const auto key = quarnex::sim::cpuidKey(leaf, 0);
            ASSERT_EQ(back.cpus[0].cpuid.count(key), 1u) << c.what;
            EXPECT_EQ(back.cpus[0].cpuid.at(key).ebx, recorded.cpus[0].cpuid.at(key).ebx) << c.what;
        }
    }
}

// Every register that detection asks of the component on any fixture is in
// the recorded set, or counts on its own (the time-stamp counter, MPERF,
// APERF), which a machine file gives as a rate.
TEST(RawDump, TheRecordedSetHoldsEveryRegisterDetectionReads) {
    const auto recorded = [](uint32_t index) {
        return std::find(std::begin(quarnex::kDetectionRegisters), std::end(quarnex::kDetectionRegisters), index) !=
               std::end(quarnex::kDetectionRegisters);
    };
    for (uint32_t counting : {0x10u, 0xE7u, 0xE8u}) EXPECT_FALSE(recorded(counting)) << counting;
    size_t asked = 0;
    for (const char* dir : {QUARNEX_MACHINES_DIR, QUARNEX_DUMPS_DIR}) {
        for (const auto& entry : std::filesystem::recursive_directory_iterator(dir)) {
            if (!entry.is_regular_file()) continue;
            quarnex::sim::Machine machine = machineFromFile(entry.path().string());
            machine.tolmAbsent = false;
            SimulatedHost host(std::move(machine));
            host.detect();
            for (uint32_t index : host.simulator().registersAsked()) {
                ++asked;
                EXPECT_TRUE(recorded(index) || index == 0x10 || index == 0xE7 || index == 0xE8)
                    << entry.path().string() << ": register " << std::hex << index;
            }
        }
    }
    EXPECT_GT(asked, 100u);
}

}  // namespace
