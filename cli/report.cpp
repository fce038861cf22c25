#include "cli/report.h"

#include <cstdio>
#include <initializer_list>

#include "cli/processor_visits.h"
#include "core/json_text.h"
#include "quarnex.h"

namespace quarnex::cli {

namespace {

constexpr const char* kHeading = "\033[1;36m";
constexpr const char* kDim = "\033[2m";
constexpr const char* kMark = "\033[1;33m";
constexpr const char* kPlain = "\033[0m";
constexpr size_t kLabelWidth = 20;  // "  Label:" padded; values start here
constexpr size_t kLineWidth = 80;

class ReportWriter {
public:
    explicit ReportWriter(bool colour) : colour_(colour) {}

    void heading(const char* title) {
        if (!out_.empty()) out_ += '\n';
        out_ += styled(kHeading, title);
        out_ += '\n';
    }

    // One item; `unit` follows a value that is not "N/A". A `marked` item
    // begins with "!" in place of the first blank of the indent.
    void item(const std::string& label, const std::string& value, const char* unit = "", bool marked = false) {
        startLine(label, marked);
        if (value == "N/A") {
            out_ += styled(kDim, "N/A");
        } else if (value.empty()) {
            out_ += styled(kDim, "(empty)");
        } else {
            out_ += displayText(value);
            out_ += unit;
        }
        out_ += '\n';
    }

    // A long blank-separated list, wrapped under the value column.
    void wrapped(const std::string& label, const std::string& words) {
        startLine(label);
        if (words.empty()) {
            out_ += styled(kDim, "(none)");
            out_ += '\n';
            return;
        }
        size_t column = kLabelWidth;
        size_t start = 0;
        while (start < words.size()) {
            size_t end = words.find(' ', start);
            if (end == std::string::npos) end = words.size();
            const size_t length = end - start;
            if (column > kLabelWidth && column + 1 + length > kLineWidth) {
                out_ += '\n';
                out_.append(kLabelWidth, ' ');
                column = kLabelWidth;
            } else if (column > kLabelWidth) {
                out_ += ' ';
                ++column;
            }
            out_.append(words, start, length);
            column += length;
            start = end + 1;
        }
        out_ += '\n';
    }

    // An item, wrapped under the value column where it is too long for one line.
    void fitted(const std::string& label, const std::string& value) {
        if (value.size() + kLabelWidth > kLineWidth && value.find(' ') != std::string::npos) {
            wrapped(label, value);
        } else {
            item(label, value);
        }
    }

    // A code's answer; where the identification contradicts it, marked, with
    // the identification's value under it.
    void code(const SessionAnswers& answers, int code, const std::vector<Contradiction>& contradictions) {
        const CodeInfo* info = codeInfo(code);
        const Contradiction* contradiction = contradictionOf(contradictions, code);
        item(info->label.get(), answers[code], info->unit.get(), contradiction != nullptr);
        if (!contradiction) return;
        const std::string& note = contradiction->note;
        fitted("  identified", contradiction->identified + (note.empty() ? "" : " (" + note + ")"));
    }

    // A line of text under a heading, indented as the items are.
    void note(const std::string& text) { out_ += "  " + text + "\n"; }

    std::string take() { return std::move(out_); }

private:
    void startLine(const std::string& label, bool marked = false) {
        std::string line = "  " + label + ":";
        if (line.size() < kLabelWidth) line.resize(kLabelWidth, ' ');
        else line += ' ';
        if (marked) {
            out_ += styled(kMark, "!");
            line.erase(0, 1);
        }
        out_ += line;
    }

    std::string styled(const char* style, const std::string& text) const {
        return colour_ ? style + text + kPlain : text;
    }

