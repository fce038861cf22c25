// Test helper: a host that loads the library against a simulated machine.
#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "api/module_reset.h"
#include "core/module_state.h"
#include "quarnex.h"
#include "sim/machine_reader.h"
#include "sim/simulator.h"

namespace quarnex::testing {

inline sim::Machine machineFromText(const std::string& text) {
    sim::Machine machine;
    std::string error;
    EXPECT_TRUE(sim::readMachineText("test", text, machine, error)) << error;
    return machine;
}

inline sim::Machine machineFromFile(const std::string& path) {
    sim::Machine machine;
    std::string error;
    EXPECT_TRUE(sim::readMachineFile(path, machine, error)) << error;
    return machine;
}

inline std::string dumpPath(const std::string& name) { return std::string(QUARNEX_DUMPS_DIR) + "/" + name; }

// Installs the simulator and puts the library into its load-time state; on
// destruction, goes back to the native seam and a fresh state again.
class SimulatedHost {
public:
    explicit SimulatedHost(sim::Machine machine)
        : simulator_(std::make_unique<sim::Simulator>(std::move(machine))) {
        installSeam(simulator_.get());
        resetModuleState();
    }
    ~SimulatedHost() {
        installSeam(nullptr);
        resetModuleState();
    }
    SimulatedHost(const SimulatedHost&) = delete;
    SimulatedHost& operator=(const SimulatedHost&) = delete;

    std::string ask(int code, int affinityArg = 0, const char* portText = "0") {
        return QvFunc(code, affinityArg, portText, nullptr);
    }
    // -1, then 0 with its answer.
    std::string detect(int affinityArg = 0) {
        const std::string port = ask(QV_FIRMWARE_PROBE, affinityArg);
        return ask(QV_DETECT, affinityArg, port.c_str());
    }
    sim::Simulator& simulator() { return *simulator_; }
    ModuleState& state() { return moduleState(); }

private:
    std::unique_ptr<sim::Simulator> simulator_;
};

}  // namespace quarnex::testing
