// Hostile but real machines, and every fixture: the whole host session runs
// to its end with every answer a terminated text of at most 255 characters,
// QvFunc2 writing nothing past 256 bytes, and each detection within its
// bound of simulated time.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "fuzz/checked_session.h"
#include "simulated_host.h"

namespace quarnex::testing {
namespace {

std::string machinePath(const std::string& name) { return std::string(QUARNEX_MACHINES_DIR) + "/" + name; }

fuzz::SessionRun sessionOn(const std::string& path, int32_t secondAffinity = 1) {
    fuzz::SessionRun run = fuzz::runCheckedSession(machineFromFile(path), secondAffinity);
    for (const std::string& fault : run.faults) ADD_FAILURE() << path << ": " << fault;
    return run;
}

std::string readText(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

const std::string& answer(const fuzz::SessionRun& run, int code) { return run.answers[size_t(code + 1)]; }

TEST(HostileMachines, BrandStringWithoutTerminatorIsCutAt48Characters) {
    const fuzz::SessionRun run = sessionOn(machinePath("hostile-brand-unterminated.txt"));
    EXPECT_EQ(answer(run, QV_BRAND), "Intel(R) Core(TM)2 CPU X6800 @ 2.93GHz ExtremeXX");
}

TEST(HostileMachines, VendorStringOfNonPrintingBytes) {
    const fuzz::SessionRun run = sessionOn(machinePath("hostile-vendor-nonprinting.txt"));
    // Neither Intel nor AMD: the identification of other vendors answers.
    EXPECT_EQ(answer(run, QV_BRAND).size(), 48u);
    EXPECT_EQ(answer(run, QV_FAMILY), "F");
}

TEST(HostileMachines, DeterministicCacheLeafThatNeverEnds) {
    const fuzz::SessionRun run = sessionOn(machinePath("hostile-leaf4-endless.txt"));
    EXPECT_EQ(answer(run, QV_L1_DATA), "2x32 KBytes");
}

TEST(HostileMachines, HighestStandardLeafFFFFFFFF) {
    const fuzz::SessionRun run = sessionOn(machinePath("hostile-max-std-leaf.txt"));
    EXPECT_EQ(answer(run, QV_FAMILY), "6");
    EXPECT_EQ(answer(run, QV_MODEL), "F");
}

TEST(HostileMachines, HighestExtendedLeaf8FFFFFFF) {
    const fuzz::SessionRun run = sessionOn(machinePath("hostile-max-ext-leaf.txt"));
    EXPECT_EQ(answer(run, QV_DISPLAY_FAMILY), "10");
    EXPECT_EQ(answer(run, QV_BRAND), "N/A");  // the brand leaves answer zeros
}

TEST(HostileMachines, SystemReportsNoProcessors) {
    sessionOn(machinePath("hostile-zero-processors.txt"));
    sessionOn(machinePath("hostile-zero-processors.txt"), -1);
}

TEST(HostileMachines, RootTableAtTheTopOfPhysicalMemory) {
    const fuzz::SessionRun run = sessionOn(machinePath("hostile-root-table-top.txt"));
    EXPECT_EQ(answer(run, QV_FIRMWARE_PROBE), "0");  // the table cannot be read: the probe fails
    for (int code : {QV_RATED_CLOCK, QV_BUS_CLOCK, QV_CORE_CLOCK, QV_MULTIPLIER}) EXPECT_EQ(answer(run, code), "N/A");
    EXPECT_EQ(run.openMappings, 0u);
}

// The timer at port 0 measures as it does anywhere else: the clocks are those
// of the same machine with its event block at 0x400.
TEST(HostileMachines, EventBlockAtFFF8PutsTheTimerAtPort0) {
    const std::string path = machinePath("hostile-pm1a-wrap.txt");
    const fuzz::SessionRun run = sessionOn(path);
    EXPECT_EQ(answer(run, QV_FIRMWARE_PROBE), "0");
    EXPECT_GT(run.pmTimerReads, 0u);
    EXPECT_EQ(run.openMappings, 1u);  // the APIC window, kept for the library's life

    std::string text = readText(path);
    const size_t at = text.find("acpi FFF8");
    ASSERT_NE(at, std::string::npos);
    text.replace(at, 9, "acpi 400");
    const fuzz::SessionRun elsewhere = fuzz::runCheckedSession(machineFromText(text), 1);
    EXPECT_EQ(answer(elsewhere, QV_FIRMWARE_PROBE), "1032");
    for (int code : {QV_RATED_CLOCK, QV_BUS_CLOCK, QV_CORE_CLOCK, QV_MULTIPLIER}) {
        EXPECT_NE(answer(run, code), "N/A");
        EXPECT_EQ(answer(run, code), answer(elsewhere, code)) << "code " << code;
    }
}

// The loops of the socket steps repeat their measurements on clocks that
// never meet the thresholds, and still end within the bound.
TEST(HostileMachines, ClocksThatNeverMeetTheSocketStepThresholds) {
    const fuzz::SessionRun run = sessionOn(machinePath("hostile-slow-clocks.txt"));
    constexpr uint64_t kWindowTicks = 35797;
    EXPECT_GT(run.firstDetectionTicks, 30 * kWindowTicks);
    EXPECT_LE(run.firstDetectionTicks, fuzz::detectionTickBound());
}

// Every machine file and every dump of the tests, with a second detection on
// the second processor and on an affinity argument whose mask wraps.
TEST(HostileMachines, EveryFixtureRunsTheWholeSession) {
    std::vector<std::string> paths;
    for (const char* dir : {QUARNEX_MACHINES_DIR, QUARNEX_DUMPS_DIR}) {
        for (const auto& entry : std::filesystem::recursive_directory_iterator(dir)) {
            if (entry.is_regular_file()) paths.push_back(entry.path().string());
        }
    }
    ASSERT_GT(paths.size(), 20u);
    for (const std::string& path : paths) {
        SCOPED_TRACE(path);
        sessionOn(path, 1);
        sessionOn(path, INT32_MAX);
    }
}

}  // namespace
}  // namespace quarnex::testing
