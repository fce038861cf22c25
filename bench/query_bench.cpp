// Cost of answering: a stored item against the affinity call every query
// makes, and a whole simulated detection.
#include <benchmark/benchmark.h>

#include <string>

#include "api/module_state.h"
#include "platform/system.h"
#include "quarnex.h"
#include "sim/machine_reader.h"
#include "sim/simulator.h"

using namespace quarnex;

static void BM_AffinityCall(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(nativeSeam().setProcessAffinity(1));
}
BENCHMARK(BM_AffinityCall);

static void BM_StoredItemQuery(benchmark::State& state) {
    QvFunc(QV_DETECT, 0, "0", nullptr);
    for (auto _ : state) benchmark::DoNotOptimize(QvFunc(QV_FAMILY, 0, nullptr, nullptr));
}
BENCHMARK(BM_StoredItemQuery);

static void BM_SimulatedDetection(benchmark::State& state) {
    sim::Machine machine;
    std::string error;
    if (!sim::readMachineFile(std::string(QUARNEX_DUMPS_DIR) + "/GenuineIntel00206A7_SandyBridge_CPUID.txt", machine,
                              error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    sim::Simulator simulator(machine);
    sim::ScopedSimulator installed(simulator);
    for (auto _ : state) {
        resetModuleState();
        benchmark::DoNotOptimize(QvFunc(QV_DETECT, 0, "0", nullptr));
    }
    resetModuleState();
}
BENCHMARK(BM_SimulatedDetection)->Unit(benchmark::kMicrosecond);
