#include "cli/contradictions.h"

#include <algorithm>
#include <cctype>
#include <string_view>

#include "cli/identification_report.h"
#include "core/table_text.h"
#include "quarnex.h"

namespace quarnex::cli {

namespace {

// ---- Numbers -------------------------------------------------------------

// A whole decimal number of up to nine digits, nothing else.
bool wholeNumber(std::string_view text, uint32_t& value) {
    if (text.empty() || text.size() > 9) return false;
    value = 0;
    for (const char c : text) {
        if (c < '0' || c > '9') return false;
        value = value * 10 + uint32_t(c - '0');
    }
    return true;
}

// The process's feature size in thousandths of a nanometre as a technology
// text names it ("90 nm SOI", "Intel 7 (10 nm)", "0.25 micron"); 0 where it
// names none ("TSMC N7"). Read as integers, digit by digit.
uint64_t picometres(std::string_view text) {
    for (const auto& [unit, scale] : {std::pair<std::string_view, uint64_t>{" nm", 1}, {" micron", 1000}}) {
        const size_t at = text.find(unit);
        if (at == std::string_view::npos) continue;
        size_t first = at;
        while (first > 0 && (std::isdigit(static_cast<unsigned char>(text[first - 1])) || text[first - 1] == '.')) {
            --first;
        }
        const std::string_view number = text.substr(first, at - first);
        const size_t point = number.find('.');
        const std::string_view whole = number.substr(0, point);
        const std::string_view fraction = point == std::string_view::npos ? std::string_view() : number.substr(point + 1);
        if (whole.empty() || whole.size() > 6 || fraction.size() > 3 || fraction.find('.') != std::string_view::npos) {
            continue;
        }
        uint64_t value = 0;
        for (const char c : whole) value = value * 10 + uint64_t(c - '0');
        for (size_t i = 0; i < 3; ++i) value = value * 10 + (i < fraction.size() ? uint64_t(fraction[i] - '0') : 0);
        return value * scale;
    }
    return 0;
}

// ---- Model name ------------------------------------------------------------

// A product line, as it stands in a brand string or a model name once
// lower-cased with the (R) and (TM) marks taken out. A longer line comes
// before the shorter one it begins with ("pentium m" before "pentium"); two
// lines of which one begins with the other do not contradict each other (a
// "Pentium" is no claim against a "Pentium M"). Names from Intel's and AMD's
// product lists.
struct ProductLine {
    TableText<18> words;
};
constexpr ProductLine kProductLines[] = {
    {.words = "engineering sample"},  // what the library names a processor its tables lack
    {.words = "pentium m"},     {.words = "pentium 4"},    {.words = "pentium d"},  {.words = "pentium pro"},
    {.words = "pentium iii"},   {.words = "pentium ii"},   {.words = "pentium"},    {.words = "celeron"},
    {.words = "core 2"},        {.words = "core duo"},     {.words = "core solo"},  {.words = "core i3"},
    {.words = "core i5"},       {.words = "core i7"},      {.words = "core i9"},    {.words = "core ultra"},
    {.words = "xeon"},          {.words = "atom"},         {.words = "epyc"},       {.words = "ryzen"},
    {.words = "athlon"},        {.words = "opteron"},      {.words = "phenom"},     {.words = "sempron"},
    {.words = "turion"},        {.words = "duron"},        {.words = "apu"},
};

// Lower case, without "(r)", "(tm)" and "(c)", "core2" as "core 2", one blank
// between words.
std::string productText(std::string_view text) {
    std::string lower;
    for (const char c : text) lower += char(std::tolower(static_cast<unsigned char>(c)));
    for (const std::string_view mark : {"(r)", "(tm)", "(c)"}) {
        for (size_t at; (at = lower.find(mark)) != std::string::npos;) lower.replace(at, mark.size(), " ");
    }
    for (size_t at; (at = lower.find("core2")) != std::string::npos;) lower.replace(at, 5, "core 2");
    std::string out;
    for (const char c : lower) {
        if (c == ' ' && (out.empty() || out.back() == ' ')) continue;
        out += c;
    }
    if (!out.empty() && out.back() == ' ') out.pop_back();
    return out;
}

// The first line of the table named in `text` as whole words; nullptr for none.
const char* productLine(const std::string& text) {
    const auto isWordChar = [](char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; };
    for (const ProductLine& line : kProductLines) {
        const std::string_view words = line.words.view();
        for (size_t at = text.find(words); at != std::string::npos; at = text.find(words, at + 1)) {
            const size_t end = at + words.size();
            if ((at == 0 || !isWordChar(text[at - 1])) && (end == text.size() || !isWordChar(text[end]))) {
                return line.words.get();
            }
        }
    }
    return nullptr;
}

bool startsWith(std::string_view text, std::string_view start) { return text.substr(0, start.size()) == start; }

// Code 31 names another product line than the processor's brand string does.
void modelName(const IdentifiedProcessor& id, const SessionAnswers& answers, std::vector<Contradiction>& out) {
    const std::string& answer = answers[QV_MODEL_NAME];
    if (id.brand.empty() || answer.empty() || answer == "N/A") return;
    const std::string brand = productText(id.brand);
    // A sample's brand string says so ("AMD Eng Sample: 100-...").
    if (brand.find("sample") != std::string::npos || brand.find("eng ") != std::string::npos) return;
    const char* named = productLine(brand);
    const char* answered = productLine(productText(answer));
    if (!named || !answered || startsWith(named, answered) || startsWith(answered, named)) return;
    out.push_back({.code = QV_MODEL_NAME, .answer = answer, .identified = id.brand, .note = "the brand string"});
}

// ---- Catalog: code name and process ---------------------------------------

void codeName(const IdentifiedProcessor& id, const SessionAnswers& answers, std::vector<Contradiction>& out) {
    const std::string& answer = answers[QV_CODE_NAME];
    if (!id.known || id.codeName.empty() || answer == id.codeName) return;
    out.push_back({.code = QV_CODE_NAME, .answer = answer, .identified = id.codeName});
}

// The same node said with less ("90 nm" for "90 nm SOI", "32 nm" for a
// foundry's 32 nm) is no other answer; another node, or none, is.
void technology(const IdentifiedProcessor& id, const SessionAnswers& answers, std::vector<Contradiction>& out) {
    const std::string& answer = answers[QV_TECHNOLOGY];
    if (!id.known || id.technology.empty() || answer == id.technology) return;
    const uint64_t own = picometres(id.technology);
    if (own != 0 && picometres(answer) == own) return;
    out.push_back({.code = QV_TECHNOLOGY, .answer = answer, .identified = id.technology});
}

// ---- Counts -----------------------------------------------------------------

void counts(const IdentifiedProcessor& id, const SessionAnswers& answers, std::vector<Contradiction>& out) {
    uint32_t answered = 0;
    if (id.countsComplete && id.packagesAlike && id.packages != 0 && id.threadsPerPackage != 0 &&
        wholeNumber(answers[QV_DETECT], answered) && answered != id.packages * id.threadsPerPackage) {
        const uint32_t threads = id.packages * id.threadsPerPackage;
        out.push_back({.code = QV_DETECT,
                       .answer = answers[QV_DETECT],
                       .identified = std::to_string(threads), .note = "logical processors counted"});
    }
    if (id.statedCores != 0 && wholeNumber(answers[QV_CORES], answered) && answered != id.statedCores) {
        out.push_back({.code = QV_CORES,
                       .answer = answers[QV_CORES],
                       .identified = std::to_string(id.statedCores), .note = "cores per package"});
    }
}

// ---- Caches -----------------------------------------------------------------

// Which caches a cache answer describes: its level, and its kind ('I' the
// instruction cache alone, 'D' the data cache alone, 'U' any but an
// instruction cache).
struct CacheCode {
    int code;
    uint32_t level;
    char kind;
};
constexpr CacheCode kCacheCodes[] = {
    {.code = QV_L1_DATA, .level = 1, .kind = 'D'},
    {.code = QV_L1_INSTRUCTION, .level = 1, .kind = 'I'},
    {.code = QV_L2, .level = 2, .kind = 'U'},
    {.code = QV_L3, .level = 3, .kind = 'U'},
};

bool describes(const CacheCode& code, const IdentifiedCache& cache) {
    if (cache.level != code.level) return false;
    return code.kind == 'U' ? cache.kind != 'I' : cache.kind == code.kind;
}

// "4x32 KBytes" (a count and the size of one) or "6144 KBytes" (a size
// alone); false for anything else ("N/A", a trace cache's "Kuops").
bool readCacheAnswer(std::string_view text, uint32_t& count, uint32_t& sizeKb) {
    constexpr std::string_view kUnit = " KBytes";
    if (text.size() <= kUnit.size() || text.substr(text.size() - kUnit.size()) != kUnit) return false;
    text.remove_suffix(kUnit.size());
    const size_t times = text.find('x');
    count = 0;
    if (times == std::string_view::npos) return wholeNumber(text, sizeKb);
    return wholeNumber(text.substr(0, times), count) && count != 0 && wholeNumber(text.substr(times + 1), sizeKb);
}

// A count and size ("NxS") agree where every kind of that cache has the size
// S and N instances per package in all; a size alone where a kind has that
// size (one instance's) or where the instances of a package hold that much
// in all. Only instances counted on every processor, in packages alike, are
// held against an answer.
void caches(const IdentifiedProcessor& id, const SessionAnswers& answers, std::vector<Contradiction>& out) {
    if (!id.countsComplete || !id.packagesAlike || id.packages == 0) return;
    for (const CacheCode& code : kCacheCodes) {
        uint32_t count = 0, sizeKb = 0;
        if (!readCacheAnswer(answers[code.code], count, sizeKb)) continue;
        // Instances per package by size, in the order found (the kinds of a
        // hybrid part's core types of one size together).
        std::vector<std::pair<uint32_t, uint64_t>> bySize;
        bool counted = true;
        for (const IdentifiedCache& cache : id.caches) {
            if (!describes(code, cache)) continue;
            if (cache.instances == 0 || cache.instances % id.packages != 0) counted = false;
            auto same = std::find_if(bySize.begin(), bySize.end(), [&](const auto& s) { return s.first == cache.sizeKb; });
            if (same == bySize.end()) same = bySize.insert(bySize.end(), {cache.sizeKb, 0});
            same->second += cache.instances / id.packages;
        }
        if (bySize.empty() || !counted) continue;
        uint64_t instances = 0, totalKb = 0;
        std::string identified;
        for (const auto& [size, n] : bySize) {
            instances += n;
            totalKb += n * size;
            identified += (identified.empty() ? "" : " + ") + std::to_string(n) + " x " + sizeText(size);
        }
        const bool oneSize = bySize.size() == 1 && bySize[0].first == sizeKb;
        const bool ofSize = std::any_of(bySize.begin(), bySize.end(), [&](const auto& s) { return s.first == sizeKb; });
        if (count != 0 ? oneSize && instances == count : ofSize || totalKb == sizeKb) continue;
        std::string note;
        if (count == 0 && instances > 1) note = sizeText(totalKb) + " in all";
        if (id.packages > 1) note += std::string(note.empty() ? "" : ", ") + "per package";
        out.push_back({.code = code.code, .answer = answers[code.code], .identified = identified, .note = note});
    }
}

// ---- Instruction sets -------------------------------------------------------

// An item the instruction-set list (code 30) can name, under each spelling
// it has (the Intel list's "EM64T" is the AMD list's "X86-64"; SSE's
// versions stand inside "SSE(...)"), and the flag of the same extension.
// `needs` is a flag without which the list does not name it even where the
// processor has it: AVX only once the operating system has enabled its
// state (OSXSAVE).
struct ListedExtension {
    TableText<9> names[2];
    TableText<9> shown;  // in the identification's value
    TableText<8> flag;
    TableText<8> needs = {};
};
constexpr ListedExtension kListedExtensions[] = {
    {.names = {"MMX", "MMX(+)"}, .shown = "MMX", .flag = "mmx"},
    {.names = {"MMX(+)"}, .shown = "MMX(+)", .flag = "mmxext"},
    {.names = {"3DNow!", "3DNow!(+)"}, .shown = "3DNow!", .flag = "3dnow"},
    {.names = {"3DNow!(+)"}, .shown = "3DNow!(+)", .flag = "3dnowext"},
    {.names = {"SSE1"}, .shown = "SSE", .flag = "sse"},
    {.names = {"SSE2"}, .shown = "SSE2", .flag = "sse2"},
    {.names = {"SSE3"}, .shown = "SSE3", .flag = "pni"},
    {.names = {"SSE3S", "SSSE3"}, .shown = "SSSE3", .flag = "ssse3"},
    {.names = {"SSE4.1"}, .shown = "SSE4.1", .flag = "sse4_1"},
    {.names = {"SSE4.2"}, .shown = "SSE4.2", .flag = "sse4_2"},
    {.names = {"SSE4A"}, .shown = "SSE4A", .flag = "sse4a"},
    {.names = {"EM64T", "X86-64"}, .shown = "x86-64", .flag = "lm"},
    {.names = {"VT-x"}, .shown = "VT-x", .flag = "vmx"},
    {.names = {"AMD-V"}, .shown = "AMD-V", .flag = "svm"},
    {.names = {"AES"}, .shown = "AES", .flag = "aes"},
    {.names = {"AVX"}, .shown = "AVX", .flag = "avx", .needs = "osxsave"},
};

// The items of a list such as "MMX,SSE(1,2,3,3S,4.1,4.2),EM64T" or
// "MMX(+),3DNow!(+),SSE(1/2/3/4A),X86-64": each SSE version as "SSE" and
// its number ("SSE3S" for the Intel list's SSSE3).
std::vector<std::string> listItems(std::string_view list) {
    std::vector<std::string> items;
    size_t start = 0;
    while (start <= list.size()) {
        size_t end = start;
        int depth = 0;
        while (end < list.size() && (depth > 0 || list[end] != ',')) {
            if (list[end] == '(') ++depth;
            if (list[end] == ')') --depth;
            ++end;
        }
        const std::string_view item = list.substr(start, end - start);
        if (startsWith(item, "SSE(") && item.back() == ')') {
            const std::string_view versions = item.substr(4, item.size() - 5);
            size_t from = 0;
            while (from <= versions.size()) {
                size_t to = versions.find_first_of(",/", from);
                if (to == std::string_view::npos) to = versions.size();
                items.push_back("SSE" + std::string(versions.substr(from, to - from)));
                from = to + 1;
            }
        } else if (!item.empty()) {
            items.emplace_back(item);
        }
        start = end + 1;
    }
    return items;
}

bool hasFlag(const IdentifiedProcessor& id, const char* name) {
    return std::find(id.flags.begin(), id.flags.end(), name) != id.flags.end();
}

// The list leaves out an extension the flags show, of those it has a name for.
void instructionSets(const IdentifiedProcessor& id, const SessionAnswers& answers, std::vector<Contradiction>& out) {
    const std::string& answer = answers[QV_INSTRUCTION_SETS];
    if (answer.empty() || answer == "N/A" || id.flags.empty()) return;
    const std::vector<std::string> items = listItems(answer);
    const auto listed = [&](const char* name) {
        return name && std::find(items.begin(), items.end(), name) != items.end();
    };
    std::string names, flags;
    for (const ListedExtension& e : kListedExtensions) {
        if (!hasFlag(id, e.flag.get()) || (e.needs.present() && !hasFlag(id, e.needs.get()))) continue;
        if (listed(e.names[0].get()) || listed(e.names[1].get())) continue;
        names += (names.empty() ? "" : ", ") + std::string(e.shown.view());
        flags += (flags.empty() ? "" : " ") + std::string(e.flag.view());
    }
    if (names.empty()) return;
    std::string note = "flags " + flags;
    // Beyond what the list can name at all, for a sense of what it misses.
    std::string beyond;
    for (const auto& [flag, name] : {std::pair<const char*, const char*>{"avx2", "AVX2"}, {"avx512f", "AVX-512"}}) {
        if (hasFlag(id, flag)) beyond += (beyond.empty() ? "" : ", ") + std::string(name);
    }
    if (!beyond.empty()) note += "; " + beyond + " too, which this list never names";
    out.push_back({.code = QV_INSTRUCTION_SETS, .answer = answer, .identified = "also " + names, .note = note});
}

}  // namespace

std::vector<Contradiction> findContradictions(const IdentifiedProcessor& id, const SessionAnswers& answers) {
    std::vector<Contradiction> out;
    counts(id, answers, out);
    codeName(id, answers, out);
    technology(id, answers, out);
    caches(id, answers, out);
    instructionSets(id, answers, out);
    modelName(id, answers, out);
    std::stable_sort(out.begin(), out.end(), [](const Contradiction& a, const Contradiction& b) { return a.code < b.code; });
    return out;
}

const Contradiction* contradictionOf(const std::vector<Contradiction>& list, int code) {
    for (const Contradiction& c : list) {
        if (c.code == code) return &c;
    }
    return nullptr;
}

}  // namespace quarnex::cli
