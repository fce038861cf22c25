// A register that cannot be read is a register the processor does not have.
// On Linux without root, in most virtual machines and behind a Windows
// component that cannot reach its driver, the component loads but every
// register read fails; detection must then answer as if the component were
// not there at all, never turn the failure into a value. The other way
// round, what the registers of a public dump change is each a register's
// rule, and goes away with that register.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "fuzz/failed_access.h"
#include "fuzz/fuzzed_machine.h"
#include "simulated_host.h"

using quarnex::testing::machineFromFile;
using quarnex::testing::machineFromText;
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

enum class Registers { asListed, refused };

// The codes as a host asks them: -1, 0 with its answer, then 1 to 36.
Answers answersOf(quarnex::sim::Machine machine, int* messages = nullptr, Registers registers = Registers::asListed) {
    SimulatedHost host(std::move(machine));
    quarnex::fuzz::RefusingRegisters refusing(host.simulator());
    if (registers == Registers::refused) {
        quarnex::installSeam(&refusing);
        quarnex::resetModuleState();
    }
    Answers answers;
    answers[0] = host.ask(QV_FIRMWARE_PROBE);
    answers[1] = host.ask(QV_DETECT, 0, answers[0].c_str());
    for (int code = 1; code <= kLastCode; ++code) answers[size_t(code - kFirstCode)] = host.ask(code);
    if (messages) *messages = host.simulator().messagesShown();
    // Refused by the component: none of them reached the machine.
    if (registers == Registers::refused) {
        EXPECT_TRUE(host.simulator().registersAsked().empty());
    }
    return answers;
}

const std::string& answer(const Answers& answers, int code) { return answers[size_t(code - kFirstCode)]; }

using quarnex::fuzz::withoutComponent;
using quarnex::fuzz::withUnreadableComponent;

TEST(UnreadRegisters, EveryFixtureAnswersAsWithoutTheComponent) {
    const std::vector<std::string> paths = fixturePaths();
    ASSERT_GT(paths.size(), 40u);
    for (const std::string& path : paths) {
        SCOPED_TRACE(path);
        const quarnex::sim::Machine machine = machineFromFile(path);
        int absentMessages = 0;
        int unreadableMessages = 0;
        int refusedMessages = 0;
        const Answers absent = answersOf(withoutComponent(machine), &absentMessages);
        const Answers unreadable = answersOf(withUnreadableComponent(machine), &unreadableMessages);
        const Answers refused = answersOf(withUnreadableComponent(machine), &refusedMessages, Registers::refused);
        for (int code = kFirstCode; code <= kLastCode; ++code) {
            EXPECT_EQ(answer(unreadable, code), answer(absent, code)) << "code " << code;
            EXPECT_EQ(answer(refused, code), answer(absent, code)) << "code " << code << ", IA32_APERF refused too";
        }
        // Only the load message tells them apart.
        EXPECT_EQ(absentMessages, 1);
        EXPECT_EQ(unreadableMessages, 0);
        EXPECT_EQ(refusedMessages, 0);
    }
}

