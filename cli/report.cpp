#include "cli/report.h"

#include <cstdio>

#include "core/json_text.h"
#include "quarnex.h"

namespace quarnex::cli {

namespace {

constexpr const char* kHeading = "\033[1;36m";
constexpr const char* kDim = "\033[2m";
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

    // One item; `unit` follows a value that is not "N/A".
    void item(const std::string& label, const std::string& value, const char* unit = "") {
        startLine(label);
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

    void code(const SessionAnswers& answers, int code) {
        const CodeInfo* info = codeInfo(code);
        item(info->label, answers[code], info->unit);
    }

    std::string take() { return std::move(out_); }

private:
    void startLine(const std::string& label) {
        std::string line = "  " + label + ":";
        if (line.size() < kLabelWidth) line.resize(kLabelWidth, ' ');
        else line += ' ';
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
    if (mask != 0 && (mask & (mask - 1)) == 0) {
        int cpu = 0;
        while (!(mask >> cpu & 1)) ++cpu;
        return "logical processor " + std::to_string(cpu);
    }
    return "mask " + hex8(mask);
}

std::string formatReport(const SessionAnswers& answers, const RawIdentification& raw, bool colour,
                         const std::vector<std::pair<std::string, std::string>>& identification,
                         const ClockNotes* clocks) {
    ReportWriter w(colour);
    w.heading("Processor");
    w.item("Vendor", raw.vendor.empty() ? std::string("N/A") : raw.vendor);
    if (raw.affinityMask != 0) w.item("Answered on", maskText(raw.affinityMask));
    for (int code : {QV_BRAND, QV_MODEL_NAME, QV_MODEL_DESIGNATION, QV_CODE_NAME, QV_STEPPING_NAME, QV_PACKAGE,
                     QV_TECHNOLOGY, QV_CORES, QV_DETECT, QV_TDP}) w.code(answers, code);

    if (!identification.empty()) {
        w.heading("Identification");
        for (const auto& [label, value] : identification) {
            if (value.size() + kLabelWidth > kLineWidth && value.find(' ') != std::string::npos) {
                w.wrapped(label, value);
            } else {
                w.item(label, value);
            }
        }
    }

    w.heading("CPUID");
    w.item("Signature", signatureText(raw));
    w.item("Leaf 1", leafText(raw.leaf1, false));
    if (raw.maxExtendedLeaf >= 0x80000001u) w.item("Leaf 80000001", leafText(raw.extendedLeaf1, false));
    w.item("Highest leaves", hex8(raw.maxStandardLeaf) + (raw.maxExtendedLeaf ? ", " + hex8(raw.maxExtendedLeaf) : ""));
    if (!raw.hypervisor.empty()) w.item("Hypervisor", raw.hypervisor);
    for (int code : {QV_FAMILY, QV_MODEL, QV_STEPPING, QV_DISPLAY_FAMILY, QV_DISPLAY_MODEL, QV_PROCESSOR_TYPE,
                     QV_BRAND_ID, QV_IDENTIFIER}) w.code(answers, code);

    w.heading("Clocks");
    for (int code : {QV_CORE_CLOCK, QV_BUS_CLOCK, QV_MULTIPLIER, QV_RATED_CLOCK, QV_FREQUENCY}) w.code(answers, code);
    if (clocks) {
        for (const NoteLine& line : whyLines(*clocks)) w.item(line.label, line.value);
        const std::vector<NoteLine> measured = commandClockLines(*clocks);
        if (!measured.empty()) w.heading(kCommandClockHeading);
        for (const NoteLine& line : measured) w.item(line.label, line.value);
    }

    w.heading("Caches");
    for (int code : {QV_L1_DATA, QV_L1_INSTRUCTION, QV_L2, QV_L3}) w.code(answers, code);

    w.heading("Features");
    w.code(answers, QV_INSTRUCTION_SETS);
    std::string flags;
    for (const std::string& flag : raw.flags) {
        if (!flags.empty()) flags += ' ';
        flags += flag;
    }
    w.wrapped("CPUID flags", flags);

    w.heading("Library");
    for (int code : {QV_VERSION, QV_LOGO_FILE, QV_FIRMWARE_PROBE}) w.code(answers, code);
    return w.take();
}

std::string answersJson(const SessionAnswers& answers, const RawIdentification& raw, const std::string* file,
                        const ClockNotes* clocks) {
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
        appendJsonString(out, info.key);
        out += ':';
        appendJsonString(out, answers[info.code]);
    }
    out += "},\"cpuid\":";
    appendCpuidJson(out, raw);
    if (clocks) out += ",\"clocks\":" + clocksJson(*clocks);
    out += '}';
    return out;
}

std::string codeList() {
    std::string out;
    char line[256];
    std::snprintf(line, sizeof line, "%4s  %-22s %-18s %s\n", "CODE", "CONSTANT", "KEY", "ANSWER");
    out += line;
    for (const CodeInfo& info : answeringCodes()) {
        std::snprintf(line, sizeof line, "%4d  %-22s %-18s %s\n", info.code, info.constant, info.key, info.answers);
        out += line;
    }
    out += "Codes 15 to 20, 29 and every code outside -1..36 answer \"N/A\".\n";
    return out;
}

std::string codeListJson() {
    std::string out = "[";
    for (const CodeInfo& info : answeringCodes()) {
        if (out.size() > 1) out += ',';
        out += "{\"code\":" + std::to_string(info.code) + ",\"constant\":";
        appendJsonString(out, info.constant);
        out += ",\"key\":";
        appendJsonString(out, info.key);
        out += ",\"label\":";
        appendJsonString(out, info.label);
        out += ",\"unit\":";
        appendJsonString(out, info.unit);
        out += ",\"answers\":";
        appendJsonString(out, info.answers);
        out += '}';
    }
    out += ']';
    return out;
}

}  // namespace quarnex::cli
