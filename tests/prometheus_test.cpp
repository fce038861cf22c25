// The metrics `quarnex --prometheus` writes: label values escaped as the
// text exposition format wants them, every family once with its samples
// together, every series once, the flag set the same on every machine, and
// what the machine did not say left out rather than written as 0.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "cli/host_session.h"
#include "cli/prometheus.h"
#include "simulated_host.h"

using quarnex::cli::prometheusLabelValue;
using quarnex::cli::prometheusText;
using quarnex::cli::SessionAnswers;

namespace {

struct IdentificationFree {
    void operator()(qxid_identification* id) const { qxid_destroy(id); }
};
using Identification = std::unique_ptr<qxid_identification, IdentificationFree>;

Identification loaded(const std::string& path) {
    Identification id(qxid_create());
    EXPECT_EQ(qxid_load_file(id.get(), path.c_str(), 0), QXID_OK) << qxid_message(id.get());
    return id;
}

// The library's answers for the machine file at `path`, as the command's
// host sequence asks them.
SessionAnswers answersOf(const std::string& path) {
    quarnex::testing::SimulatedHost host(quarnex::testing::machineFromFile(path));
    return quarnex::cli::runHostSequence(0);
}

SessionAnswers allNotApplicable() {
    SessionAnswers answers;
    answers.byCode.fill("N/A");
    return answers;
}

// One sample line: the metric, its labels as written, its value.
struct Line {
    std::string name;
    std::string labels;
    std::string value;
};

// Reads the exposition text the way a scraper does, failing the test on
// anything out of place: HELP then TYPE then the family's samples, each
// family once, each series once, each value a number.
std::vector<Line> parse(const std::string& text) {
    std::vector<Line> lines;
    std::set<std::string> families;
    std::set<std::string> series;
    std::string current;
    std::istringstream in(text);
    std::string line;
    EXPECT_TRUE(!text.empty() && text.back() == '\n');
    while (std::getline(in, line)) {
        if (line.rfind("# HELP ", 0) == 0) {
            current = line.substr(7, line.find(' ', 7) - 7);
            EXPECT_TRUE(families.insert(current).second) << "family written twice: " << current;
            continue;
        }
        if (line.rfind("# TYPE ", 0) == 0) {
            EXPECT_EQ(line, "# TYPE " + current + " gauge");
            continue;
        }
        const size_t brace = line.find('{');
        const size_t space = line.rfind(' ');
        EXPECT_NE(space, std::string::npos) << line;
        if (space == std::string::npos) continue;
        Line sample;
        sample.name = line.substr(0, std::min(brace, space));
        sample.labels = brace == std::string::npos ? "" : line.substr(brace, space - brace);
        sample.value = line.substr(space + 1);
        EXPECT_EQ(sample.name, current) << "sample outside its family: " << line;
        EXPECT_TRUE(series.insert(sample.name + sample.labels).second) << "series written twice: " << line;
        size_t used = 0;
        EXPECT_NO_THROW((void)std::stod(sample.value, &used)) << line;
        EXPECT_EQ(used, sample.value.size()) << line;
        lines.push_back(sample);
    }
    return lines;
}

std::vector<std::string> machineFiles() {
    std::vector<std::string> paths;
    for (const char* dir : {QUARNEX_DUMPS_DIR, QUARNEX_MACHINES_DIR}) {
        for (const auto& entry : std::filesystem::recursive_directory_iterator(dir)) {
            if (entry.is_regular_file() && entry.path().extension() != ".md") paths.push_back(entry.path().string());
        }
    }
    return paths;
}

TEST(Prometheus, LabelValuesAreEscapedAsTheFormatWants) {
    const struct {
        std::string bytes;
        std::string written;
    } cases[] = {
        {"Intel(R) Core(TM) i5-12400", "Intel(R) Core(TM) i5-12400"},
        {"a\\b", "a\\\\b"},
        {"say \"hi\"", "say \\\"hi\\\""},
        {"two\nlines", "two\\nlines"},
        {"\\n", "\\\\n"},  // a backslash before an n stays two characters
        {"caf\xE9", "caf\xC3\xA9"},
        {"\x80\xFF", "\xC2\x80\xC3\xBF"},
        {"", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(prometheusLabelValue(c.bytes), c.written) << c.bytes;
}

// Every machine file and dump: a text a scraper takes, the info metric with
// its labels, and the same flag series on every machine.
TEST(Prometheus, EveryMachineWritesWellFormedBoundedMetrics) {
    const std::vector<std::string> paths = machineFiles();
    ASSERT_GT(paths.size(), 40u);
    std::set<std::string> flagSeries;
    for (const std::string& path : paths) {
        SCOPED_TRACE(path);
        Identification id(qxid_create());
        if (qxid_load_file(id.get(), path.c_str(), 0) != QXID_OK) continue;  // the hostile ones
        const std::vector<Line> lines = parse(prometheusText(id.get(), answersOf(path), nullptr));
        std::set<std::string> flags;
        int info = 0;
        for (const Line& line : lines) {
            if (line.name == "quarnex_cpu_flag") {
                flags.insert(line.labels);
                EXPECT_TRUE(line.value == "0" || line.value == "1") << line.labels;
            }
            if (line.name == "quarnex_cpu_info") {
                ++info;
                for (const char* label : {"vendor=", "model=", "microarchitecture=", "code_name=", "process=", "level="}) {
                    EXPECT_NE(line.labels.find(label), std::string::npos) << label;
                }
                EXPECT_EQ(line.value, "1");
            }
            EXPECT_NE(line.value, "nan");
        }
        EXPECT_EQ(info, 1);
        if (flagSeries.empty()) flagSeries = flags;
        EXPECT_EQ(flags, flagSeries);
    }
    EXPECT_GT(flagSeries.size(), 20u);
}

// Two caches of one level and kind (a hybrid part whose leaf 4 differs by
// core type) are two series, not one written twice.
TEST(Prometheus, HybridCachesAreSeparateSeries) {
    Identification id = loaded(quarnex::testing::dumpPath("modern/GenuineIntel00A06A4_MeteorLake_07_CPUID.txt"));
    int l1Data = 0;
    for (const Line& line : parse(prometheusText(id.get(), allNotApplicable(), nullptr))) {
        l1Data += line.name == "quarnex_cpu_cache_size_bytes" && line.labels.find("level=\"1\",kind=\"data\"") != std::string::npos;
    }
    EXPECT_EQ(l1Data, 2);
}

// "N/A" from the library and clocks nobody measured write no sample; what
// was answered or measured is written in hertz.
TEST(Prometheus, WhatWasNotSaidIsLeftOut) {
    Identification id = loaded(quarnex::testing::dumpPath("GenuineIntel00206A7_SandyBridge_CPUID.txt"));
    const std::string unanswered = prometheusText(id.get(), allNotApplicable(), nullptr);
    parse(unanswered);
    for (const char* absent : {"quarnex_cpu_clock_hertz", "quarnex_library_threads", "quarnex_library_multiplier",
                               "version=\"N/A\""}) {
        EXPECT_EQ(unanswered.find(absent), std::string::npos) << absent;
    }

    SessionAnswers answers = allNotApplicable();
    answers.byCode[QV_CORE_CLOCK + 1] = "3300.00";
    answers.byCode[QV_BUS_CLOCK + 1] = "100.00";
    answers.byCode[QV_MULTIPLIER + 1] = "26.00(12-24)";
    answers.byCode[QV_DETECT + 1] = "8";
    quarnex::cli::ClockNotes notes;
    notes.measured = true;
    notes.command.tscMeasured = true;
    notes.command.tscMhz = 3392.5;
    const std::string answered = prometheusText(id.get(), answers, &notes);
    parse(answered);
    for (const char* present : {"quarnex_cpu_clock_hertz{clock=\"core\",source=\"library\"} 3300000000\n",
                                "quarnex_cpu_clock_hertz{clock=\"bus\",source=\"library\"} 100000000\n",
                                "quarnex_cpu_clock_hertz{clock=\"tsc\",source=\"measured\"} 3392500000\n",
                                "quarnex_library_multiplier 26\n", "quarnex_library_threads 8\n"}) {
        EXPECT_NE(answered.find(present), std::string::npos) << present;
    }
    EXPECT_EQ(answered.find("clock=\"rated\""), std::string::npos);
    EXPECT_EQ(answered.find("source=\"cpufreq\""), std::string::npos);
}

}  // namespace
