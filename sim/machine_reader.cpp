#include "sim/machine_reader.h"

#include <cerrno>
#include <cstddef>
#include <charconv>
#include <cstring>
#include <filesystem>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <set>

#include "core/table_text.h"
#include "sim/bounded_read.h"

namespace quarnex::sim {

namespace {

// ---------------------------------------------------------------------------
// Text helpers

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\r'; }

std::string_view trim(std::string_view s) {
    while (!s.empty() && isBlank(s.front())) s.remove_prefix(1);
    while (!s.empty() && isBlank(s.back())) s.remove_suffix(1);
    return s;
}

std::vector<std::string_view> splitLines(std::string_view text) {
    std::vector<std::string_view> lines;
    while (!text.empty()) {
        size_t end = text.find('\n');
        lines.push_back(text.substr(0, end));
        if (end == std::string_view::npos) break;
        text.remove_prefix(end + 1);
    }
    return lines;
}

std::vector<std::string_view> splitWords(std::string_view s) {
    std::vector<std::string_view> words;
    size_t i = 0;
    while (i < s.size()) {
        while (i < s.size() && isBlank(s[i])) ++i;
        size_t start = i;
        while (i < s.size() && !isBlank(s[i])) ++i;
        if (i > start) words.push_back(s.substr(start, i - start));
    }
    return words;
}

int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Hexadecimal, with or without 0x, that fits in `bits` bits.
std::optional<uint64_t> parseHex(std::string_view s, int bits) {
    if (s.size() > 2 && s[0] == '0' && (s[1] == 'x' || s[1] == 'X')) s.remove_prefix(2);
    if (s.empty()) return std::nullopt;
    const uint64_t limit = bits >= 64 ? ~uint64_t(0) : (uint64_t(1) << bits) - 1;
    uint64_t value = 0;
    for (char c : s) {
        int d = hexDigit(c);
        if (d < 0 || value > (limit >> 4)) return std::nullopt;
        value = value << 4 | uint64_t(d);
        if (value > limit) return std::nullopt;
    }
    return value;
}

std::optional<uint64_t> parseDecimal(std::string_view s, uint64_t max) {
    if (s.empty()) return std::nullopt;
    uint64_t value = 0;
    for (char c : s) {
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + uint64_t(c - '0');
        if (value > max) return std::nullopt;
    }
    return value;
}

// A clock in MHz: decimal digits with an optional fraction, above zero.
std::optional<double> parseMhz(std::string_view s) {
    size_t dot = s.find('.');
    std::string_view whole = s.substr(0, dot);
    std::string_view fraction = dot == std::string_view::npos ? std::string_view{} : s.substr(dot + 1);
    if (!parseDecimal(whole, 1000000) || (dot != std::string_view::npos && !parseDecimal(fraction, ~0ull)))
        return std::nullopt;
    // Digits and one dot, checked above: the C library's conversion reads
    // them exactly (and keeps the command free of the maths library, which
    // the C++ library's floating-point from_chars would bring in).
    const std::string text(s);
    char* end = nullptr;
    const double value = std::strtod(text.c_str(), &end);
    if (end != text.c_str() + text.size() || !(value > 0)) return std::nullopt;
    return value;
}

// Failure carrying the message; thrown inside this file only.
struct ReadError {
    std::string message;
    ReadFailure failure = ReadFailure::notAMachine;
};

[[noreturn]] void fail(std::string_view name, int line, const std::string& what,
                       ReadFailure failure = ReadFailure::notAMachine) {
    throw ReadError{std::string(name) + ":" + std::to_string(line) + ": " + what, failure};
}

// A word of the file inside a message, quoted. Bytes outside printable ASCII
// are written as \xNN: the message goes to a terminal, which would take an
// escape byte (or a C1 byte) from a hostile file as a control sequence.
std::string quoted(std::string_view s) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out = "'";
    for (unsigned char c : s) {
        if (c >= 0x20 && c < 0x7F) {
            out += char(c);
        } else {
            out += "\\x";
            out += kHex[c >> 4];
            out += kHex[c & 0xF];
        }
    }
    return out + "'";
}

// ---------------------------------------------------------------------------
// Native format

class NativeReader {
public:
    NativeReader(std::string_view name, Machine& machine) : name_(name), m_(machine) {}

    void statement(int line, const std::vector<std::string_view>& w) {
        line_ = line;
        for (const auto& s : kStatements)
            if (w[0] == s.word) return (this->*s.read)(w);
        if (w[0] == "quarnex-machine") bad("'quarnex-machine' is only the first statement");
        bad("unknown statement " + quoted(w[0]));
    }

private:
    [[noreturn]] void bad(const std::string& what) { fail(name_, line_, what); }

    void arity(const std::vector<std::string_view>& w, size_t low, size_t high, const char* form) {
        if (w.size() < low || w.size() > high) bad(std::string("expected '") + form + "'");
    }
    uint64_t hex(std::string_view s, int bits) {
        auto v = parseHex(s, bits);
        if (!v) bad("bad number " + quoted(s) + " (hexadecimal, " + std::to_string(bits) + " bits)");
        return *v;
    }
    uint64_t dec(std::string_view s, uint64_t max) {
        auto v = parseDecimal(s, max);
        if (!v) bad("bad number " + quoted(s) + " (decimal, at most " + std::to_string(max) + ")");
        return *v;
    }

