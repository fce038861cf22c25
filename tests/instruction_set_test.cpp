// The instruction-set list of code 30: Intel's terms for every vendor but
// AMD, AMD's terms for AMD, from the CPUID of the processor the call runs on.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "platform/system.h"
#include "core/report_state.h"
#include "report/instruction_set_text.h"
#include "simulated_host.h"

using quarnex::testing::machineFromText;
using quarnex::testing::SimulatedHost;

namespace {

constexpr uint32_t bit(unsigned n) { return 1u << n; }

const char* kIntel = "756E6547 6C65746E 49656E69";
const char* kAmd = "68747541 444D4163 69746E65";
const char* kCentaur = "746E6543 736C7561 48727561";

struct Features {
    uint32_t ecx = 0;     // leaf 1
    uint32_t edx = 0;     // leaf 1
    uint32_t extEcx = 0;  // leaf 0x80000001
    uint32_t extEdx = 0;  // leaf 0x80000001
    uint32_t maxExtLeaf = 0x80000008u;
};

std::string machine(const char* vendor, const Features& f) {
    char text[400];
    std::snprintf(text, sizeof text,
                  "quarnex-machine 1\ncpuid 0 0000000B %s\ncpuid 1 00000000 00000000 %08X %08X\n"
                  "cpuid 80000000 %08X 0 0 0\ncpuid 80000001 00000000 00000000 %08X %08X\n",
                  vendor, f.ecx, f.edx, f.maxExtLeaf, f.extEcx, f.extEdx);
    return text;
}

std::string listOf(const char* vendor, const Features& f) {
    SimulatedHost host(machineFromText(machine(vendor, f)));
    return host.ask(QV_INSTRUCTION_SETS);
}

// Leaf 1 ECX bits: SSE3 0, VMX 5, SSSE3 9, CMPXCHG16B 13, SSE4.1 19,
// SSE4.2 20, AES 25, XSAVE 26, OSXSAVE 27, AVX 28. Leaf 1 EDX: MMX 23,
// SSE 25, SSE2 26. Leaf 0x80000001 ECX: SVM 2, SSE4A 6; EDX: AMD MMX
// extensions 22, MMX 23, long mode 29, 3DNow! extensions 30, 3DNow! 31.
TEST(InstructionSets, IntelList) {
    const uint32_t mmxSse2 = bit(23) | bit(25) | bit(26);
    const uint32_t allSse = bit(0) | bit(9) | bit(19) | bit(20);
    const struct {
        Features features;
        const char* answer;
    } cases[] = {
        {{.edx = mmxSse2}, "MMX,SSE(1,2)"},
        {{.ecx = allSse | bit(13) | bit(5) | bit(25) | bit(26) | bit(27), .edx = mmxSse2},
         "MMX,SSE(1,2,3,3S,4.1,4.2),EM64T,VT-x,AES,AVX"},
        // Long mode stands in for a missing CMPXCHG16B.
        {{.edx = bit(23), .extEdx = bit(29)}, "MMX,EM64T"},
        {{.ecx = bit(13), .edx = bit(23)}, "MMX,EM64T"},
        // AVX from XSAVE with OSXSAVE only, never from the AVX bit.
        {{.ecx = bit(28) | bit(26), .edx = bit(23)}, "MMX"},
        {{.ecx = bit(26) | bit(27), .edx = bit(23)}, "MMX,AVX"},
        // Without MMX the list starts with a comma.
        {{.edx = bit(25) | bit(26)}, ",SSE(1,2)"},
        {{.ecx = bit(0)}, ",SSE(3)"},
        {{.ecx = bit(20)}, ",SSE(4.2)"},
        // SSSE3 shows only inside a group that another SSE bit opens.
        {{.ecx = bit(9)}, "N/A"},
        {{.ecx = bit(9) | bit(19)}, ",SSE(3S,4.1)"},
        // AMD's own bits mean nothing in the Intel list.
        {{.extEcx = bit(2) | bit(6), .extEdx = bit(22) | bit(30) | bit(31)}, "N/A"},
        {{}, "N/A"},
    };
    for (const auto& c : cases) EXPECT_EQ(listOf(kIntel, c.features), c.answer) << c.answer;
}

TEST(InstructionSets, AmdList) {
    const struct {
        Features features;
        const char* answer;
    } cases[] = {
        {{.ecx = bit(0) | bit(13), .edx = bit(25) | bit(26), .extEcx = bit(6) | bit(2),
          .extEdx = bit(22) | bit(23) | bit(30) | bit(31)},
         "MMX(+),3DNow!(+),SSE(1/2/3/4A),X86-64,AMD-V"},
        {{.extEdx = bit(23) | bit(31)}, "MMX,3DNow!"},
        // The MMX of the AMD list is the extended leaf's bit, not leaf 1's.
        {{.edx = bit(23) | bit(25)}, ",SSE(1)"},
        // The 64-bit item from CMPXCHG16B alone; long mode is not read.
        {{.extEdx = bit(23) | bit(29)}, "MMX"},
        {{.ecx = bit(9) | bit(13), .extEcx = bit(6)}, ",SSE(4A),SSSE3,X86-64"},
        // SSSE3 stands outside the group here.
        {{.ecx = bit(9)}, ",SSSE3"},
        // Intel's items do not exist in the AMD list.
        {{.ecx = bit(5) | bit(25) | bit(26) | bit(27)}, "N/A"},
        {{}, "N/A"},
    };
    for (const auto& c : cases) EXPECT_EQ(listOf(kAmd, c.features), c.answer) << c.answer;
}

TEST(InstructionSets, LongestListsFitTheBuffer) {
    // The list is built in a 128-byte buffer; every bit set in both vendors'
    // terms still fits whole.
    EXPECT_EQ(sizeof quarnex::ReportState{}.instructionSetBuffer, 128u);
    const Features all{.ecx = 0xFFFFFFFFu, .edx = 0xFFFFFFFFu, .extEcx = 0xFFFFFFFFu, .extEdx = 0xFFFFFFFFu};
    EXPECT_EQ(listOf(kIntel, all), "MMX,SSE(1,2,3,3S,4.1,4.2),EM64T,VT-x,AES,AVX");
    EXPECT_EQ(listOf(kAmd, all), "MMX(+),3DNow!(+),SSE(1/2/3/4A),SSSE3,X86-64,AMD-V");
}

TEST(InstructionSets, OtherVendorsGetTheIntelList) {
    const Features f{.ecx = bit(0), .edx = bit(23) | bit(25) | bit(26), .extEdx = bit(22) | bit(31)};
    EXPECT_EQ(listOf(kCentaur, f), "MMX,SSE(1,2,3)");
}

TEST(InstructionSets, ExtendedBitsNeedTheExtendedLeaf) {
    // A processor without extended leaves may answer 0x80000001 with the
    // registers of another leaf: their bits must not read as long mode or
    // 3DNow!.
    for (uint32_t limit : {0x00000002u, 0x80000000u}) {
        EXPECT_EQ(listOf(kIntel, {.edx = bit(23), .extEdx = bit(29), .maxExtLeaf = limit}), "MMX") << limit;
        EXPECT_EQ(listOf(kAmd, {.extEcx = bit(2), .extEdx = bit(23) | bit(31), .maxExtLeaf = limit}), "N/A") << limit;
    }
}

TEST(InstructionSets, AnswerOfCodeThirtyFollowsTheAffinityArgument) {
    std::string text =
        "quarnex-machine 1\ncpuid 0 0000000B 756E6547 6C65746E 49656E69\n"
        "cpu 0\ncpuid 1 0 0 0 00800000\n"
        "cpu 1\ncpuid 1 0 0 0 06800000\n";
    SimulatedHost host(machineFromText(text));
    EXPECT_EQ(host.ask(QV_INSTRUCTION_SETS, 0), "MMX");
    EXPECT_EQ(host.ask(QV_INSTRUCTION_SETS, 1), "MMX,SSE(1,2)");
}

// This machine: the list the processor's own CPUID bits give, put together
// here item by item.
TEST(InstructionSets, ThisMachine) {
    quarnex::SystemSeam& native = quarnex::nativeSeam();
    const quarnex::CpuidResult leaf0 = native.cpuid(0, 0);
    const quarnex::CpuidResult leaf1 = native.cpuid(1, 0);
    const uint32_t maxExt = native.cpuid(0x80000000u, 0).eax;
    const quarnex::CpuidResult ext1 =
        maxExt >= 0x80000001u && maxExt <= 0x8000FFFFu ? native.cpuid(0x80000001u, 0) : quarnex::CpuidResult{};
    auto has = [](uint32_t reg, unsigned n) { return (reg & bit(n)) != 0; };
    const bool amd = leaf0.ebx == 0x68747541u && leaf0.edx == 0x69746E65u && leaf0.ecx == 0x444D4163u;

    std::vector<std::string> items;
    std::vector<std::string> sse;
    std::string mmx;
    if (amd) {
        mmx = has(ext1.edx, 22) ? "MMX(+)" : has(ext1.edx, 23) ? "MMX" : "";
        const std::string now = has(ext1.edx, 30) ? "3DNow!(+)" : has(ext1.edx, 31) ? "3DNow!" : "";
        if (!now.empty()) items.push_back(now);
        if (has(leaf1.edx, 25)) sse.push_back("1");
        if (has(leaf1.edx, 26)) sse.push_back("2");
        if (has(leaf1.ecx, 0)) sse.push_back("3");
        if (has(ext1.ecx, 6)) sse.push_back("4A");
    } else {
        mmx = has(leaf1.edx, 23) ? "MMX" : "";
        if (has(leaf1.edx, 25)) sse.push_back("1");
        if (has(leaf1.edx, 26)) sse.push_back("2");
        if (has(leaf1.ecx, 0)) sse.push_back("3");
        const bool group = !sse.empty() || has(leaf1.ecx, 19) || has(leaf1.ecx, 20);
        if (group && has(leaf1.ecx, 9)) sse.push_back("3S");
        if (has(leaf1.ecx, 19)) sse.push_back("4.1");
        if (has(leaf1.ecx, 20)) sse.push_back("4.2");
    }
    if (!sse.empty()) {
        std::string group = "SSE(";
        for (size_t i = 0; i < sse.size(); ++i) group += (i ? (amd ? "/" : ",") : "") + sse[i];
        items.push_back(group + ")");
    }
    if (amd) {
        if (has(leaf1.ecx, 9)) items.push_back("SSSE3");
        if (has(leaf1.ecx, 13)) items.push_back("X86-64");
        if (has(ext1.ecx, 2)) items.push_back("AMD-V");
    } else {
        if (has(leaf1.ecx, 13) || has(ext1.edx, 29)) items.push_back("EM64T");
        if (has(leaf1.ecx, 5)) items.push_back("VT-x");
        if (has(leaf1.ecx, 25)) items.push_back("AES");
        if (has(leaf1.ecx, 26) && has(leaf1.ecx, 27)) items.push_back("AVX");
    }
    std::string expected = mmx;
    for (const std::string& item : items) expected += "," + item;
    if (expected.empty()) expected = "N/A";

    quarnex::installSeam(nullptr);
    EXPECT_EQ(quarnex::instructionSetText(), expected);
    EXPECT_EQ(QvFunc(QV_INSTRUCTION_SETS, 0, "0", nullptr), expected);
    RecordProperty("instructionSets", expected);
}

}  // namespace
