// Identifier text and the responding-processor count.
#include <gtest/gtest.h>

#include <string>

#include "report/responding_processors.h"
#include "simulated_host.h"

using quarnex::testing::machineFromText;
using quarnex::testing::SimulatedHost;

namespace {

TEST(IdentifierText, Forms) {
    const struct {
        const char* leaves;
        const char* answer;
    } cases[] = {
        {"cpuid 0 0000000D 756E6547 6C65746E 49656E69\ncpuid 1 000206A7 00100800 1FBAE3FF BFEBFBFF\n",
         "BFEB-FBFF-0002-06A7"},
        {"cpuid 0 00000003 756E6547 6C65746E 49656E69\ncpuid 1 00000673 00000000 00000000 00040000\n"
         "cpuid 3 00000000 00000000 12345678 00000000\n",
         "0000-0673-0000-0000-1234-5678"},
        {"cpuid 0 00000001 68747541 444D4163 69746E65\ncpuid 1 00000F48 00000800 00000000 078BFBFF\n",
         "078B-FBFF-0000-0F48"},
        {"cpuid 0 00000001 746E6543 736C7561 48727561\ncpuid 1 000006A9 00000000 00000000 A7C9BBFF\n", "N/A"},
    };
    for (const auto& c : cases) {
        SimulatedHost host(machineFromText(std::string("quarnex-machine 1\n") + c.leaves));
        EXPECT_EQ(host.ask(QV_IDENTIFIER), c.answer);
    }
}

std::string cpus(int n) {
    std::string text = "quarnex-machine 1\ncpuid 0 00000001 746E6543 736C7561 48727561\n";
    for (int i = 0; i < n; ++i) {
        char line[48];
        std::snprintf(line, sizeof line, "cpu %d\ncpuid 1 000006A9 %08X 0 0\n", i, unsigned(i) << 24);
        text += line;
    }
    return text;
}

TEST(RespondingProcessors, CountsTheProcessorsThatCanBeSelected) {
    const struct {
        int machineCpus;
        int32_t count;
        const char* answer;
    } cases[] = {{1, 0, "1"}, {4, 8, "4"}, {4, 2, "2"}, {64, 200, "32"}, {2, -5, "0"}};
    // Masks stop at 32 bits and the table at 100 entries; a negative count
    // probes nothing.
    for (const auto& c : cases) {
        SimulatedHost host(machineFromText(cpus(c.machineCpus)));
        EXPECT_STREQ(quarnex::countResponsiveProcessors(c.count), c.answer) << c.machineCpus << " " << c.count;
    }
}

TEST(RespondingProcessors, RemembersTheFirstCountAndRecordsApicIds) {
    SimulatedHost host(machineFromText(cpus(4)));
    EXPECT_STREQ(quarnex::countResponsiveProcessors(3), "3");
    EXPECT_STREQ(quarnex::countResponsiveProcessors(1), "3");  // the first count stays
    const auto& table = host.state().report.apicIdTable;
    EXPECT_EQ(table[0], 0u);
    EXPECT_EQ(table[2], 2u);
    EXPECT_EQ(table[3], 0xFFFFFFFFu);
    // The process is left on the last processor that could be selected.
    EXPECT_EQ(host.simulator().processMask(), 4u);
}

}  // namespace