    void cpu(const std::vector<std::string_view>& w) {
        arity(w, 2, 2, "cpu N");
        auto n = parseDecimal(w[1], ~0u);
        if (!n) bad("bad number " + quoted(w[1]) + " (decimal)");
        if (*n >= uint64_t(kMaxLogicalProcessors))
            bad("cpu number " + std::string(w[1]) + " over " + std::to_string(kMaxLogicalProcessors - 1));
        if (m_.cpus.size() <= *n) m_.cpus.resize(size_t(*n) + 1);
        current_ = int(*n);
    }
    void cpuid(const std::vector<std::string_view>& w) {
        arity(w, 6, 6, "cpuid LEAF[.SUBLEAF] EAX EBX ECX EDX");
        const size_t dot = w[1].find('.');
        uint32_t leaf = uint32_t(hex(w[1].substr(0, dot), 32));
        uint32_t sub = dot == std::string_view::npos ? 0 : uint32_t(hex(w[1].substr(dot + 1), 32));
        CpuidResult r{uint32_t(hex(w[2], 32)), uint32_t(hex(w[3], 32)), uint32_t(hex(w[4], 32)),
                      uint32_t(hex(w[5], 32))};
        (current_ < 0 ? m_.commonCpuid : m_.cpus[size_t(current_)].cpuid)[cpuidKey(leaf, sub)] = r;
    }
    void msr(const std::vector<std::string_view>& w) {
        arity(w, 3, 3, "msr INDEX VALUE");
        uint32_t index = uint32_t(hex(w[1], 32));
        uint64_t value = hex(w[2], 64);
        (current_ < 0 ? m_.commonMsr : m_.cpus[size_t(current_)].msr)[index] = value;
    }
    void clock(const std::vector<std::string_view>& w) {
        arity(w, 3, 3, "clock core|apic MHZ");
        double* target = w[1] == "core" ? &m_.coreMhz : w[1] == "apic" ? &m_.apicMhz : nullptr;
        if (!target) bad("unknown clock " + quoted(w[1]) + " (core or apic)");
        auto mhz = parseMhz(w[2]);
        if (!mhz) bad("bad clock " + quoted(w[2]) + " (decimal MHz above 0)");
        *target = *mhz;
    }
    void pmtimer(const std::vector<std::string_view>& w) {
        arity(w, 2, 2, "pmtimer 24|32|stuck");
        if (w[1] == "24") m_.pmTimer = PmTimerKind::bits24;
        else if (w[1] == "32") m_.pmTimer = PmTimerKind::bits32;
        else if (w[1] == "stuck") m_.pmTimer = PmTimerKind::stuck;
        else bad("bad timer " + quoted(w[1]) + " (24, 32 or stuck)");
    }
    void acpi(const std::vector<std::string_view>& w) {
        if (w.size() != 2 && !(w.size() == 4 && w[2] == "at")) bad("expected 'acpi PORT [at ADDRESS]'");
        m_.acpiPm1aPort = uint16_t(hex(w[1], 16));
        if (w.size() == 4) {
            uint64_t address = hex(w[3], 32);
            if (address < 0xF0000 || address > 0xFFFEC)
                bad("root pointer address " + quoted(w[3]) + " outside F0000..FFFEC");
            m_.rsdpAddress = uint32_t(address);
        }
    }
    void mem(const std::vector<std::string_view>& w) {
        if (w.size() < 3) bad("expected 'mem ADDRESS BYTE ...'");
        MemoryBlock block;
        block.address = uint32_t(hex(w[1], 32));
        for (size_t i = 2; i < w.size(); ++i) {
            if (w[i].size() != 2) bad("bad byte " + quoted(w[i]) + " (two hexadecimal digits)");
            block.bytes.push_back(uint8_t(hex(w[i], 8)));
        }
        if (uint64_t(block.address) + block.bytes.size() > (uint64_t(1) << 32)) bad("bytes run past 4 GB");
        m_.memory.push_back(std::move(block));
    }
    void tolm(const std::vector<std::string_view>& w) {
        if (w.size() != 2 || w[1] != "absent") bad("expected 'tolm absent'");
        m_.tolmAbsent = true;
    }
    void pci(const std::vector<std::string_view>& w) {
        arity(w, 4, 4, "pci BUS:DEVICE.FUNCTION REGISTER DWORD");
        std::string_view where = w[1];
        size_t colon = where.find(':');
        size_t dot = where.find('.', colon == std::string_view::npos ? 0 : colon);
        if (colon == std::string_view::npos || dot == std::string_view::npos)
            bad("bad PCI address " + quoted(where) + " (BUS:DEVICE.FUNCTION)");
        uint32_t bus = uint32_t(dec(where.substr(0, colon), 255));
        uint32_t device = uint32_t(dec(where.substr(colon + 1, dot - colon - 1), 31));
        uint32_t function = uint32_t(dec(where.substr(dot + 1), 7));
        uint32_t reg = uint32_t(hex(w[2], 8));
        if (reg % 4) bad("PCI register " + quoted(w[2]) + " not a multiple of 4");
        m_.pci[bus << 16 | device << 11 | function << 8 | reg] = uint32_t(hex(w[3], 32));
    }
    void processors(const std::vector<std::string_view>& w) {
        arity(w, 2, 2, "processors N");
        m_.processors = uint32_t(dec(w[1], 0xFFFFFFFF));
    }
    void system(const std::vector<std::string_view>& w) {
        arity(w, 4, 4, "system ARCHITECTURE TYPE LEVEL");
        m_.systemArchitecture = uint16_t(dec(w[1], 0xFFFF));
        m_.systemType = uint32_t(dec(w[2], 0xFFFFFFFF));
        m_.systemLevel = uint16_t(dec(w[3], 0xFFFF));
    }
    void os(const std::vector<std::string_view>& w) {
        if (w.size() != 4 && !(w.size() == 5 && w[4] == "wow64"))
            bad("expected 'os MAJOR.MINOR BUILD PLATFORM [wow64]'");
        size_t dot = w[1].find('.');
        if (dot == std::string_view::npos) bad("bad version " + quoted(w[1]) + " (MAJOR.MINOR)");
        OsVersionRecord record;
        record.major = uint32_t(dec(w[1].substr(0, dot), 0xFFFFFFFF));
        record.minor = uint32_t(dec(w[1].substr(dot + 1), 0xFFFFFFFF));
        record.build = uint32_t(dec(w[2], 0xFFFFFFFF));
        record.platform = uint32_t(dec(w[3], 0xFFFFFFFF));
        m_.os = record;
        m_.wow64 = w.size() == 5;
    }

