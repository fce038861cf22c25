// The documentation against the code: the worked example of
// quarnex-machine(5) prints what the page shows, its refusal messages are the
// readers' own, and no link of the README, docs/ or the man pages leads out
// of the source tree.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <string>
#include <vector>

#include "command_run.h"
#include "sim/machine_reader.h"

namespace {

namespace fs = std::filesystem;

const fs::path kSource = fs::path(QUARNEX_SOURCE_DIR).lexically_normal();
const fs::path kMachinePage = kSource / "man" / "quarnex-machine.5";

std::string contentOf(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// A line of a roff example as it is printed: the page writes "-" as "\-"
// and "\" as "\e". Any other escape is left in place, and the caller fails on
// it, so that the comparison never runs on text the page does not show.
std::string printed(std::string line) {
    static const std::pair<std::string, std::string> kEscapes[] = {{"\\-", "-"}, {"\\e", "\\"}, {"\\&", ""}};
    std::string out;
    for (size_t i = 0; i < line.size();) {
        bool replaced = false;
        for (const auto& [escape, text] : kEscapes) {
            if (line.compare(i, escape.size(), escape) != 0) continue;
            out += text;
            i += escape.size();
            replaced = true;
            break;
        }
        if (!replaced) out += line[i++];
    }
    return out;
}

// The lines of section `name` of a man page, from its .SH line to the next.
std::vector<std::string> sectionOf(const std::string& page, const std::string& name) {
    std::vector<std::string> lines;
    bool inside = false;
    for (const std::string& line : linesOf(page)) {
        if (line.rfind(".SH", 0) == 0) {
            if (inside) break;
            inside = line == ".SH " + name;
            continue;
        }
        if (inside) lines.push_back(line);
    }
    return lines;
}

// The .EX ... .EE blocks of a section, each line as printed; a block with an
// escape that printed() does not know is marked.
struct Example {
    std::vector<std::string> lines;
    bool unknownEscape = false;
};

std::vector<Example> examplesOf(const std::vector<std::string>& section) {
    std::vector<Example> blocks;
    bool inside = false;
    for (const std::string& line : section) {
        if (line == ".EX") {
            inside = true;
            blocks.emplace_back();
        } else if (line == ".EE") {
            inside = false;
        } else if (inside) {
            const std::string text = printed(line);
            blocks.back().unknownEscape = blocks.back().unknownEscape || text.find('\\') != std::string::npos;
            blocks.back().lines.push_back(text);
        }
    }
    return blocks;
}

// The page's text with the font escapes and requests' dots gone, for
// finding a message in it.
std::string plainText(const std::string& page) {
    std::string out;
    for (std::string line : linesOf(page)) {
        if (line.rfind(".\\\"", 0) == 0) continue;
        if (!line.empty() && line[0] == '.') {
            const size_t blank = line.find(' ');
            line = blank == std::string::npos ? "" : line.substr(blank + 1);
            if (line.size() >= 2 && line.front() == '"' && line.back() == '"') line = line.substr(1, line.size() - 2);
        }
        line = std::regex_replace(line, std::regex(R"(\\f[BIRP])"), "");
        out += printed(line) + "\n";
    }
    return out;
}

TEST(MachinePage, WorkedExamplePrintsWhatThePageShows) {
    const std::string page = contentOf(kMachinePage);
    ASSERT_FALSE(page.empty()) << kMachinePage;
    const std::vector<Example> blocks = examplesOf(sectionOf(page, "EXAMPLE"));
    ASSERT_GE(blocks.size(), 2u) << "the machine file, then the commands and what they print";
    for (const Example& block : blocks) EXPECT_FALSE(block.unknownEscape) << block.lines.front();

    // The first block is the file; every "$ quarnex ..." line of the others
    // runs the command of this build on it, and the lines under it are its
    // standard output.
    const std::vector<std::string>& file = blocks.front().lines;
    ASSERT_FALSE(file.empty());
    EXPECT_EQ(file.front(), "quarnex-machine 1");
    std::string fileText;
    for (const std::string& line : file) fileText += line + "\n";

    const std::string folder = ::testing::TempDir() + "machine-page-example";
    fs::create_directories(folder);
    int commands = 0;
    for (size_t b = 1; b < blocks.size(); ++b) {
        const std::vector<std::string>& lines = blocks[b].lines;
        for (size_t i = 0; i < lines.size();) {
            ASSERT_EQ(lines[i].rfind("$ quarnex ", 0), 0u) << "a command line first: " << lines[i];
            const std::string arguments = lines[i].substr(std::string("$ quarnex ").size());
            std::string expected;
            for (++i; i < lines.size() && lines[i].rfind("$ ", 0) != 0; ++i) expected += lines[i] + "\n";
            // The file under the name the command line gives it.
            const std::smatch name = [&] {
                std::smatch m;
                std::regex_search(arguments, m, std::regex(R"(--dump ([A-Za-z0-9_.-]+))"));
                return m;
            }();
            ASSERT_FALSE(name.empty()) << arguments;
            std::ofstream(folder + "/" + name[1].str(), std::ios::binary) << fileText;
            const CommandRun run = runShell("cd '" + folder + "' && '" + QUARNEX_CLI + "' " + arguments);
            EXPECT_EQ(run.status, 0) << arguments << "\n" << run.err;
            EXPECT_EQ(run.out, expected) << "quarnex " << arguments;
            ++commands;
        }
    }
    EXPECT_GT(commands, 0);
}

// Each refusal the page lists, from a file that earns it: the reader's
// message is "NAME:LINE: " and the text the page shows.
TEST(MachinePage, RefusalMessagesAreTheReaders) {
    const std::string text = plainText(contentOf(kMachinePage));
    // The processor limit as the reader has it, so that the page is held to it.
    const std::string limit = std::to_string(quarnex::sim::kMaxLogicalProcessors);
    const std::string overLimit = "quarnex-machine 1\ncpu " + limit + "\n";
    const std::string overLimitMessage =
        "cpu number " + limit + " over " + std::to_string(quarnex::sim::kMaxLogicalProcessors - 1);
    const struct {
        std::string file;
        std::string message;
    } cases[] = {
        {"hello world\n", "not a machine file or CPUID dump (no 'quarnex-machine' header and no CPUID records)"},
        {"cpuid 0 0 0 0 0\n", "not a machine file or CPUID dump (no 'quarnex-machine' header and no CPUID records)"},
        {"\x7F" "ELF\x01 z[1]=\n", "not a machine file or CPUID dump (binary data: byte 7F at offset 0)"},
        {"CPUID 00000000: 0000000B-756E6547-6C65746E-49656E69\nCPUID 00000001: 000106A4-00100800-0098E3BD\n",
         "CPUID record cut short, expected 'CPUID LEAF: EAX-EBX-ECX-EDX'"},
        {"CPUID 00000000: 0000000B-756E6547-6C65746E-49656E69\nMSR 00000198: 0000-2808\n",
         "MSR record cut short, expected 'MSR INDEX: VVVV-VVVV-VVVV-VVVV'"},
        {"basic_cpuid[0]=0000000b 756e6547 6c65746e 49656e69\nbasic_cpuid[1]=000106a4 00100800\n",
         "libcpuid record cut short, expected 'ARRAY[N]=EAX EBX ECX EDX'"},
        {"   0x00000000 0x00: eax=0x0000000b ebx=0x756e6547 ecx=0x6c65746e edx=0x49656e69\n"
         "   0x00000001 0x00: eax=0x000106a4 ebx=0x00100800\n",
         "cpuid -r record cut short, expected '0xLEAF 0xSUBLEAF: eax=0x... ebx=0x... ecx=0x... edx=0x...'"},
        {"CPUID 00000000: 0000000B-756E6547-6C65746E-49656E69\nCPUI", "the file ends inside a record"},
        {"CPUID 00000000: 0000000B-756E6547-6C65746E-49656E69\nMSR 00000017: 0004-0000-0800-0900 [PlatID = 1",
         "the file ends inside a bracketed note of this record (a dump cut short)"},
        {"quarnex-machine 2\ncpu 0\ncpuid 0 0000000B 756E6547 6C65746E 49656E69\n",
         "the file ends without its 'end' line (a 'quarnex-machine 2' file cut short after this line)"},
        {"basic_cpuid[0]=0000000b 756e6547 6c65746e 49656e69\nbasic_cpu", "the file ends inside a record"},
        {"CPUID 00000000: 0000000B-756E6547-6C65746E-49656E69\nCPUID 00000001: 000106A4-00100800-0098E3BD-BFEBFBFZ\n",
         "CPUID record not understood, expected 'CPUID LEAF: EAX-EBX-ECX-EDX'"},
        {"CPUID 00000004: 1C004121-01C0003F-0000003F-00000000 [SL zz]\n", "bad sub-leaf tag, expected '[SL NN]'"},
        {"basic_cpuid[0]=0000000b 756e6547 6c65746e 49656e69\nfoo_cpuid[1]=000106a4 00100800 0098e3bd bfebfbff\n",
         "unknown libcpuid array 'foo_cpuid'"},
        {"quarnex-machine 3\n", "unsupported format, expected 'quarnex-machine 1' or 'quarnex-machine 2'"},
        {"quarnex-machine 1 0\n", "unsupported format, expected 'quarnex-machine 1' or 'quarnex-machine 2'"},
        {"quarnex-machine 2\nend\ncpu 1\n", "a statement after the 'end' line of line 2"},
        {"quarnex-machine 2\nend now\n", "expected 'end'"},
        {"quarnex-machine 1\nquarnex-machine 1\n", "'quarnex-machine' is only the first statement"},
        {"quarnex-machine 1\nfrobnicate 1\n", "unknown statement 'frobnicate'"},
        {"quarnex-machine 1\ncpuid 1 000106A4 00100800 0098E3BD\n", "expected 'cpuid LEAF[.SUBLEAF] EAX EBX ECX EDX'"},
        {"quarnex-machine 1\ncpuid 1 000106A4 00100800 0098E3BD XYZ\n", "bad number 'XYZ' (hexadecimal, 32 bits)"},
        {"quarnex-machine 1\npci 0:32.0 40 FFFFFFFF\n", "bad number '32' (decimal, at most 31)"},
        {overLimit, overLimitMessage},
        {"quarnex-machine 1\nclock bus 100\n", "unknown clock 'bus' (core or apic)"},
        {"quarnex-machine 1\nclock core 0\n", "bad clock '0' (decimal MHz above 0)"},
        {"quarnex-machine 1\npmtimer 16\n", "bad timer '16' (24, 32 or stuck)"},
        {"quarnex-machine 1\nacpi 400 at E0000\n", "root pointer address 'E0000' outside F0000..FFFEC"},
        {"quarnex-machine 1\nmem F0000 123\n", "bad byte '123' (two hexadecimal digits)"},
        {"quarnex-machine 1\nmem FFFFFFFF 00 11\n", "bytes run past 4 GB"},
        {"quarnex-machine 1\npci 0:31 40 1\n", "bad PCI address '0:31' (BUS:DEVICE.FUNCTION)"},
        {"quarnex-machine 1\npci 0:31.0 41 FFFFFFFF\n", "PCI register '41' not a multiple of 4"},
        {"quarnex-machine 1\nos 6 7601 2\n", "bad version '6' (MAJOR.MINOR)"},
    };
    for (const auto& c : cases) {
        quarnex::sim::Machine machine;
        std::string error;
        quarnex::sim::ReadFailure failure = quarnex::sim::ReadFailure::none;
        EXPECT_FALSE(quarnex::sim::readMachineText("f.txt", c.file, machine, error, failure)) << c.file;
        // The page sorts them so: a record cut short (QXID_ERROR_TRUNCATED),
        // every other one not a machine (QXID_ERROR_NOT_A_MACHINE).
        const bool cut = c.message.find("cut short") != std::string::npos ||
                         c.message.find("ends inside") != std::string::npos;
        EXPECT_EQ(failure, cut ? quarnex::sim::ReadFailure::truncated : quarnex::sim::ReadFailure::notAMachine)
            << c.message;
        const size_t start = error.find(": ", error.find("f.txt"));
        ASSERT_NE(start, std::string::npos) << error;
        EXPECT_EQ(error.substr(start + 2), c.message) << c.file;
        EXPECT_NE(text.find(c.message), std::string::npos) << "not on the page: " << c.message;
    }
}

// Where a documentation file may point: a web page, a place in itself, or a
// file of the source tree.
void expectInsideTree(const fs::path& document, const std::string& target, const char* kind) {
    if (target.rfind("http://", 0) == 0 || target.rfind("https://", 0) == 0 || target.rfind("mailto:", 0) == 0 ||
        target.rfind('#', 0) == 0) {
        return;
    }
    const std::string file = target.substr(0, target.find('#'));
    SCOPED_TRACE(document.string() + ": " + kind + " " + target);
    ASSERT_FALSE(file.empty());
    EXPECT_FALSE(fs::path(file).is_absolute()) << "an absolute path is this machine's, not the tree's";
    // Relative to the document, as a browser reads it, or to the top of the
    // tree, as the README's code spans name files.
    bool found = false;
    for (const fs::path& base : {document.parent_path(), kSource}) {
        const fs::path resolved = (base / file).lexically_normal();
        const std::string inside = resolved.lexically_relative(kSource).string();
        if (inside.empty() || inside.rfind("..", 0) == 0) continue;
        found = found || fs::exists(resolved);
    }
    EXPECT_TRUE(found) << "no such file in the source tree";
}

std::vector<fs::path> documents() {
    std::vector<fs::path> files = {kSource / "README.md"};
    for (const char* folder : {"docs", "man"}) {
        if (!fs::is_directory(kSource / folder)) continue;
        for (const auto& entry : fs::recursive_directory_iterator(kSource / folder))
            if (entry.is_regular_file()) files.push_back(entry.path());
    }
    return files;
}

TEST(Documentation, LinksStayInsideTheSourceTree) {
    // The folder the tree is checked out in, which a clone elsewhere lacks.
    const std::string outside = kSource.parent_path().string() + "/";
    for (const fs::path& document : documents()) {
        const std::string text = contentOf(document);
        ASSERT_FALSE(text.empty()) << document;
        EXPECT_EQ(text.find("../shared"), std::string::npos) << document << " points out of the tree";
        if (outside.size() > 1) {
            EXPECT_EQ(text.find(outside), std::string::npos) << document << " names " << outside;
        }
        EXPECT_EQ(text.find("file://"), std::string::npos) << document;
        if (document.extension() == ".md") {
            static const std::regex kLink(R"(\]\(([^)\s]+)\))");
            static const std::regex kAutoLink(R"(<((?:https?|file)://[^>\s]+)>)");
            // A code span that names a document by its path: `docs/x.md`,
            // `man/y.5`.
            static const std::regex kNamedFile(R"(`([A-Za-z0-9_.-]*/[A-Za-z0-9_./-]*\.(?:md|[1-8]))`)");
            for (const auto* pattern : {&kLink, &kAutoLink, &kNamedFile}) {
                for (std::sregex_iterator it(text.begin(), text.end(), *pattern), end; it != end; ++it) {
                    expectInsideTree(document, (*it)[1].str(), pattern == &kNamedFile ? "file name" : "link");
                }
            }
        } else {
            // A man page's SEE ALSO names pages, "name(section)", and nothing
            // else; the project's own are in man/.
            static const std::regex kPage(R"(\.BR ([A-Za-z0-9_.\\-]+) \(([1-8])[a-z]*\),?)");
            for (const std::string& line : sectionOf(text, "SEE ALSO")) {
                std::smatch page;
                EXPECT_TRUE(std::regex_match(line, page, kPage)) << document << ": " << line;
                const std::string name = printed(page.empty() ? "" : page[1].str());
                if (name.rfind("quarnex", 0) == 0) {
                    EXPECT_TRUE(fs::exists(kSource / "man" / (name + "." + page[2].str()))) << document << ": " << line;
                }
            }
        }
    }
}

}  // namespace
