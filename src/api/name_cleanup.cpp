// The answers of the model name and the model designation: the texts of the
// model-name resolution, or, when it does not know the processor, texts
// recovered from the processor's own brand string.
#include "api/name_cleanup.h"

#include <cstring>

#include "core/module_state.h"
#include "core/text.h"
#include "modelname/model_name_dispatcher.h"

namespace quarnex {

namespace {

constexpr size_t kWorkCap = sizeof(DetectionSnapshot::workText);
constexpr size_t kScratchCap = sizeof(DetectionSnapshot::scratchText);

long findText(const char* text, const char* part) {
    const char* at = std::strstr(text, part);
    return at ? long(at - text) : -1;
}

void deleteFront(char* text, size_t count) {
    const size_t length = std::strlen(text);
    if (count > length) count = length;
    std::memmove(text, text + count, length - count + 1);
}

void reverseText(char* text) {
    for (size_t i = 0, j = std::strlen(text); i + 1 < j; ++i, --j) {
        const char c = text[i];
        text[i] = text[j - 1];
        text[j - 1] = c;
    }
}

void lowerText(char* text) {
    for (; *text; ++text) *text = lowerAscii(*text);
}

void deleteLeadingBlanks(char* text) {
    size_t n = 0;
    while (text[n] == ' ') ++n;
    deleteFront(text, n);
}

// The resolution's text names no processor.
bool unresolved(char* work, const char* text) {
    copyText(work, kWorkCap, text);
    lowerText(work);
    return findText(work, "unknow") >= 0;
}

// The brand text without its clock ("... @ 3.40GHz"), parentheses and "CPU",
// blanks collapsed, into scratch.
void cleanBrandText(DetectionSnapshot& s) {
    char* work = s.workText;
    copyText(work, kWorkCap, s.snapBrand);
    reverseText(work);
    const long hz = findText(work, "zH");
    if (hz >= 0) {
        deleteFront(work, size_t(hz));
        size_t n = 0;
        while (work[n] != '\0' && work[n] != ' ') ++n;
        deleteFront(work, n);
    }
    size_t n = 0;
    while (work[n] == ' ' || work[n] == '@') ++n;
    deleteFront(work, n);
    reverseText(work);

    for (char* open = std::strchr(work, '('); open; open = std::strchr(open, '(')) {
        while (*open != '\0' && *open != ')') *open++ = ' ';
        if (*open == ')') *open = ' ';
    }
    if (char* cpu = std::strstr(work, "CPU")) std::memset(cpu, ' ', 3);

    char* scratch = s.scratchText;
    size_t length = 0;
    for (const char* p = work; *p && length + 1 < kScratchCap; ++p) {
        if (*p == ' ' && length > 0 && scratch[length - 1] == ' ') continue;
        scratch[length++] = *p;
    }
    scratch[length] = '\0';
}

// A Q-series quad core of the low power class carries an "s".
void markLowPowerQuad(DetectionSnapshot& s) {
    char* scratch = s.scratchText;
    const size_t length = std::strlen(scratch);
    if (length <= 1) return;
    size_t last = 0;
    for (size_t d = 0; d + 1 < length; ++d) {
        if (scratch[d] == 'Q' && scratch[d + 1] >= '0' && scratch[d + 1] <= '9') last = d;
    }
    if (last != 0 && s.snapTdpClass == 1 && scratch[length - 1] != 's') appendText(scratch, kScratchCap, "s");
}

// The model number of the brand text: what follows "CPU", without the
// clock; empty when it holds no digit.
void brandModelNumber(DetectionSnapshot& s) {
    char* work = s.workText;
    char* scratch = s.scratchText;
    scratch[0] = '\0';
    copyText(work, kWorkCap, s.snapBrand);
    reverseText(work);
    const long hz = findText(work, "zH");
    if (hz < 0) return;
    deleteFront(work, size_t(hz));
    const long blank = findText(work, " ");
    if (blank >= 0) deleteFront(work, size_t(blank) + 1);
    const long at = findText(work, "@");
    if (at >= 0) deleteFront(work, size_t(at) + 1);
    reverseText(work);
    const long cpu = findText(work, "CPU");
    if (cpu >= 0) deleteFront(work, size_t(cpu) + 3);

    size_t length = 0;
    int digits = 0;
    for (const char* p = work; *p && length + 1 < kScratchCap; ++p) {
        if (*p == ' ' && length == 0) continue;
        if (*p >= '0' && *p <= '9') ++digits;
        scratch[length++] = *p;
        scratch[length] = '\0';
    }
    while (length > 0 && scratch[length - 1] == ' ') scratch[--length] = '\0';
    if (digits == 0) scratch[0] = '\0';
}

}  // namespace

void modelNameAnswer(ModuleState& m, char* out, unsigned cap) {
    DetectionSnapshot& s = m.snapshot;
    copyText(out, cap, resolveModelNameFromSnapshot(m));
    if (s.snapBlackEdition == 1) appendText(out, cap, " Black Edition");
    if (!unresolved(s.workText, out)) return;
    if (s.snapVendorCode != 1) {
        copyText(out, cap, s.snapModelKey);
        return;
    }
    cleanBrandText(s);
    if (s.scratchText[0] == '\0') {
        copyText(out, cap, s.snapModelKey);
        return;
    }
    markLowPowerQuad(s);
    copyText(out, cap, s.scratchText);
}

void modelDesignationAnswer(ModuleState& m, char* out, unsigned cap) {
    DetectionSnapshot& s = m.snapshot;
    resolveModelNameFromSnapshot(m);
    const char* chosen = m.modelName.nameWork;
    if (unresolved(s.workText, chosen) && s.snapVendorCode == 1) {
        brandModelNumber(s);
        if (s.scratchText[0] != '\0') chosen = s.scratchText;
    }
    copyText(s.workText, kWorkCap, chosen);
    deleteLeadingBlanks(s.workText);
    copyText(out, cap, s.workText);
}

}  // namespace quarnex
