// The command's visits of this machine: the identification from the
// processors the library's walk pinned the process to (and those it did not
// reach, read after it) is the identification of the whole machine, and no
// processor is pinned to twice.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <tuple>

#include "cli/host_session.h"
#include "cli/processor_list.h"
#include "cli/processor_visits.h"
#include "quarnexid.h"
#include "quarnexid/api/captured_system.h"
#include "sim/forwarding_seam.h"
#include "sim/simulator.h"
#include "simulated_host.h"

using quarnex::testing::dumpPath;
using quarnex::testing::machineFromText;
using quarnex::testing::SimulatedHost;

namespace {

struct HandleFree {
    void operator()(qxid_identification* id) const { qxid_destroy(id); }
};
using Handle = std::unique_ptr<qxid_identification, HandleFree>;

std::string jsonOf(const qxid_identification* id) {
    std::string json(qxid_json(id, nullptr, 0), '\0');
    qxid_json(id, json.data(), json.size() + 1);
    return json;
}

std::string fileText(const std::string& path) {
    std::string text, error;
    quarnex::sim::ReadFailure failure = quarnex::sim::ReadFailure::none;
    EXPECT_TRUE(quarnex::sim::readFileText(path, text, error, failure)) << error;
    return text;
}

// Four processors whose count (leaf 1 EBX[23:16], no leaf 4) is two: the
// library's walk stops at two, the visits read the other two after it.
const char* const kWalkShortOfTheMachine =
    "quarnex-machine 1\n"
    "cpuid 0 00000001 756E6547 6C65746E 49656E69\n"
    "cpuid 1 000006F6 00020800 0000E3BD BFEBFBFF\n"
    "cpu 0\ncpu 1\ncpuid 1 000006F6 01020800 0000E3BD BFEBFBFF\n"
    "cpu 2\ncpuid 1 000006F6 02020800 0000E3BD BFEBFBFF\n"
    "cpu 3\ncpuid 1 000006F6 03020800 0000E3BD BFEBFBFF\n";

// Counts the pins of each processor on their way to the simulator.
class PinCount final : public quarnex::sim::ForwardingSeam {
public:
    using ForwardingSeam::ForwardingSeam;
    bool pinProcess(uint32_t index) override {
        const bool pinned = ForwardingSeam::pinProcess(index);
        if (pinned) ++pins[index];
        return pinned;
    }
    std::map<uint32_t, int> pins;
};

TEST(ProcessorVisits, IdentifyTheWholeMachineVisitingEachProcessorOnce) {
    const struct {
        std::string name;
        std::string text;
    } cases[] = {
        {"walk short of the machine", kWalkShortOfTheMachine},
        {"Sapphire Rapids, 40 processors", fileText(dumpPath("modern/GenuineIntel00806F8_SapphireRapids_05_CPUID.txt"))},
        {"Alder Lake", fileText(dumpPath("modern/GenuineIntel0090672_AlderLake_02_CPUID.txt"))},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const quarnex::sim::Machine machine = machineFromText(c.text);
        Handle fromFile(qxid_create());
        ASSERT_EQ(qxid_load_buffer(fromFile.get(), c.text.data(), c.text.size(), "file", 0), QXID_OK);

        uint64_t pinsAlone = 0;
        {
            SimulatedHost alone(machine);
            quarnex::cli::runHostSequence(0);
            pinsAlone = alone.simulator().counters().processAffinity;
        }
        SimulatedHost host(machine);
        PinCount counted(host.simulator());
        quarnex::cli::ProcessorVisits visits(counted);
        quarnex::installSeam(&visits);
        quarnex::cli::runHostSequence(0);
        const uint64_t pinsOfTheSequence = host.simulator().counters().processAffinity;
        visits.visitTheRest(1);
        quarnex::installSeam(&host.simulator());
        // The library's calls are its own: watching them changes none.
        EXPECT_EQ(pinsOfTheSequence, pinsAlone);
        EXPECT_TRUE(visits.readings().complete(0));
        EXPECT_FALSE(visits.readings().complete(1));
        ASSERT_EQ(visits.readings().count(), machine.cpus.size());
        ASSERT_EQ(counted.pins.size(), machine.cpus.size());
        for (const auto& [cpu, pins] : counted.pins) EXPECT_EQ(pins, 1) << cpu;
        // The process is back on the queries' mask.
        EXPECT_EQ(host.simulator().processMask(), 1u);

        Handle visited(qxid_create());
        ASSERT_EQ(visits.readings().load(visited.get(), machine.processors.value_or(0)), QXID_OK);
        EXPECT_EQ(visits.readings().count(), 0u);  // handed over
        EXPECT_EQ(jsonOf(visited.get()), jsonOf(fromFile.get()));
    }
}

TEST(ProcessorVisits, AreNotRepeatedWhereTheWalkReachedEveryProcessor) {
    std::string text = kWalkShortOfTheMachine;
    for (size_t at = text.find("020800"); at != std::string::npos; at = text.find("020800", at)) text[at + 1] = '4';
    SimulatedHost host(machineFromText(text));
    quarnex::cli::ProcessorVisits visits(host.simulator());
    quarnex::installSeam(&visits);
    quarnex::cli::runHostSequence(0);
    const uint64_t pins = host.simulator().counters().processAffinity;
    const uint64_t cpuid = host.simulator().counters().cpuid;
    visits.visitTheRest(1);
    EXPECT_EQ(host.simulator().counters().processAffinity, pins);
    EXPECT_EQ(host.simulator().counters().cpuid, cpuid);
    quarnex::installSeam(&host.simulator());
    EXPECT_EQ(visits.readings().count(), 4u);
}

// Each CPUID instruction on its way to the simulator, with the processor
// it ran on.
class LeafCount final : public quarnex::sim::ForwardingSeam {
public:
    explicit LeafCount(quarnex::sim::Simulator& simulator) : ForwardingSeam(simulator), simulator_(simulator) {}
    quarnex::CpuidResult cpuid(uint32_t leaf, uint32_t subleaf) override {
        ++executed[{leaf, subleaf, simulator_.currentCpu()}];
        return ForwardingSeam::cpuid(leaf, subleaf);
    }
    std::map<std::tuple<uint32_t, uint32_t, int>, int> executed;

private:
    quarnex::sim::Simulator& simulator_;
};

// Beyond the library's own instructions, the visits execute each leaf at
// most once on each processor, and none that the library executed on the
// first processor before its walk reached it.
TEST(ProcessorVisits, ExecuteNoLeafTheLibraryAnsweredOnThatProcessor) {
    for (const char* dump : {"modern/GenuineIntel00806F8_SapphireRapids_05_CPUID.txt",
                             "modern/GenuineIntel0090672_AlderLake_02_CPUID.txt",
                             "modern/AuthenticAMD0A20F12_K19_Vermeer_00_CPUID.txt"}) {
        SCOPED_TRACE(dump);
        const quarnex::sim::Machine machine = machineFromText(fileText(dumpPath(dump)));
        std::map<std::tuple<uint32_t, uint32_t, int>, int> alone;
        {
            SimulatedHost host(machine);
            LeafCount count(host.simulator());
            quarnex::installSeam(&count);
            quarnex::cli::runHostSequence(0);
            quarnex::installSeam(&host.simulator());
            alone = count.executed;
        }
        SimulatedHost host(machine);
        LeafCount count(host.simulator());
        quarnex::cli::ProcessorVisits visits(count);
        quarnex::installSeam(&visits);
        quarnex::cli::runHostSequence(0);
        visits.visitTheRest(1);
        quarnex::installSeam(&host.simulator());
        EXPECT_TRUE(visits.readings().complete(0));
        for (const auto& [key, times] : count.executed) {
            const auto it = alone.find(key);
            const int beyond = times - (it == alone.end() ? 0 : it->second);
            EXPECT_LE(beyond, 1) << std::hex << std::get<0>(key) << "." << std::get<1>(key) << " on "
                                 << std::get<2>(key);
        }
        // Leaves 0, 1 and 80000000h: the library's detection reads them on
        // the queries' processor before its walk.
        for (uint32_t leaf : {0u, 1u, 0x80000000u}) {
            const std::tuple<uint32_t, uint32_t, int> key{leaf, 0, 0};
            ASSERT_NE(alone.find(key), alone.end()) << std::hex << leaf;
            EXPECT_EQ(count.executed[key], alone[key]) << std::hex << leaf;
        }
    }
}

// The processor list reads each processor once, as the identification does:
// the first in full, every other one for its topology and core type and
// leaf 1, and no leaf twice on a processor; its lines are those of the
// identification of the whole machine.
TEST(ProcessorList, ReadsEachProcessorOnceAndNoLeafTwice) {
    for (const char* dump : {"modern/GenuineIntel00806F8_SapphireRapids_05_CPUID.txt",
                             "modern/GenuineIntel0090672_AlderLake_02_CPUID.txt",
                             "modern/AuthenticAMD0A20F12_K19_Vermeer_00_CPUID.txt"}) {
        SCOPED_TRACE(dump);
        const quarnex::sim::Machine machine = machineFromText(fileText(dumpPath(dump)));
        SimulatedHost host(machine);
        LeafCount count(host.simulator());
        const uint32_t processors = uint32_t(machine.cpus.size());
        const std::string list = quarnex::cli::listProcessors(count, processors);
        std::map<int, int> perProcessor;
        for (const auto& [key, times] : count.executed) {
            EXPECT_EQ(times, 1) << std::hex << std::get<0>(key) << "." << std::get<1>(key) << " on "
                                << std::get<2>(key);
            perProcessor[std::get<2>(key)] += times;
        }
        ASSERT_EQ(perProcessor.size(), std::min<size_t>(processors, 32));
        for (const auto& [cpu, executed] : perProcessor) {
            if (cpu == 0) continue;
            // The topology levels, the core type, the caches of a hybrid
            // part's core, and leaf 1.
            EXPECT_LE(executed, 24) << cpu;
            EXPECT_LT(executed, perProcessor[0]) << cpu;
        }
        // One line per processor after the heading, each with its APIC ID.
        EXPECT_EQ(std::count(list.begin(), list.end(), '\n'), std::ptrdiff_t(std::min<size_t>(processors, 32) + 1 +
                                                                              (processors > 32 ? 1 : 0)));
        EXPECT_EQ(list.find("  -        -"), std::string::npos) << list;
    }
}

TEST(ProcessorVisits, LoadingNoReadingIsAFailure) {
    Handle id(qxid_create());
    quarnex::idlib::SystemReadings none;
    EXPECT_EQ(none.load(id.get(), 4), QXID_ERROR_SYSTEM);
    EXPECT_EQ(qxid_loaded(id.get()), 0);
    EXPECT_STRNE(qxid_message(id.get()), "");
}

}  // namespace
