// quarnex: prints what the library answers for this machine or for the
// machines described in machine files.
#include <CLI/CLI.hpp>
#include <cstdio>
#include <iostream>
#include <string>
#include <vector>

#include "api/module_state.h"
#include "cli/host_session.h"
#include "cli/raw_dump.h"
#include "sim/machine_reader.h"
#include "sim/simulator.h"

using namespace quarnex;

namespace {

// Answers are bytes from the processor: every byte outside printable ASCII
// is written as the escape of the code point of the same value (\u00XX), so
// the JSON stays valid UTF-8 whatever the processor reports.
void appendJsonString(std::string& out, const std::string& bytes) {
    static constexpr char kHex[] = "0123456789abcdef";
    out += '"';
    for (unsigned char c : bytes) {
        if (c == '"' || c == '\\') {
            out += '\\';
            out += char(c);
        } else if (c >= 0x20 && c < 0x7F) {
            out += char(c);
        } else {
            out += "\\u00";
            out += kHex[c >> 4];
            out += kHex[c & 0xF];
        }
    }
    out += '"';
}

std::string answersJson(const cli::SessionAnswers& answers, const std::string* file) {
    std::string out = "{";
    if (file) {
        out += "\"file\":";
        appendJsonString(out, *file);
        out += ',';
    }
    out += "\"answers\":{";
    for (int code = cli::kFirstCode; code <= cli::kLastCode; ++code) {
        if (code != cli::kFirstCode) out += ',';
        out += '"' + std::to_string(code) + "\":";
        appendJsonString(out, answers[code]);
    }
    out += "}}";
    return out;
}

void printReport(const cli::SessionAnswers& answers, std::ostream& out) {
    for (int code = cli::kFirstCode; code <= cli::kLastCode; ++code) {
        const char* label = cli::codeLabel(code);
        if (!*label) continue;
        std::string line = std::string(label) + ":";
        line.resize(24, ' ');
        out << line << answers[code] << '\n';
    }
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app{"quarnex: processor information, as the Quarnex library answers it"};
    std::vector<std::string> dumps;
    int affinity = 0;
    bool json = false;
    bool raw = false;
    app.add_option("--dump", dumps, "answer for the machine described in FILE (machine file or CPUID dump)")
        ->type_name("FILE");
    app.add_option("--affinity", affinity, "affinity argument of every query (process mask = N + 1)")
        ->type_name("N");
    app.add_flag("--json", json, "print the answers of codes -1 to 36 as JSON");
    app.add_flag("--raw", raw, "print this machine's CPUID as a native machine file");
    app.set_version_flag("--version", std::string("quarnex ") + QUARNEX_VERSION_TEXT);
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        const int status = app.exit(e);
        return status == 0 ? 0 : 2;
    }

    if (raw) {
        std::cout << sim::writeNativeMachine(cli::collectThisMachine(), "this machine, from quarnex --raw");
        return 0;
    }

    if (dumps.empty()) {
        const cli::SessionAnswers answers = cli::runHostSequence(affinity);
        if (json) {
            std::cout << answersJson(answers, nullptr) << '\n';
        } else {
            printReport(answers, std::cout);
        }
        return 0;
    }

    // Read every file first, so that a bad one is reported before any output.
    std::vector<sim::Machine> machines(dumps.size());
    for (size_t i = 0; i < dumps.size(); ++i) {
        std::string error;
        if (!sim::readMachineFile(dumps[i], machines[i], error)) {
            std::cerr << error << '\n';
            return 2;
        }
    }
    for (size_t i = 0; i < dumps.size(); ++i) {
        sim::Simulator simulator(std::move(machines[i]));
        cli::SessionAnswers answers;
        {
            sim::ScopedSimulator installed(simulator);
            resetModuleState();  // every machine starts from the load-time state
            answers = cli::runHostSequence(affinity);
        }
        if (json) {
            std::cout << answersJson(answers, dumps.size() > 1 ? &dumps[i] : nullptr) << '\n';
        } else {
            if (dumps.size() > 1) std::cout << (i ? "\n" : "") << "== " << dumps[i] << '\n';
            printReport(answers, std::cout);
        }
    }
    resetModuleState();
    return 0;
}
