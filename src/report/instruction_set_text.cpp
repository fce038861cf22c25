#include "report/instruction_set_text.h"

#include <cstring>

#include "core/module_state.h"
#include "core/text.h"
#include "modelname/cpuid_query.h"

namespace quarnex {

namespace {

constexpr bool bit(uint32_t value, unsigned position) { return ((value >> position) & 1u) != 0; }

struct FeatureRegisters {
    uint32_t leaf1Ecx = 0;
    uint32_t leaf1Edx = 0;
    uint32_t ext1Ecx = 0;
    uint32_t ext1Edx = 0;
};

// The items of the SSE group: each appended with its separator when its bit
// is set; the group is written only when one of the mask bits is set.
struct SseItem {
    bool present;
    bool inMask;
    const char* text;
};

template <size_t N>
void appendSseGroup(char* out, size_t cap, const SseItem (&items)[N]) {
    bool any = false;
    for (const SseItem& item : items) any = any || (item.inMask && item.present);
    if (!any) return;
    appendText(out, cap, ",SSE(");
    for (const SseItem& item : items) {
        if (item.present) appendText(out, cap, item.text);
    }
    // The last item's separator becomes the closing parenthesis.
    const size_t length = std::strlen(out);
    out[length - 1] = '\0';
    appendText(out, cap, ")");
}

void buildAmdList(char* out, size_t cap, const FeatureRegisters& f) {
    if (bit(f.ext1Edx, 22)) {
        appendText(out, cap, "MMX(+)");
    } else if (bit(f.ext1Edx, 23)) {
        appendText(out, cap, "MMX");
    }
    if (bit(f.ext1Edx, 30)) {
        appendText(out, cap, ",3DNow!(+)");
    } else if (bit(f.ext1Edx, 31)) {
        appendText(out, cap, ",3DNow!");
    }
    const SseItem sse[] = {
        {.present = bit(f.leaf1Edx, 25), .inMask = true, .text = "1/"},
        {.present = bit(f.leaf1Edx, 26), .inMask = true, .text = "2/"},
        {.present = bit(f.leaf1Ecx, 0), .inMask = true, .text = "3/"},
        {.present = bit(f.ext1Ecx, 6), .inMask = true, .text = "4A/"},
    };
    appendSseGroup(out, cap, sse);
    if (bit(f.leaf1Ecx, 9)) appendText(out, cap, ",SSSE3");
    // The 64-bit item follows CMPXCHG16B alone on AMD.
    if (bit(f.leaf1Ecx, 13)) appendText(out, cap, ",X86-64");
    if (bit(f.ext1Ecx, 2)) appendText(out, cap, ",AMD-V");
}

void buildIntelList(char* out, size_t cap, const FeatureRegisters& f) {
    if (bit(f.leaf1Edx, 23)) appendText(out, cap, "MMX");
    const SseItem sse[] = {
        {.present = bit(f.leaf1Edx, 25), .inMask = true, .text = "1,"},
        {.present = bit(f.leaf1Edx, 26), .inMask = true, .text = "2,"},
        {.present = bit(f.leaf1Ecx, 0), .inMask = true, .text = "3,"},
        {.present = bit(f.leaf1Ecx, 9), .inMask = false, .text = "3S,"},
        {.present = bit(f.leaf1Ecx, 19), .inMask = true, .text = "4.1,"},
        {.present = bit(f.leaf1Ecx, 20), .inMask = true, .text = "4.2,"},
    };
    appendSseGroup(out, cap, sse);
    if (bit(f.leaf1Ecx, 13) || bit(f.ext1Edx, 29)) appendText(out, cap, ",EM64T");
    if (bit(f.leaf1Ecx, 5)) appendText(out, cap, ",VT-x");
    if (bit(f.leaf1Ecx, 25)) appendText(out, cap, ",AES");
    // AVX is reported from XSAVE with OSXSAVE, not from the AVX bit.
    if (bit(f.leaf1Ecx, 26) && bit(f.leaf1Ecx, 27)) appendText(out, cap, ",AVX");
}

}  // namespace

const char* instructionSetText() {
    char* out = moduleState().report.instructionSetBuffer;
    const size_t cap = sizeof moduleState().report.instructionSetBuffer;
    out[0] = '\0';

    // "AuthenticAMD" in EBX, EDX, ECX of leaf 0.
    uint32_t a, b, c, d;
    cpuidQuery(0, &a, &b, &c, &d);
    const bool amd = b == 0x68747541u && d == 0x69746E65u && c == 0x444D4163u;

    FeatureRegisters f;
    cpuidQuery(1, &a, &b, &f.leaf1Ecx, &f.leaf1Edx);
    // A processor without the extended leaves may answer leaf 0x80000001
    // with the registers of another leaf; its extended bits then read 0.
    cpuidQuery(0x80000000u, &a, &b, &c, &d);
    if (a >= 0x80000001u && a <= 0x8000FFFFu) cpuidQuery(0x80000001u, &a, &b, &f.ext1Ecx, &f.ext1Edx);

    if (amd) {
        buildAmdList(out, cap, f);
    } else {
        buildIntelList(out, cap, f);
    }
    return out[0] ? out : "N/A";
}

}  // namespace quarnex
