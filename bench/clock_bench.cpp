// The clock steps against the simulator: the real time of a whole simulated
// detection (-1, then 0), and the simulated time it spends waiting, which is
// exactly its measurement windows and sleeps: each window is the 35796 ticks
// of 10 ms plus the tick of its first timer read.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>

#include "api/module_reset.h"
#include "core/module_state.h"
#include "clock/clock_measurement.h"
#include "quarnex.h"
#include "sim/machine_reader.h"
#include "sim/simulator.h"

using namespace quarnex;

namespace {

std::string machinePath(const char* name) { return std::string(QUARNEX_DUMPS_DIR) + "/../machines/" + name; }

bool loadMachine(benchmark::State& state, const char* name, sim::Machine& machine) {
    std::string error;
    if (sim::readMachineFile(machinePath(name), machine, error)) return true;
    state.SkipWithError(error.c_str());
    return false;
}

// The host's sequence: the firmware probe, then detection with its port.
void detectOnce() {
    const std::string port = QvFunc(QV_FIRMWARE_PROBE, 0, "0", nullptr);
    QvFunc(QV_DETECT, 0, port.c_str(), nullptr);
}

void BM_SimulatedClockDetection(benchmark::State& state, const char* name) {
    sim::Machine machine;
    if (!loadMachine(state, name, machine)) return;
    sim::Simulator simulator(machine);
    sim::ScopedSimulator installed(simulator);
    for (auto _ : state) {
        resetModuleState();
        detectOnce();
    }
    resetModuleState();
}
BENCHMARK_CAPTURE(BM_SimulatedClockDetection, sandy_bridge, "clock-sandy-bridge-lga1155.txt")
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_SimulatedClockDetection, pmtimer_stuck, "clock-pmtimer-stuck.txt")->Unit(benchmark::kMillisecond);

// What the clock steps prescribe for a processor: measurement windows and
// fixed sleeps.
struct Prescribed {
    uint64_t windows;
    uint32_t sleepsMs[3];  // 0: none
};

uint64_t prescribedTicks(const Prescribed& p) {
    uint64_t ticks = p.windows * (kPmTimerWindowTicks + 1);
    for (uint32_t ms : p.sleepsMs) ticks += uint64_t(double(ms) * sim::kPmTicksPerMs);
    return ticks;
}

void BM_SimulatedWaiting(benchmark::State& state, const char* name, Prescribed prescribed) {
    sim::Machine machine;
    if (!loadMachine(state, name, machine)) return;
    uint64_t waited = 0;
    for (auto _ : state) {
        sim::Simulator simulator(machine);
        sim::ScopedSimulator installed(simulator);
        resetModuleState();
        detectOnce();
        waited = simulator.ticks();
        resetModuleState();
    }
    const uint64_t expected = prescribedTicks(prescribed);
    state.counters["waited_ms"] = double(waited) / sim::kPmTicksPerMs;
    state.counters["prescribed_ms"] = double(expected) / sim::kPmTicksPerMs;
    state.counters["extra_ticks"] = double(int64_t(waited) - int64_t(expected));
    if (waited != expected) state.SkipWithError("the detection waited other than its windows and sleeps");
}
// Sandy Bridge: the APIC window, the 100 ms socket pause, one IA32_APERF
// window and one APIC window of the socket loops.
BENCHMARK_CAPTURE(BM_SimulatedWaiting, sandy_bridge, "clock-sandy-bridge-lga1155.txt", Prescribed{3, {100}})
    ->Iterations(1);
BENCHMARK_CAPTURE(BM_SimulatedWaiting, nehalem, "clock-nehalem-bloomfield-lga1366.txt", Prescribed{3, {100}})
    ->Iterations(1);
// LGA775: the APIC window and the socket pause; Penryn's class 9 adds 100 ms.
BENCHMARK_CAPTURE(BM_SimulatedWaiting, core2, "clock-core2-conroe-lga775.txt", Prescribed{1, {100}})->Iterations(1);
BENCHMARK_CAPTURE(BM_SimulatedWaiting, penryn, "clock-penryn-wolfdale-lga775.txt", Prescribed{1, {100, 100}})
    ->Iterations(1);
BENCHMARK_CAPTURE(BM_SimulatedWaiting, pentium3, "clock-pentium3-coppermine.txt", Prescribed{1, {}})->Iterations(1);
// AMD: the APIC and time-stamp-counter windows; families 10h and 15h sleep
// 500 ms before their clock register.
BENCHMARK_CAPTURE(BM_SimulatedWaiting, athlon_xp, "clock-athlon-xp-barton.txt", Prescribed{2, {}})->Iterations(1);
BENCHMARK_CAPTURE(BM_SimulatedWaiting, phenom2, "clock-phenom2-deneb.txt", Prescribed{2, {500}})->Iterations(1);
BENCHMARK_CAPTURE(BM_SimulatedWaiting, bulldozer, "clock-bulldozer-zambezi.txt", Prescribed{2, {500}})
    ->Iterations(1);

}  // namespace
