// Native cost of answering, on this machine: every query code after a
// detection, next to the bare system calls and CPUID instructions that the
// code makes the library execute.
#include <benchmark/benchmark.h>

#include <chrono>
#include <set>
#include <string>
#include <vector>

#include "api/module_reset.h"
#include "core/module_state.h"
#include "bench/allocation_counter.h"
#include "bench/benchmarks.h"
#include "bench/native_primitives.h"
#include "platform/system.h"
#include "quarnex.h"

namespace quarnex::bench {

namespace {

std::string nativePort;

// The host's first pass on this machine: -1, 0, then 1 to 36, once per run.
void ensureNativeDetection() {
    static bool done = false;
    if (done) return;
    installSeam(nullptr);
    resetModuleState();
    nativePort = QvFunc(QV_FIRMWARE_PROBE, 0, "", nullptr);
    QvFunc(QV_DETECT, 0, nativePort.c_str(), nullptr);
    for (int code = 1; code <= 36; ++code) QvFunc(code, 0, nativePort.c_str(), nullptr);
    done = true;
}

void seamCounters(benchmark::State& state, const SeamCost* cost) {
    if (!cost) return;
    state.counters["cpuid"] = double(cost->cpuidLeaves.size());
    state.counters["affinity"] = double(cost->processAffinity + cost->threadAffinity);
    state.counters["sleeps"] = double(cost->sleeps);
    state.SetLabel(leafList(cost->cpuidLeaves));
}

void BM_BareAffinity(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(bareProcessAffinity(1));
}

void BM_SeamAffinity(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(nativeSeam().setProcessAffinity(1));
}

void BM_BareYield(benchmark::State& state) {
    for (auto _ : state) bareYield();
}

void BM_BareCpuid(benchmark::State& state, uint32_t leaf) {
    bareProcessAffinity(1);
    for (auto _ : state) benchmark::DoNotOptimize(bareCpuid(leaf, 0));
}

// The responding-processor walk of a detection with nothing around it: per
// processor the single-processor affinity, the yield and CPUID leaf 1, then
// back to the first processor as the next query does.
void BM_BareProcessorWalk(benchmark::State& state, uint32_t processors) {
    for (auto _ : state) {
        for (uint32_t i = 0; i < processors; ++i) {
            if (!bareProcessAffinity(i < 32 ? 1u << i : 0u)) continue;
            bareYield();
            benchmark::DoNotOptimize(bareCpuid(1, 0));
        }
        bareProcessAffinity(1);
    }
    state.counters["processors"] = double(processors);
}

// One query, timed call by call, each call followed by its reference timed
// apart: the bare affinity call and the CPUID leaves that the code executes
// (from the seam trace; one affinity call and no CPUID without one). Timing
// both in the same loop keeps the comparison fair on a machine whose load
// drifts. The benchmark's time is the query's; the counters reference_us and
// beyond_us are the reference's mean per call and the query's excess over it.
void timeQueryAgainstReference(benchmark::State& state, int code, const SeamCost* cost) {
    using Clock = std::chrono::steady_clock;
    ensureNativeDetection();
    const std::vector<uint32_t> leaves = cost ? cost->cpuidLeaves : std::vector<uint32_t>{};
    const uint64_t affinityCalls = cost ? cost->processAffinity + cost->threadAffinity : 1;
    const char* port = nativePort.c_str();
    double querySeconds = 0;
    double referenceSeconds = 0;
    uint64_t queryAllocations = 0;
    for (auto _ : state) {
        const uint64_t allocationsBefore = heapAllocations();
        const Clock::time_point start = Clock::now();
        benchmark::DoNotOptimize(QvFunc(code, 0, port, nullptr));
        const Clock::time_point answered = Clock::now();
        queryAllocations += heapAllocations() - allocationsBefore;
        for (uint64_t i = 0; i < affinityCalls; ++i) benchmark::DoNotOptimize(bareProcessAffinity(1));
        for (uint32_t leaf : leaves) benchmark::DoNotOptimize(bareCpuid(leaf, 0));
        const Clock::time_point referenced = Clock::now();
        const double seconds = std::chrono::duration<double>(answered - start).count();
        state.SetIterationTime(seconds);
        querySeconds += seconds;
        referenceSeconds += std::chrono::duration<double>(referenced - answered).count();
    }
    state.counters["reference_us"] = benchmark::Counter(referenceSeconds * 1e6, benchmark::Counter::kAvgIterations);
    state.counters["beyond_us"] =
        benchmark::Counter((querySeconds - referenceSeconds) * 1e6, benchmark::Counter::kAvgIterations);
    state.counters["allocs"] = benchmark::Counter(double(queryAllocations), benchmark::Counter::kAvgIterations);
}

// A stored item (code 8, the family) against the affinity call that every
// query makes.
void BM_StoredItemQuery(benchmark::State& state) { timeQueryAgainstReference(state, QV_FAMILY, nullptr); }

void BM_Query(benchmark::State& state, int code, const SeamCost* cost) {
    timeQueryAgainstReference(state, code, cost);
    seamCounters(state, cost);
}

// The firmware probe (code -1) on this machine, after the first one.
void BM_FirmwareProbe(benchmark::State& state, const SeamCost* cost) {
    ensureNativeDetection();
    for (auto _ : state) benchmark::DoNotOptimize(QvFunc(QV_FIRMWARE_PROBE, 0, "", nullptr));
    seamCounters(state, cost);
}

// A whole detection (code 0) on this machine, after the first one.
void BM_NativeDetection(benchmark::State& state, const SeamCost* cost) {
    ensureNativeDetection();
    for (auto _ : state) benchmark::DoNotOptimize(QvFunc(QV_DETECT, 0, nativePort.c_str(), nullptr));
    QvFunc(QV_FIRMWARE_PROBE, 0, "", nullptr);
    seamCounters(state, cost);
}

}  // namespace

void registerQueryBenchmarks(const std::vector<SeamCost>* trace) {
    benchmark::RegisterBenchmark("BM_BareAffinity", BM_BareAffinity);
    benchmark::RegisterBenchmark("BM_SeamAffinity", BM_SeamAffinity);
    benchmark::RegisterBenchmark("BM_BareYield", BM_BareYield);

    std::set<uint32_t> leaves = {0, 1, 0x80000000u, 0x80000001u};
    if (trace) {
        for (const SeamCost& cost : *trace) leaves.insert(cost.cpuidLeaves.begin(), cost.cpuidLeaves.end());
    }
    for (uint32_t leaf : leaves) {
        char name[48];
        std::snprintf(name, sizeof name, "BM_BareCpuid/%X", leaf);
        benchmark::RegisterBenchmark(name, BM_BareCpuid, leaf);
    }

    benchmark::RegisterBenchmark("BM_StoredItemQuery", BM_StoredItemQuery)->UseManualTime();
    for (int code = 1; code <= 36; ++code) {
        const SeamCost* cost = trace ? &(*trace)[size_t(code + 1)] : nullptr;
        benchmark::RegisterBenchmark(("BM_Query/" + std::to_string(code)).c_str(), BM_Query, code, cost)
            ->UseManualTime();
    }
    const uint32_t walked = trace ? uint32_t((*trace)[1].sleeps) : nativeSeam().systemReport().processorCount;
    benchmark::RegisterBenchmark("BM_BareProcessorWalk", BM_BareProcessorWalk, walked)
        ->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("BM_FirmwareProbe", BM_FirmwareProbe, trace ? &(*trace)[0] : nullptr)
        ->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("BM_NativeDetection", BM_NativeDetection, trace ? &(*trace)[1] : nullptr)
        ->Unit(benchmark::kMicrosecond);
}

}  // namespace quarnex::bench