// The check of the failed-access fuzz target, on every fixture (the Pentium
// E6500, whose name followed an IA32_PERF_STATUS bit that no component had
// read, among them) and on machines made of pseudo-random bytes, as the
// fuzzer makes them: with and without their registers, each answers alike
// without the component and with one whose every access fails.
TEST(UnreadRegisters, TheFuzzCheckHoldsOnFixturesAndRandomMachines) {
    for (const std::string& path : fixturePaths()) {
        quarnex::fuzz::FuzzedHost host;
        host.machine = machineFromFile(path);
        if (host.machine.cpus.size() > size_t(quarnex::fuzz::kMaxFuzzedProcessors)) {
            host.machine.cpus.resize(size_t(quarnex::fuzz::kMaxFuzzedProcessors));
        }
        for (const std::string& fault : quarnex::fuzz::failedAccessFaults(host.machine)) ADD_FAILURE() << path << ": " << fault;
    }
    // A fixed sequence, so that every run checks the same machines; the
    // inputs start from the fixtures' encodings and have bytes changed.
    uint64_t state = 0x9E3779B97F4A7C15u;
    const auto next = [&state] {
        state ^= state << 13;
        state ^= state >> 7;
        state ^= state << 17;
        return state;
    };
    const std::vector<std::string> paths = fixturePaths();
    for (int n = 0; n < 200; ++n) {
        quarnex::fuzz::FuzzedHost seed;
        seed.machine = machineFromFile(paths[next() % paths.size()]);
        if (seed.machine.cpus.size() > size_t(quarnex::fuzz::kMaxFuzzedProcessors)) {
            seed.machine.cpus.resize(size_t(quarnex::fuzz::kMaxFuzzedProcessors));
        }
        std::vector<uint8_t> bytes = quarnex::fuzz::encodeHost(seed);
        for (int k = int(next() % 8); k >= 0 && !bytes.empty(); --k) bytes[next() % bytes.size()] = uint8_t(next());
        const quarnex::fuzz::FuzzedHost host = quarnex::fuzz::decodeHost(bytes.data(), bytes.size());
        for (const std::string& fault : quarnex::fuzz::failedAccessFaults(host.machine, host.secondAffinity)) {
            ADD_FAILURE() << "random machine " << n << " (from " << seed.machine.spelling << "): " << fault;
        }
    }
}

std::vector<std::string> clockMachinePaths() {
    std::vector<std::string> paths;
    for (const auto& entry : std::filesystem::directory_iterator(QUARNEX_MACHINES_DIR)) {
        if (entry.path().filename().string().rfind("clock-", 0) == 0) paths.push_back(entry.path().string());
    }
    return paths;
}

// The dumps whose register section the reader takes (the component is then
// present), by their path below the dumps folder.
std::vector<std::string> registerDumps() {
    std::vector<std::string> names;
    const std::filesystem::path root(QUARNEX_DUMPS_DIR);
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
        if (entry.is_regular_file() && !machineFromFile(entry.path().string()).tolmAbsent) {
            names.push_back(entry.path().lexically_relative(root).generic_string());
        }
    }
    std::sort(names.begin(), names.end());
    return names;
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

