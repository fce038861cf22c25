// AMD identification through the processor record: the model-number suffix
// and the socket of the K8 generation, the family branches, the rows that
// read the stepping name, the logo corrections and the fields that the clock
// code reads later.
#include <gtest/gtest.h>

#include <cstdlib>

#include "core/processor_record.h"
#include "core/text.h"
#include "identify/amd_identification.h"
#include "identify/amd_model_numbers.h"

namespace {

using quarnex::copyText;
using quarnex::ProcessorRecord;

ProcessorRecord amdRecord() {
    ProcessorRecord r;
    r.vendorCode = 2;
    r.coreCount = 1;
    r.osProcessorCount = 1;
    return r;
}

// ---------------------------------------------------------------------------
// Model-number suffix.

// The inputs of the K8 branch that the tests vary; the core class follows
// from the core count as CPUID collection derives it.
struct K8Inputs {
    uint32_t extModel = 0;
    uint32_t model = 0;
    uint32_t displayModel = 0;
    uint32_t packageBits = 0;
    uint32_t brandIndex = 0;
    uint32_t brandLow = 0;
    uint32_t brandHigh = 0;
    int32_t cores = 1;
    uint32_t l2 = 0;
    uint32_t fidVid = 0;
    uint32_t svm = 0;
    uint32_t amd64 = 0;
    uint32_t sse3 = 0;
    double ratedMultiplier = 0.0;
};

ProcessorRecord k8Record(const K8Inputs& in) {
    ProcessorRecord r = amdRecord();
    r.family = 15;
    r.familyPlusExt = 15;
    r.displayFamily = 15;
    r.extModel = in.extModel;
    r.model = in.model;
    r.displayModel = in.displayModel;
    r.amdExtModelBits = in.packageBits;
    r.brandIndex = in.brandIndex;
    r.amdBrandLow = in.brandLow;
    r.amdBrandHigh = in.brandHigh;
    r.coreCount = in.cores;
    r.amdCoreClass = in.cores == 4 ? 2 : (in.cores == 2 ? 1 : 0);
    r.cacheL2 = in.l2;
    r.fidVidControl = in.fidVid;
    r.hasSvm = in.svm;
    r.hasAmd64 = in.amd64;
    r.hasSse3 = in.sse3;
    r.ratedMultiplier = in.ratedMultiplier;
    return r;
}

struct NumberCase {
    K8Inputs in;
    const char* suffix;
};

ProcessorRecord numberRecord(const K8Inputs& in) {
    ProcessorRecord r = k8Record(in);
    copyText(r.modelNumberText, "(earlier)");
    return r;
}

TEST(AmdModelNumber, Suffixes) {
    const NumberCase cases[] = {
        {.in = {.extModel = 2, .brandIndex = 4, .brandLow = 10}, .suffix = " 3200+"},
        {.in = {.extModel = 1, .brandIndex = 33, .brandLow = 6}, .suffix = " 3000+"},
        {.in = {.extModel = 0, .brandIndex = 16, .brandLow = 5}, .suffix = " 248"},
        {.in = {.extModel = 2, .brandIndex = 46, .brandLow = 6}, .suffix = " 175"},
        {.in = {.extModel = 0, .brandIndex = 6, .ratedMultiplier = 14.0}, .suffix = "-62"},
        {.in = {.extModel = 0, .brandIndex = 6, .ratedMultiplier = 13.0}, .suffix = "-60"},
        {.in = {.extModel = 0, .brandIndex = 6, .ratedMultiplier = 14.5}, .suffix = ""},
        {.in = {.extModel = 1, .brandIndex = 10, .brandLow = 12}, .suffix = "-34"},
        {.in = {.extModel = 0, .brandIndex = 21, .brandLow = 2}, .suffix = " 842"},
        {.in = {.extModel = 3, .brandIndex = 24, .brandLow = 23}, .suffix = " 3200+"},
        {.in = {.extModel = 1, .brandIndex = 36, .brandLow = 33}, .suffix = "-57"},
        {.in = {.extModel = 1, .brandIndex = 58, .brandLow = 5}, .suffix = " 870"},
        {.in = {.extModel = 1, .brandIndex = 7, .brandLow = 5}, .suffix = ""},
        {.in = {.extModel = 1, .brandIndex = 59, .brandLow = 5}, .suffix = ""},
        {.in = {.extModel = 1, .brandIndex = 70, .brandLow = 5}, .suffix = ""},
        {.in = {.extModel = 4, .packageBits = 1, .brandIndex = 1, .brandLow = 10, .brandHigh = 6}, .suffix = " 229 HE"},
        {.in = {.extModel = 4, .packageBits = 1, .brandIndex = 4, .brandLow = 7, .brandHigh = 12}, .suffix = " 826 SE"},
        {.in = {.extModel = 4, .packageBits = 1, .brandIndex = 4, .brandLow = 7, .brandHigh = 2}, .suffix = " 826"},
        {.in = {.extModel = 4, .packageBits = 0, .brandIndex = 2, .brandLow = 27, .cores = 2}, .suffix = " TL-56"},
        {.in = {.extModel = 4, .packageBits = 0, .brandIndex = 2, .brandLow = 27, .cores = 1}, .suffix = " MK-56"},
        {.in = {.extModel = 4, .packageBits = 2, .brandIndex = 1, .brandLow = 19, .brandHigh = 6}, .suffix = " 1218 HE"},
        {.in = {.extModel = 4, .packageBits = 3, .brandIndex = 4, .brandLow = 10, .cores = 1}, .suffix = " 2500+"},
        {.in = {.extModel = 4, .packageBits = 3, .brandIndex = 5, .brandLow = 5}, .suffix = "-62"},
        {.in = {.extModel = 6, .packageBits = 3, .brandIndex = 6, .brandLow = 20, .cores = 2}, .suffix = " 4500+"},
        // NN - 1 below zero keeps its minus sign.
        {.in = {.extModel = 4, .packageBits = 1, .brandIndex = 1, .brandLow = 0}, .suffix = " 22-1"},
    };
    for (const NumberCase& c : cases) {
        ProcessorRecord r = numberRecord(c.in);
        quarnex::buildModelNumberText(r);
        EXPECT_STREQ(r.modelNumberText, c.suffix) << "extModel " << c.in.extModel << " bits " << c.in.packageBits
                                                  << " brand " << c.in.brandIndex << " NN " << c.in.brandLow;
        EXPECT_STREQ(r.cpuName, "");
    }
}

TEST(AmdModelNumber, BrandsWithoutANumberLeaveTheEarlierSuffix) {
    const NumberCase cases[] = {
        {.in = {.extModel = 0, .brandIndex = 0}, .suffix = "(earlier)"},
        {.in = {.extModel = 4, .packageBits = 0, .brandIndex = 3}, .suffix = "(earlier)"},
        {.in = {.extModel = 4, .packageBits = 1, .brandIndex = 2}, .suffix = "(earlier)"},
    };
    for (const NumberCase& c : cases) {
        ProcessorRecord r = numberRecord(c.in);
        quarnex::buildModelNumberText(r);
        EXPECT_STREQ(r.modelNumberText, c.suffix) << "brand " << c.in.brandIndex;
        EXPECT_STREQ(r.cpuName, "");
    }
}

TEST(AmdModelNumber, UnknownDesktopBrandIsAnEngineeringSample) {
    for (uint32_t brand : {0u, 2u, 3u, 7u}) {
        ProcessorRecord r = numberRecord({.extModel = 5, .packageBits = 3, .brandIndex = brand});
        quarnex::buildModelNumberText(r);
        EXPECT_STREQ(r.cpuName, "Engineering Sample") << brand;
        EXPECT_STREQ(r.modelNumberText, "(earlier)") << brand;
    }
}

TEST(AmdModelNumber, LowBrandNumberIsRaisedOnceSoASecondRunAgrees) {
    ProcessorRecord r = numberRecord({.extModel = 4, .packageBits = 3, .brandIndex = 4, .brandLow = 3, .cores = 2});
    quarnex::buildModelNumberText(r);
    EXPECT_EQ(r.amdBrandLow, 35u);
    EXPECT_STREQ(r.modelNumberText, " 6000+");
    quarnex::buildModelNumberText(r);
    EXPECT_EQ(r.amdBrandLow, 35u);
    EXPECT_STREQ(r.modelNumberText, " 6000+");
}

// ---------------------------------------------------------------------------
// Socket.

TEST(AmdSocket, FromPackageBitsOrDisplayModel) {
    const struct {
        uint32_t extModel, packageBits, displayModel;
        const char* socket;
    } cases[] = {
        {0, 0, 7, "Socket 939"},   {0, 0, 6, "(earlier)"},  {0, 0, 4, "Socket 754"},  {2, 0, 46, "Socket 754"},
        {1, 0, 37, "Socket 940"},  {0, 0, 5, "Socket 940"}, {3, 0, 63, "Socket 939"}, {2, 0, 64, "(earlier)"},
        {2, 0, 255, "(earlier)"},  {4, 0, 7, "Socket S1"},  {4, 1, 7, "Socket F"},    {5, 3, 7, "Socket AM2"},
        {4, 2, 7, ""},
    };
    for (const auto& c : cases) {
        ProcessorRecord r = amdRecord();
        r.extModel = c.extModel;
        r.amdExtModelBits = c.packageBits;
        r.displayModel = c.displayModel;
        copyText(r.package, "(earlier)");
        quarnex::buildSocketText(r);
        EXPECT_STREQ(r.package, c.socket) << "extModel " << c.extModel << " display model " << c.displayModel;
    }
}

// ---------------------------------------------------------------------------
// The K8 branch: whole names through identifyProcessor.

struct K8Case {
    K8Inputs in;
    const char* name;
    const char* modelKey;
    const char* logo;
};

TEST(AmdK8, Names) {
    const K8Case cases[] = {
        {.in = {.extModel = 2, .model = 15, .displayModel = 47, .brandIndex = 4, .brandLow = 10, .l2 = 512},
         .name = "Athlon 64 3200+ (Venice)", .modelKey = "AMD Athlon 64", .logo = "a7"},
        {.in = {.extModel = 0, .model = 5, .displayModel = 5, .brandIndex = 4, .brandLow = 10, .l2 = 1024},
         .name = "Athlon 64 3200+ (SledgeHammer)", .modelKey = "AMD Athlon 64", .logo = "a7"},
        {.in = {.extModel = 0, .model = 4, .brandIndex = 4, .brandLow = 8, .l2 = 1024},
         .name = "Athlon 64 3000+ (ClawHammer)", .modelKey = "AMD Athlon 64", .logo = "a7"},
        {.in = {.extModel = 0, .model = 12, .brandIndex = 4, .brandLow = 8, .l2 = 512},
         .name = "Athlon 64 3000+ (NewCastle)", .modelKey = "AMD Athlon 64", .logo = "a7"},
        {.in = {.extModel = 3, .brandIndex = 4, .brandLow = 10, .l2 = 512}, .name = "Athlon 64 3200+", .modelKey = "AMD Athlon 64", .logo = "a7"},
        {.in = {.extModel = 1, .brandIndex = 24, .brandLow = 23, .l2 = 1024},
         .name = "Athlon 64 3200+ (San Diego)", .modelKey = "AMD Athlon 64", .logo = "a7"},
        {.in = {.extModel = 1, .brandIndex = 46, .brandLow = 6, .cores = 2},
         .name = "Dual Core Opteron 175 HE (Denmark)", .modelKey = "AMD Dual Core Opteron", .logo = "a8"},
        {.in = {.extModel = 2, .brandIndex = 42, .brandLow = 6, .cores = 2},
         .name = "Dual Core Opteron 275 SE (Italy)", .modelKey = "AMD Dual Core Opteron", .logo = "a8"},
        {.in = {.extModel = 2, .brandIndex = 9, .brandLow = 8, .l2 = 512, .fidVid = 1},
         .name = "Mobile Athlon 64 3000+ [LV] (Oakville)", .modelKey = "AMD Mobile Athlon 64", .logo = "a10"},
        {.in = {.extModel = 2, .brandIndex = 9, .brandLow = 8, .l2 = 1024, .fidVid = 1},
         .name = "Mobile Athlon 64 3000+ [LV] (Lancaster)", .modelKey = "AMD Mobile Athlon 64", .logo = "a10"},
        {.in = {.extModel = 0, .model = 4, .brandIndex = 8, .brandLow = 8, .fidVid = 1},
         .name = "Mobile Athlon 64 3000+ (ClawHammer)", .modelKey = "AMD Mobile Athlon 64", .logo = "a10"},
        {.in = {.extModel = 1, .brandIndex = 8, .brandLow = 8, .fidVid = 1},
         .name = "Mobile Athlon 64 3000+ (Newark)", .modelKey = "AMD Mobile Athlon 64", .logo = "a10"},
        {.in = {.extModel = 2, .brandIndex = 10, .brandLow = 12, .svm = 0},
         .name = "Turion 64 ML-34 (Lancaster)", .modelKey = "AMD Mobile Athlon 64", .logo = "a13"},
        {.in = {.extModel = 2, .brandIndex = 11, .brandLow = 12, .svm = 1},
         .name = "Turion 64 MT-34 (Richmond)", .modelKey = "AMD Mobile Athlon 64", .logo = "a13"},
        {.in = {.extModel = 0, .brandIndex = 12, .brandLow = 2}, .name = "Opteron UP 142 (SledgeHammer)", .modelKey = "AMD Opteron UP", .logo = "a8"},
        {.in = {.extModel = 1, .brandIndex = 15, .brandLow = 2}, .name = "Opteron UP 142 EE (Venus)", .modelKey = "AMD Opteron UP", .logo = "a8"},
        {.in = {.extModel = 1, .brandIndex = 18, .brandLow = 5}, .name = "Opteron DP 248 HE (Troy)", .modelKey = "AMD Opteron DP", .logo = "a8"},
        {.in = {.extModel = 1, .brandIndex = 20, .brandLow = 5}, .name = "Opteron MP 848 (Athens)", .modelKey = "AMD Opteron MP", .logo = "a8"},
        {.in = {.extModel = 1, .brandIndex = 30, .brandLow = 6},
         .name = "Mobile Athlon XP-M 2800+ [LV] (Dublin)", .modelKey = "AMD Mobile Athlon XP-M", .logo = "a5"},
        {.in = {.extModel = 0, .brandIndex = 32, .brandLow = 6}, .name = "Athlon XP 2800+ (Paris)", .modelKey = "AMD Athlon XP", .logo = "a5"},
        {.in = {.extModel = 2, .brandIndex = 33, .brandLow = 6}, .name = "Mobile Sempron 3000+ (Albany)", .modelKey = "AMD Mobile Sempron", .logo = "a12"},
        {.in = {.extModel = 1, .brandIndex = 35, .brandLow = 6},
         .name = "Mobile Sempron 3000+ [LV] (Sonora)", .modelKey = "AMD Mobile Sempron", .logo = "a12"},
        {.in = {.extModel = 2, .displayModel = 31, .brandIndex = 34, .brandLow = 6, .l2 = 256},
         .name = "Sempron 3000+ (Winchester-256K)", .modelKey = "AMD Sempron", .logo = "a11"},
        {.in = {.extModel = 2, .displayModel = 44, .brandIndex = 34, .brandLow = 6, .l2 = 256},
         .name = "Sempron 3000+ (Palermo)", .modelKey = "AMD Sempron", .logo = "a11"},
        {.in = {.extModel = 2, .displayModel = 47, .brandIndex = 34, .brandLow = 6, .l2 = 256},
         .name = "Sempron 3000+", .modelKey = "AMD Sempron", .logo = "a11"},
        {.in = {.extModel = 1, .brandIndex = 38, .brandLow = 6}, .name = "Sempron 3000+ (Victoria)", .modelKey = "AMD Sempron", .logo = "a11"},
        {.in = {.extModel = 1, .brandIndex = 38, .brandLow = 6, .sse3 = 1}, .name = "Sempron 3000+ (Palermo)", .modelKey = "AMD Sempron", .logo = "a11"},
        {.in = {.extModel = 2, .displayModel = 35, .brandIndex = 5, .brandLow = 16, .cores = 2, .l2 = 512},
         .name = "Athlon 64 X2 3800+ (Toledo-512K)", .modelKey = "AMD Athlon 64 X2", .logo = "a14"},
        {.in = {.extModel = 2, .displayModel = 43, .brandIndex = 5, .brandLow = 16, .cores = 2, .l2 = 512},
         .name = "Athlon 64 X2 3800+ (Manchester)", .modelKey = "AMD Athlon 64 X2", .logo = "a14"},
        {.in = {.extModel = 2, .displayModel = 35, .brandIndex = 5, .brandLow = 22, .cores = 2, .l2 = 1024},
         .name = "Athlon 64 X2 4400+ (Toledo)", .modelKey = "AMD Athlon 64 X2", .logo = "a14"},
        {.in = {.extModel = 0, .brandIndex = 36, .brandLow = 27}, .name = "Athlon 64 FX-51 (SledgeHammer)", .modelKey = "AMD Athlon 64 FX", .logo = "a9"},
        {.in = {.extModel = 0, .brandIndex = 0}, .name = "Hammer Engineering Sample", .modelKey = "AMD CPU", .logo = "a7"},
        {.in = {.extModel = 1, .brandIndex = 25}, .name = "Hammer (K8)", .modelKey = "AMD Hammer", .logo = "a7"},
        {.in = {.extModel = 1, .brandIndex = 70}, .name = "Hammer (K8)", .modelKey = "AMD Hammer", .logo = "a7"},
        // Revision F and later.
        {.in = {.extModel = 4, .packageBits = 3, .brandIndex = 4, .brandLow = 7, .cores = 2, .l2 = 1024},
         .name = "Athlon 64 X2 6400+ (Windsor)", .modelKey = "AMD Athlon 64 X2", .logo = "a14"},
        {.in = {.extModel = 4, .packageBits = 3, .brandIndex = 4, .brandLow = 3, .cores = 2},
         .name = "Athlon 64 X2 6000+ (Windsor)", .modelKey = "AMD Athlon 64 X2", .logo = "a14"},
        {.in = {.extModel = 5, .packageBits = 2, .brandIndex = 4, .brandLow = 20, .cores = 1},
         .name = "Athlon 64 3500+ (Orleans)", .modelKey = "AMD Athlon 64", .logo = "a7"},
        {.in = {.extModel = 4, .packageBits = 0, .brandIndex = 2, .brandLow = 27, .cores = 2, .l2 = 512, .fidVid = 1},
         .name = "Turion 64 X2 TL-56 (Trinidad)", .modelKey = "AMD Turion 64 X2", .logo = "a17"},
        {.in = {.extModel = 4, .packageBits = 0, .brandIndex = 2, .brandLow = 27, .cores = 2, .l2 = 256, .fidVid = 1},
         .name = "Turion 64 X2 TL-56 (Taylor)", .modelKey = "AMD Turion 64 X2", .logo = "a17"},
        {.in = {.extModel = 4, .packageBits = 0, .brandIndex = 2, .brandLow = 27, .fidVid = 1},
         .name = "Turion 64 MK-56 (Richmond)", .modelKey = "AMD Turion 64", .logo = "a13"},
        {.in = {.extModel = 4, .packageBits = 1, .brandIndex = 1, .brandLow = 10, .brandHigh = 6, .cores = 2},
         .name = "Opteron 229 HE (Santa Rosa)", .modelKey = "AMD Opteron", .logo = "a18"},
        {.in = {.extModel = 4, .packageBits = 1, .brandIndex = 2}, .name = "Engineering Sample", .modelKey = "AMD CPU", .logo = "a7"},
        {.in = {.extModel = 5, .packageBits = 3, .brandIndex = 3}, .name = "Engineering Sample", .modelKey = "AMD CPU", .logo = "a7"},
        {.in = {.extModel = 6, .packageBits = 3, .brandIndex = 3, .cores = 2},
         .name = "Athlon X2 (Brisbane)", .modelKey = "AMD Athlon X2", .logo = "a14"},
        {.in = {.extModel = 6, .packageBits = 3, .brandIndex = 6, .brandLow = 20},
         .name = "Sempron 3500+ (Sparta)", .modelKey = "AMD Sempron", .logo = "a11"},
        // The row names nothing, but the suffix builder has already named the unknown desktop brand.
        {.in = {.extModel = 6, .packageBits = 2, .brandIndex = 3, .cores = 1}, .name = "Engineering Sample", .modelKey = "AMD CPU", .logo = "a7"},
        {.in = {.extModel = 6, .packageBits = 0, .brandIndex = 5}, .name = "Unknown", .modelKey = "Umknown", .logo = "a7"},
        {.in = {.extModel = 6, .packageBits = 1, .brandIndex = 4, .brandLow = 7}, .name = "Opteron 826 (Hound)", .modelKey = "AMD Opteron", .logo = "a18"},
        {.in = {.extModel = 7, .packageBits = 3, .brandIndex = 6, .brandLow = 20},
         .name = "Sempron 3500+ (Sparta)", .modelKey = "AMD Sempron", .logo = "a7"},
        {.in = {.extModel = 7, .packageBits = 3, .brandIndex = 6, .brandLow = 20, .fidVid = 1},
         .name = "Sempron 3500+ (Sparta)", .modelKey = "AMD Sempron", .logo = "a10"},
        {.in = {.extModel = 9}, .name = "Hammer Family", .modelKey = "AMD Hammer Family", .logo = "a7"},
    };
    for (const K8Case& c : cases) {
        ProcessorRecord r = k8Record(c.in);
        r.identifyProcessor();
        EXPECT_STREQ(r.cpuName, c.name) << "extModel " << c.in.extModel << " brand " << c.in.brandIndex;
        EXPECT_STREQ(r.modelKey, c.modelKey) << c.name;
        EXPECT_STREQ(r.logoName, c.logo) << c.name;
    }
}

TEST(AmdK8, RowsThatNameNothingKeepTheEarlierName) {
    const K8Inputs cases[] = {
        {.extModel = 4, .packageBits = 3, .brandIndex = 4, .brandLow = 10, .cores = 3},
        {.extModel = 5, .packageBits = 2, .brandIndex = 4, .brandLow = 10, .cores = 4},
        {.extModel = 6, .packageBits = 2, .brandIndex = 4, .brandLow = 10, .cores = 4},
    };
    for (const K8Inputs& c : cases) {
        ProcessorRecord r = k8Record(c);
        copyText(r.cpuName, "Athlon 64 (earlier run)");
        r.identifyProcessor();
        EXPECT_STREQ(r.cpuName, "Athlon 64 (earlier run)") << "extModel " << c.extModel << " brand " << c.brandIndex;
        EXPECT_STREQ(r.codeName, "earlier run");
        EXPECT_STREQ(r.modelKey, "AMD CPU");
        EXPECT_STREQ(r.logoName, "a7");
    }
}

TEST(AmdK8, TechnologyClockMethodAndSocket) {
    const struct {
        uint32_t extModel, packageBits, displayModel, fidVid;
        const char* technology;
        uint32_t clockMethod;
        const char* package;
    } cases[] = {
        {0, 0, 5, 0, "0.13", 13, "Socket 940"},   {1, 0, 44, 1, "0.09", 14, "Socket 754"},
        {5, 3, 0, 0, "0.09", 13, "Socket AM2"},   {6, 0, 0, 1, "0.065", 14, "Socket S1"},
        {9, 1, 0, 0, "0.065", 13, "Socket F"},
    };
    for (const auto& c : cases) {
        ProcessorRecord r = k8Record({.extModel = c.extModel, .displayModel = c.displayModel,
                                      .packageBits = c.packageBits, .brandIndex = 4, .fidVid = c.fidVid});
        r.identifyProcessor();
        EXPECT_STREQ(r.technology, c.technology) << c.extModel;
        EXPECT_EQ(r.clockMethod, c.clockMethod) << c.extModel;
        EXPECT_STREQ(r.package, c.package) << c.extModel;
    }
}

TEST(AmdK8, SecondRunGivesTheSameAnswers) {
    ProcessorRecord r = k8Record({.extModel = 4, .packageBits = 3, .brandIndex = 4, .brandLow = 3, .cores = 2});
    r.identifyProcessor();
    const ProcessorRecord first = r;
    r.identifyProcessor();
    EXPECT_STREQ(r.cpuName, "Athlon 64 X2 6000+ (Windsor)");
    EXPECT_STREQ(r.cpuName, first.cpuName);
    EXPECT_STREQ(r.codeName, "Windsor");
    EXPECT_STREQ(r.package, first.package);
    EXPECT_STREQ(r.modelKey, first.modelKey);
    EXPECT_STREQ(r.logoName, first.logoName);
    EXPECT_STREQ(r.technology, first.technology);
    EXPECT_EQ(r.amdBrandLow, 35u);
}

// ---------------------------------------------------------------------------
// The other family branches.

struct FamilyCase {
    uint32_t displayFamily = 0;
    uint32_t familyPlusExt = 0;
    uint32_t model = 0;
    uint32_t fullModel = 0;
    uint32_t displayModel = 0;
    uint32_t l2 = 0;
    uint32_t l3 = 0;
    int32_t cores = 1;
    const char* name;
    const char* package;
    const char* technology;
    const char* modelKey;
    const char* logo;
    uint32_t clockMethod;  // the record starts with 99
};

TEST(AmdFamilies, NamesPackagesAndClockMethods) {
    const FamilyCase cases[] = {
        {.familyPlusExt = 4, .model = 3, .name = "Am486DX2", .package = "Socket 3", .technology = "", .modelKey = "AMD CPU", .logo = "a1", .clockMethod = 99},
        {.familyPlusExt = 4, .model = 15, .name = "Am5x86", .package = "Socket 3", .technology = "", .modelKey = "AMD CPU", .logo = "a1", .clockMethod = 99},
        {.familyPlusExt = 4, .model = 4, .name = "Unknown CPU", .package = "", .technology = "", .modelKey = "AMD CPU", .logo = "a1", .clockMethod = 99},
        {.familyPlusExt = 5, .model = 0, .name = "K5", .package = "Socket 5/7", .technology = "0.35/0.50", .modelKey = "AMD K6", .logo = "a1", .clockMethod = 99},
        {.familyPlusExt = 5, .model = 2, .name = "K5", .package = "Socket 5/7", .technology = "0.35", .modelKey = "AMD K6", .logo = "a1", .clockMethod = 99},
        {.familyPlusExt = 5, .model = 6, .name = "K6", .package = "Socket 7", .technology = "0.30", .modelKey = "AMD K6", .logo = "a4", .clockMethod = 99},
        {.familyPlusExt = 5, .model = 8, .name = "K6-2 (K6-3D)", .package = "Socket 7", .technology = "0.25", .modelKey = "AMD K6", .logo = "a15", .clockMethod = 10},
        {.familyPlusExt = 5, .model = 9, .name = "K6-III (Sharptooth)", .package = "Socket 7", .technology = "0.25", .modelKey = "AMD K6", .logo = "a16", .clockMethod = 10},
        {.familyPlusExt = 5, .model = 10, .name = "Geode LX", .package = "481-terminal PBGA", .technology = "0.13", .modelKey = "AMD K6", .logo = "a4", .clockMethod = 10},
        {.familyPlusExt = 5, .model = 13, .l2 = 256, .name = "K6-III+", .package = "Socket 7 / Mobile", .technology = "0.18", .modelKey = "AMD K6", .logo = "a16", .clockMethod = 10},
        {.familyPlusExt = 5, .model = 13, .l2 = 128, .name = "K6-2+", .package = "Socket 7 / Mobile", .technology = "0.18", .modelKey = "AMD K6", .logo = "a15", .clockMethod = 10},
        {.familyPlusExt = 5, .model = 11, .name = "Unknown CPU", .package = "", .technology = "", .modelKey = "AMD K6", .logo = "a1", .clockMethod = 99},
        {.familyPlusExt = 6, .model = 2, .name = "Athlon (K75)", .package = "Slot A", .technology = "0.18", .modelKey = "AMD K7", .logo = "a2", .clockMethod = 11},
        {.familyPlusExt = 6, .model = 4, .name = "Athlon (Thunderbird)", .package = "Slot A / Socket A", .technology = "0.18", .modelKey = "AMD K7", .logo = "a2", .clockMethod = 11},
        {.familyPlusExt = 6, .model = 9, .name = "Unknown CPU", .package = "", .technology = "", .modelKey = "AMD K7", .logo = "a1", .clockMethod = 99},
        {.familyPlusExt = 18, .model = 1, .name = "Llano", .package = "Socket FM1", .technology = "0.032", .modelKey = "AMD CPU", .logo = "a1", .clockMethod = 17},
        {.familyPlusExt = 7, .name = "Unknown CPU", .package = "", .technology = "", .modelKey = "AMD CPU", .logo = "a1", .clockMethod = 99},
        {.displayFamily = 20, .familyPlusExt = 20, .l2 = 512, .cores = 2, .name = "AMD (Fusion)", .package = "Socket FT1", .technology = "0.040", .modelKey = "AMD CPU", .logo = "a1", .clockMethod = 16},
        {.displayFamily = 20, .familyPlusExt = 20, .l2 = 512, .l3 = 1024, .cores = 2, .name = "", .package = "", .technology = "", .modelKey = "AMD CPU", .logo = "a1", .clockMethod = 99},
        {.displayFamily = 20, .familyPlusExt = 20, .l2 = 512, .cores = 4, .name = "", .package = "", .technology = "", .modelKey = "AMD CPU", .logo = "a1", .clockMethod = 99},
        {.displayFamily = 21, .familyPlusExt = 21, .fullModel = 2, .displayModel = 2, .name = "Zambezi", .package = "Socket AM3+", .technology = "0.032", .modelKey = "AMD CPU", .logo = "a1", .clockMethod = 99},
        {.displayFamily = 21, .familyPlusExt = 21, .fullModel = 16, .displayModel = 16, .name = "Trinity", .package = "Socket FM2", .technology = "0.032", .modelKey = "AMD CPU", .logo = "a1", .clockMethod = 99},
        {.displayFamily = 21, .familyPlusExt = 21, .fullModel = 19, .displayModel = 19, .name = "Richland", .package = "Socket FM2", .technology = "0.032", .modelKey = "AMD CPU", .logo = "a1", .clockMethod = 99},
        {.displayFamily = 21, .familyPlusExt = 21, .fullModel = 32, .displayModel = 19, .name = "Zambezi", .package = "Socket AM3+", .technology = "0.032", .modelKey = "AMD CPU", .logo = "a1", .clockMethod = 99},
    };
    for (const FamilyCase& c : cases) {
        ProcessorRecord r = amdRecord();
        r.displayFamily = c.displayFamily;
        r.familyPlusExt = c.familyPlusExt;
        r.model = c.model;
        r.fullModel = c.fullModel;
        r.displayModel = c.displayModel;
        r.cacheL2 = c.l2;
        r.cacheL3 = c.l3;
        r.coreCount = c.cores;
        r.clockMethod = 99;
        copyText(r.cpuName, "(earlier)");
        copyText(r.package, "(earlier)");
        r.identifyProcessor();
        EXPECT_STREQ(r.cpuName, c.name) << c.name;
        EXPECT_STREQ(r.package, c.package) << c.name;
        EXPECT_STREQ(r.technology, c.technology) << c.name;
        EXPECT_STREQ(r.modelKey, c.modelKey) << c.name;
        EXPECT_STREQ(r.logoName, c.logo) << c.name;
        EXPECT_EQ(r.logoNumber, uint32_t(std::atoi(c.logo + 1))) << c.name;
        EXPECT_EQ(r.clockMethod, c.clockMethod) << c.name;
    }
}

TEST(AmdFamilies, FirstLevelCachesOfTheOlderParts) {
    const struct {
        uint32_t familyPlusExt, model;
        uint32_t l1Unified, l1I, l1D;  // the record starts with 5, 6 and 7
    } cases[] = {
        {4, 7, 8, 6, 7}, {4, 9, 16, 6, 7}, {4, 0, 5, 6, 7}, {5, 1, 5, 16, 8}, {5, 0, 5, 16, 8}, {5, 8, 5, 6, 7},
    };
    for (const auto& c : cases) {
        ProcessorRecord r = amdRecord();
        r.familyPlusExt = c.familyPlusExt;
        r.model = c.model;
        r.cacheL1Unified = 5;
        r.cacheL1I = 6;
        r.cacheL1D = 7;
        r.identifyProcessor();
        EXPECT_EQ(r.cacheL1Unified, c.l1Unified) << c.familyPlusExt << "/" << c.model;
        EXPECT_EQ(r.cacheL1I, c.l1I) << c.familyPlusExt << "/" << c.model;
        EXPECT_EQ(r.cacheL1D, c.l1D) << c.familyPlusExt << "/" << c.model;
    }
}

// ---------------------------------------------------------------------------
// K7.

struct K7Case {
    uint32_t model;
    uint32_t l2 = 0;
    uint32_t fidVid = 0;
    bool mpCapable = false;
    uint32_t osProcessors = 1;
    const char* brand = "";
    double multiplier = 0.0;
    const char* name;
    const char* logo;
    uint32_t clockMethod;
    uint32_t multiProcessor;
    uint32_t sempron;
};

TEST(AmdK7, RowsAndFlags) {
    const K7Case cases[] = {
        {.model = 6, .l2 = 64, .fidVid = 1, .name = "Mobile Duron (Palomino)", .logo = "a3", .clockMethod = 12, .multiProcessor = 0, .sempron = 0},
        {.model = 6, .l2 = 256, .fidVid = 1, .name = "Mobile Athlon 4 (Palomino)", .logo = "a5", .clockMethod = 12, .multiProcessor = 0, .sempron = 0},
        {.model = 6, .l2 = 256, .osProcessors = 2, .name = "Athlon MP (Palomino)", .logo = "a6", .clockMethod = 11, .multiProcessor = 1, .sempron = 0},
        {.model = 6, .l2 = 256, .name = "Athlon XP (Palomino)", .logo = "a5", .clockMethod = 11, .multiProcessor = 0, .sempron = 0},
        {.model = 6, .l2 = 128, .name = "Athlon XP/MP (Palomino)", .logo = "a5", .clockMethod = 11, .multiProcessor = 0, .sempron = 0},
        {.model = 7, .l2 = 64, .fidVid = 1, .name = "Mobile Duron (Morgan)", .logo = "a3", .clockMethod = 12, .multiProcessor = 0, .sempron = 0},
        {.model = 8, .l2 = 256, .brand = "AMD Athlon(tm) MP 2600+", .name = "Athlon MP (Thoroughbred)", .logo = "a6", .clockMethod = 11, .multiProcessor = 1, .sempron = 0},
        {.model = 8, .l2 = 256, .mpCapable = true, .name = "Sempron (Thoroughbred)", .logo = "a11", .clockMethod = 11, .multiProcessor = 0, .sempron = 1},
        {.model = 8, .l2 = 256, .mpCapable = true, .multiplier = 12.5, .name = "Athlon XP (Thoroughbred)", .logo = "a5", .clockMethod = 11, .multiProcessor = 0, .sempron = 0},
        {.model = 8, .l2 = 64, .name = "Duron (Applebred)", .logo = "a3", .clockMethod = 11, .multiProcessor = 0, .sempron = 0},
        {.model = 10, .l2 = 512, .brand = "AMD Athlon(tm) XP 3200+", .name = "Athlon XP (Barton)", .logo = "a5", .clockMethod = 11, .multiProcessor = 0, .sempron = 0},
        {.model = 10, .l2 = 512, .mpCapable = true, .multiplier = 12.5, .name = "Athlon XP (Barton)", .logo = "a5", .clockMethod = 11, .multiProcessor = 0, .sempron = 0},
        {.model = 10, .l2 = 512, .mpCapable = true, .multiplier = 12.0, .name = "Sempron (Barton)", .logo = "a11", .clockMethod = 11, .multiProcessor = 0, .sempron = 1},
        // Before the clock step the multiplier is 0: a Barton is no Sempron yet, a Thorton is.
        {.model = 10, .l2 = 512, .mpCapable = true, .name = "Athlon XP (Barton)", .logo = "a5", .clockMethod = 11, .multiProcessor = 0, .sempron = 0},
        {.model = 10, .l2 = 256, .mpCapable = true, .name = "Sempron (Thorton)", .logo = "a11", .clockMethod = 11, .multiProcessor = 0, .sempron = 1},
        {.model = 10, .l2 = 256, .name = "Athlon XP (Thorton)", .logo = "a5", .clockMethod = 11, .multiProcessor = 0, .sempron = 0},
        {.model = 10, .l2 = 512, .fidVid = 1, .name = "Mobile Athlon XP-M (Barton)", .logo = "a5", .clockMethod = 12, .multiProcessor = 0, .sempron = 0},
        {.model = 10, .l2 = 512, .osProcessors = 2, .name = "Athlon MP (Barton)", .logo = "a6", .clockMethod = 11, .multiProcessor = 1, .sempron = 0},
        {.model = 10, .l2 = 0, .name = "Athlon XP/MP (Barton)", .logo = "a5", .clockMethod = 11, .multiProcessor = 0, .sempron = 0},
    };
    for (const K7Case& c : cases) {
        ProcessorRecord r = amdRecord();
        r.familyPlusExt = 6;
        r.model = c.model;
        r.cacheL2 = c.l2;
        r.fidVidControl = c.fidVid;
        r.ext1Edx = c.mpCapable ? (1u << 19) : 0;
        r.osProcessorCount = c.osProcessors;
        r.multiplier = c.multiplier;
        r.multiProcessorK7 = 7;  // rewritten on every run
        copyText(r.brandString, c.brand);
        r.identifyProcessor();
        EXPECT_STREQ(r.cpuName, c.name) << c.model << " L2 " << c.l2;
        EXPECT_STREQ(r.logoName, c.logo) << c.name;
        EXPECT_STREQ(r.modelKey, "AMD K7") << c.name;
        EXPECT_EQ(r.clockMethod, c.clockMethod) << c.name;
        EXPECT_EQ(r.multiProcessorK7, c.multiProcessor) << c.name;
        EXPECT_EQ(r.sempronK7, c.sempron) << c.name;
    }
}

TEST(AmdK7, SempronFlagStaysOnceSet) {
    ProcessorRecord r = amdRecord();
    r.familyPlusExt = 6;
    r.model = 10;
    r.cacheL2 = 256;
    r.ext1Edx = 1u << 19;
    r.identifyProcessor();  // first run: multiplier not yet measured
    EXPECT_STREQ(r.cpuName, "Sempron (Thorton)");
    EXPECT_EQ(r.sempronK7, 1u);
    r.multiplier = 13.0;  // the measured multiplier
    r.identifyProcessor();
    EXPECT_STREQ(r.cpuName, "Athlon XP (Thorton)");
    EXPECT_EQ(r.sempronK7, 1u);
}

// ---------------------------------------------------------------------------
// Display family 16, with the stepping name set by the test.

struct Family16Case {
    const char* stepping = "";
    const char* brand = "";
    int32_t cores = 4;
    uint32_t osProcessors = 4;
    uint32_t l2 = 512;
    uint32_t l3 = 0;
    const char* name;
    const char* modelKey;
    const char* logo;
    const char* package;
    const char* technology;
};

void identifyWithSteppingName(ProcessorRecord& r, const char* steppingName) {
    copyText(r.steppingName, steppingName);
    copyText(r.modelKey, "AMD CPU");
    quarnex::IdentificationTexts texts;
    quarnex::identifyAmdAfterLookup(r, texts);
}

TEST(AmdFamily16, Rows) {
    const Family16Case cases[] = {
        {.brand = "Quad-Core AMD Opteron(tm) Processor 2350", .name = "AMD Opteron (Barcelona)", .modelKey = "Opteron",
         .logo = "a18", .package = "Socket F/F+", .technology = "0.065"},
        {.stepping = "RB-C2", .brand = "Quad-Core AMD Opteron(tm) Processor 8378", .name = "AMD Opteron (Barcelona)",
         .modelKey = "Opteron", .logo = "a18", .package = "Socket AM3", .technology = "0.045"},
        {.brand = "Quad-Core AMD Opteron(tm) Processor 1354", .name = "Opteron (Budapest)", .modelKey = "AMD Opteron",
         .logo = "a8", .package = "Socket AM2/AM2+", .technology = "0.065"},
        {.stepping = "DR-B3", .cores = 4, .osProcessors = 8, .l3 = 2048, .name = "Phenom FX (Agena FX)",
         .modelKey = "AMD Phenom FX", .logo = "a20", .package = "Socket F/F+", .technology = "0.065"},
        {.stepping = "RB-C2", .l3 = 6144, .name = "Phenom II (Deneb)", .modelKey = "AMD Phenom II", .logo = "a24",
         .package = "Socket AM3", .technology = "0.045"},
        {.stepping = "RB-C2", .brand = "AMD Phenom(tm) II X4 940 Processor", .l3 = 6144, .name = "Phenom II (Deneb)",
         .modelKey = "AMD Phenom II", .logo = "a24", .package = "Socket AM3", .technology = "0.045"},
        {.stepping = "RB-C1", .l3 = 6144, .name = "Phenom II (Deneb)", .modelKey = "AMD Phenom II", .logo = "a24",
         .package = "Socket AM3", .technology = "0.045"},
        {.stepping = "PH-E0", .l3 = 6144, .name = "Phenom II (Zosma)", .modelKey = "AMD Phenom II", .logo = "a24",
         .package = "Socket AM3", .technology = "0.045"},
        {.stepping = "PH-E0", .cores = 6, .osProcessors = 6, .l3 = 6144, .name = "Phenom II (Thuban)",
         .modelKey = "AMD Phenom II", .logo = "a24", .package = "Socket AM3", .technology = "0.045"},
        {.stepping = "DR-B3", .l3 = 2048, .name = "Phenom (Agena)", .modelKey = "AMD Phenom", .logo = "a19",
         .package = "Socket AM2/AM2+", .technology = "0.065"},
        {.stepping = "PH-E0", .l3 = 0, .name = "Athlon X4 (Propus)", .modelKey = "AMD Athlon X4 ", .logo = "a7",
         .package = "Socket AM2/AM2+", .technology = "0.045"},
        {.stepping = "BL-C3", .l3 = 0, .name = "Athlon X4 (Propus)", .modelKey = "AMD Athlon X4 ", .logo = "a7",
         .package = "Socket AM3", .technology = "0.045"},
        {.stepping = "DA-C2", .cores = 2, .l3 = 2048, .name = "Athlon (Kuma)", .modelKey = "AMD Athlon", .logo = "a7",
         .package = "Socket AM3", .technology = "0.045"},
        {.cores = 2, .l3 = 6144, .name = "Phenom II (Callisto)", .modelKey = "AMD Phenom II", .logo = "a14",
         .package = "Socket AM2/AM2+", .technology = "0.065"},
        {.cores = 2, .l2 = 1024, .l3 = 0, .name = "Athlon X2 (Regor)", .modelKey = "AMD Athlon X2", .logo = "a14",
         .package = "Socket AM2/AM2+", .technology = "0.065"},
        {.cores = 3, .l3 = 6144, .name = "Phenom II (Heka)", .modelKey = "AMD Phenom II", .logo = "a24",
         .package = "Socket AM3", .technology = "0.065"},
        {.cores = 3, .l3 = 0, .name = "Athlon X3 (Rana)", .modelKey = "AMD Athlon X3 ", .logo = "a7",
         .package = "Socket AM2/AM2+", .technology = "0.065"},
        {.cores = 3, .l3 = 2048, .name = "Phenom (Toliman)", .modelKey = "AMD Phenom", .logo = "a19",
         .package = "Socket AM2/AM2+", .technology = "0.065"},
        {.cores = 3, .l2 = 256, .name = "Sempron (Toliman)", .modelKey = "AMD Sempron", .logo = "a11",
         .package = "Socket AM2/AM2+", .technology = "0.065"},
        {.cores = 1, .l2 = 1024, .name = "Sempron (Sargas)", .modelKey = "AMD Sempron", .logo = "a11",
         .package = "Socket AM2/AM2+", .technology = "0.065"},
        {.cores = 1, .l2 = 512, .name = "Sempron (Spica)", .modelKey = "AMD Sempron", .logo = "a11",
         .package = "Socket AM2/AM2+", .technology = "0.065"},
        // A brand with " Athlon" and "II" but without " 64 " or "XP" corrects the logo to 2.
        {.brand = "AMD Athlon(tm) II X2 250 Processor", .cores = 2, .l2 = 1024, .name = "Athlon X2 (Regor)",
         .modelKey = "AMD Athlon X2", .logo = "a2", .package = "Socket AM2/AM2+", .technology = "0.065"},
    };
    for (const Family16Case& c : cases) {
        ProcessorRecord r = amdRecord();
        r.displayFamily = 16;
        r.familyPlusExt = 16;
        copyText(r.brandString, c.brand);
        r.coreCount = c.cores;
        r.osProcessorCount = c.osProcessors;
        r.cacheL2 = c.l2;
        r.cacheL3 = c.l3;
        identifyWithSteppingName(r, c.stepping);
        EXPECT_STREQ(r.cpuName, c.name) << c.name << " " << c.stepping;
        EXPECT_STREQ(r.modelKey, c.modelKey) << c.name;
        EXPECT_STREQ(r.logoName, c.logo) << c.name;
        EXPECT_STREQ(r.package, c.package) << c.name << " " << c.stepping;
        EXPECT_STREQ(r.technology, c.technology) << c.name << " " << c.stepping;
        EXPECT_EQ(r.clockMethod, 16u) << c.name;
    }
}

TEST(AmdFamily16, RowsThatNameNothingKeepTheEarlierName) {
    const struct {
        int32_t cores;
        uint32_t l3;
    } cases[] = {{2, 1024}, {6, 2048}, {6, 512}};
    for (const auto& c : cases) {
        ProcessorRecord r = amdRecord();
        r.displayFamily = 16;
        r.coreCount = c.cores;
        r.cacheL2 = 512;
        r.cacheL3 = c.l3;
        copyText(r.cpuName, "Phenom (earlier)");
        copyText(r.modelKey, "AMD Phenom");
        identifyWithSteppingName(r, "DR-B2");
        EXPECT_STREQ(r.cpuName, "Phenom (earlier)") << c.cores << " cores, L3 " << c.l3;
        EXPECT_STREQ(r.modelKey, "AMD CPU");
        EXPECT_STREQ(r.logoName, "a1");
        EXPECT_STREQ(r.package, "Socket AM2/AM2+");
    }
}

TEST(AmdFamily16, SteppingNameTests) {
    // Technology and socket from the revision letter and digit.
    const struct {
        const char* stepping;
        const char* technology;
        const char* package;
    } cases[] = {
        {"", "0.065", "Socket AM2/AM2+"},      {"DR-B3", "0.065", "Socket AM2/AM2+"},
        {"RB-C0", "0.045", "Socket AM2/AM2+"}, {"RB-C1", "0.045", "Socket AM2/AM2+"},
        {"RB-C2", "0.045", "Socket AM3"},      {"DA-C3", "0.045", "Socket AM3"},
        {"RB-C", "0.045", "Socket AM2/AM2+"},  {"HY-D1", "0.045", "Socket AM2/AM2+"},
        {"PH-E0", "0.045", "Socket AM2/AM2+"}, {"DR-", "0.065", "Socket AM2/AM2+"},
        {"DR-b3", "0.065", "Socket AM2/AM2+"},
    };
    for (const auto& c : cases) {
        ProcessorRecord r = amdRecord();
        r.displayFamily = 16;
        r.coreCount = 1;
        identifyWithSteppingName(r, c.stepping);
        EXPECT_STREQ(r.technology, c.technology) << '"' << c.stepping << '"';
        EXPECT_STREQ(r.package, c.package) << '"' << c.stepping << '"';
    }
}

// ---------------------------------------------------------------------------
// Logo corrections from the brand string.

TEST(AmdLogo, CorrectionsFromTheBrandString) {
    const struct {
        const char* brand;
        uint32_t logo;
    } cases[] = {
        {"", 99},
        {"AMD Phenom(tm) 9600 Quad-Core Processor", 99},  // "Phenom", not "Phoenom"
        {"AMD Phoenom FX", 20},
        {"AMD Phoenom X3", 21},
        {"AMD Phoenom X4", 19},
        {"AMD Turion(tm) 64 Mobile Technology ML-34", 13},
        {"AMD Turion(tm) 64 X2 Mobile Technology TL-56", 17},
        {"AMD Turion(tm) X2 Ultra Dual-Core Mobile ZM-80", 17},
        {"AMD Turion(tm) X2 Ultra Dual-Core ZM-80", 23},
        {"AMD Turion(tm) II P520", 22},
        {"AMD Athlon(tm) 64 FX-57 Processor", 9},
        {"AMD Athlon(tm) 64 X2 Dual Core Processor 4800+", 14},
        {"Mobile AMD Athlon(tm) 64 Processor 3000+", 10},
        {"AMD Athlon(tm) 64 Processor 3200+", 7},
        {"AMD Athlon(tm) XP 3200+", 5},
        {"AMD Athlon(tm) MP 2800+", 6},
        {"AMD Athlon(tm) Processor", 2},
        {"AMD Athlon(tm) 64", 2},     // " 64 " needs the blank after it
        {"AMD-Athlon(tm) XP", 99},    // " Athlon" needs the blank before it
        {"AMD Sempron(tm) Processor 3000+", 99},
    };
    for (const auto& c : cases) EXPECT_EQ(quarnex::correctAmdLogo(c.brand, 99), c.logo) << c.brand;
}

TEST(AmdLogo, TurionUltraWinsOverTheBranch) {
    ProcessorRecord r = k8Record({.extModel = 4, .packageBits = 0, .brandIndex = 2, .brandLow = 27, .cores = 2, .l2 = 512});
    copyText(r.brandString, "AMD Turion(tm) X2 Ultra Dual-Core ZM-82");
    r.identifyProcessor();
    EXPECT_STREQ(r.cpuName, "Turion 64 X2 TL-56 (Trinidad)");
    EXPECT_EQ(r.logoNumber, 23u);
    EXPECT_STREQ(r.logoName, "a23");
}

}  // namespace
