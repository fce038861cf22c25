// The model-name dispatcher: vendor and family routes, the nominal-clock
// search, the copied inputs, the pick by extensions and when CPUID runs.
#include <gtest/gtest.h>

#include <string>

#include "core/module_state.h"
#include "core/text.h"
#include "model_name_cpuid_seam.h"
#include "modelname/model_name_dispatcher.h"
#include "modelname/model_rule.h"
#include "quarnex.h"

namespace quarnex {
namespace {

using testing::CpuidTableSeam;

ModelNameState& names() { return moduleState().modelName; }

// The resolution of a brand text with one L2 text, everything else plain.
const char* resolve(const char* brand, const char* l2 = "") {
    return resolveModelName(brand, "", l2, "", 9, 2, 0, 0, "", 1, 2, 0);
}
std::string intelName(const char* brand, const char* l2 = "") { return resolve(brand, l2); }

TEST(ModelNameDispatcher, LongerClockKeysComeFirst) {
    CpuidTableSeam seam;
    seam.setVendor("GenuineIntel");
    // 1.86 before 1.8: the E6300, not the E4300 of the 1.8 table.
    EXPECT_EQ(intelName("Intel(R) Core(TM)2 CPU 6300 @ 1.86GHz", "2048 KBytes"), "Intel Core 2 Duo E6300");
    EXPECT_EQ(intelName("Intel(R) Core(TM)2 CPU 4300 @ 1.80GHz", "2048 KBytes"), "Intel Core 2 Duo E4300");
    // A one-decimal key takes every clock that starts with it.
    EXPECT_EQ(intelName("Intel(R) Pentium(R) Dual CPU E2180 @ 2.06GHz", "1024 KBytes"), "Intel Pentium E2180");
    // The whole text is searched, not only the clock at its end.
    EXPECT_EQ(intelName("Intel(R) CPU 1.60 @ 3.40GHz", "2048 KBytes"), "Intel Core 2 Duo E4200");
}

TEST(ModelNameDispatcher, ClockKeysPickTheirTables) {
    CpuidTableSeam seam;
    const ModelTable* t290 = intelModelTableFor("Intel(R) Core(TM)2 CPU @ 2.90GHz");
    const ModelTable* t293 = intelModelTableFor("Intel(R) Core(TM)2 CPU @ 2.93GHz");
    ASSERT_NE(t290, nullptr);
    EXPECT_EQ(t290, t293);
    EXPECT_NE(intelModelTableFor("@ 2.67GHz"), intelModelTableFor("@ 2.66GHz"));
    EXPECT_EQ(intelModelTableFor("2.66 and 2.67"), intelModelTableFor("@ 2.67GHz"));
    EXPECT_EQ(intelModelTableFor("Intel(R) Pentium(R) M processor 1.50GHz"), nullptr);

    seam.setVendor("GenuineIntel");
    EXPECT_EQ(intelName("Intel(R) Core(TM)2 CPU X6800 @ 2.93GHz", "4096 KBytes"), "Intel Core 2 Extreme X6800");
    EXPECT_EQ(intelName("Intel(R) Core(TM)2 CPU X6800 @ 2.90GHz", "4096 KBytes"), "Intel Core 2 Extreme X6800");
}

TEST(ModelNameDispatcher, IntelBrandWithoutAClock) {
    CpuidTableSeam seam;
    seam.setVendor("GenuineIntel");
    copyText(names().nameWork, "earlier");
    EXPECT_EQ(intelName("Intel(R) Pentium(R) M processor 1.50GHz"), "Unknow CPU");
    EXPECT_STREQ(names().nameWork, "Unknow ");
}

TEST(ModelNameDispatcher, OtherVendorsKeepTheDesignation) {
    CpuidTableSeam seam;
    for (const char* vendor : {"CentaurHauls", "CyrixInstead", "GenuineIntex"}) {
        seam.setVendor(vendor);
        copyText(names().nameWork, "earlier");
        EXPECT_EQ(intelName("VIA Esther processor 1.60GHz"), "Unknow CPU") << vendor;
        EXPECT_STREQ(names().nameWork, "earlier") << vendor;
    }
}

TEST(ModelNameDispatcher, AmdWithoutBaseFamily15) {
    CpuidTableSeam seam;
    seam.setVendor("AuthenticAMD");
    seam.set(1, 0x6A0, 0, 0, 0);
    seam.set(0x80000001, 0x6A0, 0, 0, 0);
    copyText(names().nameWork, "earlier");
    EXPECT_EQ(intelName("AMD Athlon(tm) XP 2500+"), "Unknow CPU");
    EXPECT_STREQ(names().nameWork, "earlier");
    EXPECT_EQ(seam.callsOf(0x80000001), 0u);
}

TEST(ModelNameDispatcher, AmdFamiliesReachTheirConstructions) {
    const struct {
        uint32_t leaf1Eax;
        bool brandString;  // the family 15h brand string, else the built name
    } cases[] = {{0x600F12, true}, {0x500F10, false}, {0x100F42, false}, {0x300F10, false}};
    for (const auto& c : cases) {
        CpuidTableSeam seam;
        seam.setVendor("AuthenticAMD");
        seam.set(1, c.leaf1Eax, 0, 0, 0);
        seam.set(0x80000001, c.leaf1Eax, 0, 0, 0);
        const char* name = resolve("AMD Processor");
        EXPECT_EQ(name, c.brandString ? names().amdBrandBuffer : names().amdNameBuffer) << std::hex << c.leaf1Eax;
    }
}

TEST(ModelNameDispatcher, AmdFamily0FhRevisionFlag) {
    const struct {
        uint32_t leaf1Eax;
        uint32_t flag;
    } cases[] = {{0x0C0F32, 1}, {0x040F33, 1}, {0x050F42, 1}, {0x060FB1, 1}, {0x070FF1, 1},
                 {0x030F32, 0}, {0x020FF0, 0}, {0x000F48, 0}, {0x080F12, 0}};
    for (const auto& c : cases) {
        CpuidTableSeam seam;
        seam.setVendor("AuthenticAMD");
        seam.set(1, c.leaf1Eax, 0, 0, 0);
        seam.set(0x80000001, c.leaf1Eax, 0, 0, 0);
        names().amdK8RevisionFlag = 1 - c.flag;
        const char* name = resolve("AMD Athlon(tm) 64 Processor 3200+");
        EXPECT_NE(name, nullptr);
        EXPECT_EQ(names().amdK8RevisionFlag, c.flag) << std::hex << c.leaf1Eax;
    }
}

TEST(ModelNameDispatcher, InputsAreCopiedWhole) {
    CpuidTableSeam seam;
    seam.setVendor("GenuineIntel");
    // 48 characters of brand string and the engineering-sample mark.
    const std::string brand = "Intel(R) Core(TM)2 Extreme CPU Q6850 0 @ 3.00GHz (ES)";
    const std::string package = "Socket 604 (mPGA604) or Socket 603 (PGA603)";
    resolveModelName(brand.c_str(), "8192 KBytes", "2x6144 KBytes", "45 nm", -1, 4, 1, 2, package.c_str(), 0, 4,
                     0x01528086);
    const ModelNameInputs& in = names().inputs;
    EXPECT_EQ(in.brandText, brand);
    EXPECT_EQ(in.packageText, package);
    EXPECT_STREQ(in.l3Text, "8192 KBytes");
    EXPECT_STREQ(in.l2Text, "2x6144 KBytes");
    EXPECT_STREQ(in.technologyText, "45 nm");
    EXPECT_EQ(in.maxMultiplier, -1);
    EXPECT_EQ(in.threadCount, 4);
    EXPECT_EQ(in.unlockedRatio, 1u);
    EXPECT_EQ(in.tdpClass, 2u);
    EXPECT_EQ(in.perfStatusBit31Clear, 0u);
    EXPECT_EQ(in.coreCount, 4);
    EXPECT_EQ(in.graphicsDeviceId, 0x01528086u);
}

TEST(ModelNameDispatcher, PickByExtensions) {
    CpuidTableSeam seam;
    seam.set(0x80000001, 0, 0, 0, 1u << 20);
    EXPECT_STREQ(pickByExtensions(1u << 13, "A 326", "A 325J", "A 325", names()), "A 326");
    EXPECT_STREQ(names().nameWork, "A 326");
    EXPECT_EQ(seam.callsOf(0x80000001), 0u);  // CMPXCHG16B decides alone
    EXPECT_STREQ(pickByExtensions(0, "A 326", "A 325J", "A 325", names()), "A 325J");
    EXPECT_STREQ(names().nameWork, "A 325J");
    // A processor without the extended leaf answers zeros: the plain name.
    seam.leaves.erase(0x80000001);
    EXPECT_STREQ(pickByExtensions(~(1u << 13), "A 326", "A 325J", "A 325", names()), "A 325");
    EXPECT_STREQ(names().nameWork, "A 325");
}

TEST(ModelNameDispatcher, CpuidOnlyForTheConditionsTested) {
    CpuidTableSeam seam;
    seam.setVendor("GenuineIntel");
    // 1.60GHz, 1 MB L2: no rule before the deciding one reads CPUID.
    EXPECT_EQ(intelName("Intel(R) Pentium(R) Dual CPU E2140 @ 1.60GHz", "1024 KBytes"), "Intel Pentium E2140");
    EXPECT_EQ(seam.callsOf(1), 0u);
    EXPECT_EQ(seam.callsOf(6), 0u);
    EXPECT_EQ(seam.callsOf(0x80000001), 0u);
    // 2.40GHz LGA1156 with 8 MB L3: the turbo rule runs leaf 6, once.
    seam.calls.clear();
    EXPECT_EQ(resolveModelName("Intel(R) Core(TM) i3 CPU @ 2.40GHz", "8192 KBytes", "", "", 9, 4, 0, 0, "LGA1156",
                               1, 2, 0),
              std::string("Intel Core i3"));
    EXPECT_EQ(seam.callsOf(6), 1u);
    EXPECT_EQ(seam.callsOf(1), 0u);
}

TEST(ModelNameDispatcher, FrequencyQueryRunsTheResolution) {
    CpuidTableSeam seam;
    seam.setVendor("GenuineIntel");
    DetectionSnapshot& s = moduleState().snapshot;
    copyText(names().nameWork, "earlier");
    s.snapVendorCode = 1;
    copyText(s.snapBrand, "Intel(R) Core(TM) i7-2600 CPU @ 3.40GHz ");
    EXPECT_STREQ(QvFunc(QV_FREQUENCY, 0, nullptr, nullptr), "3.40G");
    EXPECT_STREQ(names().nameWork, "Unknow ");
    copyText(s.snapBrand, "Intel(R) Core(TM) i7-2600 CPU");
    EXPECT_STREQ(QvFunc(QV_FREQUENCY, 0, nullptr, nullptr), "N/A");
    copyText(s.snapBrand, "3.40GHz");
    EXPECT_STREQ(QvFunc(QV_FREQUENCY, 0, nullptr, nullptr), "N/A");
    s.snapVendorCode = 2;
    copyText(s.snapBrand, "AMD Phenom(tm) 9550 Quad-Core Processor 2.20GHz");
    EXPECT_STREQ(QvFunc(QV_FREQUENCY, 0, nullptr, nullptr), "N/A");
}

}  // namespace
}  // namespace quarnex
