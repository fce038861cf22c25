// Runs the quarnex command of the build through the shell and collects its
// exit status, standard output and (separately) standard error.
#pragma once
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

struct CommandRun {
    int status = -1;
    std::string out;
    std::string err;  // empty when `arguments` redirect stderr themselves
};

// Runs `shellCommand` with its stderr sent to a file of its own (a "2>&1" at
// its end still wins).
inline CommandRun runShell(const std::string& shellCommand) {
    CommandRun result;
    static int runs = 0;
    const std::string errFile = ::testing::TempDir() + "quarnex-stderr-" + std::to_string(getpid()) + "-" +
                                std::to_string(++runs) + ".txt";
    const std::string command = "exec 2>'" + errFile + "'; " + shellCommand;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return result;
    char buffer[4096];
    for (size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) result.out.append(buffer, n);
    const int raw = pclose(pipe);
    result.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    std::ifstream err(errFile, std::ios::binary);
    result.err.assign(std::istreambuf_iterator<char>(err), std::istreambuf_iterator<char>());
    std::remove(errFile.c_str());
    return result;
}

// The command with `arguments` (shell words); `environment` goes in front
// of it ("NO_COLOR=1").
inline CommandRun runCommand(const std::string& arguments, const std::string& environment = "") {
    return runShell(environment + " '" + QUARNEX_CLI + "' " + arguments);
}

inline std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> out;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) out.push_back(line);
    return out;
}

// The value of the report line "  LABEL:   value", or "<missing>"; the
// line of an answer the identification contradicts begins with "!" in
// place of the first blank.
inline std::string reportValue(const std::string& report, const std::string& label) {
    for (const std::string& line : linesOf(report)) {
        const std::string start = "  " + label + ":";
        if (line.rfind(start, 0) != 0 && !(line.rfind("!" + start.substr(1), 0) == 0)) continue;
        const size_t value = line.find_first_not_of(' ', start.size());
        return value == std::string::npos ? "" : line.substr(value);
    }
    return "<missing>";
}

// The report from the heading of the library's answers on: what a host
// asking the library gets (the identification comes before it).
inline std::string answersPart(const std::string& report) {
    const size_t start = report.find("\nWhat a host asking the library gets\n");
    return start == std::string::npos ? std::string() : report.substr(start + 1);
}
