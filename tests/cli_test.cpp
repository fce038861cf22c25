// The quarnex command: machine files, JSON, bad input and the raw dump.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "command_run.h"

namespace {

// Arguments may redirect stderr themselves ("2>&1").
CommandRun run(const std::string& arguments) { return runCommand(arguments); }

std::vector<std::string> lines(const std::string& text) { return linesOf(text); }

std::string dump(const char* name) { return std::string(QUARNEX_DUMPS_DIR) + "/" + name; }
std::string machine(const char* name) { return std::string(QUARNEX_MACHINES_DIR) + "/" + name; }

std::string writeTemp(const std::string& name, const std::string& text) {
    const std::string path = ::testing::TempDir() + name;
    std::ofstream(path) << text;
    return path;
}

TEST(Command, BadMachineFilesExitWithStatus2AndNameTheLine) {
    const std::string bad = writeTemp("bad.txt", "quarnex-machine 1\ncpuid 1 2 3 4 5\nfrobnicate 1\n");
    const struct {
        std::string arguments;
        std::string message;
    } cases[] = {
        {"--dump '" + bad + "'", bad + ":3: "},
        {"--dump /nonexistent/machine.txt", "/nonexistent/machine.txt"},
        {"--dump '" + dump("GenuineIntel0000F29_P4_Northwood_CPUID.txt") + "' --dump '" + bad + "'", bad + ":3: "},
        {"--affinity x", "affinity"},
        {"--no-such-flag", "no-such-flag"},
    };
    for (const auto& c : cases) {
        const CommandRun r = run(c.arguments + " 2>&1");
        EXPECT_EQ(r.status, 2) << c.arguments;
        EXPECT_NE(r.out.find(c.message), std::string::npos) << r.out;
    }
}

TEST(Command, SeveralMachinesPrintOneJsonObjectPerLineFromAFreshLibrary) {
    const CommandRun r = run("--json --dump '" + dump("AuthenticAMD0020FF0_K8_Venice_CPUID.txt") + "' --dump '" +
                      dump("GenuineIntel0000543_P55C_CPUID.txt") + "'");
    ASSERT_EQ(r.status, 0);
    const auto rows = lines(r.out);
    ASSERT_EQ(rows.size(), 2u);
    const auto first = nlohmann::json::parse(rows[0]);
    const auto second = nlohmann::json::parse(rows[1]);
    EXPECT_EQ(first["file"], dump("AuthenticAMD0020FF0_K8_Venice_CPUID.txt"));
    EXPECT_EQ(first["answers"]["14"], "AMD Athlon(tm) 64 Processor 3200+");
    // The Pentium has no brand string: nothing carries over from the Athlon.
    EXPECT_EQ(second["answers"]["14"], "N/A");
    EXPECT_EQ(second["answers"]["8"], "5");
    for (int code = -1; code <= 36; ++code) EXPECT_TRUE(second["answers"].contains(std::to_string(code))) << code;
}

TEST(Command, JsonEscapesEveryByteOutsidePrintableAscii) {
    const CommandRun r = run("--json --dump '" + machine("high-bytes-brand.txt") + "'");
    ASSERT_EQ(r.status, 0);
    EXPECT_NE(r.out.find("\"14\":\"A\\u0009\\u00aeA\\\"\\u007f\""), std::string::npos) << r.out;
    for (unsigned char c : r.out) EXPECT_LT(c, 0x80);
    EXPECT_EQ(nlohmann::json::parse(r.out)["answers"]["14"], "A\t\u00aeA\"\x7f");
}

TEST(Command, RawDumpReadsBackToTheSameAnswers) {
    const CommandRun raw = run("--raw");
    ASSERT_EQ(raw.status, 0);
    const std::string path = writeTemp("this-machine.txt", raw.out);
    const CommandRun native = run("--json 2>/dev/null");
    const CommandRun replayed = run("--json --dump '" + path + "'");
    ASSERT_EQ(native.status, 0);
    ASSERT_EQ(replayed.status, 0);
    const auto a = nlohmann::json::parse(native.out)["answers"];
    const auto b = nlohmann::json::parse(replayed.out)["answers"];
    // Codes that come from CPUID alone (clocks and the firmware probe need
    // the hardware-access component).
    for (int code : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 21, 22, 23, 24, 30, 31, 32, 33, 34, 35}) {
        EXPECT_EQ(a[std::to_string(code)], b[std::to_string(code)]) << "code " << code;
    }
}

TEST(Command, LabelledReportHelpAndVersion) {
    const CommandRun report = run("--dump '" + dump("GenuineIntel00206A7_SandyBridge_CPUID.txt") + "'");
    ASSERT_EQ(report.status, 0);
    EXPECT_NE(report.out.find("Brand:"), std::string::npos);
    EXPECT_NE(report.out.find("Intel(R) Core(TM) i5-2400 CPU @ 3.10GHz"), std::string::npos);
    EXPECT_NE(report.out.find("B12.0817.01"), std::string::npos);
    EXPECT_EQ(run("--help").status, 0);
    const CommandRun version = run("--version");
    EXPECT_EQ(version.status, 0);
    EXPECT_NE(version.out.find("quarnex"), std::string::npos);
}

}  // namespace