    using Words = const std::vector<std::string_view>&;
    struct Statement {
        std::string_view word;
        void (NativeReader::*read)(Words);
    };
    static constexpr Statement kStatements[] = {
        {"cpu", &NativeReader::cpu},         {"cpuid", &NativeReader::cpuid},
        {"msr", &NativeReader::msr},         {"clock", &NativeReader::clock},
        {"pmtimer", &NativeReader::pmtimer}, {"acpi", &NativeReader::acpi},
        {"mem", &NativeReader::mem},         {"tolm", &NativeReader::tolm},
        {"pci", &NativeReader::pci},         {"processors", &NativeReader::processors},
        {"system", &NativeReader::system},   {"os", &NativeReader::os},
    };

    std::string_view name_;
    Machine& m_;
    int line_ = 0;
    int current_ = -1;  // -1: before the first `cpu` line
};

// The words of a native statement: comment removed, split on blanks.
std::vector<std::string_view> nativeWords(std::string_view line) {
    return splitWords(line.substr(0, line.find('#')));
}

// Version 1 ends where the file ends; version 2 (what --raw writes) ends at
// its `end` line, so that a file cut short after a whole line is told from
// a smaller machine.
void readNative(std::string_view name, const std::vector<std::string_view>& lines, Machine& m) {
    m.spelling = "native";
    NativeReader reader(name, m);
    int version = 0;
    int endLine = 0;  // the `end` statement's line, once read
    int lastLine = 0;  // the last line that holds a statement
    for (size_t i = 0; i < lines.size(); ++i) {
        auto w = nativeWords(lines[i]);
        if (w.empty()) continue;
        const int line = int(i + 1);
        lastLine = line;
        if (version == 0) {
            if (w.size() != 2 || (w[1] != "1" && w[1] != "2"))
                fail(name, line, "unsupported format, expected 'quarnex-machine 1' or 'quarnex-machine 2'");
            version = w[1] == "1" ? 1 : 2;
            continue;
        }
        if (endLine != 0) fail(name, line, "a statement after the 'end' line of line " + std::to_string(endLine));
        if (version == 2 && w[0] == "end") {
            if (w.size() != 1) fail(name, line, "expected 'end'");
            endLine = line;
            continue;
        }
        reader.statement(line, w);
    }
    if (version == 2 && endLine == 0) {
        fail(name, lastLine,
             "the file ends without its 'end' line (a 'quarnex-machine 2' file cut short after this line)",
             ReadFailure::truncated);
    }
    if (m.cpus.empty()) m.cpus.resize(1);
}

// ---------------------------------------------------------------------------
// Public dumps

// Collects CPUID records into logical processors: a section header or a
// repeated leaf 0 starts the next processor; a leaf repeated in a row lists
// sub-leaves 0, 1, 2 ... unless the record names its sub-leaf.
class DumpCollector {
public:
    explicit DumpCollector(Machine& m) : m_(m) { m_.tolmAbsent = true; }

    void sectionHeader() { boundary_ = true; }

    // A section of model-specific registers: the machine has the
    // hardware-access component, and its listed registers read on every
    // logical processor. The first line of an index wins, a failed one too
    // (that register is then not listed).
    void registerSection() { m_.tolmAbsent = false; }
    void addRegister(uint32_t index, std::optional<uint64_t> value) {
        registerSection();
        if (!registersSeen_.insert(index).second) return;
        if (value) m_.commonMsr.emplace(index, *value);
    }