    bool colour_;
    std::string out_;
};

std::string signatureText(const RawIdentification& raw) {
    return hex8(raw.leaf1.eax) + " (family " + hex(raw.displayFamily) + ", model " + hex(raw.displayModel) +
           ", stepping " + hex(raw.stepping) + ")";
}

std::string leafText(const CpuidResult& r, bool withEax) {
    std::string text;
    if (withEax) text = "EAX " + hex8(r.eax) + "  ";
    return text + "EBX " + hex8(r.ebx) + "  ECX " + hex8(r.ecx) + "  EDX " + hex8(r.edx);
}

void appendJsonString(std::string& out, const std::string& bytes) { appendJsonText(out, bytes); }

// ,"name":"value" after an object's earlier members.
void appendJsonMember(std::string& out, const char* name, const std::string& value) {
    out += ",\"";
    out += name;
    out += "\":";
    appendJsonString(out, value);
}

void appendJsonRegisters(std::string& out, const CpuidResult& r) {
    out += "{\"eax\":\"" + hex8(r.eax) + "\",\"ebx\":\"" + hex8(r.ebx) + "\",\"ecx\":\"" + hex8(r.ecx) +
           "\",\"edx\":\"" + hex8(r.edx) + "\"}";
}

// The identification the report shows: registers as eight hexadecimal
// digits (as the report writes them), the signature's fields as numbers, a
// leaf the processor lacks as null.
void appendCpuidJson(std::string& out, const RawIdentification& raw) {
    out += "{\"vendor\":";
    appendJsonString(out, raw.vendor);
    out += ",\"signature\":\"" + hex8(raw.leaf1.eax) + "\"";
    out += ",\"display_family\":" + std::to_string(raw.displayFamily);
    out += ",\"display_model\":" + std::to_string(raw.displayModel);
    out += ",\"stepping\":" + std::to_string(raw.stepping);
    out += ",\"leaf_1\":";
    appendJsonRegisters(out, raw.leaf1);
    out += ",\"leaf_80000001\":";
    if (raw.maxExtendedLeaf >= 0x80000001u) appendJsonRegisters(out, raw.extendedLeaf1);
    else out += "null";
    out += ",\"highest_standard_leaf\":\"" + hex8(raw.maxStandardLeaf) + "\"";
    out += ",\"highest_extended_leaf\":";
    if (raw.maxExtendedLeaf) {
        out += '"';
        out += hex8(raw.maxExtendedLeaf);
        out += '"';
    } else {
        out += "null";
    }
    out += ",\"hypervisor\":";
    if (raw.hypervisor.empty()) out += "null";
    else appendJsonString(out, raw.hypervisor);
    out += ",\"flags\":[";
    for (size_t i = 0; i < raw.flags.size(); ++i) {
        if (i) out += ',';
        appendJsonString(out, raw.flags[i]);
    }
    out += "]";
    if (raw.affinityMask != 0) out += ",\"affinity_mask\":\"" + hex8(raw.affinityMask) + "\"";
    out += '}';
}

}  // namespace

// Answers are single-byte texts from the processor: control bytes (C0, DEL
// and the C1 range 0x80 to 0x9F, which a terminal may take as the start of
// an escape sequence) are shown as \xNN, bytes from 0xA0 as the Latin-1
// character of that value (in UTF-8).
std::string displayText(const std::string& bytes) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    for (unsigned char c : bytes) {
        if (c < 0x20 || (c >= 0x7F && c < 0xA0)) {
            out += "\\x";
            out += kHex[c >> 4];
            out += kHex[c & 0xF];
        } else if (c >= 0x80) {
            out += char(0xC0 | (c >> 6));
            out += char(0x80 | (c & 0x3F));
        } else {
            out += char(c);
        }
    }
    return out;
}

std::string maskText(uint32_t mask) {
    const int cpu = soleProcessor(mask);
    return cpu >= 0 ? "logical processor " + std::to_string(cpu) : "mask " + hex8(mask);
}

