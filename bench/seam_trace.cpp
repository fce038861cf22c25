#include "bench/seam_trace.h"

#include <cstdio>
#include <string>

#include "api/module_reset.h"
#include "core/module_state.h"
#include "quarnex.h"
#include "sim/forwarding_seam.h"
#include "sim/simulator.h"

namespace quarnex::bench {

namespace {

// Hands every call on to the simulator and notes the CPUID leaves.
class LeafRecorder final : public sim::ForwardingSeam {
public:
    explicit LeafRecorder(sim::Simulator& inner) : ForwardingSeam(inner), inner_(inner) {}

    CpuidResult cpuid(uint32_t leaf, uint32_t subleaf) override {
        leaves.push_back(leaf);
        return inner_.cpuid(leaf, subleaf);
    }

    std::vector<uint32_t> leaves;

private:
    sim::Simulator& inner_;
};

SeamCost measure(int code, const char* portText, sim::Simulator& simulator, LeafRecorder& recorder,
                 std::string* answer = nullptr) {
    recorder.leaves.clear();
    const sim::Simulator::Counters before = simulator.counters();
    const char* text = QvFunc(code, 0, portText, nullptr);
    if (answer) *answer = text;
    const sim::Simulator::Counters& after = simulator.counters();
    SeamCost cost;
    cost.code = code;
    cost.cpuidLeaves = recorder.leaves;
    cost.processAffinity = after.processAffinity - before.processAffinity;
    cost.threadAffinity = after.threadAffinity - before.threadAffinity;
    cost.sleeps = after.sleeps - before.sleeps;
    cost.sleptMs = after.sleptMs - before.sleptMs;
    return cost;
}

}  // namespace

std::vector<SeamCost> traceQueryCodes(const sim::Machine& machine) {
    sim::Simulator simulator(machine);
    LeafRecorder recorder(simulator);
    installSeam(&recorder);
    resetModuleState();

    std::vector<SeamCost> costs(38);
    std::string port;
    costs[0] = measure(QV_FIRMWARE_PROBE, "", simulator, recorder, &port);
    costs[1] = measure(QV_DETECT, port.c_str(), simulator, recorder);
    for (int code = 1; code <= 36; ++code) QvFunc(code, 0, port.c_str(), nullptr);
    for (int code = 1; code <= 36; ++code) costs[size_t(code + 1)] = measure(code, port.c_str(), simulator, recorder);

    installSeam(nullptr);
    resetModuleState();
    return costs;
}

std::string leafList(const std::vector<uint32_t>& leaves) {
    std::string out;
    for (uint32_t leaf : leaves) {
        char text[16];
        std::snprintf(text, sizeof text, "%X", leaf);
        if (!out.empty()) out += ", ";
        out += text;
    }
    return out;
}

}  // namespace quarnex::bench