    // Records past the processors a machine holds are left out.
    void add(uint32_t leaf, std::optional<uint32_t> subleaf, const CpuidResult& r, bool overwrite) {
        if (full_) return;
        bool repeatedLeaf0 = leaf == 0 && !m_.cpus.empty() && hasLeaf0(m_.cpus.back());
        if (m_.cpus.empty() || ((boundary_ || repeatedLeaf0) && !m_.cpus.back().cpuid.empty())) {
            if (m_.cpus.size() == size_t(kMaxLogicalProcessors)) {
                full_ = true;
                return;
            }
            m_.cpus.emplace_back();
            lastLeaf_.reset();
        }
        boundary_ = false;
        uint32_t sub = subleaf ? *subleaf : lastLeaf_ == leaf ? lastSubleaf_ + 1 : 0;
        lastLeaf_ = leaf;
        lastSubleaf_ = sub;
        auto& answers = m_.cpus.back().cpuid;
        if (overwrite) answers[cpuidKey(leaf, sub)] = r;
        else answers.emplace(cpuidKey(leaf, sub), r);
    }

private:
    static bool hasLeaf0(const LogicalProcessor& p) {
        auto it = p.cpuid.lower_bound(cpuidKey(0, 0));
        return it != p.cpuid.end() && (it->first >> 32) == 0;
    }

    Machine& m_;
    std::set<uint32_t> registersSeen_;
    bool boundary_ = false;
    bool full_ = false;
    std::optional<uint32_t> lastLeaf_;
    uint32_t lastSubleaf_ = 0;
};

// A line of dashes only: libcpuid test files put expected values after it.
bool isDashLine(std::string_view line) {
    line = trim(line);
    return line.size() >= 3 && line.find_first_not_of('-') == std::string_view::npos;
}

// "CPU #3", "CPU#003" or "Logical CPU #3": a section per logical processor.
bool isProcessorHeader(std::string_view line) {
    for (size_t at = line.find("CPU"); at != std::string_view::npos; at = line.find("CPU", at + 1)) {
        size_t i = at + 3;
        if (i < line.size() && line[i] == ' ') ++i;
        if (i + 1 < line.size() && line[i] == '#' && line[i + 1] >= '0' && line[i + 1] <= '9') return true;
    }
    return false;
}

// Reads a record from left to right, and tells a line that ends too early
// (a dump cut mid-line) from one that goes wrong.
class RecordCursor {
public:
    explicit RecordCursor(std::string_view text) : s_(trim(text)) {}

    bool atEnd() const { return at_ == s_.size(); }
    char peek() const { return atEnd() ? '\0' : s_[at_]; }
    // True when the line ended where more was expected.
    bool cut() const { return cut_; }
    std::string_view rest() const { return s_.substr(at_); }

    void skipBlanks() {
        while (!atEnd() && isBlank(s_[at_])) ++at_;
    }
    // One blank or more.
    bool blanks() {
        if (!isBlank(peek())) return ended();
        skipBlanks();
        return true;
    }
    bool take(char c) {
        if (peek() != c) return ended();
        ++at_;
        return true;
    }
    bool take(std::string_view word) {
        for (char c : word)
            if (!take(c)) return false;
        return true;
    }
    // Exactly `digits` hexadecimal digits, not followed by another one.
    std::optional<uint64_t> hex(size_t digits) { return number(digits, digits, 16); }
    // One to `most` hexadecimal digits.
    std::optional<uint64_t> hexUpTo(size_t most) { return number(1, most, 16); }
    // One to `most` decimal digits.
    std::optional<uint64_t> decimalUpTo(size_t most) { return number(1, most, 10); }

private:
    static int digitOf(char c, int base) {
        const int d = hexDigit(c);
        return d < base ? d : -1;
    }
    std::optional<uint64_t> number(size_t least, size_t most, int base) {
        uint64_t value = 0;
        size_t n = 0;
        for (; n < most && digitOf(peek(), base) >= 0; ++n, ++at_) value = value * uint64_t(base) + uint64_t(digitOf(peek(), base));
        if (n < least) {
            ended();
            return std::nullopt;
        }
        if (digitOf(peek(), base) >= 0) return std::nullopt;
        return value;
    }
    // A failed step; at the end of the line it means the line was cut.
    bool ended() {
        if (atEnd()) cut_ = true;
        return false;
    }