std::string formatReport(const SessionAnswers& answers, const RawIdentification& raw, bool colour,
                         const ReportIdentification& identification, const ClockNotes* clocks) {
    ReportWriter w(colour);
    const std::vector<Contradiction>& marks = identification.contradictions;
    const auto codes = [&](std::initializer_list<int> list) {
        for (int code : list) w.code(answers, code, marks);
    };

    w.heading("Processor (Quarnex's identification)");
    w.item("Vendor", raw.vendor.empty() ? std::string("N/A") : raw.vendor);
    if (identification.processor) {
        const std::string& brand = identification.processor->brand;
        w.item("Brand string", brand.empty() ? std::string("(none: no brand-string leaves)") : brand);
    }
    for (const auto& [label, value] : identification.lines) {
        w.fitted(label, value);
    }
    // The names /proc/cpuinfo shows, then those of the bits it keeps out.
    std::string flags[2];
    for (size_t i = 0; i < raw.flags.size(); ++i) {
        std::string& list = flags[i < raw.ownFlags.size() && raw.ownFlags[i] ? 1 : 0];
        if (!list.empty()) list += ' ';
        list += raw.flags[i];
    }
    w.wrapped("CPUID flags", flags[0]);
    if (!flags[1].empty()) w.wrapped("Not in cpuinfo", flags[1]);

    w.heading("What a host asking the library gets");
    w.note("The answers of query codes -1 to 36, as the library gives them.");
    if (marks.empty()) {
        w.note("None of them contradicts the identification above.");
    } else {
        w.note("\"!\" marks each one the identification above contradicts; the");
        w.note("identification's own value follows it, labelled \"identified\".");
    }

    w.heading("Processor answers");
    if (raw.affinityMask != 0) w.item("Answered on", maskText(raw.affinityMask));
    codes({QV_BRAND, QV_MODEL_NAME, QV_MODEL_DESIGNATION, QV_CODE_NAME, QV_STEPPING_NAME, QV_PACKAGE, QV_TECHNOLOGY,
           QV_CORES, QV_DETECT, QV_TDP});

    w.heading("CPUID");
    w.item("Signature", signatureText(raw));
    w.item("Leaf 1", leafText(raw.leaf1, false));
    if (raw.maxExtendedLeaf >= 0x80000001u) w.item("Leaf 80000001", leafText(raw.extendedLeaf1, false));
    w.item("Highest leaves", hex8(raw.maxStandardLeaf) + (raw.maxExtendedLeaf ? ", " + hex8(raw.maxExtendedLeaf) : ""));
    if (!raw.hypervisor.empty()) w.item("Hypervisor", raw.hypervisor);
    codes({QV_FAMILY, QV_MODEL, QV_STEPPING, QV_DISPLAY_FAMILY, QV_DISPLAY_MODEL, QV_PROCESSOR_TYPE, QV_BRAND_ID,
           QV_IDENTIFIER});

    w.heading("Clocks");
    codes({QV_CORE_CLOCK, QV_BUS_CLOCK, QV_MULTIPLIER, QV_RATED_CLOCK, QV_FREQUENCY});
    if (clocks) {
        for (const NoteLine& line : whyLines(*clocks)) w.item(line.label, line.value);
        const std::vector<NoteLine> measured = commandClockLines(*clocks);
        if (!measured.empty()) w.heading(kCommandClockHeading);
        for (const NoteLine& line : measured) w.item(line.label, line.value);
    }

    w.heading("Caches");
    codes({QV_L1_DATA, QV_L1_INSTRUCTION, QV_L2, QV_L3});

    w.heading("Features");
    codes({QV_INSTRUCTION_SETS});

    w.heading("Library");
    codes({QV_VERSION, QV_LOGO_FILE, QV_FIRMWARE_PROBE});
    return w.take();
}

std::string answersJson(const SessionAnswers& answers, const RawIdentification& raw, const std::string* file,
                        const ClockNotes* clocks, const std::vector<Contradiction>* contradictions) {
    std::string out = "{";
    if (file) {
        out += "\"file\":";
        appendJsonString(out, *file);
        out += ',';
    }
    out += "\"answers\":{";
    for (int code = kFirstCode; code <= kLastCode; ++code) {
        if (code != kFirstCode) out += ',';
        out += '"' + std::to_string(code) + "\":";
        appendJsonString(out, answers[code]);
    }
    out += "},\"items\":{";
    bool first = true;
    for (const CodeInfo& info : answeringCodes()) {
        if (!first) out += ',';
        first = false;
        appendJsonString(out, info.key.get());
        out += ':';
        appendJsonString(out, answers[info.code]);
    }
    out += "},\"cpuid\":";
    appendCpuidJson(out, raw);
    if (clocks) out += ",\"clocks\":" + clocksJson(*clocks);
    if (contradictions) {
        out += ",\"contradictions\":[";
        for (size_t i = 0; i < contradictions->size(); ++i) {
            const Contradiction& c = (*contradictions)[i];
            if (i) out += ',';
            out += "{\"code\":" + std::to_string(c.code);
            appendJsonMember(out, "key", codeInfo(c.code)->key.get());
            appendJsonMember(out, "answer", c.answer);
            appendJsonMember(out, "identification", c.identified);
            // What the identification's value is, where the report says it.
            if (!c.note.empty()) appendJsonMember(out, "note", c.note);
            out += '}';
        }
        out += ']';
    }
    out += '}';
    return out;
}

std::string codeList() {
    std::string out;
    char line[256];
    std::snprintf(line, sizeof line, "%4s  %-22s %-18s %s\n", "CODE", "CONSTANT", "KEY", "ANSWER");
    out += line;
    for (const CodeInfo& info : answeringCodes()) {
        std::snprintf(line, sizeof line, "%4d  %-22s %-18s %s\n", info.code, info.constant.get(), info.key.get(),
                      info.answers.get());
        out += line;
    }
    out += "Codes 15 to 20, 29 and every code outside -1..36 answer \"N/A\".\n";
    return out;
}

std::string codeListJson() {
    std::string out = "[";
    for (const CodeInfo& info : answeringCodes()) {
        if (out.size() > 1) out += ',';
        out += "{\"code\":" + std::to_string(info.code);
        appendJsonMember(out, "constant", info.constant.get());
        appendJsonMember(out, "key", info.key.get());
        appendJsonMember(out, "label", info.label.get());
        appendJsonMember(out, "unit", info.unit.get());
        appendJsonMember(out, "answers", info.answers.get());
        out += '}';
    }
    out += ']';
    return out;
}

}  // namespace quarnex::cli
