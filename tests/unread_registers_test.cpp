// A register that cannot be read is a register the processor does not have.
// On Linux without root, in most virtual machines and behind a Windows
// component that cannot reach its driver, the component loads but every
// register read fails; detection must then answer as if the component were
// not there at all, never turn the failure into a value.
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <string>
#include <vector>

#include "simulated_host.h"

using quarnex::testing::machineFromFile;
using quarnex::testing::SimulatedHost;

namespace {

constexpr int kFirstCode = -1;
constexpr int kLastCode = 36;
using Answers = std::array<std::string, kLastCode - kFirstCode + 1>;

// Every machine file and every dump of the tests.
std::vector<std::string> fixturePaths() {
    std::vector<std::string> paths;
    for (const char* dir : {QUARNEX_MACHINES_DIR, QUARNEX_DUMPS_DIR}) {
        for (const auto& entry : std::filesystem::recursive_directory_iterator(dir)) {
            if (entry.is_regular_file()) paths.push_back(entry.path().string());
        }
    }
    return paths;
}

// The codes as a host asks them: -1, 0 with its answer, then 1 to 36.
Answers answersOf(quarnex::sim::Machine machine, int* messages = nullptr) {
    SimulatedHost host(std::move(machine));
    Answers answers;
    answers[0] = host.ask(QV_FIRMWARE_PROBE);
    answers[1] = host.ask(QV_DETECT, 0, answers[0].c_str());
    for (int code = 1; code <= kLastCode; ++code) answers[size_t(code - kFirstCode)] = host.ask(code);
    if (messages) *messages = host.simulator().messagesShown();
    return answers;
}

const std::string& answer(const Answers& answers, int code) { return answers[size_t(code - kFirstCode)]; }

quarnex::sim::Machine withoutComponent(quarnex::sim::Machine machine) {
    machine.tolmAbsent = true;
    return machine;
}

// The component loads, but no register reads, no firmware table is found
// and the ports read all ones: what an unprivileged user's component sees.
quarnex::sim::Machine withUnreadableComponent(quarnex::sim::Machine machine) {
    machine.tolmAbsent = false;
    machine.commonMsr.clear();
    for (quarnex::sim::LogicalProcessor& cpu : machine.cpus) cpu.msr.clear();
    machine.acpiPm1aPort.reset();
    machine.memory.clear();
    machine.pci.clear();
    return machine;
}

TEST(UnreadRegisters, EveryFixtureAnswersAsWithoutTheComponent) {
    const std::vector<std::string> paths = fixturePaths();
    ASSERT_GT(paths.size(), 40u);
    for (const std::string& path : paths) {
        SCOPED_TRACE(path);
        const quarnex::sim::Machine machine = machineFromFile(path);
        int absentMessages = 0;
        int unreadableMessages = 0;
        const Answers absent = answersOf(withoutComponent(machine), &absentMessages);
        const Answers unreadable = answersOf(withUnreadableComponent(machine), &unreadableMessages);
        for (int code = kFirstCode; code <= kLastCode; ++code) {
            EXPECT_EQ(answer(unreadable, code), answer(absent, code)) << "code " << code;
        }
        // Only the load message tells them apart.
        EXPECT_EQ(absentMessages, 1);
        EXPECT_EQ(unreadableMessages, 0);
    }
}

}  // namespace
