#include "cli/command_line.h"

#include <cstddef>

namespace quarnex::cli {

namespace {

bool isLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

bool looksLikeOption(std::string_view argument) {
    return argument.starts_with("--") || (argument.size() > 1 && argument[0] == '-' && isLetter(argument[1]));
}

std::ptrdiff_t indexOf(std::span<const CommandOption> options, std::string_view name) {
    for (size_t i = 0; i < options.size(); ++i) {
        if (options[i].name == name) return std::ptrdiff_t(i);
    }
    return -1;
}

// The choices of `option` as the help and the errors write them.
std::string choicesText(const CommandOption& option) {
    std::string text;
    for (char c : option.choices) text += c == '|' ? std::string(", ") : std::string(1, c);
    return text;
}

bool isChoice(const CommandOption& option, std::string_view value) {
    std::string_view rest = option.choices;
    while (!rest.empty()) {
        const size_t bar = rest.find('|');
        if (rest.substr(0, bar) == value) return true;
        if (bar == std::string_view::npos) break;
        rest.remove_prefix(bar + 1);
    }
    return false;
}

CommandLine usageError(std::string message) {
    CommandLine line;
    line.outcome = CommandLine::Outcome::usageError;
    line.error = std::move(message);
    return line;
}

}  // namespace

int CommandLine::count(std::span<const CommandOption> options, std::string_view name) const {
    const std::ptrdiff_t i = indexOf(options, name);
    return i < 0 || size_t(i) >= counts.size() ? 0 : counts[size_t(i)];
}

const std::vector<std::string>& CommandLine::valuesOf(std::span<const CommandOption> options,
                                                      std::string_view name) const {
    static const std::vector<std::string> none;
    const std::ptrdiff_t i = indexOf(options, name);
    return i < 0 || size_t(i) >= values.size() ? none : values[size_t(i)];
}

CommandLine readCommandLine(std::span<const CommandOption> options, std::span<char* const> arguments) {
    CommandLine line;
    line.counts.assign(options.size(), 0);
    line.values.assign(options.size(), {});
    for (size_t i = 0; i < arguments.size(); ++i) {
        const std::string_view argument = arguments[i];
        if (argument == "-h" || argument == "--help") {
            line.outcome = CommandLine::Outcome::help;
            return line;
        }
        if (argument == "--version") {
            line.outcome = CommandLine::Outcome::version;
            return line;
        }
        if (!looksLikeOption(argument) || argument == "--") {
            return usageError("unexpected argument '" + std::string(argument) + "' (every value follows its option)");
        }
        const size_t equals = argument.find('=');
        const std::string_view name = argument.substr(0, equals);
        const std::ptrdiff_t found = indexOf(options, name);
        if (found < 0) return usageError("unknown option " + std::string(name));
        const CommandOption& option = options[size_t(found)];
        const size_t index = size_t(found);
        if (option.valueName.empty()) {
            if (equals != std::string_view::npos) return usageError(std::string(name) + " takes no value");
            ++line.counts[index];
            continue;
        }
        if (line.counts[index] > 0 && !option.repeatable) {
            return usageError(std::string(name) + " is given more than once");
        }
        std::vector<std::string> given;
        if (equals != std::string_view::npos) {
            // "--dump=" gives no value; "--cpu ''" gives an empty one.
            if (equals + 1 < argument.size()) given.emplace_back(argument.substr(equals + 1));
        } else {
            while (i + 1 < arguments.size() && !looksLikeOption(arguments[i + 1])) {
                given.emplace_back(arguments[++i]);
                if (!option.repeatable) break;
            }
        }
        if (given.empty()) {
            return usageError(std::string(name) + " needs a value (" + std::string(option.valueName) + ")");
        }
        for (const std::string& value : given) {
            if (!option.choices.empty() && !isChoice(option, value)) {
                return usageError(std::string(name) + " " + value + ": not one of " + choicesText(option));
            }
        }
        ++line.counts[index];
        for (std::string& value : given) line.values[index].push_back(std::move(value));
    }
    for (size_t i = 0; i < options.size(); ++i) {
        if (line.counts[i] == 0 || options[i].excludes.empty()) continue;
        if (line.count(options, options[i].excludes) > 0) {
            return usageError(std::string(options[i].name) + " excludes " + std::string(options[i].excludes));
        }
    }
    return line;
}

std::string commandHelp(std::span<const CommandOption> options, std::string_view title, std::string_view footer) {
    constexpr size_t kHelpColumn = 24;
    std::string text = std::string(title) + "\nUsage: quarnex [OPTIONS]\n\nOptions:\n";
    auto add = [&](std::string left, std::string_view help) {
        left.insert(0, "  ");
        if (left.size() + 2 > kHelpColumn) {
            text += left + "\n" + std::string(kHelpColumn, ' ');
        } else {
            text += left + std::string(kHelpColumn - left.size(), ' ');
        }
        text += std::string(help) + "\n";
    };
    add("-h, --help", "print this help and exit");
    for (const CommandOption& option : options) {
        std::string left(option.name);
        if (!option.valueName.empty()) left += " " + std::string(option.valueName);
        if (option.repeatable) left += " ...";
        std::string help(option.help);
        if (!option.excludes.empty()) help += "; not with " + std::string(option.excludes);
        add(std::move(left), help);
    }
    add("--version", "print the version and exit");
    text += "\n" + std::string(footer) + "\n";
    return text;
}

}  // namespace quarnex::cli
