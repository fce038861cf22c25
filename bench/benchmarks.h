// The benchmark groups, registered by the benchmark program's main.
#pragma once
#include <vector>

#include "bench/seam_trace.h"

namespace quarnex::bench {

// `trace`: what each code executes on this machine, counted on its simulated
// copy; nullptr when no copy was given.
void registerQueryBenchmarks(const std::vector<SeamCost>* trace);
void registerDetectionBenchmarks();

}  // namespace quarnex::bench
