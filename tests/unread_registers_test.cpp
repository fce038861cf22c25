// A register that cannot be read is a register the processor does not have.
// On Linux without root, in most virtual machines and behind a Windows
// component that cannot reach its driver, the component loads but every
// register read fails; detection must then answer as if the component were
// not there at all, never turn the failure into a value.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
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

std::vector<std::string> clockMachinePaths() {
    std::vector<std::string> paths;
    for (const auto& entry : std::filesystem::directory_iterator(QUARNEX_MACHINES_DIR)) {
        if (entry.path().filename().string().rfind("clock-", 0) == 0) paths.push_back(entry.path().string());
    }
    return paths;
}

// One `msr` line of a machine: the shared lines (cpu -1) or a processor's own.
struct MsrLine {
    int cpu;
    uint32_t index;
};

std::vector<MsrLine> msrLines(const quarnex::sim::Machine& machine) {
    std::vector<MsrLine> lines;
    for (const auto& [index, value] : machine.commonMsr) lines.push_back({-1, index});
    for (size_t cpu = 0; cpu < machine.cpus.size(); ++cpu) {
        for (const auto& [index, value] : machine.cpus[cpu].msr) lines.push_back({int(cpu), index});
    }
    return lines;
}

quarnex::sim::Machine withoutLine(quarnex::sim::Machine machine, const MsrLine& line) {
    if (line.cpu < 0) {
        machine.commonMsr.erase(line.index);
    } else {
        machine.cpus[size_t(line.cpu)].msr.erase(line.index);
    }
    return machine;
}

bool adds(const std::string& text, const std::string& before, const char* mark) {
    return text.find(mark) != std::string::npos && before.find(mark) == std::string::npos;
}

// A clock machine with one register fewer: what that register decided is
// no longer known, but nothing else becomes an answer in its place.
TEST(UnreadRegisters, NoClockMachineLineWhoseLossMakesAnAnswer) {
    const std::vector<std::string> paths = clockMachinePaths();
    ASSERT_GE(paths.size(), 10u);
    for (const std::string& path : paths) {
        const quarnex::sim::Machine machine = machineFromFile(path);
        const Answers whole = answersOf(machine);
        for (const MsrLine& line : msrLines(machine)) {
            char what[64];
            std::snprintf(what, sizeof what, ": without msr %X (%s %d)", line.index, line.cpu < 0 ? "shared" : "cpu",
                          line.cpu);
            SCOPED_TRACE(path + what);
            const Answers lost = answersOf(withoutLine(machine, line));
            for (int code = kFirstCode; code <= kLastCode; ++code) {
                EXPECT_FALSE(adds(answer(lost, code), answer(whole, code), " (ES)")) << "code " << code;
                EXPECT_FALSE(adds(answer(lost, code), answer(whole, code), " Black Edition")) << "code " << code;
            }
            EXPECT_NE(answer(lost, QV_DETECT), "0");
            EXPECT_NE(answer(lost, QV_CORES), "0");
            // The code name, technology and package follow a register only
            // through the platform identifier of 0x17 and the counts of 0x35.
            if (line.index == 0x17 || line.index == 0x35) continue;
            for (int code : {QV_CODE_NAME, QV_TECHNOLOGY, QV_PACKAGE}) {
                EXPECT_EQ(answer(lost, code), answer(whole, code)) << "code " << code;
            }
        }
    }
}

}  // namespace
