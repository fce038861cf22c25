// What `quarnex --json` makes this machine execute beyond the library's own
// calls, counted on the simulated copy of a machine: the library's host
// sequence alone, then the command's run (the same sequence with the
// identification's visits, and the processors the walk did not reach read
// after it), each CPUID instruction recorded with the processor it ran on.
// With --time, also the median time of the library's detection (-1, then 0)
// and of the command's run on the simulated machine, for the scaling table.
//
//   quarnex_command_trace [--time REPETITIONS] MACHINE_FILE   (JSON on stdout)
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "api/module_reset.h"
#include "cli/host_session.h"
#include "cli/processor_visits.h"
#include "quarnex.h"
#include "quarnexid.h"
#include "quarnexid/api/captured_system.h"
#include "sim/forwarding_seam.h"
#include "sim/machine_reader.h"
#include "sim/simulator.h"

using namespace quarnex;

namespace {

// Each CPUID instruction with the processor it ran on, and the pins.
class Recorder final : public sim::ForwardingSeam {
public:
    explicit Recorder(sim::Simulator& simulator) : ForwardingSeam(simulator), simulator_(simulator) {}
    CpuidResult cpuid(uint32_t leaf, uint32_t subleaf) override {
        ++executed[{leaf, subleaf, simulator_.currentCpu()}];
        return ForwardingSeam::cpuid(leaf, subleaf);
    }
    std::map<std::tuple<uint32_t, uint32_t, int>, int> executed;

private:
    sim::Simulator& simulator_;
};

struct Run {
    std::map<std::tuple<uint32_t, uint32_t, int>, int> executed;
    uint64_t pins = 0;
};

// The host sequence alone, or the command's whole run.
Run runOnce(const sim::Machine& machine, bool command) {
    sim::Simulator simulator(machine);
    Recorder recorder(simulator);
    installSeam(&recorder);
    resetModuleState();
    if (command) {
        cli::ProcessorVisits visits(recorder);
        installSeam(&visits);
        cli::runHostSequence(0);
        visits.visitTheRest(1);
        installSeam(&recorder);
        qxid_identification* id = qxid_create();
        visits.readings().load(id, machine.processorCount());
        qxid_destroy(id);
    } else {
        cli::runHostSequence(0);
    }
    installSeam(nullptr);
    resetModuleState();
    return {recorder.executed, simulator.counters().processAffinity};
}

template <typename Work>
double medianMicros(int repetitions, Work work) {
    std::vector<double> times;
    for (int i = 0; i < repetitions; ++i) {
        const auto start = std::chrono::steady_clock::now();
        work();
        times.push_back(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count());
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
    int repetitions = 0;
    int first = 1;
    if (argc > 2 && std::strcmp(argv[1], "--time") == 0) {
        repetitions = std::atoi(argv[2]);
        first = 3;
    }
    if (argc != first + 1 || (first == 3 && repetitions <= 0)) {
        std::fprintf(stderr, "usage: %s [--time REPETITIONS] MACHINE_FILE\n", argv[0]);
        return 2;
    }
    sim::Machine machine;
    std::string error;
    if (!sim::readMachineFile(argv[first], machine, error)) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 2;
    }
    const Run library = runOnce(machine, false);
    const Run command = runOnce(machine, true);
    // Per leaf: executions beyond the library's, on how many processors,
    // and the most on one processor (of one sub-leaf).
    struct Leaf {
        int executions = 0;
        int most = 0;
        std::map<int, bool> processors;
    };
    std::map<uint32_t, Leaf> leaves;
    for (const auto& [key, count] : command.executed) {
        const auto it = library.executed.find(key);
        const int beyond = count - (it == library.executed.end() ? 0 : it->second);
        if (beyond <= 0) continue;
        Leaf& leaf = leaves[std::get<0>(key)];
        leaf.executions += beyond;
        leaf.most = std::max(leaf.most, beyond);
        leaf.processors[std::get<2>(key)] = true;
    }
    std::printf("{\"processors\":%zu,\"library_pins\":%llu,\"command_pins\":%llu,\"leaves\":[", machine.cpus.size(),
                static_cast<unsigned long long>(library.pins), static_cast<unsigned long long>(command.pins));
    bool comma = false;
    for (const auto& [leaf, l] : leaves) {
        std::printf("%s{\"leaf\":\"%X\",\"executions\":%d,\"processors\":%zu,\"most_per_processor\":%d}",
                    comma ? "," : "", unsigned(leaf), l.executions, l.processors.size(), l.most);
        comma = true;
    }
    std::printf("]");
    if (repetitions > 0) {
        const double detection = medianMicros(repetitions, [&] {
            sim::Simulator simulator(machine);
            sim::ScopedSimulator installed(simulator);
            resetModuleState();
            const std::string port = QvFunc(QV_FIRMWARE_PROBE, 0, "", nullptr);
            QvFunc(QV_DETECT, 0, port.c_str(), nullptr);
            resetModuleState();
        });
        const double run = medianMicros(repetitions, [&] { runOnce(machine, true); });
        std::printf(",\"detection_us\":%.2f,\"command_run_us\":%.2f", detection, run);
    }
    std::printf("}\n");
    return 0;
}