    std::string_view s_;
    size_t at_ = 0;
    bool cut_ = false;
};

// Four 8-digit registers separated by blanks, or (where `dashes` allows)
// joined by dashes: "000106A4-00100800-0098E3BD-BFEBFBFF".
std::optional<CpuidResult> fourRegisters(RecordCursor& c, bool dashes) {
    uint32_t r[4];
    for (int i = 0; i < 4; ++i) {
        if (i == 1) dashes = dashes && c.peek() == '-';
        if (i > 0 && !(dashes ? c.take('-') : c.blanks())) return std::nullopt;
        auto v = c.hex(8);
        if (!v) return std::nullopt;
        r[i] = uint32_t(*v);
    }
    return CpuidResult{r[0], r[1], r[2], r[3]};
}

// One CPUID answer of a public dump.
struct DumpRecord {
    uint32_t leaf = 0;
    std::optional<uint32_t> subleaf;  // none: by the order of the dump
    CpuidResult result;
    bool overwrite = true;  // false: an earlier answer for the same leaf stays
};

// Why a record cannot be read, and whether that is a file cut short.
struct BadRecord {
    std::string why;
    ReadFailure failure = ReadFailure::notAMachine;
};

BadRecord badRecord(const RecordCursor& c, const char* kind, const char* form) {
    const bool cut = c.cut();
    return {std::string(kind) + (cut ? " record cut short" : " record not understood") + ", expected '" + form + "'",
            cut ? ReadFailure::truncated : ReadFailure::notAMachine};
}

// One kind of public dump.
struct DumpSpelling {
    const char* name;
    // True when `line` begins like a record of this spelling; such a line
    // must read.
    bool (*startsRecord)(std::string_view line);
    // True when `line`, the last of a file that ends without a line end,
    // could be what a cut left of a record's beginning.
    bool (*isCutStart)(std::string_view line);
    // Reads a record; nullopt with `bad` set when it cannot.
    std::optional<DumpRecord> (*parse)(std::string_view line, BadRecord& bad);
    // Any other line: section headers (and what else the spelling holds).
    void (*readOther)(std::string_view name, int number, std::string_view line, DumpCollector& out);
    // True when `line`, the file's last, ends inside a note of a record (a
    // dump cut there); none for spellings without notes.
    bool (*endsInsideNote)(std::string_view line) = nullptr;
};

// True when `line`, trimmed, is a non-empty beginning of `word`.
bool beginsWord(std::string_view line, std::string_view word) {
    line = trim(line);
    return !line.empty() && line.size() <= word.size() && word.substr(0, line.size()) == line;
}

// --- Windows system-information dumps: "CPUID 00000004: A-B-C-D [SL 01]";
// older tools put blanks between the registers and around the colon:
// "CPUID 00000001 : 0000067A 00000000 00000000 00803135".

// "KEYWORD" and a hexadecimal word after blanks: the start of a record of the
// Windows tools ("CPUID 00000001", "MSR 00000198"), as against their text
// lines ("CPUID Manufacturer : GenuineIntel", "MSR Registers"), whose words
// begin with a letter. A keyword alone on its line is a record cut short, and
// one followed by a word that begins with anything but a letter is a record
// whose index is spelled wrong ("MSR -0000198:", "MSR 0x198:"): read as a
// record, it is refused at its line instead of passing for text.
bool startsToolRecord(std::string_view line, std::string_view keyword) {
    line = trim(line);
    if (line.substr(0, keyword.size()) != keyword) return false;
    std::string_view rest = line.substr(keyword.size());
    if (rest.empty()) return true;
    if (!isBlank(rest.front())) return false;
    rest = trim(rest);
    const char first = rest.front();
    if (!((first >= 'A' && first <= 'Z') || (first >= 'a' && first <= 'z'))) return true;
    size_t digits = 0;
    while (digits < rest.size() && hexDigit(rest[digits]) >= 0) ++digits;
    return digits > 0 && (digits == rest.size() || isBlank(rest[digits]) || rest[digits] == ':');
}

// "KEYWORD INDEX", blanks, an optional colon, blanks: the index, with the
// cursor left on the value.
std::optional<uint32_t> toolRecordIndex(RecordCursor& c, std::string_view keyword) {
    if (!c.take(keyword) || !c.blanks()) return std::nullopt;
    auto index = c.hex(8);
    if (!index) return std::nullopt;
    c.skipBlanks();
    if (c.peek() == ':') c.take(':');
    c.skipBlanks();
    return uint32_t(*index);
}

// After a value: nothing, or notes in brackets.
bool onlyNotes(RecordCursor& c) {
    c.skipBlanks();
    return c.atEnd() || c.peek() == '[';
}

bool aidaStartsRecord(std::string_view line) { return startsToolRecord(line, "CPUID"); }

bool aidaIsCutStart(std::string_view line) { return beginsWord(line, "CPUID") || beginsWord(line, "MSR"); }

std::optional<DumpRecord> aidaParse(std::string_view line, BadRecord& bad) {
    RecordCursor c(line);
    const auto leaf = toolRecordIndex(c, "CPUID");
    const auto registers = leaf ? fourRegisters(c, true) : std::nullopt;
    if (!registers || !onlyNotes(c)) {
        bad = badRecord(c, "CPUID", "CPUID LEAF: EAX-EBX-ECX-EDX");
        return std::nullopt;
    }
    DumpRecord record{*leaf, std::nullopt, *registers};
    const std::string_view notes = c.rest();
    if (size_t tag = notes.find("[SL "); tag != std::string_view::npos) {
        size_t close = notes.find(']', tag);
        auto v = close == std::string_view::npos ? std::nullopt : parseHex(notes.substr(tag + 4, close - tag - 4), 32);
        if (!v) {
            bad = {"bad sub-leaf tag, expected '[SL NN]'"};
            return std::nullopt;
        }
        record.subleaf = uint32_t(*v);
    }
    return record;
}

// A record line whose last bracketed note is not closed: "... [PlatID = 1".
bool aidaEndsInsideNote(std::string_view line) {
    if (!startsToolRecord(line, "CPUID") && !startsToolRecord(line, "MSR")) return false;
    const size_t open = line.rfind('[');
    const size_t close = line.rfind(']');
    return open != std::string_view::npos && (close == std::string_view::npos || close < open);
}

void readProcessorHeader(std::string_view, int, std::string_view line, DumpCollector& out) {
    if (isProcessorHeader(line)) out.sectionHeader();
}

// The registers that count on their own (the time-stamp counter, MPERF and
// APERF) are the simulated clock's, not the dump's.
bool isCountingRegister(uint32_t index) { return index == 0x10 || index == 0xE7 || index == 0xE8; }

// "MSR 00000198: 0000-2808-0000-1F00 [notes]", "< FAILED >" for a register
// the tool could not read.
void aidaReadRegister(std::string_view name, int number, std::string_view line, DumpCollector& out) {
    RecordCursor c(line);
    const auto index = toolRecordIndex(c, "MSR");
    bool failed = false;
    std::optional<uint64_t> value;
    if (index && c.peek() == '<') {
        c.take('<');
        c.skipBlanks();
        failed = c.take("FAILED");
        c.skipBlanks();
        failed = failed && c.take('>');
    } else if (index) {
        uint64_t v = 0;
        int group = 0;
        for (; group < 4; ++group) {
            if (group > 0 && !c.take('-')) break;
            const auto part = c.hex(4);
            if (!part) break;
            v = v << 16 | *part;
        }
        if (group == 4) value = v;
    }
    if (!(failed || value) || !onlyNotes(c)) {
        const BadRecord bad = badRecord(c, "MSR", "MSR INDEX: VVVV-VVVV-VVVV-VVVV");
        fail(name, number, bad.why, bad.failure);
    }
    if (isCountingRegister(*index)) out.registerSection();
    else out.addRegister(*index, value);
}

void aidaReadOther(std::string_view name, int number, std::string_view line, DumpCollector& out) {
    if (startsToolRecord(line, "MSR")) return aidaReadRegister(name, number, line, out);
    if (line.find("MSR Registers") != std::string_view::npos) out.registerSection();
    readProcessorHeader(name, number, line, out);
}

// --- libcpuid raw dumps: "basic_cpuid[1]=000106a4 00100800 0098e3bd bfebfbff"

bool isArrayNameChar(char c) { return c == '_' || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'); }

// The array name of a line, up to the first character that cannot be in one.
std::string_view arrayName(std::string_view line) {
    line = trim(line);
    size_t n = 0;
    while (n < line.size() && isArrayNameChar(line[n])) ++n;
    return line.substr(0, n);
}

bool libcpuidStartsRecord(std::string_view line) {
    const std::string_view name = arrayName(line);
    line = trim(line);
    return !name.empty() && name.size() < line.size() && line[name.size()] == '[';
}

// An array name cut before its index.
bool libcpuidIsCutStart(std::string_view line) {
    return !trim(line).empty() && arrayName(line).size() == trim(line).size();
}

// The leaf an array stands for, and whether its index is a sub-leaf:
// basic_cpuid[i] is leaf i, ext_cpuid[i] leaf 0x80000000 + i, and
// VENDOR_fnN[i] / VENDOR_fnXh[i] sub-leaf i of leaf N (decimal) or X (hex).
bool libcpuidArray(std::string_view array, uint32_t& base, bool& indexIsSubleaf) {
    if (array == "basic_cpuid" || array == "ext_cpuid") {
        base = array == "basic_cpuid" ? 0 : 0x80000000u;
        indexIsSubleaf = false;
        return true;
    }
    size_t fn = array.find("_fn");
    if (fn == std::string_view::npos || (array.substr(0, fn) != "intel" && array.substr(0, fn) != "amd"))
        return false;
    std::string_view leaf = array.substr(fn + 3);
    std::optional<uint64_t> v;
    if (!leaf.empty() && leaf.back() == 'h') v = parseHex(leaf.substr(0, leaf.size() - 1), 32);
    else v = parseDecimal(leaf, 0xFFFFFFFF);
    if (!v) return false;
    base = uint32_t(*v);
    indexIsSubleaf = true;
    return true;
}

std::optional<DumpRecord> libcpuidParse(std::string_view line, BadRecord& bad) {
    const std::string_view array = arrayName(line);
    uint32_t base;
    bool indexIsSubleaf;
    if (!libcpuidArray(array, base, indexIsSubleaf)) {
        bad = {"unknown libcpuid array " + quoted(array)};
        return std::nullopt;
    }
    RecordCursor c(line);
    c.take(array);
    std::optional<uint64_t> index;
    std::optional<CpuidResult> registers;
    if (c.take('[') && (index = c.decimalUpTo(5)) && *index <= 0xFFFF && c.take("]=")) registers = fourRegisters(c, false);
    if (!registers || !c.atEnd()) {
        bad = badRecord(c, "libcpuid", "ARRAY[N]=EAX EBX ECX EDX");
        return std::nullopt;
    }
    // The sub-leaf arrays are the precise answers; the plain basic_cpuid[4]
    // entry does not replace them.
    if (indexIsSubleaf) return DumpRecord{base, uint32_t(*index), *registers};
    return DumpRecord{base + uint32_t(*index), 0, *registers, false};
}

// --- Linux cpuid -r: "   0x00000001 0x00: eax=0x000106a4 ebx=... ecx=... edx=..."

bool cpuidRStartsRecord(std::string_view line) { return trim(line).substr(0, 2) == "0x"; }

bool cpuidRIsCutStart(std::string_view line) { return trim(line) == "0"; }

std::optional<DumpRecord> cpuidRParse(std::string_view line, BadRecord& bad) {
    RecordCursor c(line);
    std::optional<uint64_t> leaf, subleaf;
    std::optional<CpuidResult> registers;
    if (c.take("0x") && (leaf = c.hex(8)) && c.blanks() && c.take("0x") && (subleaf = c.hexUpTo(8)) && c.take(':')) {
        uint32_t r[4];
        static constexpr TableText<6> kNames[4] = {"eax=0x", "ebx=0x", "ecx=0x", "edx=0x"};
        int i = 0;
        for (; i < 4; ++i) {
            std::optional<uint64_t> v;
            if (!c.blanks() || !c.take(kNames[i].view()) || !(v = c.hex(8))) break;
            r[i] = uint32_t(*v);
        }
        if (i == 4) registers = CpuidResult{r[0], r[1], r[2], r[3]};
    }
    if (!registers || !c.atEnd()) {
        bad = badRecord(c, "cpuid -r", "0xLEAF 0xSUBLEAF: eax=0x... ebx=0x... ecx=0x... edx=0x...");
        return std::nullopt;
    }
    return DumpRecord{uint32_t(*leaf), uint32_t(*subleaf), *registers};
}

void cpuidRReadOther(std::string_view, int, std::string_view line, DumpCollector& out) {
    std::string_view t = trim(line);
    if (t.substr(0, 3) == "CPU" && t.back() == ':') out.sectionHeader();
}

constexpr DumpSpelling kDumpSpellings[] = {
    {"aida", aidaStartsRecord, aidaIsCutStart, aidaParse, aidaReadOther, aidaEndsInsideNote},
    {"libcpuid", libcpuidStartsRecord, libcpuidIsCutStart, libcpuidParse, readProcessorHeader},
    {"cpuid-r", cpuidRStartsRecord, cpuidRIsCutStart, cpuidRParse, cpuidRReadOther},
};

// A file that ends inside a line: its last line may be a cut record.
bool endsMidLine(std::string_view text) { return !text.empty() && text.back() != '\n'; }

void readDump(std::string_view name, const DumpSpelling& spelling, const std::vector<std::string_view>& lines,
              bool endsMidLine, Machine& m) {
    m.spelling = spelling.name;
    DumpCollector collector(m);
    size_t last = lines.size();  // the last line that is not blank
    while (last > 0 && trim(lines[last - 1]).empty()) --last;
    for (size_t i = 0; i < lines.size(); ++i) {
        const std::string_view line = lines[i];
        const int number = int(i + 1);
        if (isDashLine(line)) break;
        if (i + 1 == last && spelling.endsInsideNote && spelling.endsInsideNote(line)) {
            fail(name, number, "the file ends inside a bracketed note of this record (a dump cut short)",
                 ReadFailure::truncated);
        }
        if (spelling.startsRecord(line)) {
            BadRecord bad;
            const auto record = spelling.parse(line, bad);
            if (!record) fail(name, number, bad.why, bad.failure);
            collector.add(record->leaf, record->subleaf, record->result, record->overwrite);
        } else if (endsMidLine && i + 1 == lines.size() && spelling.isCutStart(line)) {
            fail(name, number, "the file ends inside a record", ReadFailure::truncated);
        } else {
            spelling.readOther(name, number, line, collector);
        }
    }
}

// The offset of the first byte no text file holds (a NUL, or a control
// other than tab, line end, carriage return and form feed), or npos: such a
// file is an executable, an image or an archive, not a dump. Zeros that
// run to the end are padding (a file extended without being written).
size_t firstBinaryByte(std::string_view text) {
    const size_t end = text.find_last_not_of('\0') + 1;  // npos + 1: all zeros
    for (size_t i = 0; i < end; ++i) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        if ((c < 0x20 && c != '\t' && c != '\n' && c != '\r' && c != '\f') || c == 0x7F) return i;
    }
    return std::string_view::npos;
}

bool isNative(const std::vector<std::string_view>& lines) {
    for (auto line : lines) {
        auto w = nativeWords(line);
        if (!w.empty()) return w[0] == "quarnex-machine";
    }
    return false;
}

// The spelling of the first line that reads as a record of one; else of the
// first line that begins like one (which then names what is wrong with it).
const DumpSpelling* detectDump(const std::vector<std::string_view>& lines) {
    const DumpSpelling* begun = nullptr;
    for (auto line : lines) {
        if (isDashLine(line)) break;
        for (const auto& spelling : kDumpSpellings) {
            if (!spelling.startsRecord(line)) continue;
            BadRecord bad;
            if (spelling.parse(line, bad)) return &spelling;
            if (!begun) begun = &spelling;
        }
    }
    return begun;
}

}  // namespace

