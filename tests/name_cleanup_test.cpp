// The model name and designation answers: resolved names, the Black Edition
// mark, and the texts recovered from the brand string when the resolution
// does not know the processor.
#include <gtest/gtest.h>

#include <string>

#include "core/module_state.h"
#include "core/text.h"
#include "model_name_cpuid_seam.h"
#include "quarnex.h"

namespace quarnex {
namespace {

using testing::CpuidTableSeam;

// A snapshot as query code 0 leaves it, for a processor of the given vendor.
struct Host {
    CpuidTableSeam seam;
    DetectionSnapshot& snap = moduleState().snapshot;

    explicit Host(const char* vendor, uint32_t vendorCode, const char* brand) {
        seam.setVendor(vendor);
        seam.set(1, vendorCode == 1 ? 0x10676 : 0x6A0, 0, 0, 0);
        snap.snapVendorCode = vendorCode;
        copyText(snap.snapBrand, brand);
        snap.snapCoreCount = 2;
        snap.snapThreadCount = 2;
        copyText(snap.snapModelKey, vendorCode == 1 ? "Intel CPU" : "AMD CPU");
    }
    std::string name() { return QvFunc(QV_MODEL_NAME, 0, nullptr, nullptr); }
    std::string designation() { return QvFunc(QV_MODEL_DESIGNATION, 0, nullptr, nullptr); }
};

TEST(NameCleanup, ResolvedNamesAnswerUnchanged) {
    Host host("GenuineIntel", 1, "Intel(R) Core(TM)2 CPU 6300 @ 1.86GHz");
    copyText(host.snap.textL2, "2048 KBytes");
    EXPECT_EQ(host.name(), "Intel Core 2 Duo E6300");
    EXPECT_EQ(host.designation(), "E6300");
    host.snap.snapBlackEdition = 1;
    EXPECT_EQ(host.name(), "Intel Core 2 Duo E6300 Black Edition");
}

TEST(NameCleanup, AnEmptyNameIsResolvedAndAnswersNA) {
    Host host("GenuineIntel", 1, "Intel(R) Celeron(R) CPU @ 1.60GHz");
    copyText(host.snap.textL2, "512 KBytes");
    host.snap.snapCoreCount = 1;
    EXPECT_EQ(host.name(), "N/A");
    EXPECT_EQ(host.designation(), "Unknow ");
}

TEST(NameCleanup, DesignationLosesItsLeadingBlanks) {
    Host host("CentaurHauls", 3, "VIA Esther processor 1500MHz");
    copyText(moduleState().modelName.nameWork, "  C7-M");
    EXPECT_EQ(host.designation(), "C7-M");
}

TEST(NameCleanup, UnresolvedIntelNamesComeFromTheBrandText) {
    const struct {
        const char* brand;
        uint32_t tdpClass;
        const char* name;
        const char* designation;
    } cases[] = {
        // 2.66GHz quad core with no L2 text: no rule names it.
        {"Intel(R) Core(TM)2 Quad CPU Q9400 @ 2.66GHz", 1, "Intel Core 2 Quad Q9400s", "Q9400"},
        {"Intel(R) Core(TM)2 Quad CPU Q9400 @ 2.66GHz", 0, "Intel Core 2 Quad Q9400", "Q9400"},
        // Already ending in s: nothing appended.
        {"Intel(R) Core(TM)2 Quad CPU Q9400s @ 2.66GHz", 1, "Intel Core 2 Quad Q9400s", "Q9400s"},
        // Q at the very start is not a model number of this kind.
        {"Q6600 @ 2.40GHz", 1, "Q6600", "Q6600"},
        // No clock key at all: the dispatcher's "Unknow CPU" counts as unresolved.
        {"Intel(R) Pentium(R) M processor 1.50GHz", 0, "Intel Pentium M processor", "Unknow "},
        // Without "Hz" the clock stays; parentheses and "CPU" still go.
        {"Intel(R) Pentium(R) 4 CPU", 0, "Intel Pentium 4 ", "Unknow "},
        // Without "CPU" the designation is the whole rest, when it holds a digit.
        {"Intel(R) Atom(TM) N270 @ 1.60GHz", 0, "Intel Atom N270", "Intel(R) Atom(TM) N270"},
        // Blanking runs to the next closing parenthesis, or to the end.
        {"Intel(R Pentium(R) 4 @ 1.50GHz", 0, "Intel 4", "Intel(R Pentium(R) 4"},
        {"Intel(R Pentium 4 @ 1.50GHz", 0, "Intel ", "Intel(R Pentium 4"},
        // Only the clock: the name falls back on the model key; with no blank
        // before the clock the designation keeps it.
        {"1.50GHz", 0, "Intel CPU", "1.50GHz"},
        {"Intel(R) CPU @ 1.50GHz", 0, "Intel ", "Unknow "},
    };
    for (const auto& c : cases) {
        Host host("GenuineIntel", 1, c.brand);
        host.snap.snapTdpClass = c.tdpClass;
        EXPECT_EQ(host.name(), c.name) << c.brand;
        EXPECT_EQ(host.designation(), c.designation) << c.brand;
    }
}

TEST(NameCleanup, UnresolvedOtherVendorsAnswerTheModelKey) {
    Host host("AuthenticAMD", 2, "AMD Athlon(tm) XP 2500+");
    copyText(moduleState().modelName.nameWork, "earlier");
    EXPECT_EQ(host.name(), "AMD CPU");
    EXPECT_EQ(host.designation(), "earlier");
    copyText(moduleState().modelName.nameWork, "");
    EXPECT_EQ(host.designation(), "N/A");
}

TEST(NameCleanup, CacheTextsNotYetAskedAreEmpty) {
    // 1.60GHz with 1 MB L2 would be the E2140; before codes 23 and 24 the
    // cache texts are empty and the name comes from the brand text.
    Host host("GenuineIntel", 1, "Intel(R) Pentium(R) Dual CPU E2140 @ 1.60GHz");
    EXPECT_EQ(host.name(), "Intel Pentium Dual E2140");
    EXPECT_EQ(host.designation(), "E2140");
    copyText(host.snap.textL2, "1024 KBytes");
    EXPECT_EQ(host.name(), "Intel Pentium E2140");
}

}  // namespace
}  // namespace quarnex
