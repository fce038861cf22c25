// Simulated detections of the fixture dumps: one per dump, and the whole
// set identified in one process as the command does it for many files.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "api/module_reset.h"
#include "core/module_state.h"
#include "bench/benchmarks.h"
#include "quarnex.h"
#include "sim/machine_reader.h"
#include "sim/simulator.h"

namespace quarnex::bench {

namespace {

std::vector<std::string> fixtureDumps() {
    std::vector<std::string> paths;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(QUARNEX_DUMPS_DIR)) {
        if (entry.is_regular_file()) paths.push_back(entry.path().string());
    }
    std::sort(paths.begin(), paths.end());
    return paths;
}

// -1 and then 0 with its answer, from the load-time state: the detection a
// host runs first.
void BM_SimulatedDetection(benchmark::State& state, const std::string& path) {
    sim::Machine machine;
    std::string error;
    if (!sim::readMachineFile(path, machine, error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    sim::Simulator simulator(std::move(machine));
    sim::ScopedSimulator installed(simulator);
    for (auto _ : state) {
        resetModuleState();
        const char* port = QvFunc(QV_FIRMWARE_PROBE, 0, "", nullptr);
        char portText[16];
        std::snprintf(portText, sizeof portText, "%s", port);
        benchmark::DoNotOptimize(QvFunc(QV_DETECT, 0, portText, nullptr));
    }
    resetModuleState();
}

// Every fixture dump read, simulated and asked the host's whole sequence
// (-1, 0, 1 to 36), in one process.
void BM_FixtureBatch(benchmark::State& state, const std::vector<std::string>& paths) {
    for (auto _ : state) {
        for (const std::string& path : paths) {
            sim::Machine machine;
            std::string error;
            if (!sim::readMachineFile(path, machine, error)) {
                state.SkipWithError(error.c_str());
                return;
            }
            sim::Simulator simulator(std::move(machine));
            sim::ScopedSimulator installed(simulator);
            resetModuleState();
            const std::string port = QvFunc(QV_FIRMWARE_PROBE, 0, "", nullptr);
            for (int code = 0; code <= 36; ++code) benchmark::DoNotOptimize(QvFunc(code, 0, port.c_str(), nullptr));
        }
    }
    resetModuleState();
    state.counters["dumps"] = double(paths.size());
}

// The reading of the same files alone.
void BM_FixtureRead(benchmark::State& state, const std::vector<std::string>& paths) {
    for (auto _ : state) {
        for (const std::string& path : paths) {
            sim::Machine machine;
            std::string error;
            benchmark::DoNotOptimize(sim::readMachineFile(path, machine, error));
        }
    }
}

}  // namespace

void registerDetectionBenchmarks() {
    static const std::vector<std::string> paths = fixtureDumps();
    for (const std::string& path : paths) {
        std::string name = std::filesystem::path(path).stem().string();
        if (std::filesystem::path(path).parent_path().filename() == "libcpuid") name = "libcpuid_" + name;
        benchmark::RegisterBenchmark(("BM_SimulatedDetection/" + name).c_str(), BM_SimulatedDetection, path)
            ->Unit(benchmark::kMicrosecond);
    }
    benchmark::RegisterBenchmark("BM_FixtureBatch", BM_FixtureBatch, paths)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("BM_FixtureRead", BM_FixtureRead, paths)->Unit(benchmark::kMillisecond);
}

}  // namespace quarnex::bench