bool readMachineText(std::string_view name, std::string_view text, Machine& out, std::string& error) {
    ReadFailure failure = ReadFailure::none;
    return readMachineText(name, text, out, error, failure);
}

bool readMachineText(std::string_view name, std::string_view text, Machine& out, std::string& error,
                     ReadFailure& failure) {
    failure = ReadFailure::none;
    Machine machine;
    try {
        auto lines = splitLines(text);
        const bool native = isNative(lines);
        const size_t binary = native ? std::string_view::npos : firstBinaryByte(text);
        if (native) {
            readNative(name, lines, machine);
        } else if (binary != std::string_view::npos) {
            char byte[3];
            std::snprintf(byte, sizeof byte, "%02X", unsigned(static_cast<unsigned char>(text[binary])));
            throw ReadError{std::string(name) + ": not a machine file or CPUID dump (binary data: byte " + byte +
                            " at offset " + std::to_string(binary) + ")"};
        } else if (const DumpSpelling* spelling = detectDump(lines)) {
            readDump(name, *spelling, lines, endsMidLine(text), machine);
        } else {
            throw ReadError{std::string(name) +
                            ": not a machine file or CPUID dump (no 'quarnex-machine' header and no CPUID records)"};
        }
    } catch (const ReadError& e) {
        error = e.message;
        failure = e.failure;
        return false;
    }
    out = std::move(machine);
    return true;
}

