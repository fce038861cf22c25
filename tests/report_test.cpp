// Identifier text and the responding-processor count.
#include <gtest/gtest.h>

#include <string>

#include "report/responding_processors.h"
#include "sim/simulator.h"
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

std::string cpus(int n, const char* system = "") {
    std::string text = std::string("quarnex-machine 1\n") + system + "cpuid 0 00000001 746E6543 736C7561 48727561\n";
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
    } cases[] = {{1, 0, "1"}, {4, 8, "4"},  {4, 2, "2"},       {64, 200, "64"},
                 {2, -5, "0"}, {33, 4, "33"}, {300, 0, "300"}, {1024, 8, "1024"}};
    // Within a 32-bit mask, the count bounds the walk and a negative one
    // probes nothing; past it every processor is visited, the table as large
    // as they are.
    for (const auto& c : cases) {
        SimulatedHost host(machineFromText(cpus(c.machineCpus)));
        EXPECT_STREQ(quarnex::countResponsiveProcessors(c.count), c.answer) << c.machineCpus << " " << c.count;
    }
}

TEST(RespondingProcessors, AWindowsProcessCountsItsGroup) {
    // Groups of 64; a 32-bit process sees its group's first 32 and keeps the
    // 32-bit masks and the count's bound.
    SimulatedHost host(machineFromText(cpus(70, "os 10.0 19045 2\n")));
    EXPECT_STREQ(quarnex::countResponsiveProcessors(200), quarnex::sim::kSixtyFourBitProcess ? "64" : "32");
    EXPECT_STREQ(quarnex::countResponsiveProcessors(0), quarnex::sim::kSixtyFourBitProcess ? "64" : "32");
}

TEST(RespondingProcessors, RecordsEveryApicIdPastTheMask) {
    SimulatedHost host(machineFromText(cpus(300)));
    EXPECT_STREQ(quarnex::countResponsiveProcessors(2), "300");
    const auto& table = host.state().report.apicIdTable;
    EXPECT_EQ(table[40], 40u);
    EXPECT_EQ(table[299], 299u & 0xFF);
    EXPECT_EQ(host.simulator().currentCpu(), 299);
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
