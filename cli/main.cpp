// quarnex: prints what the library answers for this machine or for the
// machines described in machine files.
#include <CLI/CLI.hpp>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "api/module_reset.h"
#include "core/module_state.h"
#include "cli/clock_notes.h"
#include "cli/host_session.h"
#include "cli/raw_dump.h"
#include "cli/raw_identification.h"
#include "cli/report.h"
#include "cli/terminal.h"
#include "platform/system.h"
#include "sim/machine_reader.h"
#include "sim/simulator.h"

using namespace quarnex;

namespace {

constexpr int kUsageError = 2;

struct Options {
    std::vector<std::string> dumps;
    int affinity = 0;
    int cpu = -1;
    bool json = false;
    bool raw = false;
    bool listCodes = false;
    std::vector<std::string> queryNames;
    std::vector<int> queries;
    std::string colour = "auto";
};

int usageError(const std::string& message) {
    std::cerr << "quarnex: " << message << '\n';
    return kUsageError;
}

// Colour on a terminal only, and never when NO_COLOR is set to anything.
bool useColour(const std::string& when) {
    const char* noColour = std::getenv("NO_COLOR");
    if (noColour && *noColour) return false;
    if (when == "never") return false;
    if (when == "auto" && !cli::isTerminal(stdout)) return false;
    return cli::enableColour(stdout);
}

// A line on stderr, when it is a terminal, while code 0 waits on the real
// hardware (clock windows, sleeps); cleared once it returns.
cli::DetectionHooks progressLine(int affinityArg) {
    if (!cli::isTerminal(stderr)) return {};
    auto shown = std::make_shared<size_t>(0);
    cli::DetectionHooks hooks;
    hooks.before = [shown, affinityArg](const std::string& port) {
        char line[160];
        if (port != "0") {
            std::snprintf(line, sizeof line,
                          "quarnex: measuring the clocks against the ACPI timer at port %s (affinity %d)...",
                          port.c_str(), affinityArg);
        } else {
            std::snprintf(line, sizeof line, "quarnex: detecting the processor (affinity %d)...", affinityArg);
        }
        *shown = std::strlen(line);
        std::fputs(line, stderr);
        std::fflush(stderr);
    };
    hooks.after = [shown] {
        std::fprintf(stderr, "\r%*s\r", int(*shown), "");
        std::fflush(stderr);
    };
    return hooks;
}

struct MachineResult {
    cli::SessionAnswers answers;
    cli::RawIdentification raw;
    cli::ClockNotes clocks;
};

// The host sequence, then CPUID read directly on the processor the last
// query left the process on.
MachineResult examine(int affinityArg, const cli::DetectionHooks& hooks) {
    MachineResult result;
    result.answers = cli::runHostSequence(affinityArg, hooks);
    result.raw = cli::readRawIdentification(seam());
    return result;
}

void print(const MachineResult& result, const Options& options, const std::string* file, bool colour) {
    if (!options.queries.empty()) {
        for (int code : options.queries) std::cout << result.answers[code] << '\n';
    } else if (options.json) {
        std::cout << cli::answersJson(result.answers, file, &result.clocks) << '\n';
    } else {
        if (file) std::cout << "== " << *file << '\n';
        std::cout << cli::formatReport(result.answers, result.raw, colour, &result.clocks);
    }
}

// The affinity argument whose mask (argument + 1) holds only bit K.
int affinityOfCpu(int cpu) { return int((int64_t(1) << cpu) - 1); }

}  // namespace