bool readMachineFile(const std::string& path, Machine& out, std::string& error) {
    ReadFailure failure = ReadFailure::none;
    return readMachineFile(path, out, error, failure);
}

bool readMachineFile(const std::string& path, Machine& out, std::string& error, ReadFailure& failure) {
    std::string text;
    return readFileText(path, text, error, failure) && readMachineText(path, text, out, error, failure);
}

bool readStreamText(std::string_view name, std::FILE* in, std::string& text, std::string& error,
                    ReadFailure& failure) {
    return readBoundedText(
        name,
        [in](char* buffer, size_t size) -> std::ptrdiff_t {
            const size_t got = std::fread(buffer, 1, size, in);
            return got == 0 && std::ferror(in) ? -1 : std::ptrdiff_t(got);
        },
        text, error, failure);
}

bool readFileText(const std::string& path, std::string& text, std::string& error, ReadFailure& failure) {
    failure = ReadFailure::cannotOpen;
    // A regular file too large is refused before anything is read.
    std::error_code failed;
    const auto status = std::filesystem::status(path, failed);
    if (!failed && std::filesystem::is_regular_file(status)) {
        const auto size = std::filesystem::file_size(path, failed);
        if (!failed && size > kMaxMachineFileBytes) {
            error = tooLargeMessage(path);
            failure = ReadFailure::tooLarge;
            return false;
        }
    }
    if (!failed && std::filesystem::is_directory(status)) {
        error = path + ": a folder, not a file";
        return false;
    }
    errno = 0;
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (!file) {
        // Why, as the system says it ("No such file or directory").
        const int why = errno;
        error = path + ": cannot open the file";
        if (why != 0) error += std::string(": ") + std::strerror(why);
        return false;
    }
    const bool read = readStreamText(path, file, text, error, failure);
    std::fclose(file);
    return read;
}

