// quarnex: prints what the library answers for this machine or for the
// machines described in machine files.
#include <CLI/CLI.hpp>
#include <cstdio>
#include <iostream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "api/module_state.h"
#include "cli/host_session.h"
#include "cli/raw_dump.h"
#include "sim/machine_reader.h"
#include "sim/simulator.h"

using namespace quarnex;

namespace {

// Answers are bytes from the processor: every byte outside printable ASCII is
// read as the code point of the same value, so the JSON stays valid UTF-8 and
// escapes it (\u00XX).
std::string asCodePoints(const std::string& bytes) {
    std::string out;
    out.reserve(bytes.size());
    for (unsigned char c : bytes) {
        if (c < 0x80) {
            out += char(c);
        } else {
            out += char(0xC0 | (c >> 6));
            out += char(0x80 | (c & 0x3F));
        }
    }
    return out;
}

nlohmann::ordered_json answersJson(const cli::SessionAnswers& answers) {
    nlohmann::ordered_json object = nlohmann::ordered_json::object();
    for (int code = cli::kFirstCode; code <= cli::kLastCode; ++code) {
        object[std::to_string(code)] = asCodePoints(answers[code]);
    }
    return object;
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
            nlohmann::ordered_json doc;
            doc["answers"] = answersJson(answers);
            std::cout << doc.dump() << '\n';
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
            nlohmann::ordered_json doc;
            if (dumps.size() > 1) doc["file"] = asCodePoints(dumps[i]);
            doc["answers"] = answersJson(answers);
            std::cout << doc.dump() << '\n';
        } else {
            if (dumps.size() > 1) std::cout << (i ? "\n" : "") << "== " << dumps[i] << '\n';
            printReport(answers, std::cout);
        }
    }
    resetModuleState();
    return 0;
}