// A clock machine or a dump with a register section, with one register
// fewer: what that register decided is no longer known, but nothing else
// becomes an answer in its place.
TEST(UnreadRegisters, NoRegisterWhoseLossMakesAnAnswer) {
    std::vector<std::string> paths = clockMachinePaths();
    ASSERT_GE(paths.size(), 10u);
    for (const std::string& dump : registerDumps()) paths.push_back(quarnex::testing::dumpPath(dump));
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

// What a dump's registers change, against the same dump without the
// component: each difference, and the registers whose loss takes it back.
struct Difference {
    int code;
    const char* without;
    const char* with;
};

struct RegisterEffect {
    const char* dump;
    std::vector<uint32_t> registers;
    std::vector<Difference> differences;
};

const RegisterEffect kRegisterEffects[] = {
    // Black Edition (families 10h, 14h, 15h): bits 54:49 of 0xC0010071 all clear.
    {"AuthenticAMD0100F42_K10_Deneb_CPUID.txt", {0xC0010071},
     {{31, "AMD Phenom(tm) II X4 940 Processor", "AMD Phenom(tm) II X4 940 Processor Black Edition"}}},
    {"AuthenticAMD0600F12_K15_Zambezi8C_CPUID.txt", {0xC0010071},
     {{31, "AMD FX(tm)-8150 Eight-Core Processor           ",
       "AMD FX(tm)-8150 Eight-Core Processor            Black Edition"}}},
    {"AuthenticAMD0600F20_K15_Vishera_CPUID.txt", {0xC0010071},
     {{31, "AMD FX(tm)-8350 Eight-Core Processor           ",
       "AMD FX(tm)-8350 Eight-Core Processor            Black Edition"}}},
    // Engineering sample on LGA775 (model 15 stepping 7): 0x17 bit 27 clear.
    {"GenuineIntel00006F7_Kentsfield_DDR3_CPUID.txt", {0x17},
     {{14, "Intel(R) Core(TM)2 Quad CPU           @ 2.66GHz",
       "Intel(R) Core(TM)2 Quad CPU           @ 2.66GHz (ES)"}}},
    // Package from the platform identifier: 0x17 bits 52:50 = 2.
    {"GenuineIntel0000F29_P4_Northwood_CPUID.txt", {0x17},
     {{4, "Socket 478/LGA775", "Socket 478"}}},
    // Cores from 0x35 bits 31:16 (and the cache counts by them), not leaf 4.
    {"GenuineIntel00106E5_Lynnfield_CPUID.txt", {0x35},
     {{1, "8", "4"},
      {21, "8x32 KBytes", "4x32 KBytes"},
      {22, "8x32 KBytes", "4x32 KBytes"},
      {23, "8x256 KBytes", "4x256 KBytes"}}},
    // Engineering sample on LGA1156: 0x17 bit 27 clear.
    {"GenuineIntel00106E5_Lynnfield_CPUID.txt", {0x17},
     {{14, "Intel(R) Core(TM) i7 CPU         860  @ 2.80GHz",
       "Intel(R) Core(TM) i7 CPU         860  @ 2.80GHz (ES)"}}},
    {"GenuineIntel0020652_Clarkdale_CPUID.txt", {0x35},
     {{1, "8", "2"},
      {21, "8x32 KBytes", "2x32 KBytes"},
      {22, "8x32 KBytes", "2x32 KBytes"},
      {23, "8x256 KBytes", "2x256 KBytes"}}},
    {"GenuineIntel0020652_Clarkdale_CPUID.txt", {0x17},
     {{14, "Intel(R) Core(TM) i5 CPU         650  @ 3.20GHz",
       "Intel(R) Core(TM) i5 CPU         650  @ 3.20GHz (ES)"}}},
    {"GenuineIntel00206A7_SandyBridge_CPUID.txt", {0x35},
     {{1, "8", "4"},
      {21, "8x32 KBytes", "4x32 KBytes"},
      {22, "8x32 KBytes", "4x32 KBytes"},
      {23, "8x256 KBytes", "4x256 KBytes"}}},
    // Engineering sample on Sandy Bridge: 0xCE bit 27 set.
    {"GenuineIntel00206A7_SandyBridge_CPUID.txt", {0xCE},
     {{14, "Intel(R) Core(TM) i5-2400 CPU @ 3.10GHz", "Intel(R) Core(TM) i5-2400 CPU @ 3.10GHz (ES)"}}},
    {"GenuineIntel00306A9_IvyBridge_CPUID.txt", {0x35},
     {{1, "8", "4"},
      {21, "8x32 KBytes", "4x32 KBytes"},
      {22, "8x32 KBytes", "4x32 KBytes"},
      {23, "8x256 KBytes", "4x256 KBytes"}}},
    // Unlocked (0x194 bits 19:17 all set): rule 5 of the "3.5" table.
    {"GenuineIntel00306A9_IvyBridge_CPUID.txt", {0x194},
     {{31, "Intel Core i7-3770K ", "Intel i7 3770K"},
      {32, "Unknow ", "3770K"}}},
    // TDP: 0x614 bits 14:0 (616) over 2 to the power of 0x606 bits 3:0 (3).
    {"GenuineIntel00306A9_IvyBridge_CPUID.txt", {0x614, 0x606},
     {{36, "N/A", "77W"}}},
    // The later processors: cores from 0x35 bits 31:16, threads from bits
    // 15:0 where the count of the dump's processors differed.
    {"modern/GenuineIntel00406E3_Skylake_CPUID.txt", {0x35},
     {{1, "8", "2"},
      {21, "8x32 KBytes", "2x32 KBytes"},
      {22, "8x32 KBytes", "2x32 KBytes"},
      {23, "8x256 KBytes", "2x256 KBytes"}}},
    {"modern/GenuineIntel00706A8_GoldmontPlus_CPUID.txt", {0x35},
     {{1, "32", "4"},
      {21, "32x24 KBytes", "4x24 KBytes"},
      {22, "32x32 KBytes", "4x32 KBytes"},
      {23, "16x4096 KBytes", "2x4096 KBytes"}}},
    {"modern/GenuineIntel00806C1_TigerLake_01_CPUID.txt", {0x35},
     {{1, "8", "4"},
      {21, "8x48 KBytes", "4x48 KBytes"},
      {22, "8x32 KBytes", "4x32 KBytes"},
      {23, "8x1280 KBytes", "4x1280 KBytes"}}},
    {"modern/GenuineIntel00806F8_SapphireRapids_05_CPUID.txt", {0x35},
     {{1, "64", "20"},
      {21, "64x48 KBytes", "20x48 KBytes"},
      {22, "64x32 KBytes", "20x32 KBytes"},
      {23, "64x2048 KBytes", "20x2048 KBytes"}}},
    {"modern/GenuineIntel00906EA_Coffeelake_CPUID.txt", {0x35},
     {{0, "8", "12"},
      {1, "8", "6"},
      {21, "8x32 KBytes", "6x32 KBytes"},
      {22, "8x32 KBytes", "6x32 KBytes"},
      {23, "8x256 KBytes", "6x256 KBytes"}}},
    {"modern/GenuineIntel00A06A4_MeteorLake_07_CPUID.txt", {0x35},
     {{1, "64", "14"},
      {21, "64x48 KBytes", "14x48 KBytes"},
      {22, "64x64 KBytes", "14x64 KBytes"},
      {23, "64x2048 KBytes", "14x2048 KBytes"}}},
};

TEST(DumpRegisters, EachChangedAnswerIsARegisterRule) {
    const std::vector<std::string> dumps = registerDumps();
    ASSERT_GE(dumps.size(), 20u);
    for (const std::string& name : dumps) {
        SCOPED_TRACE(name);
        const quarnex::sim::Machine machine = machineFromFile(quarnex::testing::dumpPath(name));
        const Answers with = answersOf(machine);
        const Answers without = answersOf(withoutComponent(machine));
        // Its native writing answers as the dump does.
        EXPECT_EQ(answersOf(machineFromText(quarnex::sim::writeNativeMachine(machine, name))), with);
        std::vector<const RegisterEffect*> effects;
        for (const RegisterEffect& effect : kRegisterEffects) {
            if (name == effect.dump) effects.push_back(&effect);
        }
        for (int code = kFirstCode; code <= kLastCode; ++code) {
            int explained = 0;
            for (const RegisterEffect* effect : effects) {
                for (const Difference& d : effect->differences) {
                    if (d.code != code) continue;
                    ++explained;
                    EXPECT_EQ(answer(without, code), d.without) << "code " << code;
                    EXPECT_EQ(answer(with, code), d.with) << "code " << code;
                }
            }
            if (explained == 0) {
                EXPECT_EQ(answer(with, code), answer(without, code)) << "code " << code;
            }
            EXPECT_LE(explained, 1) << "code " << code;
        }
        // Without its registers, each effect is gone.
        for (const RegisterEffect* effect : effects) {
            quarnex::sim::Machine fewer = machine;
            for (uint32_t index : effect->registers) fewer = withoutLine(fewer, {-1, index});
            const Answers lost = answersOf(fewer);
            for (const Difference& d : effect->differences) {
                EXPECT_EQ(answer(lost, d.code), d.without) << "code " << d.code << " without its registers";
            }
        }
    }
}

}  // namespace