int main(int argc, char** argv) {
    CLI::App app{"quarnex: processor information, as the Quarnex library answers it"};
    app.footer(
        "Exit status: 0 on success, 2 for bad usage or a machine file that cannot be read.\n"
        "NO_COLOR (set to anything) turns colour off. See quarnex(1).");
    Options options;
    app.add_option("--dump", options.dumps, "answer for the machine described in FILE (machine file or CPUID dump; - reads standard input)")
        ->type_name("FILE");
    auto* affinity = app.add_option("--affinity", options.affinity,
                                    "affinity argument of every query (process mask = N + 1)")
                         ->type_name("N");
    app.add_option("--cpu", options.cpu, "run on logical processor K alone (affinity argument 2^K - 1)")
        ->type_name("K")
        ->check(CLI::Range(0, 31))
        ->excludes(affinity);
    auto* json = app.add_flag("--json", options.json, "print the answers of codes -1 to 36 as JSON");
    app.add_option("--query", options.queryNames,
                   "print the raw answer of CODE alone (number, QV_ constant or key; repeatable)")
        ->type_name("CODE")
        ->excludes(json);
    app.add_flag("--list-codes", options.listCodes, "list the query codes and what they answer");
    app.add_flag("--raw", options.raw, "print this machine's CPUID as a native machine file");
    app.add_option("--color", options.colour, "colour the report: auto (on a terminal), always, never")
        ->type_name("WHEN")
        ->check(CLI::IsMember({"auto", "always", "never"}));
    app.set_version_flag("--version", std::string("quarnex ") + QUARNEX_VERSION_TEXT);
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        const int status = app.exit(e);
        return status == 0 ? 0 : kUsageError;
    }
    for (const std::string& name : options.queryNames) {
        int code = 0;
        if (!cli::parseCode(name, code)) {
            return usageError("--query " + name + ": not a query code (see quarnex --list-codes)");
        }
        options.queries.push_back(code);
    }

    if (options.listCodes) {
        std::cout << cli::codeList();
        return 0;
    }
    if (options.raw) {
        if (!options.dumps.empty() || options.json || !options.queries.empty()) {
            return usageError("--raw reads this machine and prints a machine file; it takes no other output option");
        }
        std::cout << sim::writeNativeMachine(cli::collectThisMachine(), "this machine, from quarnex --raw");
        return 0;
    }
    const bool colour = options.json || !options.queries.empty() ? false : useColour(options.colour);
    const int affinityArg = options.cpu >= 0 ? affinityOfCpu(options.cpu) : options.affinity;

    if (options.dumps.empty()) {
        const uint32_t processors = nativeSeam().systemReport().processorCount;
        if (options.cpu >= 0 && processors > 0 && uint32_t(options.cpu) >= processors) {
            return usageError("--cpu " + std::to_string(options.cpu) + ": this machine has " +
                              std::to_string(processors) + " logical processors");
        }
        MachineResult result = examine(affinityArg, progressLine(affinityArg));
        if (options.queries.empty()) result.clocks = cli::notesForThisMachine(result.answers, result.raw);
        print(result, options, nullptr, colour);
        return 0;
    }

    // Read every file first, so that a bad one is reported before any output.
    std::vector<sim::Machine> machines(options.dumps.size());
    for (size_t i = 0; i < options.dumps.size(); ++i) {
        std::string error;
        const bool read = options.dumps[i] == "-" ? sim::readMachineStream("<stdin>", std::cin, machines[i], error)
                                                  : sim::readMachineFile(options.dumps[i], machines[i], error);
        if (!read) {
            std::cerr << error << '\n';
            return kUsageError;
        }
        if (options.cpu >= 0 && size_t(options.cpu) >= machines[i].cpus.size()) {
            return usageError(options.dumps[i] + ": --cpu " + std::to_string(options.cpu) + ": the machine has " +
                              std::to_string(machines[i].cpus.size()) + " logical processors");
        }
    }
    const bool several = options.dumps.size() > 1;
    for (size_t i = 0; i < options.dumps.size(); ++i) {
        sim::Simulator simulator(std::move(machines[i]));
        MachineResult result;
        {
            sim::ScopedSimulator installed(simulator);
            resetModuleState();  // every machine starts from the load-time state
            result = examine(affinityArg, {});
        }
        if (options.queries.empty()) result.clocks = cli::notesForMachineFile(result.answers, simulator.machine());
        if (several && i > 0 && !options.json && options.queries.empty()) std::cout << '\n';
        print(result, options, several ? &options.dumps[i] : nullptr, colour);
    }
    resetModuleState();
    return 0;
}