namespace {

// Upper-case hexadecimal, at least `digits` digits.
void appendHex(std::string& out, uint64_t value, int digits) {
    char buffer[16];
    int n = 0;
    do {
        buffer[n++] = "0123456789ABCDEF"[value & 0xF];
        value >>= 4;
    } while (value != 0 || n < digits);
    while (n > 0) out += buffer[--n];
}

void writeCpuid(std::string& out, const std::map<uint64_t, CpuidResult>& answers) {
    for (const auto& [key, r] : answers) {
        uint32_t leaf = uint32_t(key >> 32);
        uint32_t sub = uint32_t(key);
        out += "cpuid ";
        appendHex(out, leaf, 1);
        // A leaf with sub-leaves spells out sub-leaf 0 as well.
        if (sub != 0 || answers.count(cpuidKey(leaf, 1)) != 0) {
            out += '.';
            appendHex(out, sub, 1);
        }
        for (uint32_t value : {r.eax, r.ebx, r.ecx, r.edx}) {
            out += ' ';
            appendHex(out, value, 8);
        }
        out += '\n';
    }
}

void writeMsr(std::string& out, const std::map<uint32_t, uint64_t>& registers) {
    for (const auto& [index, value] : registers) {
        out += "msr ";
        appendHex(out, index, 1);
        out += ' ';
        appendHex(out, value, 16);
        out += '\n';
    }
}

}  // namespace

std::string writeNativeMachine(const Machine& machine, std::string_view comment, int version) {
    std::string out;
    std::string_view rest = comment;
    do {
        size_t end = rest.find('\n');
        out += "# ";
        out += rest.substr(0, end);
        out += '\n';
        rest = end == std::string_view::npos ? std::string_view{} : rest.substr(end + 1);
    } while (!rest.empty());
    out += version == 2 ? "quarnex-machine 2\n" : "quarnex-machine 1\n";
    // What the system reports, when it differs from the defaults.
    if (machine.processors) out += "processors " + std::to_string(*machine.processors) + "\n";
    if (machine.systemArchitecture != 0 || machine.systemType != 586 || machine.systemLevel != 6) {
        out += "system " + std::to_string(machine.systemArchitecture) + " " + std::to_string(machine.systemType) +
               " " + std::to_string(machine.systemLevel) + "\n";
    }
    // A dump of CPUID alone describes a machine without the component; one
    // with registers, a machine whose component reads them.
    if (machine.tolmAbsent) out += "tolm absent\n";
    writeCpuid(out, machine.commonCpuid);
    writeMsr(out, machine.commonMsr);
    for (size_t i = 0; i < machine.cpus.size(); ++i) {
        out += "cpu " + std::to_string(i) + "\n";
        writeCpuid(out, machine.cpus[i].cpuid);
        writeMsr(out, machine.cpus[i].msr);
    }
    if (version == 2) out += "end\n";
    return out;
}

}  // namespace quarnex::sim
