// Query code -1 through the quarnex command, on the machine files of the
// firmware cases.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <nlohmann/json.hpp>
#include <string>

#include "simulated_host.h"

namespace {

std::string machinePath(const char* name) { return std::string(QUARNEX_MACHINES_DIR) + "/" + name; }

nlohmann::json answersFor(const char* machine) {
    const std::string command = std::string("'") + QUARNEX_CLI + "' --json --dump '" + machinePath(machine) + "'";
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return {};
    std::string out;
    char buffer[4096];
    for (size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) out.append(buffer, n);
    const int status = pclose(pipe);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << machine;
    return nlohmann::json::parse(out, nullptr, false)["answers"];
}

TEST(FirmwareThroughTheCommand, TimerPortAndClockAnswers) {
    const struct {
        const char* machine;
        const char* port;
        const char* bus;  // code 26: the APIC timer is measured once the probe succeeded
    } cases[] = {
        {"acpi-port-400.txt", "1032", "133.34"},
        {"root-pointer-odd-offset.txt", "6152", "100.00"},
        {"no-root-pointer.txt", "0", "N/A"},
        {"component-absent.txt", "0", "N/A"},
    };
    for (const auto& c : cases) {
        const nlohmann::json answers = answersFor(c.machine);
        ASSERT_TRUE(answers.is_object()) << c.machine;
        EXPECT_EQ(answers["-1"], c.port) << c.machine;
        EXPECT_EQ(answers["26"], c.bus) << c.machine;
        // No clock step covers these processors: the rated clock, the core
        // clock and the multiplier are computed by nothing.
        for (const char* code : {"25", "27", "28"}) EXPECT_EQ(answers[code], "N/A") << c.machine << " code " << code;
    }
}

TEST(FirmwareThroughTheCommand, AbsentComponentShowsTheMessageOncePerProbe) {
    quarnex::testing::SimulatedHost host(quarnex::testing::machineFromFile(machinePath("component-absent.txt")));
    host.detect();
    EXPECT_EQ(host.simulator().messagesShown(), 1);
    host.detect();
    EXPECT_EQ(host.simulator().messagesShown(), 2);
    EXPECT_EQ(host.simulator().lastMessage(), "Load library fail");
    EXPECT_EQ(host.simulator().lastCaption(), "Error");
}

}  // namespace
