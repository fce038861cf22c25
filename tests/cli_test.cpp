// The quarnex command: machine files, JSON, bad input and the raw dump; the
// grouped report with CPUID's own identification, colour, the progress line,
// --query, --list-codes and --cpu.
#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "command_run.h"
#include "quarnex.h"
#include "quarnexid.h"

namespace {

// Arguments may redirect stderr themselves ("2>&1").
CommandRun run(const std::string& arguments) { return runCommand(arguments); }

std::vector<std::string> lines(const std::string& text) { return linesOf(text); }

// The folder comes from a build-time macro and the name may hold a subfolder, as in
// "libcpuid/intel-core-i7-cpu-920.test". The path is returned without shell quotes, so a caller
// adds them before it goes into an argument string.
std::string dump(const char* name) { return std::string(QUARNEX_DUMPS_DIR) + "/" + name; }
std::string machine(const char* name) { return std::string(QUARNEX_MACHINES_DIR) + "/" + name; }

// The unnamed stream is destroyed at the end of its own statement, which flushes and closes the
// file before the path is returned. A command started next therefore reads the complete text.
// Calling again with the same name replaces the earlier file.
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
        // The file's own bytes are escaped, never sent to the terminal.
        {"--dump '" + writeTemp("escape.txt", "quarnex-machine 1\n\033[2J\x9B" "1m 1\n") + "'",
         ":2: unknown statement '\\x1B[2J\\x9B1m'"},
    };
    for (const auto& c : cases) {
        const CommandRun r = run(c.arguments + " 2>&1");
        EXPECT_EQ(r.status, 2) << c.arguments;
        EXPECT_NE(r.out.find(c.message), std::string::npos) << r.out;
        EXPECT_EQ(r.out.rfind("quarnex: ", 0), 0u) << r.out;
        EXPECT_EQ(r.out.find_first_of("\033\x9B"), std::string::npos) << r.out;
    }
}

// "-" reads the machine from standard input, within the same limits as a
// file: a dump cut mid-record and an endless device are refused.
TEST(Command, StandardInputAndInputsThatCannotBeMachines) {
    const std::string penryn = dump("GenuineIntel0010676_Penryn_CPUID.txt");
    const CommandRun fromFile = run("--json --dump '" + penryn + "'");
    const CommandRun fromInput = run("--json --dump - < '" + penryn + "'");
    ASSERT_EQ(fromInput.status, 0) << fromInput.err;
    // The same object but for the file's name.
    auto viaFile = nlohmann::json::parse(fromFile.out), viaInput = nlohmann::json::parse(fromInput.out);
    EXPECT_EQ(viaFile["file"], penryn);
    EXPECT_EQ(viaInput["file"], "-");
    viaFile.erase("file");
    viaInput.erase("file");
    EXPECT_EQ(viaInput, viaFile);

    // Cut inside the leaf-5 record of the first processor (line 30).
    const CommandRun cut = runShell("head -c 1000 '" + penryn + "' | '" + QUARNEX_CLI + "' --dump - 2>&1");
    EXPECT_EQ(cut.status, 2);
    EXPECT_NE(cut.out.find("<stdin>:30: CPUID record cut short"), std::string::npos) << cut.out;

    const CommandRun endless = run("--dump /dev/zero 2>&1");
    EXPECT_EQ(endless.status, 2);
    EXPECT_NE(endless.out.find("/dev/zero: larger than 16 MiB"), std::string::npos) << endless.out;
}

TEST(Command, SeveralMachinesPrintOneJsonObjectPerLineFromAFreshLibrary) {
    const CommandRun r = run("--json --dump '" + dump("AuthenticAMD0020FF0_K8_Venice_CPUID.txt") + "' --dump '" +
                      dump("GenuineIntel0000543_P55C_CPUID.txt") + "'");
    ASSERT_EQ(r.status, 0);
    const auto rows = lines(r.out);
    // This has to be an ASSERT: rows[0] and rows[1] are indexed right after it, and a shorter
    // vector would make that undefined.
    ASSERT_EQ(rows.size(), 2u);
    const auto first = nlohmann::json::parse(rows[0]);
    const auto second = nlohmann::json::parse(rows[1]);
    // The shell has removed the single quotes by now, so the "file" key must equal the bare path.
    EXPECT_EQ(first["file"], dump("AuthenticAMD0020FF0_K8_Venice_CPUID.txt"));
    EXPECT_EQ(first["answers"]["14"], "AMD Athlon(tm) 64 Processor 3200+");
    // The Pentium has no brand string: nothing carries over from the Athlon.
    EXPECT_EQ(second["answers"]["14"], "N/A");
    EXPECT_EQ(second["answers"]["8"], "5");
    // The range takes in codes without an answer of their own, such as 29, which must still be
    // present as keys. contains() is used because operator[] on a const json object is undefined
    // when the key is absent.
    for (int code = -1; code <= 36; ++code) EXPECT_TRUE(second["answers"].contains(std::to_string(code))) << code;
}

