// Vendor dispatch: the routine chosen by the vendor code, the code name cut
// from the name, and the frame the Intel and AMD routines share.
#include <gtest/gtest.h>

#include <string>

#include "core/text.h"
#include "identify/identification_frame.h"
#include "simulated_host.h"

using quarnex::ProcessorRecord;
using quarnex::testing::machineFromText;
using quarnex::testing::SimulatedHost;

namespace {

std::string codeNameOf(const char* name, unsigned cap = 65) {
    char out[65];
    quarnex::copyText(out, "stale");
    quarnex::extractCodeName(name, out, cap);
    return out;
}

TEST(CodeName, TextInTheFirstParenthesesElseTheWholeName) {
    const struct {
        const char* name;
        const char* codeName;
    } cases[] = {
        {"Pentium 4 (Northwood-128K)", "Northwood-128K"},
        {"Mobile Celeron (Coppermine-128K)", "Coppermine-128K"},
        {"Core 2 Extreme QX6800 (Kentsfield)", "Kentsfield"},
        // No blank before the parenthesis.
        {"Intel Processor(Ivy Bridge-E)", "Ivy Bridge-E"},
        {"Intel Processor(Sandy Bridge-EP)", "Sandy Bridge-EP"},
        // No closing parenthesis: up to the end of the name.
        {"Athlon 64 (Venice", "Venice"},
        {"Intel Processor(Haswell", "Haswell"},
        {"Pentium (", ""},
        {"K6 ()", ""},
        // The first pair decides; the cut ends at the first ")" after "(".
        {"Athlon (Thunderbird) (Slot A)", "Thunderbird"},
        {"A (B (C))", "B (C"},
        {"Athlon) X2 (Brisbane)", "Brisbane"},
        // No "(": the whole name.
        {"486SX2", "486SX2"},
        {"Unknown CPU", "Unknown CPU"},
        {"Phenom) II", "Phenom) II"},
        {"", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(codeNameOf(c.name), c.codeName) << c.name;
}

TEST(CodeName, CutToTheBuffer) {
    EXPECT_EQ(codeNameOf("Pentium 4 (Northwood-128K)", 6), "North");
    EXPECT_EQ(codeNameOf("Geode LX", 4), "Geo");
    EXPECT_EQ(codeNameOf("Pentium 4 (Northwood-128K)", 1), "");
}

TEST(VendorDispatch, OtherVendorCodesRunOnlyTheOtherVendorsRoutine) {
    for (uint32_t vendorCode : {0u, 3u, 0xFFFFFFFFu}) {
        SimulatedHost host(machineFromText("quarnex-machine 1\nsystem 1 0 4\n"));
        ProcessorRecord& r = host.state().record;
        r.vendorCode = vendorCode;
        r.signature = 0x6F6;  // an Intel stepping key: not looked up
        quarnex::copyText(r.codeName, "earlier");
        r.identifyProcessor();
        EXPECT_STREQ(r.cpuName, "MIPS R4000") << vendorCode;
        EXPECT_STREQ(r.codeName, "MIPS R4000");
        EXPECT_STREQ(r.modelKey, "");
        EXPECT_STREQ(r.logoName, "");
        EXPECT_STREQ(r.steppingName, "");
        EXPECT_EQ(r.logoNumber, 0u);
    }
}

TEST(VendorDispatch, EmptyNameGivesEmptyCodeName) {
    SimulatedHost host(machineFromText("quarnex-machine 1\nsystem 0 686 6\n"));
    ProcessorRecord& r = host.state().record;
    quarnex::copyText(r.codeName, "earlier");
    r.identifyProcessor();
    EXPECT_STREQ(r.cpuName, "");
    EXPECT_STREQ(r.codeName, "");
}

TEST(VendorDispatch, IntelAndAmdRunTheirOwnRoutines) {
    const struct {
        uint32_t vendorCode;
        uint32_t signature;
        uint32_t extSignature;
        char logoLetter;
        const char* steppingName;
    } cases[] = {
        {1, 0x000006F6, 0, 'i', "B2"},
        {2, 0x00000F42, 0x00100F42, 'a', "RB-C2"},
    };
    for (const auto& c : cases) {
        SimulatedHost host(machineFromText("quarnex-machine 1\nsystem 3 0 4\n"));
        ProcessorRecord& r = host.state().record;
        r.vendorCode = c.vendorCode;
        r.signature = c.signature;
        r.extSignature = c.extSignature;
        r.family = (c.signature >> 8) & 0xF;
        r.model = (c.signature >> 4) & 0xF;
        r.stepping = c.signature & 0xF;
        r.identifyProcessor();
        EXPECT_EQ(r.logoName[0], c.logoLetter) << c.vendorCode;
        EXPECT_STREQ(r.steppingName, c.steppingName);
        EXPECT_STRNE(r.cpuName, "PowerPC 604");  // the system report is not read
        EXPECT_EQ(std::string(r.codeName), codeNameOf(r.cpuName));
    }
}

TEST(VendorDispatch, SecondRunOnAnUnchangedRecordChangesNothing) {
    for (uint32_t vendorCode : {0u, 1u, 2u}) {
        SimulatedHost host(machineFromText("quarnex-machine 1\nsystem 2 0 21164\n"));
        ProcessorRecord& r = host.state().record;
        r.vendorCode = vendorCode;
        r.signature = 0x000106A4;
        r.family = 6;
        r.model = 10;
        r.stepping = 4;
        quarnex::copyText(r.brandString, "Intel(R) Xeon(R) CPU W3520 @ 2.67GHz");
        r.identifyProcessor();
        const ProcessorRecord first = r;
        r.identifyProcessor();
        EXPECT_STREQ(r.cpuName, first.cpuName) << vendorCode;
        EXPECT_STREQ(r.codeName, first.codeName);
        EXPECT_STREQ(r.package, first.package);
        EXPECT_STREQ(r.technology, first.technology);
        EXPECT_STREQ(r.modelKey, first.modelKey);
        EXPECT_STREQ(r.logoName, first.logoName);
        EXPECT_STREQ(r.steppingName, first.steppingName);
        EXPECT_EQ(r.logoNumber, first.logoNumber);
        EXPECT_EQ(r.clockMethod, first.clockMethod);
    }
}

TEST(IdentificationFrame, BeginSetsStartValuesAndLooksUpTheStepping) {
    ProcessorRecord r;
    r.vendorCode = 1;
    r.signature = 0x000106A4;
    quarnex::copyText(r.brandString, "Intel(R) Xeon(R) CPU W3520 @ 2.67GHz");
    quarnex::copyText(r.modelKey, "intel Core i7");
    quarnex::IdentificationTexts texts;
    quarnex::copyText(texts.name, "left over");
    quarnex::copyText(texts.package, "left over");
    quarnex::copyText(texts.technology, "left over");
    quarnex::beginIdentification(r, "intel CPU", texts);
    EXPECT_STREQ(r.modelKey, "intel CPU");
    EXPECT_STREQ(r.steppingName, "C0/C1");
    EXPECT_STREQ(texts.name, "");
    EXPECT_STREQ(texts.package, "");
    EXPECT_STREQ(texts.technology, "");
}

TEST(IdentificationFrame, FinishBuildsTheLogoNameAndCopiesTheTexts) {
    ProcessorRecord r;
    quarnex::IdentificationTexts texts;
    quarnex::copyText(texts.name, "Pentium 4 (Northwood)");
    quarnex::copyText(texts.package, "Socket 478");
    quarnex::copyText(texts.technology, "0.13");
    r.logoNumber = 12;
    quarnex::finishIdentification(r, 'i', texts);
    EXPECT_STREQ(r.logoName, "i12");
    EXPECT_STREQ(r.cpuName, "Pentium 4 (Northwood)");
    EXPECT_STREQ(r.package, "Socket 478");
    EXPECT_STREQ(r.technology, "0.13");
    r.logoNumber = 7;
    quarnex::finishIdentification(r, 'a', quarnex::IdentificationTexts{});
    EXPECT_STREQ(r.logoName, "a7");
    EXPECT_STREQ(r.cpuName, "");
    EXPECT_STREQ(r.package, "");
}

}  // namespace
