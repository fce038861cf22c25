// quarnex: prints what the library answers for this machine or for the
// machines described in machine files.
#include <algorithm>
#include <cerrno>
#include <charconv>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <new>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "api/module_reset.h"
#include "core/module_state.h"
#include "cli/clock_access.h"
#include "cli/clock_notes.h"
#include "cli/command_line.h"
#include "cli/component_notice.h"
#include "cli/host_session.h"
#include "cli/identification_report.h"
#include "cli/identified_processor.h"
#include "cli/processor_list.h"
#include "cli/processor_visits.h"
#include "cli/prometheus.h"
#include "cli/raw_dump.h"
#include "cli/raw_identification.h"
#include "cli/report.h"
#include "cli/terminal.h"
#include "platform/system.h"
#include "quarnexid/api/captured_system.h"
#include "sim/machine_reader.h"
#include "sim/simulator.h"

using namespace quarnex;

namespace {

constexpr int kUsageError = 2;
constexpr int kReadError = 1;  // this machine could not be read
constexpr int kWriteError = 1;
constexpr int kMaxCpu = 31;  // the highest bit of the affinity mask

struct Options {
    std::vector<std::string> dumps;
    std::string affinityText;
    std::string cpuText;
    int affinity = 0;
    int cpu = -1;
    bool json = false;
    bool raw = false;
    bool listCodes = false;
    bool listCpus = false;
    bool prometheus = false;  // the metrics for node_exporter's textfile collector
    std::vector<std::string> queryNames;
    std::vector<int> queries;
    bool queriesOnTerminal = false;  // --query answers go to a terminal
    std::string colour = "auto";
};

// Standard output takes the report as it is; a failed write shows in
// ferror(stdout), which outputFailed() reads.
void writeOut(std::string_view text) { std::fwrite(text.data(), 1, text.size(), stdout); }

void writeError(const std::string& message) { std::fprintf(stderr, "quarnex: %s\n", message.c_str()); }

int usageError(const std::string& message) {
    writeError(message);
    return kUsageError;
}

// "--color always" colours whatever the environment says (a console is
// still asked to show the escapes); "auto" colours on a terminal that shows
// them, unless NO_COLOR is set to a non-empty value.
bool useColour(const std::string& when) {
    if (when == "never") return false;
    if (when == "always") {
        cli::enableColour(stdout);
        return true;
    }
    const char* noColour = std::getenv("NO_COLOR");
    if ((noColour && *noColour) || !cli::isTerminal(stdout)) return false;
    return cli::enableColour(stdout);
}

// A whole number in [low, high], decimal or (after 0x, as masks are
// written) hexadecimal; false when `text` is none. `hexadecimal` says which.
bool parseNumber(const std::string& text, int64_t low, int64_t high, int64_t& value, bool& hexadecimal) {
    const char* first = text.data();
    const char* last = first + text.size();
    hexadecimal = last - first > 2 && first[0] == '0' && (first[1] == 'x' || first[1] == 'X');
    if (hexadecimal) {
        first += 2;
        if (*first == '-' || *first == '+') return false;  // a sign goes before the 0x, if anywhere
    } else if (first != last && *first == '+') {
        ++first;
    }
    const auto [end, error] = std::from_chars(first, last, value, hexadecimal ? 16 : 10);
    return first != last && error == std::errc() && end == last && value >= low && value <= high;
}

std::string processorsText(size_t count) {
    return std::to_string(count) + (count == 1 ? " logical processor" : " logical processors");
}

// The processors of a machine with `count` of them, as an affinity mask.
uint32_t machineMask(size_t count) { return count >= 32 ? 0xFFFFFFFFu : (uint32_t(1) << count) - 1; }

// "" when the options select processors of a machine with `count` of them
// (where the count is known, not 0), else why not.
std::string selectionProblem(const Options& options, size_t count) {
    if (count == 0) return "";
    if (options.cpu >= 0 && size_t(options.cpu) >= count) {
        return "--cpu " + std::to_string(options.cpu) + ": the machine has " + processorsText(count);
    }
    // The system refuses a process mask that selects no processor or names
    // one it lacks; the answers would then come from any processor.
    const uint32_t mask = uint32_t(options.affinity) + 1;
    if (options.cpu < 0 && (mask == 0 || (mask & ~machineMask(count)) != 0)) {
        return "--affinity " + options.affinityText + ": mask " + cli::hex8(mask) +
               (mask == 0 ? " selects no processor" : " names processors the machine lacks") +
               "; the machine has " + processorsText(count);
    }
    return "";
}

// The end of every run: what is still buffered goes out, and a write that
// failed (a full disk, a closed pipe) is reported with status 1.
int writeErrno = 0;  // why the first failed write failed, when known

// Stops early once standard output has failed: the rest would be lost too.
bool outputFailed() {
    const bool failed = std::ferror(stdout) != 0;
    if (failed && writeErrno == 0) writeErrno = errno;
    return failed;
}

// A reader that went away (`quarnex --json ... | head -1`) ends the command
// as it ends the standard tools: quietly, by the signal a closed pipe raises
// where the system has one.
[[noreturn]] void endOnClosedPipe() {
#ifdef SIGPIPE
    std::signal(SIGPIPE, SIG_DFL);
    std::raise(SIGPIPE);
#endif
    std::_Exit(kWriteError);
}

int finish(int status) {
    // A write that failed just before (the last output of a run) still
    // leaves its reason in errno.
    const bool failedBefore = outputFailed();
    errno = 0;
    if (failedBefore || std::fflush(stdout) != 0 || outputFailed()) {
        const int error = writeErrno != 0 ? writeErrno : errno;
        if (error == EPIPE) endOnClosedPipe();
        std::fprintf(stderr, "quarnex: error writing to standard output%s%s\n", error ? ": " : "",
                     error ? std::strerror(error) : "");
        return kWriteError;
    }
    return status;
}


// A line on stderr, when it is a terminal, while code 0 waits on the real
// hardware (clock windows, sleeps); cleared once it returns.
cli::DetectionHooks progressLine(int affinityArg) {
    if (!cli::isTerminal(stderr)) return {};
    // Both hooks hold this one counter, so `after` knows how many columns `before` wrote even once
    // the hooks have been copied.
    auto shown = std::make_shared<size_t>(0);
    cli::DetectionHooks hooks;
    hooks.before = [shown, affinityArg](const std::string& port) {
        char line[160];
        // A port answer of "0" means there is no timer port to name, so the shorter message is
        // used.
        if (port != "0") {
            std::snprintf(line, sizeof line,
                          "quarnex: measuring the clocks against the ACPI timer at port %s (affinity %d)...",
                          port.c_str(), affinityArg);
        } else {
            std::snprintf(line, sizeof line, "quarnex: detecting the processor (affinity %d)...", affinityArg);
        }
        *shown = std::strlen(line);
        // No newline is written, so the cursor stays on the line that `after` has to blank; the
        // flush makes it visible before the wait starts.
        std::fputs(line, stderr);
        std::fflush(stderr);
    };
    hooks.after = [shown] {
        // Returns to column 0, pads an empty string to the stored width and returns again. With
        // affinity 0 the shorter message has 48 characters, so 48 blanks cover it.
        std::fprintf(stderr, "\r%*s\r", int(*shown), "");
        std::fflush(stderr);
    };
    return hooks;
}

struct MachineResult {
    cli::SessionAnswers answers;
    cli::RawIdentification raw;
    cli::Identification identification;
    cli::ClockNotes clocks;
};

// The host sequence, the library's walk reading each logical processor it
// pins the process to for the identification as well, and the processors
// it did not pin to read after it: every processor is visited once. Then
// what CPUID itself says on the processor the queries ran on, from the
// leaves read there where that is one processor read in full. Answers
// alone (`identify` false) take the host sequence alone.
MachineResult examineThisMachine(int affinityArg, const cli::DetectionHooks& hooks, bool identify, std::string& error) {
    MachineResult result;
    if (!identify) {
        result.answers = cli::runHostSequence(affinityArg, hooks);
        return result;
    }
    result.identification.reset(qxid_create());
    if (!result.identification) throw std::bad_alloc();
    const uint32_t mask = uint32_t(affinityArg) + 1;
    SystemSeam& below = seam();
    cli::ProcessorVisits visits(below);
    installSeam(&visits);
    result.answers = cli::runHostSequence(affinityArg, hooks);
    visits.visitTheRest(mask);
    installSeam(&below);
    const int queried = cli::soleProcessor(mask);
    idlib::SystemReadings& readings = visits.readings();
    const bool fromReadings = queried >= 0 && readings.complete(uint32_t(queried));
    cli::RawIdentification raw;
    if (fromReadings) {
        raw = cli::rawIdentificationOf(
            [&](uint32_t leaf, uint32_t subleaf) { return readings.leafOf(uint32_t(queried), leaf, subleaf); });
    }
    if (readings.load(result.identification.get(), visits.lastReport().processorCount) != QXID_OK) {
        error = qxid_message(result.identification.get());
        return result;
    }
    if (fromReadings) {
        cli::addNames(raw, result.identification.get());
        result.raw = std::move(raw);
    } else {
        result.raw = cli::readRawIdentification(seam());
    }
    result.raw.affinityMask = mask;
    return result;
}

// The same for the machine the installed simulator describes, whose machine
// file's bytes `text` are.
MachineResult examineMachine(const std::string& name, const std::string& text, int affinityArg, bool identify,
                             std::string& error) {
    MachineResult result;
    result.answers = cli::runHostSequence(affinityArg, {});
    if (!identify) return result;
    result.raw = cli::readRawIdentification(seam());
    result.raw.affinityMask = uint32_t(affinityArg) + 1;
    result.identification.reset(qxid_create());
    if (!result.identification) throw std::bad_alloc();
    if (qxid_load_buffer(result.identification.get(), text.data(), text.size(), name.c_str(), 0) != QXID_OK) {
        error = qxid_message(result.identification.get());
    }
    return result;
}

// `file` names the machine file in the JSON; the report names it only where
// there are `several`.
void print(const MachineResult& result, const Options& options, const std::string* file, bool several, bool colour) {
    if (options.prometheus) {
        writeOut(cli::prometheusText(result.identification.get(), result.answers, &result.clocks));
        return;
    }
    if (!options.queries.empty()) {
        // Raw for a script; on a terminal, no byte that it would take as a control.
        for (int code : options.queries) {
            writeOut(options.queriesOnTerminal ? cli::displayText(result.answers[code]) : result.answers[code]);
            writeOut("\n");
        }
        return;
    }
    const cli::IdentifiedProcessor processor = cli::identifiedProcessor(result.identification.get());
    std::vector<cli::Contradiction> contradictions = cli::findContradictions(processor, result.answers);
    if (options.json) {
        std::string json = cli::answersJson(result.answers, result.raw, file, &result.clocks, &contradictions);
        cli::appendIdentificationJson(json, result.identification.get());
        json += '\n';
        writeOut(json);
    } else {
        if (file && several) writeOut("== " + *file + "\n");
        const cli::ReportIdentification shown{.processor = &processor,
                                              .lines = cli::identificationLines(result.identification.get()),
                                              .contradictions = std::move(contradictions)};
        writeOut(cli::formatReport(result.answers, result.raw, colour, shown, &result.clocks));
    }
}

// The affinity argument whose mask (argument + 1) holds only bit K.
int affinityOfCpu(int cpu) { return int((int64_t(1) << cpu) - 1); }

// The options, in the order the help lists them.
constexpr cli::CommandOption kOptions[] = {
    {.name = "--dump", .valueName = "FILE", .repeatable = true,
     .help = "answer for the machine described in FILE (machine file or CPUID dump; - reads standard input)"},
    {.name = "--affinity", .valueName = "N", .excludes = "--cpu",
     .help = "affinity argument of every query (process mask = N + 1)"},
    {.name = "--cpu", .valueName = "K", .excludes = "--affinity",
     .help = "run on logical processor K alone (affinity argument 2^K - 1)"},
    {.name = "--json", .excludes = "--query", .help = "print the answers of codes -1 to 36 as JSON"},
    {.name = "--query", .valueName = "CODE", .repeatable = true, .excludes = "--json",
     .help = "print the raw answer of CODE alone (number, QV_ constant or key; repeatable)"},
    {.name = "--list-codes", .help = "list the query codes and what they answer (with --json, as JSON)"},
    {.name = "--list-cpus",
     .help = "one line per logical processor: APIC ID, signature, core type (leaves 1, 0Bh, 1Ah, 80000026h)"},
    {.name = "--raw", .help = "print this machine's CPUID and the registers detection reads as a native machine file"},
    {.name = "--prometheus",
     .help = "print the identification and the answers as Prometheus metrics (node_exporter's textfile format)"},
    {.name = "--color", .valueName = "WHEN", .choices = "auto|always|never",
     .help = "colour the report: auto (on a terminal), always, never"},
};

}  // namespace

