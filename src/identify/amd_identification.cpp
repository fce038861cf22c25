#include "identify/amd_identification.h"

#include "core/brand_text.h"
#include "core/text.h"

namespace quarnex {

namespace {

constexpr int kKeep = -1;  // a cache size or clock method that the row leaves as it is
constexpr int kAnyL2 = -1;

// Family 4: the Am486 and the Am5x86. Logo 1 throughout.
struct Am486Row {
    ValueSet models;
    TableText<12> name;    // "Unknown CPU"
    TableText<8> package;  // "Socket 3"
    int cacheL1Unified;
};

constexpr Am486Row kFamily4[] = {
    {.models = {3, 7}, .name = "Am486DX2", .package = "Socket 3", .cacheL1Unified = 8},
    {.models = {8, 9, 15}, .name = "Am5x86", .package = "Socket 3", .cacheL1Unified = 16},
    {.models = ValueSet::all(), .name = "Unknown CPU", .package = "", .cacheL1Unified = kKeep},
};

// Family 5: K5, K6 and Geode LX. The model key is "AMD K6" for every model.
struct K6Row {
    ValueSet models;
    int l2 = kAnyL2;
    TableText<20> name;        // "K6-III (Sharptooth)"
    uint32_t logo;
    TableText<20> package;     // "481-terminal PBGA"
    TableText<12> technology;  // "0.35/0.50"
    int clockMethod = kKeep;
    int cacheL1I = kKeep;
    int cacheL1D = kKeep;
};

constexpr K6Row kFamily5[] = {
    {.models = {0}, .name = "K5", .logo = 1, .package = "Socket 5/7", .technology = "0.35/0.50", .cacheL1I = 16, .cacheL1D = 8},
    {.models = {1, 2, 3}, .name = "K5", .logo = 1, .package = "Socket 5/7", .technology = "0.35", .cacheL1I = 16, .cacheL1D = 8},
    {.models = {6}, .name = "K6", .logo = 4, .package = "Socket 7", .technology = "0.30"},
    {.models = {7}, .name = "K6", .logo = 4, .package = "Socket 7", .technology = "0.25"},
    {.models = {8}, .name = "K6-2 (K6-3D)", .logo = 15, .package = "Socket 7", .technology = "0.25", .clockMethod = 10},
    {.models = {9}, .name = "K6-III (Sharptooth)", .logo = 16, .package = "Socket 7", .technology = "0.25", .clockMethod = 10},
    {.models = {10}, .name = "Geode LX", .logo = 4, .package = "481-terminal PBGA", .technology = "0.13", .clockMethod = 10},
    {.models = {12, 13}, .l2 = 256, .name = "K6-III+", .logo = 16, .package = "Socket 7 / Mobile", .technology = "0.18", .clockMethod = 10},
    {.models = {12, 13}, .name = "K6-2+", .logo = 15, .package = "Socket 7 / Mobile", .technology = "0.18", .clockMethod = 10},
    {.models = {4, 5, 11, 14, 15}, .name = "Unknown CPU", .logo = 1, .package = "", .technology = ""},
};

// Family 6: the K7 generation. Mobile means power-management control
// (`fidVidControl` not 0); MP means `multiProcessorK7`; MP-capable means bit
// 19 of 0x80000001 EDX.
enum class MultiplierTest : uint8_t { any, atMost12, exactly12 };

struct K7Row {
    ValueSet models;
    bool mobile = false;
    bool multiProcessor = false;
    bool multiProcessorCapable = false;
    int l2 = kAnyL2;
    MultiplierTest multiplier = MultiplierTest::any;
    TableText<36> name;       // "Mobile Athlon XP-M (Thoroughbred)"
    uint32_t logo;
    TableText<20> package;    // "Slot A / Socket A"
    TableText<8> technology;  // "0.18"
    int clockMethod;
    bool sempron = false;  // sets `sempronK7`
};

constexpr K7Row kFamily6[] = {
    // Models 0 to 4.
    {.models = {0, 1}, .name = "Athlon (K7)", .logo = 2, .package = "Slot A", .technology = "0.25", .clockMethod = 11},
    {.models = {2}, .name = "Athlon (K75)", .logo = 2, .package = "Slot A", .technology = "0.18", .clockMethod = 11},
    {.models = {3}, .name = "Duron (Spitfire)", .logo = 3, .package = "Socket A", .technology = "0.18", .clockMethod = 11},
    {.models = {4}, .name = "Athlon (Thunderbird)", .logo = 2, .package = "Slot A / Socket A", .technology = "0.18", .clockMethod = 11},
    // Model 6.
    {.models = {6}, .mobile = true, .l2 = 64, .name = "Mobile Duron (Palomino)", .logo = 3, .package = "Socket A", .technology = "0.18", .clockMethod = 12},
    {.models = {6}, .mobile = true, .name = "Mobile Athlon 4 (Palomino)", .logo = 5, .package = "Socket A", .technology = "0.18", .clockMethod = 12},
    {.models = {6}, .multiProcessor = true, .l2 = 256, .name = "Athlon MP (Palomino)", .logo = 6, .package = "Socket A", .technology = "0.18", .clockMethod = 11},
    {.models = {6}, .l2 = 256, .name = "Athlon XP (Palomino)", .logo = 5, .package = "Socket A", .technology = "0.18", .clockMethod = 11},
    {.models = {6}, .l2 = 64, .name = "Duron (Morgan)", .logo = 3, .package = "Socket A", .technology = "0.18", .clockMethod = 11},
    {.models = {6}, .name = "Athlon XP/MP (Palomino)", .logo = 5, .package = "Socket A", .technology = "0.18", .clockMethod = 11},
    // Model 7.
    {.models = {7}, .mobile = true, .name = "Mobile Duron (Morgan)", .logo = 3, .package = "Socket A", .technology = "0.18", .clockMethod = 12},
    {.models = {7}, .name = "Duron (Morgan)", .logo = 3, .package = "Socket A", .technology = "0.18", .clockMethod = 11},
    // Model 8.
    {.models = {8}, .mobile = true, .l2 = 64, .name = "Mobile Duron (Applebred)", .logo = 3, .package = "Socket A", .technology = "0.13", .clockMethod = 12},
    {.models = {8}, .mobile = true, .name = "Mobile Athlon XP-M (Thoroughbred)", .logo = 5, .package = "Socket A", .technology = "0.13", .clockMethod = 12},
    {.models = {8}, .multiProcessor = true, .l2 = 256, .name = "Athlon MP (Thoroughbred)", .logo = 6, .package = "Socket A", .technology = "0.13", .clockMethod = 11},
    {.models = {8}, .multiProcessorCapable = true, .l2 = 256, .multiplier = MultiplierTest::atMost12, .name = "Sempron (Thoroughbred)", .logo = 11, .package = "Socket A", .technology = "0.13", .clockMethod = 11, .sempron = true},
    {.models = {8}, .l2 = 256, .name = "Athlon XP (Thoroughbred)", .logo = 5, .package = "Socket A", .technology = "0.13", .clockMethod = 11},
    {.models = {8}, .l2 = 64, .name = "Duron (Applebred)", .logo = 3, .package = "Socket A", .technology = "0.13", .clockMethod = 11},
    {.models = {8}, .name = "Athlon XP/MP (Thoroughbred)", .logo = 5, .package = "Socket A", .technology = "0.13", .clockMethod = 11},
    // Model 10.
    {.models = {10}, .mobile = true, .l2 = 512, .name = "Mobile Athlon XP-M (Barton)", .logo = 5, .package = "Socket A", .technology = "0.13", .clockMethod = 12},
    {.models = {10}, .mobile = true, .name = "Mobile Athlon XP-M (Thorton)", .logo = 5, .package = "Socket A", .technology = "0.13", .clockMethod = 12},
    {.models = {10}, .multiProcessor = true, .l2 = 512, .name = "Athlon MP (Barton)", .logo = 6, .package = "Socket A", .technology = "0.13", .clockMethod = 11},
    {.models = {10}, .multiProcessorCapable = true, .l2 = 512, .multiplier = MultiplierTest::exactly12, .name = "Sempron (Barton)", .logo = 11, .package = "Socket A", .technology = "0.13", .clockMethod = 11, .sempron = true},
    {.models = {10}, .multiProcessorCapable = true, .l2 = 256, .multiplier = MultiplierTest::atMost12, .name = "Sempron (Thorton)", .logo = 11, .package = "Socket A", .technology = "0.13", .clockMethod = 11, .sempron = true},
    {.models = {10}, .l2 = 512, .name = "Athlon XP (Barton)", .logo = 5, .package = "Socket A", .technology = "0.13", .clockMethod = 11},
    {.models = {10}, .l2 = 256, .name = "Athlon XP (Thorton)", .logo = 5, .package = "Socket A", .technology = "0.13", .clockMethod = 11},
    {.models = {10}, .name = "Athlon XP/MP (Barton)", .logo = 5, .package = "Socket A", .technology = "0.13", .clockMethod = 11},
    // Models 5, 9 and 11 to 15.
    {.models = {5, 9, 11, 12, 13, 14, 15}, .name = "Unknown CPU", .logo = 1, .package = "", .technology = "", .clockMethod = kKeep},
};

// The logo corrections from the brand string. Each correction fires on its
// trigger word; with the qualifier word in the brand it reads the first list,
// without it the second. A list is tried from the top, the first word found
// deciding; its last entry (no word) is the default.
struct LogoWord {
    TableText<8> word;  // " 64 FX"
    uint32_t logo;
};

struct LogoCorrection {
    TableText<8> trigger;    // "Phoenom"
    TableText<8> qualifier;  // "Mobile"
    const LogoWord* withQualifier;
    const LogoWord* withoutQualifier;
};

constexpr LogoWord kPhoenomLogos[] = {{"FX", 20}, {"X3", 21}, {{}, 19}};
constexpr LogoWord kMobileTurionLogos[] = {{"X2", 17}, {{}, 13}};
constexpr LogoWord kTurionLogos[] = {{"Ultra", 23}, {{}, 22}};
constexpr LogoWord kAthlon64Logos[] = {{" 64 FX", 9}, {" 64 X2", 14}, {"Mobile", 10}, {{}, 7}};
constexpr LogoWord kAthlonLogos[] = {{"XP", 5}, {"MP", 6}, {{}, 2}};

// Applied one after the other; a later correction overrides an earlier one.
constexpr LogoCorrection kLogoCorrections[] = {
    {"Phoenom", {}, kPhoenomLogos, kPhoenomLogos},
    {"Turion", "Mobile", kMobileTurionLogos, kTurionLogos},
    {" Athlon", " 64 ", kAthlon64Logos, kAthlonLogos},
};

void setIfGiven(uint32_t& field, int value) {
    if (value != kKeep) field = uint32_t(value);
}

bool l2Matches(int l2, const ProcessorRecord& record) { return l2 == kAnyL2 || int64_t(record.cacheL2) == l2; }

void identifyAm486(ProcessorRecord& record, AmdWork& work) {
    for (const Am486Row& row : kFamily4) {
        if (!row.models.contains(record.model)) continue;
        copyText(work.texts.name, row.name);
        copyText(work.texts.package, row.package);
        setIfGiven(record.cacheL1Unified, row.cacheL1Unified);
        return;
    }
}

void identifyK5K6(ProcessorRecord& record, AmdWork& work) {
    copyText(record.modelKey, "AMD K6");
    for (const K6Row& row : kFamily5) {
        if (!row.models.contains(record.model) || !l2Matches(row.l2, record)) continue;
        copyText(work.texts.name, row.name);
        copyText(work.texts.package, row.package);
        copyText(work.texts.technology, row.technology);
        work.logo = row.logo;
        setIfGiven(record.clockMethod, row.clockMethod);
        setIfGiven(record.cacheL1I, row.cacheL1I);
        setIfGiven(record.cacheL1D, row.cacheL1D);
        return;
    }
}

bool multiplierMatches(MultiplierTest test, double multiplier) {
    switch (test) {
        case MultiplierTest::atMost12: return multiplier <= 12.0;
        case MultiplierTest::exactly12: return multiplier == 12.0;
        case MultiplierTest::any: break;
    }
    return true;
}

void identifyK7(ProcessorRecord& record, AmdWork& work) {
    copyText(record.modelKey, "AMD K7");
    record.multiProcessorK7 = (brandHas(record, "MP") || record.osProcessorCount >= 2) ? 1 : 0;
    const bool mobile = record.fidVidControl != 0;
    for (const K7Row& row : kFamily6) {
        if (!row.models.contains(record.model)) continue;
        if (row.mobile && !mobile) continue;
        if (row.multiProcessor && record.multiProcessorK7 != 1) continue;
        if (row.multiProcessorCapable && !work.multiProcessorCapable) continue;
        if (!l2Matches(row.l2, record) || !multiplierMatches(row.multiplier, record.multiplier)) continue;
        copyText(work.texts.name, row.name);
        copyText(work.texts.package, row.package);
        copyText(work.texts.technology, row.technology);
        work.logo = row.logo;
        setIfGiven(record.clockMethod, row.clockMethod);
        if (row.sempron) record.sempronK7 = 1;
        return;
    }
}

// Display family 21: Bulldozer and Piledriver.
void identifyFamily21(const ProcessorRecord& record, AmdWork& work) {
    copyText(work.texts.technology, "0.032");
    if (record.fullModel >= 16 && record.fullModel <= 31) {
        copyText(work.texts.name, record.displayModel == 19 ? "Richland" : "Trinity");
        copyText(work.texts.package, "Socket FM2");
    } else {
        copyText(work.texts.name, "Zambezi");
        copyText(work.texts.package, "Socket AM3+");
    }
}

// Display family 20: Bobcat, named only in its dual-core 512 KB form.
void identifyFamily20(ProcessorRecord& record, AmdWork& work) {
    if (record.cacheL3 == 0 && record.cacheL2 == 512 && record.coreCount <= 2) {
        copyText(work.texts.name, "AMD (Fusion)");
        copyText(work.texts.package, "Socket FT1");
        copyText(work.texts.technology, "0.040");
        record.clockMethod = 16;
    }
}

void identifyLlano(ProcessorRecord& record, AmdWork& work) {
    copyText(work.texts.name, "Llano");
    copyText(work.texts.package, "Socket FM1");
    copyText(work.texts.technology, "0.032");
    record.clockMethod = 17;
}

const LogoWord& firstLogoWord(const LogoWord* words, const char* brand) {
    while (words->word && !contains(brand, words->word)) ++words;
    return *words;
}

}  // namespace

uint32_t correctAmdLogo(const char* brandString, uint32_t logo) {
    for (const LogoCorrection& correction : kLogoCorrections) {
        if (!contains(brandString, correction.trigger)) continue;
        const bool qualified = correction.qualifier && contains(brandString, correction.qualifier);
        logo = firstLogoWord(qualified ? correction.withQualifier : correction.withoutQualifier, brandString).logo;
    }
    return logo;
}

void identifyAmdAfterLookup(ProcessorRecord& record, IdentificationTexts& texts) {
    AmdWork work{texts};
    work.multiProcessorCapable = ((record.ext1Edx >> 19) & 1u) != 0;

    // The K8 and display-family-16 branches decide on the record's own name
    // and package; the work texts then take them over for the copy-out, so
    // that a row that names nothing leaves the earlier name.
    bool decidedOnRecord = false;
    if (record.displayFamily == 21) {
        identifyFamily21(record, work);
    } else if (record.displayFamily == 20) {
        identifyFamily20(record, work);
    } else if (record.displayFamily == 16) {
        identifyAmdFamily16(record, work);
        decidedOnRecord = true;
    } else {
        switch (record.familyPlusExt) {
            case 4: identifyAm486(record, work); break;
            case 5: identifyK5K6(record, work); break;
            case 6: identifyK7(record, work); break;
            case 15:
                identifyAmdK8(record, work);
                decidedOnRecord = true;
                break;
            case 18: identifyLlano(record, work); break;
            default: copyText(texts.name, "Unknown CPU"); break;
        }
    }
    if (decidedOnRecord) {
        copyText(texts.name, record.cpuName);
        copyText(texts.package, record.package);
    }

    record.logoNumber = correctAmdLogo(BoundedBrand(record).text, work.logo);
    finishIdentification(record, 'a', texts);
}

void ProcessorRecord::identifyAmd() {
    IdentificationTexts texts;
    beginIdentification(*this, "AMD CPU", texts);
    identifyAmdAfterLookup(*this, texts);
}

}  // namespace quarnex
