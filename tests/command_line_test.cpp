// The command's reading of its arguments against its table of options.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cli/command_line.h"

namespace quarnex::cli {
namespace {

constexpr CommandOption kOptions[] = {
    {.name = "--dump", .valueName = "FILE", .repeatable = true, .help = "a machine file"},
    {.name = "--cpu", .valueName = "K", .excludes = "--affinity", .help = "one processor"},
    {.name = "--affinity", .valueName = "N", .help = "the argument"},
    {.name = "--json", .help = "as JSON"},
    {.name = "--color", .valueName = "WHEN", .choices = "auto|always|never", .help = "colour"},
};

CommandLine read(std::vector<std::string> words) {
    std::vector<char*> arguments;
    for (std::string& word : words) arguments.push_back(word.data());
    return readCommandLine(kOptions, arguments);
}

TEST(CommandLine, ValuesFollowTheirOptionWithABlankOrAnEqualsSign) {
    const CommandLine line = read({"--dump", "a.txt", "b.txt", "--dump=-", "--cpu=-1", "--json", "--json",
                                   "--color", "never", "--dump", "-"});
    ASSERT_EQ(line.outcome, CommandLine::Outcome::run) << line.error;
    EXPECT_EQ(line.valuesOf(kOptions, "--dump"), (std::vector<std::string>{"a.txt", "b.txt", "-", "-"}));
    EXPECT_EQ(line.count(kOptions, "--dump"), 3);
    EXPECT_EQ(line.valuesOf(kOptions, "--cpu"), std::vector<std::string>{"-1"});
    EXPECT_EQ(line.count(kOptions, "--json"), 2);
    EXPECT_EQ(line.valuesOf(kOptions, "--color"), std::vector<std::string>{"never"});
    EXPECT_EQ(line.count(kOptions, "--affinity"), 0);
    EXPECT_TRUE(line.valuesOf(kOptions, "--affinity").empty());
    // An empty value given as a word is a value, for its option to judge.
    EXPECT_EQ(read({"--cpu", ""}).valuesOf(kOptions, "--cpu"), std::vector<std::string>{""});
}

TEST(CommandLine, HelpAndVersionEndTheReadingWhereTheyStand) {
    EXPECT_EQ(read({"--json", "-h"}).outcome, CommandLine::Outcome::help);
    EXPECT_EQ(read({"--help", "--no-such"}).outcome, CommandLine::Outcome::help);
    EXPECT_EQ(read({"--version", "--cpu"}).outcome, CommandLine::Outcome::version);
    EXPECT_EQ(read({"--no-such", "--help"}).outcome, CommandLine::Outcome::usageError);
    EXPECT_EQ(read({}).outcome, CommandLine::Outcome::run);
}

TEST(CommandLine, WhatCannotBeReadIsRefusedNamingTheArgument) {
    const struct {
        std::vector<std::string> words;
        std::string error;
    } cases[] = {
        {{"--no-such"}, "unknown option --no-such"},
        {{"--no-such=1"}, "unknown option --no-such"},
        {{"-x"}, "unknown option -x"},
        {{"a.txt"}, "unexpected argument 'a.txt'"},
        {{"--json", "--", "--cpu"}, "unexpected argument '--'"},
        {{"--json=1"}, "--json takes no value"},
        {{"--cpu"}, "--cpu needs a value (K)"},
        {{"--cpu", "--json"}, "--cpu needs a value (K)"},
        {{"--dump="}, "--dump needs a value (FILE)"},
        {{"--dump", "-h"}, "--dump needs a value (FILE)"},
        {{"--cpu", "1", "--cpu", "1"}, "--cpu is given more than once"},
        {{"--cpu", "1", "2"}, "unexpected argument '2'"},
        {{"--color", "sometimes"}, "--color sometimes: not one of auto, always, never"},
        {{"--affinity", "3", "--cpu", "1"}, "--cpu excludes --affinity"},
    };
    for (const auto& c : cases) {
        const CommandLine line = read(c.words);
        EXPECT_EQ(line.outcome, CommandLine::Outcome::usageError) << c.error;
        EXPECT_EQ(line.error.rfind(c.error, 0), 0u) << line.error;
    }
}

TEST(CommandLine, TheHelpListsEveryOptionWithItsValueAndWhatItExcludes) {
    const std::string help = commandHelp(kOptions, "title", "footer");
    EXPECT_EQ(help.rfind("title\nUsage: quarnex [OPTIONS]\n", 0), 0u);
    for (const char* line : {"  -h, --help", "  --dump FILE ...", "  --cpu K ", "one processor; not with --affinity",
                             "  --json ", "  --color WHEN", "  --version"}) {
        EXPECT_NE(help.find(line), std::string::npos) << line;
    }
    EXPECT_EQ(help.substr(help.size() - 8), "\nfooter\n");
}

}  // namespace
}  // namespace quarnex::cli