int run(int argc, char** argv) {
    const cli::CommandLine line =
        cli::readCommandLine(kOptions, std::span<char* const>(argv + (argc > 0 ? 1 : 0), argc > 0 ? size_t(argc - 1) : 0));
    switch (line.outcome) {
    case cli::CommandLine::Outcome::help:
        writeOut(cli::commandHelp(
            kOptions, "quarnex: processor information, as the Quarnex library answers it",
            "Exit status: 0 on success, 1 when the output cannot be written, 2 for bad usage or a machine file\n"
            "that cannot be read. NO_COLOR (set and not empty) turns colour off unless --color always. See quarnex(1)."));
        return 0;
    case cli::CommandLine::Outcome::version:
        writeOut("quarnex " QUARNEX_VERSION_TEXT "\n");
        return 0;
    case cli::CommandLine::Outcome::usageError:
        writeError(line.error);
        writeError("see quarnex --help");
        return kUsageError;
    case cli::CommandLine::Outcome::run:
        break;
    }
    Options options;
    options.dumps = line.valuesOf(kOptions, "--dump");
    options.queryNames = line.valuesOf(kOptions, "--query");
    const bool cpuGiven = line.count(kOptions, "--cpu") > 0;
    const bool affinityGiven = line.count(kOptions, "--affinity") > 0;
    if (cpuGiven) options.cpuText = line.valuesOf(kOptions, "--cpu").front();
    if (affinityGiven) options.affinityText = line.valuesOf(kOptions, "--affinity").front();
    options.json = line.count(kOptions, "--json") > 0;
    options.listCodes = line.count(kOptions, "--list-codes") > 0;
    options.listCpus = line.count(kOptions, "--list-cpus") > 0;
    options.raw = line.count(kOptions, "--raw") > 0;
    options.prometheus = line.count(kOptions, "--prometheus") > 0;
    if (line.count(kOptions, "--color") > 0) options.colour = line.valuesOf(kOptions, "--color").front();
    // Given at all, even empty: a value that must be a number.
    bool hexadecimal = false;
    if (cpuGiven) {
        int64_t cpu = 0;
        if (!parseNumber(options.cpuText, INT64_MIN, INT64_MAX, cpu, hexadecimal)) {
            return usageError("--cpu " + options.cpuText + ": not a number");
        }
        if (cpu < 0 || cpu > kMaxCpu) {
            return usageError("--cpu " + options.cpuText + ": a logical processor from 0 to " +
                              std::to_string(kMaxCpu));
        }
        options.cpu = int(cpu);
    }
    if (affinityGiven) {
        int64_t value = 0;
        if (!parseNumber(options.affinityText, INT64_MIN, INT64_MAX, value, hexadecimal)) {
            return usageError("--affinity " + options.affinityText + ": not a number");
        }
        // Written in hexadecimal, the argument's 32 bits: 0xFFFFFFFF is -1.
        if (hexadecimal && value > INT32_MAX && value <= int64_t(UINT32_MAX)) value -= int64_t(1) << 32;
        if (value < INT32_MIN || value > INT32_MAX) {
            return usageError("--affinity " + options.affinityText + ": out of the range of a 32-bit argument");
        }
        options.affinity = int(value);
    }
    for (const std::string& name : options.queryNames) {
        int code = 0;
        if (!cli::parseCode(name, code)) {
            return usageError("--query " + name + ": not a query code (see quarnex --list-codes)");
        }
        options.queries.push_back(code);
    }

    // Every option either changes what is printed or is refused: none is
    // ignored. --color is taken everywhere (what is never coloured stays so).
    const bool selects = cpuGiven || affinityGiven;
    if (options.prometheus && (options.json || !options.queries.empty() || options.raw || options.listCodes ||
                               options.listCpus || options.dumps.size() > 1)) {
        return usageError("--prometheus prints the metrics of one machine; it takes no other output option");
    }
    if (options.listCodes) {
        if (!options.dumps.empty() || selects || !options.queries.empty() || options.listCpus || options.raw) {
            return usageError("--list-codes lists the query codes of every machine; it takes only --json");
        }
        writeOut(options.json ? cli::codeListJson() + "\n" : cli::codeList());
        return 0;
    }
    if (options.listCpus && (options.json || !options.queries.empty() || options.raw)) {
        return usageError("--list-cpus prints a table; it takes no other output option");
    }
    if (options.raw) {
        if (!options.dumps.empty() || options.json || !options.queries.empty()) {
            return usageError("--raw reads this machine and prints a machine file; it takes no other output option");
        }
        if (selects) {
            return usageError(std::string("--raw records every logical processor of this machine; it takes no ") +
                              (cpuGiven ? "--cpu" : "--affinity"));
        }
        writeOut(sim::writeNativeMachine(cli::collectThisMachine(), "this machine, from quarnex --raw", 2));
        return 0;
    }
    options.queriesOnTerminal = !options.queries.empty() && cli::isTerminal(stdout);
    const bool colour = options.json || !options.queries.empty() ? false : useColour(options.colour);
    const int affinityArg = options.cpu >= 0 ? affinityOfCpu(options.cpu) : options.affinity;

    // --list-cpus lists the processors the selection holds, all without one.
    const uint32_t listed = !selects ? cli::kEveryProcessor : uint32_t(affinityArg) + 1;
    if (options.dumps.empty()) {
        // The processor count checks a selection and sizes the list; the
        // first processor, the default, is on every machine.
        const uint32_t processors = selects || options.listCpus ? nativeSeam().systemReport().processorCount : 1;
        const std::string problem = selectionProblem(options, processors);
        if (!problem.empty()) return usageError(problem);
        if (options.listCpus) {
            writeOut(cli::listProcessors(nativeSeam(), processors, listed));
            return 0;
        }
        const cli::ClockStart clockStart = cli::startCommandClock();
        cli::ScopedComponentNotice notice;
        std::string error;
        MachineResult result = examineThisMachine(affinityArg, progressLine(affinityArg), options.queries.empty(), error);
        if (!error.empty()) {
            writeError(error);
            return kReadError;
        }
        if (options.queries.empty()) result.clocks = cli::notesForThisMachine(result.answers, result.raw, clockStart);
        print(result, options, nullptr, false, colour);
        return 0;
    }

    // Read every file first, so that a bad one is reported before any output:
    // its bytes once, for the simulator and the identification alike.
    std::vector<sim::Machine> machines(options.dumps.size());
    std::vector<std::string> names(options.dumps.size());
    std::vector<std::string> texts(options.dumps.size());
    for (size_t i = 0; i < options.dumps.size(); ++i) {
        std::string error;
        sim::ReadFailure failure = sim::ReadFailure::none;
        const bool stdinFile = options.dumps[i] == "-";
        names[i] = stdinFile ? "<stdin>" : options.dumps[i];
        const bool read = (stdinFile ? sim::readStreamText(names[i], stdin, texts[i], error, failure)
                                     : sim::readFileText(names[i], texts[i], error, failure)) &&
                          sim::readMachineText(names[i], texts[i], machines[i], error);
        if (!read) return usageError(error);
        // A machine file describes at least one processor.
        const std::string problem = selectionProblem(options, std::max<size_t>(machines[i].cpus.size(), 1));
        if (!problem.empty()) return usageError(options.dumps[i] + ": " + problem);
    }
    const bool several = options.dumps.size() > 1;
    for (size_t i = 0; i < options.dumps.size(); ++i) {
        sim::Simulator simulator(std::move(machines[i]));
        if (options.listCpus) {
            if (several) writeOut((i > 0 ? "\n== " : "== ") + options.dumps[i] + "\n");
            writeOut(cli::listProcessors(simulator, uint32_t(simulator.machine().cpus.size()), listed));
            if (outputFailed()) break;
            continue;
        }
        MachineResult result;
        std::string error;
        {
            sim::ScopedSimulator installed(simulator);
            resetModuleState();  // every machine starts from the load-time state
            result = examineMachine(names[i], texts[i], affinityArg, options.queries.empty(), error);
        }
        // The same bytes the simulator took: a failure here is not expected.
        if (!error.empty()) return usageError(error);
        if (options.queries.empty()) result.clocks = cli::notesForMachineFile(result.answers, simulator.machine(), result.raw);
        if (several && i > 0 && !options.json && options.queries.empty()) writeOut("\n");
        print(result, options, &options.dumps[i], several, colour);
        if (outputFailed()) break;  // the rest would be lost too
    }
    resetModuleState();
    return 0;
}

int main(int argc, char** argv) {
#ifdef SIGPIPE
    // A closed pipe is seen as a failed write (EPIPE), which ends the
    // command quietly once the run is over; nothing is left half-done.
    std::signal(SIGPIPE, SIG_IGN);
#endif
    return finish(run(argc, argv));
}
