// Fuzz target: the failed-access invariant on a machine made from the input
// bytes (fuzz/fuzzed_machine.h), with or without its registers: the whole
// host session without the component and with a component whose every
// access fails must answer every code alike (fuzz/failed_access.h). A
// difference, or a failed check of a session, aborts with its description.
#include <cstdio>
#include <cstdlib>

#include "fuzz/failed_access.h"
#include "fuzz/fuzzed_machine.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const quarnex::fuzz::FuzzedHost host = quarnex::fuzz::decodeHost(data, size);
    const std::vector<std::string> faults = quarnex::fuzz::failedAccessFaults(host.machine, host.secondAffinity);
    if (!faults.empty()) {
        for (const std::string& fault : faults) std::fprintf(stderr, "failed-access check failed: %s\n", fault.c_str());
        std::abort();
    }
    return 0;
}
