// Fuzz target: a whole host session on a machine made from the input bytes
// (fuzz/fuzzed_machine.h). A failed check aborts with its description.
#include <cstdio>
#include <cstdlib>

#include "fuzz/checked_session.h"
#include "fuzz/fuzzed_machine.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    quarnex::fuzz::FuzzedHost host = quarnex::fuzz::decodeHost(data, size);
    const quarnex::fuzz::SessionRun run =
        quarnex::fuzz::runCheckedSession(std::move(host.machine), host.secondAffinity);
    if (!run.faults.empty()) {
        for (const std::string& fault : run.faults) std::fprintf(stderr, "session check failed: %s\n", fault.c_str());
        std::abort();
    }
    return 0;
}
