// The benchmark program. QUARNEX_BENCH_MACHINE names a machine file of this
// machine (`quarnex --raw`); with it, every query code's benchmark carries
// the CPUID instructions, affinity calls and sleeps that the code executes,
// counted on the simulated copy of this machine.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "bench/benchmarks.h"
#include "sim/machine_reader.h"

int main(int argc, char** argv) {
    using namespace quarnex;
    std::vector<bench::SeamCost> trace;
    if (const char* file = std::getenv("QUARNEX_BENCH_MACHINE"); file && *file) {
        sim::Machine machine;
        std::string error;
        if (!sim::readMachineFile(file, machine, error)) {
            std::fprintf(stderr, "%s\n", error.c_str());
            return 2;
        }
        trace = bench::traceQueryCodes(machine);
    }
    bench::registerQueryBenchmarks(trace.empty() ? nullptr : &trace);
    bench::registerDetectionBenchmarks();

    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
