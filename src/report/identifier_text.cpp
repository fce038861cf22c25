#include "report/identifier_text.h"

#include <cstring>

#include "core/module_state.h"
#include "core/text.h"
#include "modelname/cpuid_query.h"

namespace quarnex {

const char* processorIdText() {
    char* out = moduleState().report.processorIdBuffer;
    out[0] = '\0';
    uint32_t sig, b, c, feat;
    cpuidQuery(1, &sig, &b, &c, &feat);
    uint32_t words[3];
    int count;
    if (feat & (1u << 18)) {
        uint32_t a3, b3, serialLow, serialHigh;
        cpuidQuery(3, &a3, &b3, &serialLow, &serialHigh);
        words[0] = sig;
        words[1] = serialHigh;
        words[2] = serialLow;
        count = 3;
    } else {
        words[0] = feat;
        words[1] = sig;
        count = 2;
    }
    static constexpr char kDigits[] = "0123456789ABCDEF";
    size_t pos = 0;
    for (int w = 0; w < count; ++w) {
        for (int nibble = 7; nibble >= 0; --nibble) {
            out[pos++] = kDigits[(words[w] >> (4 * nibble)) & 0xF];
            if (nibble == 4 || (nibble == 0 && w + 1 < count)) out[pos++] = '-';
        }
    }
    out[pos] = '\0';
    return out[0] ? out : "N/A";
}

const char* identifierText() {
    char* out = moduleState().report.identifierBuffer;
    out[0] = '\0';
    uint32_t a, b, c, d;
    cpuidQuery(0, &a, &b, &c, &d);
    char vendor[12];
    std::memcpy(vendor + 0, &b, 4);
    std::memcpy(vendor + 4, &d, 4);
    std::memcpy(vendor + 8, &c, 4);
    if (std::memcmp(vendor, "GenuineIntel", 12) == 0 || std::memcmp(vendor, "AuthenticAMD", 12) == 0) {
        copyText(out, sizeof moduleState().report.identifierBuffer, processorIdText());
    }
    return out[0] ? out : "N/A";
}

}  // namespace quarnex
