#include "cli/host_session.h"

#include "core/text.h"
#include "quarnex.h"

namespace quarnex::cli {

SessionAnswers runHostSequence(int affinityArg, const DetectionHooks& hooks) {
    SessionAnswers answers;
    const std::string port = QvFunc(QV_FIRMWARE_PROBE, affinityArg, "", nullptr);
    answers.byCode[0] = port;
    if (hooks.before) hooks.before(port);
    answers.byCode[1] = QvFunc(QV_DETECT, affinityArg, port.c_str(), nullptr);
    if (hooks.after) hooks.after();
    for (int code = QV_DETECT + 1; code <= kLastCode; ++code) {
        answers.byCode[size_t(code - kFirstCode)] = QvFunc(code, affinityArg, port.c_str(), nullptr);
    }
    return answers;
}

namespace {

// The code number comes from the header's own constant.
#define QUARNEX_CODE(constant, key, label, unit, answers) \
    CodeInfo { constant, #constant, key, label, unit, answers }

constexpr CodeInfo kCodes[] = {
    QUARNEX_CODE(QV_FIRMWARE_PROBE, "pm_timer_port", "PM timer port", "",
                 "ACPI power-management timer port, decimal; 0 when the probe failed"),
    QUARNEX_CODE(QV_DETECT, "threads", "Threads", "", "runs the detection; logical processors, decimal"),
    QUARNEX_CODE(QV_CORES, "cores", "Cores", "", "cores per package, decimal"),
    QUARNEX_CODE(QV_CODE_NAME, "code_name", "Code name", "", "code name (may be empty)"),
    QUARNEX_CODE(QV_TECHNOLOGY, "technology", "Technology", "", "process technology (\"45 nm\", \"0.13 micron\")"),
    QUARNEX_CODE(QV_PACKAGE, "package", "Package", "", "package or socket"),
    QUARNEX_CODE(QV_IDENTIFIER, "identifier", "Identifier", "",
                 "CPUID words in hexadecimal (XXXX-XXXX-XXXX-XXXX)"),
    QUARNEX_CODE(QV_PROCESSOR_TYPE, "processor_type", "Processor type", "", "processor type"),
    QUARNEX_CODE(QV_BRAND_ID, "brand_id", "Brand ID", "", "brand identifier, decimal"),
    QUARNEX_CODE(QV_FAMILY, "family", "Family", "", "family, hexadecimal"),
    QUARNEX_CODE(QV_MODEL, "model", "Model", "", "model, hexadecimal"),
    QUARNEX_CODE(QV_STEPPING, "stepping", "Stepping", "", "stepping, hexadecimal"),
    QUARNEX_CODE(QV_DISPLAY_FAMILY, "display_family", "Display family", "",
                 "family plus extended family, hexadecimal"),
    QUARNEX_CODE(QV_DISPLAY_MODEL, "display_model", "Display model", "",
                 "extended model * 16 + model, hexadecimal"),
    QUARNEX_CODE(QV_STEPPING_NAME, "stepping_name", "Stepping name", "", "stepping or revision name"),
    QUARNEX_CODE(QV_BRAND, "brand", "Brand", "", "brand string"),
    QUARNEX_CODE(QV_L1_DATA, "l1_data", "L1 data", "", "first-level data cache (\"4x32 KBytes\")"),
    QUARNEX_CODE(QV_L1_INSTRUCTION, "l1_instruction", "L1 instruction", "",
                 "first-level instruction or trace cache"),
    QUARNEX_CODE(QV_L2, "l2", "L2", "", "second-level cache"),
    QUARNEX_CODE(QV_L3, "l3", "L3", "", "third-level cache"),
    QUARNEX_CODE(QV_RATED_CLOCK, "rated_clock", "Rated clock", " MHz", "multiplier * bus clock, MHz"),
    QUARNEX_CODE(QV_BUS_CLOCK, "bus_clock", "Bus clock", " MHz", "bus clock, MHz"),
    QUARNEX_CODE(QV_CORE_CLOCK, "core_clock", "Core clock", " MHz", "measured core clock, MHz"),
    QUARNEX_CODE(QV_MULTIPLIER, "multiplier", "Multiplier", "", "multiplier, with its range when known"),
    QUARNEX_CODE(QV_INSTRUCTION_SETS, "instruction_sets", "Instruction sets", "",
                 "instruction-set extensions"),
    QUARNEX_CODE(QV_MODEL_NAME, "model_name", "Model name", "", "marketing model name"),
    QUARNEX_CODE(QV_MODEL_DESIGNATION, "model_designation", "Designation", "",
                 "short model designation (\"E6300\")"),
    QUARNEX_CODE(QV_VERSION, "version", "Version", "", "library version text"),
    QUARNEX_CODE(QV_LOGO_FILE, "logo_file", "Logo", "", "logo file name (\"i27.bmp\")"),
    QUARNEX_CODE(QV_FREQUENCY, "frequency", "Brand frequency", "", "frequency named in an Intel brand string"),
    QUARNEX_CODE(QV_TDP, "tdp", "TDP", "", "thermal design power (\"95W\")"),
};

#undef QUARNEX_CODE

bool parseDecimal(std::string_view text, int& value) {
    size_t i = 0;
    bool negative = false;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) negative = text[i++] == '-';
    if (i == text.size() || text.size() - i > 4) return false;
    int n = 0;
    for (; i < text.size(); ++i) {
        if (text[i] < '0' || text[i] > '9') return false;
        n = n * 10 + (text[i] - '0');
    }
    value = negative ? -n : n;
    return true;
}

bool sameText(std::string_view a, const char* b) {
    size_t i = 0;
    for (; i < a.size(); ++i) {
        if (b[i] == '\0' || lowerAscii(a[i]) != lowerAscii(b[i])) return false;
    }
    return b[i] == '\0';
}

}  // namespace

std::span<const CodeInfo> answeringCodes() { return kCodes; }

const CodeInfo* codeInfo(int code) {
    for (const CodeInfo& info : kCodes) {
        if (info.code == code) return &info;
    }
    return nullptr;
}

bool parseCode(std::string_view text, int& code) {
    int number = 0;
    if (parseDecimal(text, number)) {
        if (number < kFirstCode || number > kLastCode) return false;
        code = number;
        return true;
    }
    for (const CodeInfo& info : kCodes) {
        if (sameText(text, info.constant.get()) || sameText(text, info.key.get())) {
            code = info.code;
            return true;
        }
    }
    return false;
}

}  // namespace quarnex::cli
