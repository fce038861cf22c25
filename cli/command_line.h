// The command's options: a table of them, the reading of argv against it,
// and the help text made from it.
//
// Options are long (`--name`), with their value after a blank or an equals
// sign (`--cpu 2`, `--cpu=2`); a repeatable option takes every argument
// after it up to the next option (`--query 33 34`). An argument is an
// option when it starts with "--" or with "-" and a letter; "-" alone (the
// standard input) and "-1" (a number) are values.
#pragma once
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace quarnex::cli {

struct CommandOption {
    std::string_view name = {};       // "--dump"
    std::string_view valueName = {};  // "FILE"; empty for an option that takes none
    bool repeatable = false;
    std::string_view excludes = {};   // an option that may not be given with this one
    std::string_view choices = {};    // the values allowed, "auto|always|never"; empty for any
    std::string_view help = {};
};

struct CommandLine {
    enum class Outcome { run, help, version, usageError };
    Outcome outcome = Outcome::run;
    std::string error;  // with usageError: what is wrong, naming the argument
    // Per option of the table, in its order: how often it was given, and the
    // values given.
    std::vector<int> counts;
    std::vector<std::vector<std::string>> values;

    int count(std::span<const CommandOption> options, std::string_view name) const;
    const std::vector<std::string>& valuesOf(std::span<const CommandOption> options, std::string_view name) const;
};

// `-h`/`--help` and `--version` are understood besides the table's options.
CommandLine readCommandLine(std::span<const CommandOption> options, std::span<char* const> arguments);

// "Usage: ...", the options with their help, then `footer`.
std::string commandHelp(std::span<const CommandOption> options, std::string_view title, std::string_view footer);

}  // namespace quarnex::cli