TEST(Command, JsonEscapesEveryByteOutsidePrintableAscii) {
    const CommandRun r = run("--json --dump '" + machine("high-bytes-brand.txt") + "'");
    ASSERT_EQ(r.status, 0);
    EXPECT_NE(r.out.find("\"14\":\"A\\u0009\\u00aeA\\\"\\u007f\""), std::string::npos) << r.out;
    // The loop variable is unsigned on purpose. Where char is signed, a byte such as 0xAE would be
    // negative and pass the comparison with 0x80.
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
    // Version 2, whose last line marks the end: cut after its second
    // processor's lines it is refused, not read as a smaller machine.
    ASSERT_NE(raw.out.find("\nquarnex-machine 2\n"), std::string::npos) << raw.out.substr(0, 200);
    ASSERT_EQ(raw.out.substr(raw.out.size() - 5), "\nend\n");
    const size_t third = raw.out.find("\ncpu 2\n");
    const size_t cut = third != std::string::npos ? third + 1 : raw.out.size() - 4;
    const CommandRun cutShort = run("--dump '" + writeTemp("this-machine-cut.txt", raw.out.substr(0, cut)) + "'");
    EXPECT_EQ(cutShort.status, 2);
    EXPECT_NE(cutShort.err.find("the file ends without its 'end' line"), std::string::npos) << cutShort.err;
    // The hypervisor the identification names, from its leaves, and the
    // clock cause it is.
    const auto nativeJson = nlohmann::json::parse(native.out), replayedJson = nlohmann::json::parse(replayed.out);
    EXPECT_EQ(nativeJson["cpuid"]["hypervisor"], replayedJson["cpuid"]["hypervisor"]);
    const auto hasHypervisorCause = [](const nlohmann::json& run) {
        for (const auto& cause : run["clocks"]["causes"]) {
            if (cause == "hypervisor") return true;
        }
        return false;
    };
    if (!nativeJson["clocks"]["library_answered"].get<bool>() && !replayedJson["clocks"]["library_answered"].get<bool>()) {
        EXPECT_EQ(hasHypervisorCause(nativeJson), hasHypervisorCause(replayedJson));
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

// Single quotes keep the shell from splitting a path at blanks or expanding characters in it. The
// path itself must not contain a single quote, since that would end the quoting early.
std::string quoted(const std::string& path) { return "'" + path + "'"; }
std::string quotedDump(const char* name) { return quoted(dump(name)); }
std::string quotedMachine(const char* name) { return quoted(machine(name)); }

// Already quoted for the shell, so it is appended to an argument string as it stands.
const std::string kFuture = quotedDump("libcpuid/intel-core-ultra-9-288v.test");

// The shell's lookup returns status 0 only if it finds the program. The terminal checks are
// skipped otherwise.
bool hasScript() { return std::system("command -v script >/dev/null 2>&1") == 0; }

// Runs the command on a pseudo-terminal (stdout and stderr both), through script(1).
CommandRun onTerminal(const std::string& arguments, const std::string& environment = "") {
    // The variables stand before script, and the command inherits them from it. -e passes on the
    // command's exit status, -q drops script's own messages, and the typescript goes to /dev/null.
    // The arguments end up inside double quotes, where single-quoted paths work but a double quote
    // or a dollar sign would be taken by the shell.
    return runShell(environment + " script -qec \"'" + std::string(QUARNEX_CLI) + "' " + arguments +
                    "\" /dev/null </dev/null");
}

TEST(CommandReport, AnUnknownFutureProcessorShowsWhatCpuidSays) {
    const CommandRun r = runCommand("--dump " + kFuture);
    ASSERT_EQ(r.status, 0) << r.err;
    const struct {
        const char* label;
        const char* value;
    } raw[] = {
        {"Vendor", "GenuineIntel"},
        {"Signature", "000B06D1 (family 6, model BD, stepping 1)"},
        {"Leaf 1", "EBX 00800800  ECX 7FFAFBFF  EDX BFEBFBFF"},
        {"Highest leaves", "00000023, 80000008"},
    };
    for (const auto& c : raw) EXPECT_EQ(reportValue(r.out, c.label), c.value) << c.label;
    // Each flag a word of the wrapped list: a blank before it, a blank or the line's end after.
    for (const char* flag : {"avx2", "sha_ni", "hybrid_cpu", "avx_vnni", "lm"}) {
        const std::string word = std::string(" ") + flag;
        EXPECT_TRUE(r.out.find(word + " ") != std::string::npos || r.out.find(word + "\n") != std::string::npos)
            << flag;
    }
    for (const char* heading : {"Processor (Quarnex's identification)\n", "\nWhat a host asking the library gets\n",
                                "\nProcessor answers\n", "\nClocks\n", "\nCaches\n", "\nFeatures\n"}) {
        EXPECT_NE(r.out.find(heading), std::string::npos) << heading;
    }
}

TEST(CommandReport, EveryAnswerIsShownAsTheLibraryGaveIt) {
    for (const std::string& file : {kFuture, quotedDump("GenuineIntel00206A7_SandyBridge_CPUID.txt"),
                                    quotedDump("AuthenticAMD0600F20_K15_Vishera_CPUID.txt")}) {
        const CommandRun report = runCommand("--dump " + file);
        const CommandRun json = runCommand("--json --dump " + file);
        ASSERT_EQ(report.status, 0) << report.err;
        const auto answers = nlohmann::json::parse(json.out)["answers"];
        // (The identification, before them, has labels of its own such as "Code name".)
        const std::string shownAnswers = answersPart(report.out);
        const struct {
            int code;
            const char* label;
            const char* unit;
        } items[] = {
            {QV_FIRMWARE_PROBE, "PM timer port", ""}, {QV_DETECT, "Threads", ""},
            {QV_CORES, "Cores", ""},                  {QV_CODE_NAME, "Code name", ""},
            {QV_TECHNOLOGY, "Technology", ""},        {QV_PACKAGE, "Package", ""},
            {QV_IDENTIFIER, "Identifier", ""},        {QV_PROCESSOR_TYPE, "Processor type", ""},
            {QV_BRAND_ID, "Brand ID", ""},            {QV_FAMILY, "Family", ""},
            {QV_MODEL, "Model", ""},                  {QV_STEPPING, "Stepping", ""},
            {QV_DISPLAY_FAMILY, "Display family", ""}, {QV_DISPLAY_MODEL, "Display model", ""},
            {QV_STEPPING_NAME, "Stepping name", ""},  {QV_BRAND, "Brand", ""},
            {QV_L1_DATA, "L1 data", ""},              {QV_L1_INSTRUCTION, "L1 instruction", ""},
            {QV_L2, "L2", ""},                        {QV_L3, "L3", ""},
            {QV_RATED_CLOCK, "Rated clock", " MHz"},  {QV_BUS_CLOCK, "Bus clock", " MHz"},
            {QV_CORE_CLOCK, "Core clock", " MHz"},    {QV_MULTIPLIER, "Multiplier", ""},
            {QV_INSTRUCTION_SETS, "Instruction sets", ""}, {QV_MODEL_NAME, "Model name", ""},
            {QV_MODEL_DESIGNATION, "Designation", ""}, {QV_VERSION, "Version", ""},
            {QV_LOGO_FILE, "Logo", ""},               {QV_FREQUENCY, "Brand frequency", ""},
            {QV_TDP, "TDP", ""},
        };
        for (const auto& item : items) {
            const std::string answer = answers[std::to_string(item.code)];
            const std::string shown = answer.empty() ? "(empty)" : answer == "N/A" ? answer : answer + item.unit;
            EXPECT_EQ(reportValue(shownAnswers, item.label), shown) << file << " code " << item.code;
        }
    }
}

TEST(CommandReport, ControlBytesAreEscapedAndHighBytesShownAsLatin1) {
    const CommandRun r = runCommand("--dump " + quotedMachine("high-bytes-brand.txt"));
    ASSERT_EQ(r.status, 0);
    // The literal is split after \xAE because a hex escape takes in every hex digit that follows,
    // so the letter A would become part of it. The input byte AE is read as Latin-1 and printed as
    // the UTF-8 pair C2 AE.
    EXPECT_EQ(reportValue(r.out, "Brand"), "A\\x09\xC2\xAE" "A\"\\x7F");
}

TEST(CommandReport, C1ControlBytesAreEscapedToo) {
    // 0x9B would start an escape sequence on a terminal that reads 8-bit controls.
    const CommandRun r = runCommand("--dump " + quotedMachine("c1-bytes-brand.txt"));
    ASSERT_EQ(r.status, 0);
    EXPECT_EQ(reportValue(r.out, "Brand"), "A\\x9B13m\\x80\\x9F\xC2\xA0Z");
    // --query gives a script the raw bytes, a terminal the same escapes.
    const std::string query = "--query brand --dump " + quotedMachine("c1-bytes-brand.txt");
    EXPECT_EQ(runCommand(query).out, "A\x9B" "13m\x80\x9F\xA0Z\n");
    if (!hasScript()) GTEST_SKIP() << "script(1) is missing: no terminal to try";
    EXPECT_EQ(onTerminal(query).out, "A\\x9B13m\\x80\\x9F\xC2\xA0Z\r\n");
}

// Trailing blanks, which a Markdown page does not show.
std::string withoutTrailingBlanks(const std::string& line) {
    const size_t last = line.find_last_not_of(' ');
    return last == std::string::npos ? "" : line.substr(0, last + 1);
}

// Whether `line` is what `pattern` shows, where "..." in the pattern stands
// for any text.
bool shownAs(const std::string& line, const std::string& pattern) {
    std::vector<std::string> parts;
    for (size_t start = 0;;) {
        const size_t dots = pattern.find("...", start);
        parts.push_back(pattern.substr(start, dots - start));
        if (dots == std::string::npos) break;
        start = dots + 3;
    }
    if (parts.size() == 1) return line == pattern;
    if (line.rfind(parts.front(), 0) != 0) return false;
    size_t at = parts.front().size();
    for (size_t i = 1; i + 1 < parts.size(); ++i) {
        at = line.find(parts[i], at);
        if (at == std::string::npos) return false;
        at += parts[i].size();
    }
    return line.size() >= at + parts.back().size() &&
           line.compare(line.size() - parts.back().size(), parts.back().size(), parts.back()) == 0;
}

// The README's sample reports: each plain code block whose paragraph names
// `--dump FILE` shows lines the command prints for FILE today, in its order
// ("..." for what the sample leaves out).
TEST(CommandReport, TheReadmeSamplesAreWhatTheCommandPrints) {
    const std::string root = std::string(QUARNEX_DUMPS_DIR) + "/../..";
    std::ifstream in(root + "/README.md");
    ASSERT_TRUE(in) << root;
    std::vector<std::string> readme;
    for (std::string line; std::getline(in, line);) readme.push_back(line);
    int samples = 0;
    for (size_t fence = 0; fence < readme.size(); ++fence) {
        if (readme[fence].rfind("```", 0) != 0) continue;
        size_t end = fence + 1;
        while (end < readme.size() && readme[end] != "```") ++end;
        if (readme[fence] != "```") {  // a block of code in some language
            fence = end;
            continue;
        }
        // The paragraph before the block, and the last file it names.
        std::string paragraph;
        size_t above = fence;
        while (above > 0 && readme[above - 1].empty()) --above;
        for (; above > 0 && !readme[above - 1].empty(); --above) paragraph = readme[above - 1] + " " + paragraph;
        std::string file;
        for (size_t at = paragraph.find("--dump "); at != std::string::npos; at = paragraph.find("--dump ", at + 1)) {
            const size_t close = paragraph.find('`', at);
            if (close != std::string::npos) file = paragraph.substr(at + 7, close - at - 7);
        }
        const size_t block = fence;
        fence = end;
        if (file.empty() || file.find(' ') != std::string::npos) continue;
        ++samples;
        const CommandRun r = runCommand("--dump " + quoted(root + "/" + file));
        ASSERT_EQ(r.status, 0) << file << ": " << r.err;
        const std::vector<std::string> shown = linesOf(r.out);
        // The block may begin anywhere in the output; after that, its lines
        // are consecutive lines of the output, but where a line "..." stands.
        size_t next = 0;
        bool skipping = true;
        for (size_t i = block + 1; i < end; ++i) {
            const std::string pattern = withoutTrailingBlanks(readme[i]);
            if (!pattern.empty() && pattern.find_first_not_of(" .") == std::string::npos) {
                skipping = true;
                continue;
            }
            if (skipping) {
                while (next < shown.size() && !shownAs(withoutTrailingBlanks(shown[next]), pattern)) ++next;
            }
            ASSERT_TRUE(next < shown.size() && shownAs(withoutTrailingBlanks(shown[next]), pattern))
                << "README.md:" << i + 1 << ": the command does not print \"" << pattern << "\" here for " << file
                << "; it prints:\n" << r.out;
            ++next;
            skipping = false;
        }
    }
    EXPECT_GE(samples, 2);
}

TEST(CommandReport, ColourOnlyWhenAskedOrOnATerminalAndAutoHonoursNoColor) {
    const std::string sandy = "--dump " + quotedDump("GenuineIntel00206A7_SandyBridge_CPUID.txt");
    EXPECT_EQ(runCommand(sandy).out.find('\033'), std::string::npos);
    EXPECT_NE(runCommand(sandy + " --color always").out.find("\033[1;36mProcessor (Quarnex's identification)\033[0m"),
              std::string::npos);
    // An explicit request wins over the environment.
    EXPECT_NE(runCommand(sandy + " --color always", "NO_COLOR=1").out.find('\033'), std::string::npos);
    EXPECT_EQ(runCommand(sandy + " --color sometimes").status, 2);
    if (!hasScript()) GTEST_SKIP() << "script(1) is missing: no terminal to try";
    EXPECT_NE(onTerminal(sandy).out.find("\033[1;36m"), std::string::npos);
    EXPECT_EQ(onTerminal(sandy, "NO_COLOR=1").out.find('\033'), std::string::npos);
    EXPECT_NE(onTerminal(sandy, "NO_COLOR=").out.find("\033[1;36m"), std::string::npos);  // empty: not set
    EXPECT_EQ(onTerminal(sandy + " --color never").out.find('\033'), std::string::npos);
    // A terminal that shows no escapes gets none, unless they are asked for.
    EXPECT_EQ(onTerminal(sandy, "TERM=dumb").out.find('\033'), std::string::npos);
    EXPECT_NE(onTerminal(sandy + " --color always", "TERM=dumb NO_COLOR=1").out.find("\033[1;36m"),
              std::string::npos);
}

TEST(CommandReport, ProgressLineOnlyOnATerminalWhileThisMachineIsDetected) {
    // With no --dump the command detects the computer it runs on, the one case in which a progress
    // line may appear.
    const CommandRun piped = runCommand("--json");
    ASSERT_EQ(piped.status, 0);
    EXPECT_EQ(piped.err.find("quarnex:"), std::string::npos) << piped.err;
    if (!hasScript()) GTEST_SKIP() << "script(1) is missing: no terminal to try";
    // On the pseudo-terminal both streams arrive in one string, so positions in it tell whether
    // the progress line was written and wiped before the JSON began.
    const CommandRun shown = onTerminal("--json");
    const size_t line = shown.out.find("quarnex: ");
    ASSERT_NE(line, std::string::npos) << shown.out;
    // Cleared before the answers: carriage return, blanks, carriage return.
    const size_t cleared = shown.out.find("\r ", line);
    ASSERT_NE(cleared, std::string::npos);
    EXPECT_LT(cleared, shown.out.find("{\"answers\""));
    // Machine files wait for nothing.
    EXPECT_EQ(onTerminal("--dump " + kFuture).out.find("quarnex: "), std::string::npos);
}

TEST(CommandQuery, PrintsTheRawAnswerOfEachCodeAsJsonHasIt) {
    const std::string sandy = "--dump " + quotedDump("GenuineIntel00206A7_SandyBridge_CPUID.txt");
    const auto answers = nlohmann::json::parse(runCommand("--json " + sandy).out)["answers"];
    const CommandRun r = runCommand(sandy + " --query 14 --query QV_L2 --query code_name --query qv_tdp --query -1 "
                                            "--query 29 --query STEPPING");
    ASSERT_EQ(r.status, 0) << r.err;
    const std::vector<std::string> expected = {answers["14"], answers["23"], answers["2"], answers["36"],
                                               answers["-1"], "N/A", answers["10"]};
    EXPECT_EQ(linesOf(r.out), expected);
    // The dump's register 0xCE has bit 27 set: an engineering sample.
    EXPECT_EQ(linesOf(r.out)[0], "Intel(R) Core(TM) i5-2400 CPU @ 3.10GHz (ES)");
}

TEST(CommandQuery, OneLinePerMachineFile) {
    const CommandRun r = runCommand("--query brand --dump " + quotedDump("AuthenticAMD0020FF0_K8_Venice_CPUID.txt") +
                                    " --dump " + quotedDump("GenuineIntel0000543_P55C_CPUID.txt"));
    ASSERT_EQ(r.status, 0);
    // A machine without a brand still gets its "N/A" line, so line n belongs to the nth file.
    EXPECT_EQ(linesOf(r.out), (std::vector<std::string>{"AMD Athlon(tm) 64 Processor 3200+", "N/A"}));
}

TEST(CommandJson, ItemsByKeyAndWhatCpuidSaysBesideTheAnswers) {
    const CommandRun r = runCommand("--json --dump " + kFuture);
    ASSERT_EQ(r.status, 0) << r.err;
    // Objects in a fixed order: the file given, then the answers, as they always were.
    const size_t answers = r.out.find("\"answers\":"), items = r.out.find("\"items\":"),
                 cpuid = r.out.find("\"cpuid\":");
    EXPECT_EQ(r.out.find("\"file\":"), 1u);
    EXPECT_LT(r.out.find("\"file\":"), answers);
    EXPECT_LT(answers, items);
    EXPECT_LT(items, cpuid);
    const auto json = nlohmann::json::parse(r.out);
    const auto codes = nlohmann::json::parse(runCommand("--list-codes --json").out);
    ASSERT_EQ(json["items"].size(), codes.size());
    for (const auto& code : codes) {
        const std::string key = code["key"];
        EXPECT_EQ(json["items"][key], json["answers"][std::to_string(int(code["code"]))]) << key;
    }
    const auto& id = json["cpuid"];
    EXPECT_EQ(id["vendor"], "GenuineIntel");
    EXPECT_EQ(id["signature"], "000B06D1");
    EXPECT_EQ(id["display_family"], 6);
    EXPECT_EQ(id["display_model"], 0xBD);
    EXPECT_EQ(id["stepping"], 1);
    EXPECT_EQ(id["leaf_1"], nlohmann::json({{"eax", "000B06D1"}, {"ebx", "00800800"}, {"ecx", "7FFAFBFF"},
                                             {"edx", "BFEBFBFF"}}));
    EXPECT_TRUE(id["leaf_80000001"].is_object());
    EXPECT_EQ(id["highest_standard_leaf"], "00000023");
    EXPECT_EQ(id["highest_extended_leaf"], "80000008");
    EXPECT_TRUE(id["hypervisor"].is_null());
    const auto& flags = id["flags"];
    for (const char* flag : {"avx2", "sha_ni", "hybrid_cpu", "lm"}) {
        EXPECT_NE(std::find(flags.begin(), flags.end(), flag), flags.end()) << flag;
    }
    // What the processor lacks is null, not a register of zeros.
    const auto p55c =
        nlohmann::json::parse(runCommand("--json --dump " + quotedDump("GenuineIntel0000543_P55C_CPUID.txt")).out);
    EXPECT_TRUE(p55c["cpuid"]["leaf_80000001"].is_null());
    EXPECT_TRUE(p55c["cpuid"]["highest_extended_leaf"].is_null());
}

// The report opens with the command's own identification; the library's
// answers follow under a heading of their own.
TEST(CommandReport, IdentificationFirstThenTheLibrarysAnswers) {
    const CommandRun r = runCommand("--dump " + quotedDump("modern/libcpuid/12th-gen-intel-core-i9-12900k.test"));
    ASSERT_EQ(r.status, 0) << r.err;
    const size_t end = r.out.find("\n  CPUID flags:");
    ASSERT_NE(end, std::string::npos);
    const std::vector<std::string> section = lines(r.out.substr(0, end));
    const std::vector<std::string> expected = {
        "Processor (Quarnex's identification)",
        "  Vendor:           GenuineIntel",
        "  Brand string:     12th Gen Intel(R) Core(TM) i9-12900K",
        "  Core design:      Golden Cove / Gracemont",
        "  Code name:        Alder Lake-S",
        "  Technology:       Intel 7 (10 nm)",
        "  Topology:         1 package; per package 16 cores, 24 threads",
        "  Read from:        leaf 1F on 24 logical processors",
        "  Performance:      8 cores, 16 threads, Golden Cove (type 40)",
        "    APIC IDs:       0h 1h 8h 9h 10h 11h 18h 19h 20h 21h 28h 29h 30h 31h 38h 39h",
        "  Efficient:        8 cores, 8 threads, Gracemont (type 20)",
        "    APIC IDs:       40h 42h 44h 46h 48h 4Ah 4Ch 4Eh",
        "  x86-64 level:     x86-64-v3",
        "  Compiler -march:  alderlake",
        "  APIC IDs:         0h 1h 8h 9h 10h 11h 18h 19h 20h 21h 28h 29h 30h 31h 38h 39h",
        "                    40h 42h 44h 46h 48h 4Ah 4Ch 4Eh",
        "  Cache L1d E-core: 8 x 32 KB, 8-way, 64-byte lines, one thread each",
        "  Cache L1d P-core: 8 x 48 KB, 12-way, 64-byte lines, 2 threads each",
        "  Cache L1i P-core: 8 x 32 KB, 8-way, 64-byte lines, 2 threads each",
        "  Cache L1i E-core: 8 x 64 KB, 8-way, 64-byte lines, one thread each",
        "  Cache L2 P-core:  8 x 1280 KB, 10-way, 64-byte lines, 2 threads each",
        "  Cache L2 E-core:  2 x 2 MB, 16-way, 64-byte lines, 4 threads each",
        "  Cache L3:         1 x 30 MB, 12-way, 64-byte lines, 24 threads each",
    };
    EXPECT_EQ(section, expected);
    // Then the library's answers as it gave them, in their sections.
    const std::string answers = answersPart(r.out);
    ASSERT_FALSE(answers.empty()) << r.out;
    EXPECT_EQ(reportValue(answers, "Cores"), "64");
    EXPECT_EQ(reportValue(answers, "Code name"), "(empty)");
    size_t at = 0;
    for (const char* heading : {"What a host asking the library gets\n", "\nProcessor answers\n", "\nCPUID\n",
                                "\nClocks\n", "\nCaches\n", "\nFeatures\n", "\nLibrary\n"}) {
        const size_t found = answers.find(heading, at);
        EXPECT_NE(found, std::string::npos) << heading;
        at = found == std::string::npos ? at : found;
    }
}

// The dump's identification section (the report's first) holds `expected`,
// consecutive lines.
void expectIdentificationLines(const char* file, const std::vector<std::string>& expected) {
    const CommandRun r = runCommand("--dump " + quotedDump(file));
    ASSERT_EQ(r.status, 0) << file << ": " << r.err;
    const std::string section = r.out.substr(0, r.out.find("\n\n") + 1);
    ASSERT_EQ(section.rfind("Processor (Quarnex's identification)\n", 0), 0u) << file << ":\n" << r.out;
    std::string text;
    for (const std::string& line : expected) text += line + "\n";
    EXPECT_NE(section.find(text), std::string::npos) << file << ": expected\n" << text << "in\n" << section;
}

// The library's answers of the dump hold `expected`, consecutive lines.
void expectAnswerLines(const std::string& file, const std::vector<std::string>& expected) {
    const CommandRun r = runCommand("--dump " + quoted(file));
    ASSERT_EQ(r.status, 0) << file << ": " << r.err;
    const std::string answers = answersPart(r.out);
    std::string text;
    for (const std::string& line : expected) text += line + "\n";
    EXPECT_NE(answers.find(text), std::string::npos) << file << ": expected\n" << text << "in\n" << answers;
}

// Each answer the identification contradicts is marked where it is shown,
// the identification's value under it: code 2's "Unknown CPU", a code name
// of another product from the library's tables, a core count from an
// ID-width field, a process of another node. Where both agree, no mark.
TEST(CommandReport, EachContradictedAnswerIsMarkedWithTheIdentifiedValue) {
    const struct {
        const char* file;
        std::vector<std::string> lines;  // consecutive in the library's answers
    } cases[] = {
        {"GenuineIntel0010676_Penryn_CPUID.txt",
         {"! Code name:        Wolfdale", "    identified:     Penryn", "  Stepping name:    M0"}},
        {"GenuineIntel0010676_Penryn_CPUID.txt",
         {"  Technology:       45 nm", "  Cores:            2", "  Threads:          2"}},
        {"modern/libcpuid/amd-ryzen-ai-9-hx-370-with-radeon-890m.test",
         {"! Code name:        Unknown CPU", "    identified:     Strix Point"}},
        {"modern/libcpuid/amd-ryzen-ai-9-hx-370-with-radeon-890m.test",
         {"! Technology:       N/A", "    identified:     TSMC N4P", "! Cores:            24",
          "    identified:     12 (cores per package)", "  Threads:          24"}},
        {"libcpuid/intel-core-ultra-9-288v.test",
         {"! Cores:            64", "    identified:     8 (cores per package)", "  Threads:          8"}},
        // The same node said with less ("90 nm" for "90 nm SOI", "32 nm" for
        // a foundry's 32 nm) is no other answer; another node is.
        {"AuthenticAMD0040F33_K8_Windsor_CPUID.txt", {"  Technology:       90 nm", "  Cores:            2"}},
        {"AuthenticAMD0300F10_K12_Llano_CPUID.txt", {"  Technology:       32 nm", "  Cores:            4"}},
        {"libcpuid/amd-a8-7680-radeon-r7-10-compute-cores-4c+6g.test",
         {"! Technology:       32 nm", "    identified:     GlobalFoundries 28 nm"}},
        // The Celeron 700 by its 128 KB L2 (leaf 2), the library's own name beside it.
        {"GenuineIntel0000686_P3_Coppermine_CPUID.txt",
         {"! Code name:        Coppermine-128K", "    identified:     Coppermine-128"}},
    };
    for (const auto& c : cases) expectAnswerLines(dump(c.file), c.lines);
}

// The contradictions of the fixtures that show them, in the report and in
// the JSON: the model name against the brand string, the cache answers
// against the instances counted (only where they were counted on every
// logical processor), the instruction-set list against the flags.
TEST(CommandReport, ContradictionsOfTheModelNameCachesAndInstructionSets) {
    const std::string matisse = dump("modern/AuthenticAMD0870F10_K17_Matisse_CPUID.txt");
    const std::string epyc = machine("epyc-zen5-guest.txt");
    const std::string zen4 = dump("modern/libcpuid/amd-ryzen-7-7700x-8-core-processor.test");
    const struct {
        std::string file;
        std::vector<std::string> lines;
    } cases[] = {
        {dump("GenuineIntel00006D8_PM_Dothan_CPUID.txt"),
         {"! Model name:       Intel Core 2 Duo E4200",
          "    identified:     Intel(R) Pentium(R) M processor 1.60GHz (the brand string)"}},
        // A Zen 2 of 12 cores: the library counts 24, and its caches by that.
        {matisse,
         {"! Model name:       AMD Engineering Sample",
          "    identified:     AMD Ryzen 9 PRO 3900 12-Core Processor (the brand string)"}},
        {matisse, {"! Code name:        Unknown CPU", "    identified:     Matisse"}},
        {matisse,
         {"! Technology:       N/A", "    identified:     TSMC N7", "! Cores:            24",
          "    identified:     12 (cores per package)", "  Threads:          24"}},
        // The L3 as four instances of 16 MB in all agrees.
        {matisse,
         {"! L1 data:          24x32 KBytes", "    identified:     12 x 32 KB", "! L1 instruction:   24x32 KBytes",
          "    identified:     12 x 32 KB", "! L2:               24x512 KBytes", "    identified:     12 x 512 KB",
          "  L3:               65536 KBytes"}},
        // The package's L3 where the processors read share one of 32 MB.
        {epyc, {"  L1 data:          2x48 KBytes"}},
        {epyc, {"! L3:               393216 KBytes", "    identified:     1 x 32 MB"}},
        {epyc, {"! Model name:       AMD Engineering Sample", "    identified:     AMD EPYC (the brand string)"}},
        {zen4,
         {"! Instruction sets: MMX(+),SSE(1/2/3/4A),SSSE3,X86-64,AMD-V",
          "    identified:     also SSE4.1, SSE4.2, AES, AVX (flags sse4_1 sse4_2 aes avx;",
          "                    AVX2, AVX-512 too, which this list never names)"}},
    };
    for (const auto& c : cases) expectAnswerLines(c.file, c.lines);

    const auto json = nlohmann::json::parse(runCommand("--json --dump " + quoted(matisse)).out);
    std::vector<int> codes;
    for (const auto& c : json["contradictions"]) codes.push_back(c["code"]);
    EXPECT_EQ(codes, (std::vector<int>{1, 2, 3, 21, 22, 23, 30, 31}));
    EXPECT_EQ(json["contradictions"][0], nlohmann::json({{"code", 1}, {"key", "cores"}, {"answer", "24"},
                                                         {"identification", "12"}, {"note", "cores per package"}}));
    EXPECT_EQ(json["contradictions"][7]["key"], "model_name");
    EXPECT_EQ(json["contradictions"][7]["answer"], "AMD Engineering Sample");
    EXPECT_EQ(json["contradictions"][7]["identification"], "AMD Ryzen 9 PRO 3900 12-Core Processor");
    const auto l3 = nlohmann::json::parse(runCommand("--json --dump " + quoted(epyc)).out)["contradictions"];
    const auto found = std::find_if(l3.begin(), l3.end(), [](const auto& c) { return c["code"] == 24; });
    ASSERT_NE(found, l3.end());
    EXPECT_EQ(*found, nlohmann::json({{"code", 24}, {"key", "l3"}, {"answer", "393216 KBytes"},
                                      {"identification", "1 x 32 MB"}}));
    // The report's note on what the identification's value is, as a member.
    const auto name = std::find_if(l3.begin(), l3.end(), [](const auto& c) { return c["code"] == 31; });
    ASSERT_NE(name, l3.end());
    EXPECT_EQ((*name)["note"], "the brand string");
}

// An old processor the library's tables know: no answer is marked, and the
// JSON's list is empty.
TEST(CommandReport, NoMarkWhereTheAnswersAgree) {
    const std::string sandy = quotedDump("GenuineIntel00206A7_SandyBridge_CPUID.txt");
    const CommandRun r = runCommand("--dump " + sandy);
    ASSERT_EQ(r.status, 0) << r.err;
    for (const std::string& line : lines(r.out)) EXPECT_NE(line.rfind('!', 0), 0u) << line;
    EXPECT_EQ(r.out.find("identified:"), std::string::npos);
    EXPECT_NE(r.out.find("  None of them contradicts the identification above.\n"), std::string::npos) << r.out;
    const auto json = nlohmann::json::parse(runCommand("--json --dump " + sandy).out);
    EXPECT_TRUE(json["contradictions"].is_array());
    EXPECT_TRUE(json["contradictions"].empty());
}

// The caches of the older leaves (80000005h/80000006h, leaf 2) name no
// sharing: the report shows their shape and says so, and no cache answer is
// held against them.
TEST(CommandReport, CachesOfTheOlderLeavesAreNotCounted) {
    const struct {
        const char* file;
        std::vector<std::string> lines;
    } cases[] = {
        {"AuthenticAMD0100F42_K10_Deneb_CPUID.txt",
         {"  Caches:           instances not counted: leaves 2, 80000005 and 80000006 name",
          "                    no sharing",
          "  Cache L1d:        64 KB, 2-way, 64-byte lines",
          "  Cache L1i:        64 KB, 2-way, 64-byte lines",
          "  Cache L2:         512 KB, 16-way, 64-byte lines",
          "  Cache L3:         6 MB, 48-way, 64-byte lines"}},
        {"GenuineIntel0000F29_P4_Northwood_CPUID.txt",
         {"  Cache L1d:        8 KB, 4-way, 64-byte lines", "  Cache L2:         512 KB, 8-way, 64-byte lines"}},
        {"GenuineIntel0000543_P55C_CPUID.txt", {"  Caches:           unknown (no cache leaf names one)"}},
    };
    for (const auto& c : cases) expectIdentificationLines(c.file, c.lines);
    for (const char* file : {"AuthenticAMD0100F42_K10_Deneb_CPUID.txt", "GenuineIntel0000F29_P4_Northwood_CPUID.txt",
                             "AuthenticAMD0020FF0_K8_Venice_CPUID.txt", "CentaurHauls00006A9_C5J_Esther_CPUID.txt"}) {
        const auto json = nlohmann::json::parse(runCommand("--json --dump " + quotedDump(file)).out);
        for (const auto& c : json["contradictions"]) {
            EXPECT_TRUE(c["code"] < 21 || c["code"] > 24) << file << ": " << c;
        }
        for (const auto& cache : json["identification"]["caches"]) {
            EXPECT_TRUE(cache["instances"].is_null()) << file;
            EXPECT_TRUE(cache["threads_sharing"].is_null()) << file;
            EXPECT_TRUE(cache["core_type"].is_null()) << file;
        }
    }
}

// The x86-64 level, and where only OSXSAVE keeps the processor from the next
// one (the Hygon dump's operating system had not enabled the AVX state), why.
TEST(CommandReport, IdentificationLevelSaysWhatKeepsItFromTheNext) {
    const struct {
        const char* file;
        std::vector<std::string> lines;
    } cases[] = {
        {"modern/HygonGenuine0900F02_Hygon_CPUID.txt",
         {"  x86-64 level:     x86-64-v2 (v3's instructions present, OSXSAVE clear: the OS",
          "                    has not enabled the AVX state)"}},
        {"GenuineIntel00306C3_Haswell2_CPUID.txt", {"  x86-64 level:     x86-64-v3"}},
        {"AuthenticAMD0000580_K6_Chomper_CPUID.txt", {"  x86-64 level:     below x86-64-v1 (no long mode)"}},
    };
    for (const auto& c : cases) expectIdentificationLines(c.file, c.lines);
}

// Two sockets: the counts per package, then those of the machine.
TEST(CommandReport, IdentificationCountsEveryPackage) {
    const CommandRun r = runCommand("--dump " + quotedDump("GenuineIntel0000543_P55C_CPUID.txt"));
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(reportValue(r.out, "Topology"), "2 packages; per package 1 core, 1 thread");
    EXPECT_EQ(reportValue(r.out, "In all"), "2 cores, 2 threads");
}

// A dump that lists every logical processor is counted whatever the leaves'
// field widths say; one of a hybrid part that lists its P-cores alone gets
// the unlisted E-cores from the leaves, and says they were inferred.
TEST(CommandReport, CountsOfWhatTheDumpLists) {
    const CommandRun g5400 = runCommand("--dump " + quotedMachine("pentium-gold-g5400-all-processors.txt"));
    ASSERT_EQ(g5400.status, 0) << g5400.err;
    EXPECT_EQ(reportValue(g5400.out, "Topology"), "1 package; per package 2 cores, 4 threads");
    const CommandRun report = runCommand("--dump " + quotedMachine("core-i5-1350p-performance-cores-only.txt"));
    ASSERT_EQ(report.status, 0) << report.err;
    // The value wraps; its first line.
    EXPECT_EQ(reportValue(report.out, "Topology"), "1 package; per package 12 cores, 16 threads; the efficient");
    const CommandRun p = runCommand("--json --dump " + quotedMachine("core-i5-1350p-performance-cores-only.txt"));
    ASSERT_EQ(p.status, 0) << p.err;
    const auto id = nlohmann::ordered_json::parse(p.out)["identification"];
    EXPECT_EQ(id["cores"], 12);
    EXPECT_EQ(id["threads"], 16);
    EXPECT_EQ(id["counts_complete"], false);
    EXPECT_EQ(id["counts_inferred"], true);
    EXPECT_EQ(id["core_types"],
              nlohmann::ordered_json::parse(
                  R"([{"type":"performance","native_type":64,"microarchitecture":"Raptor Cove","cores":4,"threads":8},)"
                  R"({"type":"efficient","native_type":32,"microarchitecture":"Gracemont","cores":8,"threads":8}])"));
}

TEST(CommandJson, IdentificationIsTheLastObject) {
    const CommandRun r =
        runCommand("--json --dump " + quotedDump("modern/libcpuid/12th-gen-intel-core-i9-12900k.test") + " --dump " +
                   quotedDump("libcpuid/intel-core-i7-cpu-920.test") + " --dump " +
                   quotedMachine("connectix-virtual-pc.txt"));
    ASSERT_EQ(r.status, 0) << r.err;
    const std::vector<std::string> objects = lines(r.out);
    ASSERT_EQ(objects.size(), 3u);
    // The same keys in the same order for every processor, known or not.
    for (const std::string& object : objects) {
        const auto parsed = nlohmann::ordered_json::parse(object);
        EXPECT_EQ(parsed.items().begin().key(), "file");
        EXPECT_EQ((--parsed.end()).key(), "identification");
        std::vector<std::string> keys;
        for (const auto& item : parsed["identification"].items()) keys.push_back(item.key());
        EXPECT_EQ(keys, (std::vector<std::string>{"format", "vendor", "family", "model", "stepping", "brand",
                                                  "microarchitecture", "code_name", "process", "unknown", "march",
                                                  "x86_64_level", "flags", "own_flags", "packages", "cores", "threads",
                                                  "counts_complete", "counts_inferred", "core_types", "caches",
                                                  "address_sizes", "hypervisor", "processors"}))
            << object;
        EXPECT_EQ(parsed["identification"]["format"], 2) << object;
    }
    const auto alder = nlohmann::ordered_json::parse(objects[0]);
    const auto& id = alder["identification"];
    EXPECT_EQ(id["code_name"], "Alder Lake-S");
    EXPECT_EQ(id["process"], "Intel 7 (10 nm)");
    EXPECT_EQ(id["march"], "alderlake");
    EXPECT_EQ(id["core_types"],
              nlohmann::ordered_json::parse(
                  R"([{"type":"performance","native_type":64,"microarchitecture":"Golden Cove","cores":8,"threads":16},)"
                  R"({"type":"efficient","native_type":32,"microarchitecture":"Gracemont","cores":8,"threads":8}])"));
    // Each cache with the core type whose cache it is; the L3 both types'.
    EXPECT_EQ(id["caches"],
              nlohmann::ordered_json::parse(
                  R"([{"level":1,"kind":"data","size_kb":32,"ways":8,"line_bytes":64,"threads_sharing":1,)"
                  R"("instances":8,"core_type":"efficient"},)"
                  R"({"level":1,"kind":"data","size_kb":48,"ways":12,"line_bytes":64,"threads_sharing":2,)"
                  R"("instances":8,"core_type":"performance"},)"
                  R"({"level":1,"kind":"instruction","size_kb":32,"ways":8,"line_bytes":64,"threads_sharing":2,)"
                  R"("instances":8,"core_type":"performance"},)"
                  R"({"level":1,"kind":"instruction","size_kb":64,"ways":8,"line_bytes":64,"threads_sharing":1,)"
                  R"("instances":8,"core_type":"efficient"},)"
                  R"({"level":2,"kind":"unified","size_kb":1280,"ways":10,"line_bytes":64,"threads_sharing":2,)"
                  R"("instances":8,"core_type":"performance"},)"
                  R"({"level":2,"kind":"unified","size_kb":2048,"ways":16,"line_bytes":64,"threads_sharing":4,)"
                  R"("instances":2,"core_type":"efficient"},)"
                  R"({"level":3,"kind":"unified","size_kb":30720,"ways":12,"line_bytes":64,"threads_sharing":24,)"
                  R"("instances":1,"core_type":null}])"));
    // One logical processor of a Core i7-920 in the file: the package count
    // is unknown, the counts per package those leaf B names.
    const auto nehalem = nlohmann::ordered_json::parse(objects[1])["identification"];
    EXPECT_TRUE(nehalem["packages"].is_null());
    EXPECT_EQ(nehalem["cores"], 4);
    EXPECT_EQ(nehalem["threads"], 8);
    EXPECT_EQ(nehalem["code_name"], "Bloomfield");
    EXPECT_EQ(nehalem["counts_complete"], false);
    // A processor the catalog does not know (Virtual PC's emulator, whose
    // vendor string no table holds): its names are null, not guessed.
    const auto unknown = nlohmann::ordered_json::parse(objects[2])["identification"];
    EXPECT_TRUE(unknown["microarchitecture"].is_null());
    EXPECT_TRUE(unknown["code_name"].is_null());
    EXPECT_TRUE(unknown["process"].is_null());
    EXPECT_TRUE(unknown["march"].is_null());
    EXPECT_TRUE(unknown["unknown"].is_string());
    // No long mode is a level CPUID states, not an unknown one.
    EXPECT_EQ(unknown["x86_64_level"], 0);
    EXPECT_EQ(id["x86_64_level"], 3);
}

// The command's "identification" is the library's own JSON: for a dump
// given by path, and for one read from standard input.
TEST(CommandJson, IdentificationIsTheLibrarysJson) {
    for (const char* name : {"modern/libcpuid/intel-core-ultra-7-155h.test", "GenuineIntel00006D8_PM_Dothan_CPUID.txt",
                             "modern/AuthenticAMD0B40F40_K20_GraniteRidge_02_CPUID.txt",
                             "libcpuid/via-nano-processor-l2200.test", "AuthenticAMD0000580_K6_Chomper_CPUID.txt"}) {
        qxid_identification* id = qxid_create();
        ASSERT_EQ(qxid_load_file(id, dump(name).c_str(), 0), QXID_OK) << name;
        std::string library(qxid_json(id, nullptr, 0), '\0');
        qxid_json(id, library.data(), library.size() + 1);
        qxid_destroy(id);
        for (const std::string& arguments : {"--json --dump " + quotedDump(name), "--json --dump - < " + quotedDump(name)}) {
            const CommandRun r = runCommand(arguments);
            ASSERT_EQ(r.status, 0) << r.err;
            EXPECT_EQ(nlohmann::ordered_json::parse(r.out)["identification"], nlohmann::ordered_json::parse(library))
                << arguments;
        }
    }
}

TEST(CommandQuery, ListCodesAsJsonIsTheSameTable) {
    const auto codes = nlohmann::json::parse(runCommand("--list-codes --json").out);
    const std::string text = runCommand("--list-codes").out;
    ASSERT_EQ(codes.size(), 31u);
    for (const auto& code : codes) {
        const std::string constant = code["constant"];
        EXPECT_NE(text.find(constant), std::string::npos) << constant;
        // Every key is a code --query takes.
        EXPECT_EQ(runCommand("--query " + std::string(code["key"]) + " --dump " + kFuture).status, 0) << constant;
    }
    EXPECT_EQ(codes[0]["code"], -1);
    EXPECT_EQ(codes[0]["key"], "pm_timer_port");
}

TEST(CommandQuery, ListCodesNamesEveryAnsweringCode) {
    const CommandRun r = runCommand("--list-codes");
    ASSERT_EQ(r.status, 0);
    // The blanks belong to the check: codes are right-aligned, and those after QV_BRAND keep the
    // row of QV_BRAND_ID from matching.
    for (const char* row : {"  -1  QV_FIRMWARE_PROBE", "   0  QV_DETECT", "  14  QV_BRAND  ", "  36  QV_TDP  "}) {
        EXPECT_NE(r.out.find(row), std::string::npos) << row;
    }
    EXPECT_EQ(r.out.find("  29  "), std::string::npos);
    EXPECT_EQ(linesOf(r.out).size(), 1u + 31u + 1u);  // heading, the items, the note on the others
}

TEST(CommandUsage, BadUsageExitsWith2AndSaysWhyOnStderr) {
    const std::string two = "--dump " + quotedMachine("two-brands.txt");
    const struct {
        std::string arguments;
        std::string message;
    } cases[] = {
        {"--query 37", "--query 37"},
        {"--query frobnicate", "--list-codes"},
        {"--query brand --json", "excludes"},
        {"--cpu 1 --affinity 1", "excludes"},
        {"--cpu 32", "--cpu 32: a logical processor from 0 to 31"},
        {"--cpu -1", "--cpu"},
        {"--cpu abc", "--cpu abc: not a number"},
        {"--cpu 1x", "--cpu 1x: not a number"},
        {"--affinity abc", "--affinity abc: not a number"},
        {"--cpu ''", "--cpu : not a number"},
        {"--affinity ''", "--affinity : not a number"},
        {"--affinity 99999999999", "--affinity 99999999999: out of the range"},
        {two + " --cpu 2", "the machine has 2 logical processors"},
        {"--dump " + quotedMachine("high-bytes-brand.txt") + " --cpu 1", "the machine has 1 logical processor\n"},
        // Masks the system would refuse: no processor (-1 + 1 = 0), or one
        // the machine lacks (3 + 1 = bit 2 of a two-processor machine).
        {two + " --affinity -1", "--affinity -1: mask 00000000 selects no processor"},
        {two + " --affinity 3", "--affinity 3: mask 00000004 names processors the machine lacks"},
        {"--affinity -1", "selects no processor"},
        {"--raw --json", "--raw"},
        {"--list-cpus --json", "--list-cpus"},
        // No option is ignored: what one would not change is refused.
        {"--list-codes " + two, "--list-codes lists the query codes of every machine; it takes only --json"},
        {"--list-codes --cpu 0", "--list-codes"},
        {"--list-codes --affinity 0", "--list-codes"},
        {"--list-codes --raw", "--list-codes"},
        {"--list-codes --query brand", "--list-codes"},
        {"--list-codes --list-cpus", "--list-codes"},
        {"--raw --cpu 3", "--raw records every logical processor of this machine; it takes no --cpu"},
        {"--raw --affinity 0x1", "--raw records every logical processor of this machine; it takes no --affinity"},
        {"--list-cpus " + two + " --cpu 2", "the machine has 2 logical processors"},
        {"--affinity 0x-1", "--affinity 0x-1: not a number"},
        {"--affinity 0x", "--affinity 0x: not a number"},
        {"--affinity 0x100000000", "--affinity 0x100000000: out of the range"},
        {"--cpu 0x20", "--cpu 0x20: a logical processor from 0 to 31"},
        {"--color sometimes", "--color"},
        {"--no-such-flag", "no-such-flag"},
        {"--dump", "--dump"},
    };
    for (const auto& c : cases) {
        const CommandRun r = runCommand(c.arguments);
        EXPECT_EQ(r.status, 2) << c.arguments;
        EXPECT_EQ(r.out, "") << c.arguments;
        EXPECT_NE(r.err.find(c.message), std::string::npos) << c.arguments << ": " << r.err;
        EXPECT_EQ(r.err.rfind("quarnex: ", 0), 0u) << c.arguments << ": " << r.err;
    }
}

TEST(CommandUsage, AWriteErrorOnStdoutExitsWith1AndSaysSo) {
    const std::string sandy = "--dump " + quotedDump("GenuineIntel00206A7_SandyBridge_CPUID.txt");
    for (const std::string& arguments : {sandy, "--json " + sandy, std::string("--list-codes"),
                                         "--list-cpus " + sandy, std::string("--raw"), std::string("--version"),
                                         std::string("--help")}) {
        const CommandRun full = runCommand(arguments + " >/dev/full");
        EXPECT_EQ(full.status, 1) << arguments;
        EXPECT_NE(full.err.find("quarnex: error writing to standard output: "), std::string::npos) << full.err;
    }
}

TEST(CommandUsage, AReaderThatGoesAwayEndsTheCommandQuietlyLikeTheStandardTools) {
    // Far more than a pipe holds, to a reader that takes one line: the
    // command ends by SIGPIPE without a word, as `seq` does.
    const std::string sandy = "--dump " + quotedDump("GenuineIntel00206A7_SandyBridge_CPUID.txt");
    std::string many;
    for (int i = 0; i < 100; ++i) many += " " + sandy;
    for (const std::string& arguments : {many, " --json" + many}) {
        const CommandRun closed = runShell("('" + std::string(QUARNEX_CLI) + "'" + arguments +
                                           "; echo \"status $?\" >&2) | head -1 >/dev/null");
        EXPECT_EQ(closed.err, "status " + std::to_string(128 + SIGPIPE) + "\n") << arguments.substr(0, 12);
        // A shell that ignores SIGPIPE passes that on: the write fails with
        // EPIPE, and the command still ends without a message.
        const CommandRun ignored = runShell("trap '' PIPE; ('" + std::string(QUARNEX_CLI) + "'" + arguments +
                                            "; echo \"status $?\" >&2) | head -1 >/dev/null");
        EXPECT_EQ(ignored.err.find("error writing"), std::string::npos) << ignored.err;
    }
}

TEST(CommandUsage, AComponentThatCannotLoadIsFollowedByThePathTried) {
    // The command alone in a folder: no libtolm.so.1 beside it, nor in the
    // library folder an installed command takes it from, which is the path
    // reported.
    const std::string folder = ::testing::TempDir() + "quarnex-alone-" + std::to_string(getpid());
    ASSERT_EQ(std::system(("rm -rf '" + folder + "' && mkdir -p '" + folder + "' && cp '" + QUARNEX_CLI + "' '" +
                           folder + "/quarnex'").c_str()),
              0);
    const CommandRun r = runShell("'" + folder + "/quarnex' --query brand");
    std::system(("rm -rf '" + folder + "'").c_str());
    EXPECT_EQ(r.status, 0) << r.err;
    const size_t fail = r.err.find("Load library fail\n");
    ASSERT_NE(fail, std::string::npos) << r.err;
    const std::string libraryFolder = QUARNEX_PROGRAM_COMPONENT_FOLDER;
    ASSERT_EQ(libraryFolder.rfind("../", 0), 0u) << libraryFolder;
    const std::string tried = ::testing::TempDir() + libraryFolder.substr(3) + "/libtolm.so.1\n";
    EXPECT_NE(r.err.find("quarnex: the hardware-access component was looked for at " + tried, fail),
              std::string::npos)
        << r.err;
}

TEST(CommandCpu, SelectsOneLogicalProcessorLikeTheAffinityWithOnlyItsBit) {
    const std::string two = "--dump " + quotedMachine("two-brands.txt") + " --query brand";
    // The number after --affinity is not the mask itself: 1 means mask 2 and selects processor
    // one, just as --cpu 1 does.
    const struct {
        const char* arguments;
        const char* brand;
    } cases[] = {
        {"--cpu 0", "Processor zero"},
        {"--cpu 1", "Processor one"},
        {"--affinity 1", "Processor one"},  // mask 2
        {"--affinity 0", "Processor zero"},
    };
    for (const auto& c : cases) {
        const CommandRun r = runCommand(two + " " + c.arguments);
        ASSERT_EQ(r.status, 0) << c.arguments << ": " << r.err;
        // (The engineering-sample mark " (ES)" may follow: these brands name no clock.)
        EXPECT_EQ(r.out.rfind(c.brand, 0), 0u) << c.arguments << ": " << r.out;
        EXPECT_EQ(linesOf(r.out).size(), 1u);
    }
    const CommandRun report = runCommand("--dump " + quotedMachine("two-brands.txt") + " --cpu 1");
    // The top byte of EBX in leaf 1 is the initial APIC ID. Its value 01 shows that the raw
    // register lines come from the selected processor as well, not from processor zero.
    EXPECT_EQ(reportValue(report.out, "Leaf 1"), "EBX 01000800  ECX 0000E3BD  EDX BFEBFBFF");
}

// Masks are written in hexadecimal: --affinity and --cpu take 0x as well,
// the 32 bits of the argument (0xFFFFFFFF is -1); --list-cpus lists the
// processors --cpu or --affinity select.
TEST(CommandCpu, HexadecimalNumbersAndTheSelectionOfListCpus) {
    const std::string two = "--dump " + quotedMachine("two-brands.txt");
    const struct {
        std::string arguments;
        std::string same;
    } cases[] = {
        {"--affinity 0x1 --query brand", "--affinity 1 --query brand"},
        {"--affinity 0X0 --query brand", "--affinity 0 --query brand"},
        {"--cpu 0x1 --query brand", "--cpu 1 --query brand"},
        {"--affinity 0x00000002 --json", "--affinity 2 --json"},
    };
    for (const auto& c : cases) {
        const CommandRun hex = runCommand(two + " " + c.arguments);
        EXPECT_EQ(hex.status, 0) << c.arguments << ": " << hex.err;
        EXPECT_EQ(hex.out, runCommand(two + " " + c.same).out) << c.arguments;
    }
    EXPECT_NE(runCommand("--affinity 0xFFFFFFFF").err.find("--affinity 0xFFFFFFFF: mask 00000000 selects no processor"),
              std::string::npos);
    const std::string heading = "CPU   APIC ID  SIGNATURE  LEAF1 ID  CORE TYPE  NATIVE MODEL";
    const struct {
        const char* selection;
        std::vector<std::string> rows;  // after the heading
    } lists[] = {
        {"--cpu 1", {"  1        1h  000006F6         1h  -          -"}},
        {"--affinity 0", {"  0        0h  000006F6         0h  -          -"}},
        {"--affinity 0x2",
         {"  0        0h  000006F6         0h  -          -", "  1        1h  000006F6         1h  -          -"}},
    };
    for (const auto& l : lists) {
        const CommandRun r = runCommand("--list-cpus " + two + " " + l.selection);
        ASSERT_EQ(r.status, 0) << l.selection << ": " << r.err;
        std::vector<std::string> expected{heading};
        expected.insert(expected.end(), l.rows.begin(), l.rows.end());
        EXPECT_EQ(linesOf(r.out), expected) << l.selection;
    }
}

TEST(CommandCpu, TheReportNamesTheProcessorOrTheMaskThatAnswered) {
    const std::string two = "--dump " + quotedMachine("two-brands.txt");
    const struct {
        const char* arguments;
        const char* shown;
    } cases[] = {
        {"", "logical processor 0"},
        {"--cpu 1", "logical processor 1"},
        {"--affinity 1", "logical processor 1"},
        {"--affinity 2", "mask 00000003"},
    };
    for (const auto& c : cases) {
        const CommandRun r = runCommand(two + " " + c.arguments);
        ASSERT_EQ(r.status, 0) << c.arguments << ": " << r.err;
        EXPECT_EQ(reportValue(r.out, "Answered on"), c.shown) << c.arguments;
        const auto cpuid = nlohmann::json::parse(runCommand("--json " + two + " " + c.arguments).out)["cpuid"];
        EXPECT_EQ(cpuid["affinity_mask"], c.arguments == std::string("--affinity 2") ? "00000003"
                                          : c.arguments == std::string("") ? "00000001" : "00000002")
            << c.arguments;
    }
}

TEST(CommandCpu, ListCpusShowsEachProcessorsOwnLeaves) {
    const CommandRun two = runCommand("--list-cpus --dump " + quotedMachine("two-brands.txt"));
    ASSERT_EQ(two.status, 0) << two.err;
    EXPECT_EQ(linesOf(two.out), (std::vector<std::string>{
                                    "CPU   APIC ID  SIGNATURE  LEAF1 ID  CORE TYPE  NATIVE MODEL",
                                    "  0        0h  000006F6         0h  -          -",
                                    "  1        1h  000006F6         1h  -          -",
                                }));
    // Two Pentiums without the multi-threading flag: leaf 1 EBX[31:24] is
    // reserved there, so no APIC ID is shown.
    const CommandRun p55c = runCommand("--list-cpus --dump " + quotedDump("GenuineIntel0000543_P55C_CPUID.txt"));
    ASSERT_EQ(p55c.status, 0) << p55c.err;
    EXPECT_EQ(linesOf(p55c.out), (std::vector<std::string>{
                                     "CPU   APIC ID  SIGNATURE  LEAF1 ID  CORE TYPE  NATIVE MODEL",
                                     "  0         -  00000543          -  -          -",
                                     "  1         -  00002544          -  -          -",
                                 }));
    // A hybrid processor: leaf 0Bh's x2APIC ID and leaf 1Ah's core type.
    const CommandRun hybrid = runCommand("--list-cpus --dump " + quotedDump("modern/libcpuid/intel-core-ultra-7-155h.test"));
    ASSERT_EQ(hybrid.status, 0) << hybrid.err;
    const auto rows = linesOf(hybrid.out);
    ASSERT_GT(rows.size(), 3u);
    EXPECT_EQ(rows[1], "  0       20h  000A06A4        20h  P-core     000002");
    EXPECT_EQ(rows[3], "  2        0h  000A06A4         0h  E-core     000002");
    // AMD's core types, from leaf 80000026h, as the report names them.
    const CommandRun strix =
        runCommand("--list-cpus --dump " + quotedDump("modern/libcpuid/amd-ryzen-ai-9-hx-370-with-radeon-890m.test"));
    ASSERT_EQ(strix.status, 0) << strix.err;
    const auto strixRows = linesOf(strix.out);
    ASSERT_EQ(strixRows.size(), 25u);
    EXPECT_EQ(strixRows[1], "  0        0h  00B20F40         0h  P-core     -");
    EXPECT_EQ(strixRows[24], " 23       1Fh  00B20F40        1Fh  E-core     -");
    // This machine: one line per logical processor it reports.
    const CommandRun native = runCommand("--list-cpus");
    ASSERT_EQ(native.status, 0) << native.err;
    const size_t processors = size_t(sysconf(_SC_NPROCESSORS_ONLN));
    EXPECT_EQ(linesOf(native.out).size(), 1 + std::min<size_t>(processors, 32) + (processors > 32 ? 1 : 0));
    EXPECT_EQ(linesOf(native.out)[1].rfind("  0  ", 0), 0u) << native.out;
}

TEST(CommandCpu, ListCpusCountsTheProcessorsBeyondTheMask) {
    const struct {
        int processors;
        const char* last;
    } cases[] = {
        {32, " 31       1Fh  000006F6        1Fh  -          -"},
        {33, "(1 more logical processor lies beyond the 32-bit affinity mask)"},
        {34, "(2 more logical processors lie beyond the 32-bit affinity mask)"},
    };
    for (const auto& c : cases) {
        std::string text = "quarnex-machine 1\ncpuid 0 00000001 756E6547 6C65746E 49656E69\n";
        for (int cpu = 0; cpu < c.processors; ++cpu) {
            char record[96];
            std::snprintf(record, sizeof record, "cpu %d\ncpuid 1 000006F6 %02X000800 0000E3BD BFEBFBFF\n", cpu,
                          unsigned(cpu));
            text += record;
        }
        const std::string path = writeTemp("processors-" + std::to_string(c.processors) + ".txt", text);
        const CommandRun r = runCommand("--list-cpus --dump " + quoted(path));
        ASSERT_EQ(r.status, 0) << r.err;
        const auto rows = linesOf(r.out);
        EXPECT_EQ(rows.size(), 1u + 32u + (c.processors > 32 ? 1u : 0u)) << c.processors;
        EXPECT_EQ(rows.back(), c.last) << c.processors;
    }
}

}  // namespace
