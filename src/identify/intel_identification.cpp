// Intel identification: the frame of every run, the 386, 486 and Pentium
// families, Itanium, and family 6 up to model 15. Family 15 and the later
// family-6 processors are in their own units.
#include "core/text.h"
#include "identify/intel_rules.h"

namespace quarnex {

namespace {

using namespace intel;

// Designated initializers leave the unnamed conditions at their defaults;
// GCC 12 still asks for every member of class type.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"

// Family 4: the name and the unified first-level cache by model.
struct Family4Row {
    Match model;
    TableText<12> name;  // "486DX4 WB"
    uint32_t cacheL1Unified;  // KB; 0 leaves the field as it is
};

constexpr Family4Row kFamily4[] = {
    {.model = oneOf(0, 1), .name = "486DX", .cacheL1Unified = 8},
    {.model = exactly(2), .name = "486SX", .cacheL1Unified = 8},
    {.model = exactly(3), .name = "486DX2", .cacheL1Unified = 8},
    {.model = exactly(4), .name = "486SL", .cacheL1Unified = 8},
    {.model = exactly(5), .name = "486SX2", .cacheL1Unified = 8},
    {.model = exactly(7), .name = "486DX2 WB", .cacheL1Unified = 8},
    {.model = exactly(8), .name = "486DX4", .cacheL1Unified = 8},
    {.model = exactly(9), .name = "486DX4 WB", .cacheL1Unified = 8},
    {.model = {}, .name = "486", .cacheL1Unified = 0},
};

// Family 5: name, technology and first-level caches (instruction and data
// alike) by model and OverDrive.
struct Family5Row {
    Match model;
    bool overDrive;
    TableText<28> name;        // "Pentium OverDrive (P24T)"
    TableText<12> technology;  // "0.50/0.35"
    uint32_t cacheL1;  // KB; 0 leaves the fields as they are
};

constexpr Family5Row kFamily5[] = {
    {.model = oneOf(0, 1), .overDrive = true, .name = "Pentium OverDrive", .technology = "0.80", .cacheL1 = 8},
    {.model = oneOf(0, 1), .overDrive = false, .name = "Pentium (P5)", .technology = "0.80", .cacheL1 = 8},
    {.model = exactly(2), .overDrive = true, .name = "Pentium OverDrive", .technology = "0.35", .cacheL1 = 8},
    {.model = exactly(2), .overDrive = false, .name = "Pentium (P54C)", .technology = "0.50/0.35", .cacheL1 = 8},
    {.model = exactly(3), .overDrive = false, .name = "Pentium OverDrive (P24T)", .technology = "0.35", .cacheL1 = 8},
    {.model = exactly(4), .overDrive = true, .name = "Pentium MMX OverDrive", .technology = "0.35", .cacheL1 = 16},
    {.model = exactly(4), .overDrive = false, .name = "Pentium MMX (P55C)", .technology = "0.35", .cacheL1 = 16},
    {.model = oneOf(5, 6), .overDrive = false, .name = "Pentium OverDrive", .technology = "", .cacheL1 = 8},
    {.model = exactly(7), .overDrive = false, .name = "Pentium (P54C)", .technology = "0.35", .cacheL1 = 8},
    {.model = exactly(8), .overDrive = false, .name = "Pentium MMX (P55)", .technology = "0.25", .cacheL1 = 16},
    {.model = atLeast(9), .overDrive = false, .name = "Pentium", .technology = "", .cacheL1 = 0},
};

// Family 6 below full model 16, model by model.

constexpr Choice kPentiumPro[] = {
    {.name = "Pentium Pro (P6)", .modelKey = "intel Pentium Pro", .logo = 10, .package = "Socket 8"},
};

constexpr Choice kModel3[] = {
    {.when = {.overDrive = true}, .name = "Pentium II OverDrive", .modelKey = "intel Pentium II ", .package = "",
     .technology = "0.25"},
    {.name = "Pentium II (Klamath)", .modelKey = "intel Pentium II ", .package = "Slot 1", .technology = "0.28"},
};

constexpr Choice kModel4[] = {
    {.name = "OverDrive"},
};

constexpr Choice kModel5[] = {
    {.when = {.l2 = above(512)}, .name = "Pentium II Xeon (Deschutes)", .modelKey = "intel Pentium II Xeon", .logo = 4,
     .package = "Slot 2"},
    {.when = {.overDrive = true, .l2 = exactly(512)}, .name = "Pentium II OverDrive", .modelKey = "intel Pentium II ",
     .logo = 2, .package = ""},
    {.when = {.l2 = exactly(512)}, .name = "Pentium II (Deschutes)", .modelKey = "intel Pentium II ", .logo = 2,
     .package = "Slot 1"},
    {.when = {.l2 = exactly(0)}, .name = "Celeron (Covinton)", .modelKey = "intel Celeron", .logo = 24,
     .package = "Slot 1"},
    {.name = "", .modelKey = "intel CPU", .logo = 12, .package = ""},
};

constexpr Choice kModel6[] = {
    {.when = {.stepping = oneOf(10, 13), .l2 = exactly(256)}, .name = "Mobile Pentium II (Dixon)",
     .modelKey = "intel Mobile Pentium II", .logo = 2, .package = "Mobile Module"},
    {.when = {.stepping = oneOf(10, 13), .l2 = exactly(128)}, .name = "Mobile Celeron (Dixon-128K)",
     .modelKey = "intel Mobile Celeron", .logo = 24, .package = "Mobile Module"},
    {.name = "Celeron (Mendocino)", .modelKey = "intel Celeron", .logo = 24, .package = "Socket 370"},
};

constexpr Choice kModel7[] = {
    {.when = {.l2 = exactly(1024)}, .name = "Pentium III Xeon (Tanner)", .modelKey = "intel Pentium III Xeon",
     .logo = 4, .package = "Slot 2"},
    {.name = "Pentium III (Katmai)", .modelKey = "intel Pentium III", .logo = 3, .package = "Slot 1"},
};

constexpr Choice kModel8[] = {
    {.when = {.brandIndex = exactly(3)}, .name = "Pentium III Xeon (Cascades)", .modelKey = "intel Pentium III",
     .logo = 4, .package = "Slot 2"},
    {.when = {.l2 = exactly(256), .platformId = odd()}, .name = "Mobile Pentium III (Coppermine)",
     .modelKey = "intel Mobile Pentium III", .logo = 6, .package = "Mobile Module"},
    {.when = {.l2 = exactly(256), .platformId = exactly(0)}, .name = "Pentium III (Coppermine)",
     .modelKey = "intel Pentium III", .logo = 3, .package = "Slot 1"},
    {.when = {.l2 = exactly(256)}, .name = "Pentium III (Coppermine)", .modelKey = "intel Pentium III", .logo = 3,
     .package = "Socket 370"},
    {.when = {.l2 = atMost(128), .platformId = odd()}, .name = "Mobile Celeron (Coppermine-128K)",
     .modelKey = "intel Mobile Celeron", .logo = 24, .package = "Mobile Module"},
    {.when = {.l2 = atMost(128)}, .name = "Celeron (Coppermine-128K)", .modelKey = "intel Celeron", .logo = 24,
     .package = "Socket 370"},
    {.name = "", .modelKey = "intel CPU", .logo = 12, .package = ""},
};

constexpr Choice kModel9[] = {
    {.when = {.l2 = exactly(1024)}, .name = "Pentium M (Banias)", .modelKey = "intel Pentium M", .logo = 16},
    {.name = "Celeron M (Banias-512K)", .modelKey = "intel Celeron M", .logo = 14},
};

constexpr Choice kModel10[] = {
    {.name = "Pentium III Xeon (Cascades)", .modelKey = "intel Pentium III Xeon ", .logo = 4, .package = ""},
};

constexpr Choice kModel11[] = {
    {.when = {.brandIndex = exactly(7)}, .name = "Mobile Celeron (Tualatin)", .modelKey = "intel Mobile Celeron",
     .logo = 24, .package = "Mobile Module"},
    {.when = {.brandIndex = exactly(6)}, .name = "Mobile Pentium III-M (Tualatin)",
     .modelKey = "intel Mobile Pentium III-M", .logo = 6, .package = "Mobile Module"},
    {.when = {.stepping = atLeast(1), .brandIndex = exactly(3)}, .name = "Celeron (Tualatin)",
     .modelKey = "intel Celeron ", .logo = 24, .package = "Socket 370"},
    {.when = {.l2 = exactly(512)}, .name = "Pentium III-S (Tualatin)", .modelKey = "intel Pentium III-S ", .logo = 3,
     .package = "Socket 370"},
    {.when = {.brandIndex = oneOf(2, 4)}, .name = "Pentium III (Tualatin)", .modelKey = "intel Pentium III ",
     .logo = 3, .package = "Socket 370"},
    {.name = "Celeron (Tualatin)", .modelKey = "intel Celeron ", .logo = 24, .package = "Socket 370"},
};

constexpr Choice kModels12And13[] = {
    {.when = {.l2 = exactly(1024)}, .name = "Celeron M (Dothan-1024K)", .modelKey = "intel Celeron M", .logo = 14},
    {.name = "Pentium M (Dothan)", .modelKey = "intel Pentium M", .logo = 16},
};

constexpr Choice kModel14[] = {
    {.either = {{.osProcessors = exactly(4)}, {.brandHas = "Xeon"}}, .name = "Xeon (Sossaman)",
     .modelKey = "intel Xeon", .logo = 18},
    {.when = {.l2 = exactly(1024), .coreCount = exactly(2)}, .name = "Pentium Dual Core (Yonah)",
     .modelKey = "intel Pentium Dual Core", .logo = 23},
    {.when = {.l2 = exactly(1024)}, .name = "Celeron M (Yonah)", .modelKey = "intel Celeron M", .logo = 14},
    {.when = {.coreCount = exactly(2)}, .name = "Core Duo (Yonah DC)", .modelKey = "intel Core Duo", .logo = 8},
    {.name = "Core Solo (Yonah SC)", .modelKey = "intel Core Solo", .logo = 9},
};

constexpr Choice kModel15FourCores[] = {
    {.when = {.brandHas = "Xeon"}, .name = "Xeon (Clovertown)", .modelKey = "intel Xeon", .logo = 18,
     .package = "LGA771"},
    {.when = {.brandHas = "2.93"}, .name = "Core 2 Extreme QX6800 (Kentsfield)", .modelKey = "intel Core 2 Extreme ",
     .logo = 20, .package = "LGA775"},
    {.when = {.brandHas = "Q6700"}, .name = "Core 2 Quad Q6700 (Kentsfield)", .modelKey = "intel Core 2 Quad ",
     .logo = 21, .package = "LGA775"},
    {.when = {.brandHas = "Q6600"}, .name = "Core 2 Quad Q6600 (Kentsfield)", .modelKey = "intel Core 2 Quad ",
     .logo = 21, .package = "LGA775"},
    {.when = {.brandHas = "2.66"}, .name = "Core 2 Extreme QX6700 (Kentsfield)", .modelKey = "intel Core 2 Extreme ",
     .logo = 20, .package = "LGA775"},
    {.name = "Core 2 Quad (Kentsfield)", .modelKey = "intel Core 2 Quad ", .logo = 21, .package = "LGA775"},
};

constexpr Choice kModel15[] = {
    {.when = {.brandHas = "Xeon", .brandAlsoHas = " 30"}, .name = "Xeon (Conroe)", .modelKey = "intel Xeon",
     .logo = 18, .package = "LGA775"},
    {.either = {{.platformId = exactly(2)}, {.osProcessors = exactly(4)}, {.brandHas = "Xeon"}},
     .name = "Xeon (Woodcrest)", .modelKey = "intel Xeon", .logo = 18, .package = "LGA771"},
    {.when = {.brandHas = "2.93"}, .name = "Core 2 Extreme (Conroe)", .modelKey = "intel Core 2 Extreme ", .logo = 20,
     .package = "LGA775"},
    {.when = {.platformId = oneOf(5, 7), .coreCount = exactly(2)}, .name = "Core 2 Duo (Merom)",
     .modelKey = "intel Core 2 Duo", .logo = 19, .package = "Socket 479"},
    {.when = {.l2 = atMost(1024), .coreCount = exactly(2)}, .name = "Pentium DC (Conroe)",
     .modelKey = "intel Pentium DC", .logo = 15, .package = "LGA775"},
    {.when = {.coreCount = exactly(2)}, .name = "Core 2 Duo (Conroe)", .modelKey = "intel Core 2 Duo", .logo = 19,
     .package = "LGA775"},
    {.when = {.platformId = oneOf(5, 7)}, .name = "Celeron (Merom-L)", .modelKey = "intel Celeron", .logo = 24,
     .package = "Socket 479"},
    {.name = "Celeron (Conroe-L)", .modelKey = "intel Celeron", .logo = 24, .package = "LGA775"},
};

constexpr ModelLine kFamily6[] = {
    // Pentium Pro: the technology goes with model and stepping.
    {.model = exactly(0), .technology = "0.60", .clockMethod = 1, .choices = kPentiumPro},
    {.model = exactly(1), .when = {.stepping = below(3)}, .technology = "0.60", .clockMethod = 1,
     .choices = kPentiumPro},
    {.model = exactly(1), .technology = "0.35", .clockMethod = 1, .choices = kPentiumPro},
    {.model = exactly(2), .technology = "0.35", .clockMethod = 1, .choices = kPentiumPro},
    {.model = exactly(3), .clockMethod = 1, .logo = 2, .choices = kModel3},
    {.model = exactly(4), .logo = 2, .choices = kModel4},
    {.model = exactly(5), .technology = "0.25", .clockMethod = 1, .choices = kModel5},
    {.model = exactly(6), .technology = "0.25", .clockMethod = 1, .choices = kModel6},
    {.model = exactly(7), .technology = "0.25", .clockMethod = 1, .choices = kModel7},
    {.model = exactly(8), .technology = "0.18", .clockMethod = 3, .choices = kModel8},
    {.model = exactly(9), .technology = "0.13", .package = "Socket 479", .clockMethod = 7, .choices = kModel9},
    {.model = exactly(10), .technology = "0.18", .clockMethod = 3, .choices = kModel10},
    {.model = exactly(11), .technology = "0.13", .clockMethod = 4, .choices = kModel11},
    {.model = oneOf(12, 13), .technology = "0.09", .package = "Socket 479", .clockMethod = 8,
     .choices = kModels12And13},
    {.model = exactly(14), .technology = "0.065", .package = "Socket 479", .clockMethod = 8, .choices = kModel14},
    {.model = exactly(15), .when = {.coreCount = exactly(4)}, .technology = "0.065", .clockMethod = 8,
     .choices = kModel15FourCores},
    {.model = exactly(15), .technology = "0.065", .clockMethod = 8, .choices = kModel15},
};

#pragma GCC diagnostic pop

void identifyFamily4(ProcessorRecord& record, IntelWork& work) {
    work.logo = 10;
    for (const Family4Row& row : kFamily4) {
        if (!row.model.holds(record.model)) continue;
        copyText(work.texts.name, row.name);
        if (row.cacheL1Unified) record.cacheL1Unified = row.cacheL1Unified;
        return;
    }
}

void identifyFamily5(ProcessorRecord& record, IntelWork& work) {
    work.logo = 10;
    copyText(record.modelKey, record.model == 8 ? "intel Pentium MMX" : "intel Pentium ");
    const bool overDrive = record.processorType == 1;
    for (const Family5Row& row : kFamily5) {
        if (!row.model.holds(record.model) || (row.overDrive && !overDrive)) continue;
        copyText(work.texts.name, row.name);
        copyText(work.texts.technology, row.technology);
        if (row.cacheL1) record.cacheL1I = record.cacheL1D = row.cacheL1;
        return;
    }
}

void identifyFamily6(ProcessorRecord& record, IntelWork& work) {
    work.logo = 12;
    if (record.fullModel >= 16) {
        identifyFamily6Later(record, work);
        return;
    }
    decideByModel(kFamily6, record.model, record, work);
}

// The brand string corrects the logo of the Core 2 processors.
uint32_t correctedLogo(const ProcessorRecord& record, uint32_t logo) {
    const auto has = [&](const char* word) { return brandHas(record, word); };
    if (!has("Core")) return logo;
    if (has("2 Duo")) return 19;
    if (has("2 Quad")) return 21;
    if (has("2 Extreme")) return 20;
    return logo;
}

}  // namespace

void ProcessorRecord::identifyIntel() {
    intel::IntelWork work;
    beginIdentification(*this, "intel CPU", work.texts);
    brandIndex2 = brandIndex;

    switch (family) {
    case 3:
        copyText(work.texts.name, "386");
        work.logo = 10;
        break;
    case 4: identifyFamily4(*this, work); break;
    case 5: identifyFamily5(*this, work); break;
    case 6: identifyFamily6(*this, work); break;
    case 7:
        copyText(work.texts.name, "Itanium (Merced)");
        copyText(modelKey, "intel Itanium ");
        work.logo = 2;
        break;
    case 15: intel::identifyFamily15(*this, work); break;
    default:
        copyText(work.texts.name, "Unknown CPU");
        work.logo = 10;
        break;
    }

    logoNumber = correctedLogo(*this, work.logo);
    finishIdentification(*this, 'i', work.texts);
}

}  // namespace quarnex
