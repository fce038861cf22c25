// Intel family 6 with a full model of 16 or more: the 65 nm and 45 nm Core 2
// parts that report an extended model, Atom, and the Core i generations,
// which are named "Intel Processor(" code name ")".
#include "core/text.h"
#include "identify/intel_rules.h"
#include "probe/cpuid.h"

namespace quarnex::intel {

namespace {

// Designated initializers leave the unnamed conditions at their defaults;
// GCC 12 still asks for every member of class type.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"

constexpr Choice kFullModel22FourCores[] = {
    {.when = {.brandHas = "Xeon"}, .name = "Xeon (Clovertown)", .modelKey = "intel Core 2 Xeon", .logo = 18,
     .package = "LGA771"},
    {.either = {{.brandHas = "2.66"}, {.brandHas = "2.93"}}, .name = "Core 2 Extreme (Kentsfield)",
     .modelKey = "intel Core 2 Extreme", .logo = 20, .package = "LGA775"},
    {.name = "Core 2 Quad (Kentsfield)", .modelKey = "intel Core 2 Quad", .logo = 21, .package = "LGA775"},
};

constexpr Choice kFullModel22[] = {
    {.when = {.brandHas = "Xeon", .brandAlsoHas = " 30"}, .name = "Xeon (Conroe)", .modelKey = "intel Xeon",
     .logo = 18, .package = "LGA775"},
    {.either = {{.platformId = exactly(2)}, {.osProcessors = exactly(4)}, {.brandHas = "Xeon"}},
     .name = "Xeon (Woodcrest)", .modelKey = "intel Xeon", .logo = 18, .package = "LGA771"},
    {.when = {.brandHas = "2.93"}, .name = "Core 2 Extreme (Conroe)", .modelKey = "intel Core 2 Extreme", .logo = 20,
     .package = "LGA775"},
    {.when = {.platformId = exactly(5), .coreCount = exactly(2)}, .name = "Core 2 Duo (Merom)",
     .modelKey = "intel Core 2 Duo", .logo = 19, .package = "Socket 479"},
    {.when = {.l2 = atMost(1024), .coreCount = exactly(2)}, .name = "Pentium DC (Conroe)",
     .modelKey = "intel Pentium DC", .logo = 15, .package = "LGA775"},
    {.when = {.coreCount = exactly(2)}, .name = "Core 2 Duo (Conroe)", .modelKey = "intel Core 2 Duo", .logo = 19,
     .package = "LGA775"},
    {.when = {.platformId = exactly(5)}, .name = "Celeron (Merom-L)", .modelKey = "intel Celeron ", .logo = 24,
     .package = "Socket 479"},
    {.name = "Celeron (Conroe-L)", .modelKey = "intel Celeron ", .logo = 24, .package = "LGA775"},
};

constexpr Choice kFullModel23[] = {
    {.when = {.coreCount = otherThan(4)}, .name = "Core 2 Duo (Wolfdale)", .modelKey = "intel Core 2 Duo",
     .logo = 19, .package = "LGA775"},
    {.when = {.platformId = exactly(6), .brandHas = "Xeon"}, .name = "Xeon (Harpertown)", .modelKey = "intel Xeon ",
     .logo = 18, .package = "LGA771"},
    {.when = {.brandHas = "3.00"}, .name = "Core 2 Extreme (Yorkfield)", .modelKey = "intel Core 2 Extreme ",
     .logo = 20, .package = "LGA775"},
    {.name = "Core 2 Quad (Yorkfield)", .modelKey = "intel Core 2 Quad", .logo = 21, .package = "LGA775"},
};

constexpr Choice kFullModel28[] = {
    {.either = {{.coreCount = exactly(1), .brandHas = " 230 "}, {.coreCount = exactly(2), .brandHas = " 330 "}},
     .name = "Atom (Diamondville)", .modelKey = "intel Atom CPU ", .package = "FCBGA8 437"},
};

constexpr ModelLine kTableModels[] = {
    {.model = exactly(22), .when = {.coreCount = exactly(4)}, .technology = "0.065", .clockMethod = 8,
     .choices = kFullModel22FourCores},
    {.model = exactly(22), .technology = "0.065", .clockMethod = 8, .choices = kFullModel22},
    {.model = exactly(23), .technology = "0.045", .clockMethod = 9, .choices = kFullModel23},
    {.model = exactly(28), .technology = "0.045", .clockMethod = 9, .logo = 26, .choices = kFullModel28},
};

#pragma GCC diagnostic pop

// Sandy Bridge-E and Ivy Bridge-E: the brand string tells the Xeon.
struct ServerDesktopRow {
    uint32_t fullModel;
    TableText<36> xeonName;  // "Intel Processor(Sandy Bridge-EP)"
    TableText<36> otherName;
    TableText<8> package;  // "LGA2011"
    TechnologyText technology;
};

constexpr ServerDesktopRow kServerDesktop[] = {
    {.fullModel = 45,
     .xeonName = "Intel Processor(Sandy Bridge-EP)",
     .otherName = "Intel Processor(Sandy Bridge-E)",
     .package = "LGA2011",
     .technology = "0.032"},
    {.fullModel = 62,
     .xeonName = "Intel Processor(Ivy Bridge-EP)",
     .otherName = "Intel Processor(Ivy Bridge-E)",
     .package = "LGA2011",
     .technology = "0.022"},
};

struct FixedNameRow {
    uint32_t fullModel;
    TableText<32> name;  // "Intel Processor(Sandy Bridge)"
    TableText<8> package;
    TechnologyText technology;
};

constexpr FixedNameRow kFixedNames[] = {
    {.fullModel = 30, .name = "Intel Processor(Lynnfield)", .package = "LGA1156", .technology = "0.045"},
    {.fullModel = 31, .name = "Intel Processor(Havendale)", .package = "LGA1156", .technology = "0.045"},
    {.fullModel = 37, .name = "Intel Processor(Clarkdale)", .package = "LGA1156", .technology = "0.032"},
    {.fullModel = 42, .name = "Intel Processor(Sandy Bridge)", .package = "LGA1155", .technology = "0.032"},
    {.fullModel = 54, .name = "Intel Processor(Cedarview)", .package = "BGA559", .technology = "0.032"},
    {.fullModel = 58, .name = "Intel Processor(Ivy Bridge)", .package = "LGA1155", .technology = "0.022"},
    {.fullModel = 60, .name = "Intel Processor(Haswell)", .package = "LGA1150", .technology = "0.022"},
};

void setTexts(IntelWork& work, const char* name, const char* package, const char* technology) {
    copyText(work.texts.name, name);
    copyText(work.texts.package, package);
    copyText(work.texts.technology, technology);
}

// Bloomfield: steppings 2 and 4 take the clock method of this core and the
// i7 logo; stepping 5 with a large L3 is a Xeon. Both steps run.
void identifyBloomfield(ProcessorRecord& record, IntelWork& work) {
    copyText(work.texts.technology, "0.045");
    const int32_t l3 = static_cast<int32_t>(record.cacheL3);
    if (record.stepping == 4 || record.stepping == 2) {
        record.clockMethod = 10;
        work.logo = 27;
        if (record.coreCount >= 4) {
            if (l3 >= 8192) {
                setTexts(work, "Intel Processor(Bloomfield)", "LGA1366", "0.045");
                copyText(record.modelKey, "intel i7 CPU ");
            } else if (l3 >= 4096) {
                setTexts(work, "Intel Processor(Bloomfield)", "LGA1366", "0.045");
                copyText(record.modelKey, "intel Xeon CPU ");
                work.logo = 18;
            }
        }
    }
    if (record.stepping == 5 && record.coreCount >= 4 && l3 >= 8192) {
        setTexts(work, "Intel Processor(Bloomfield)", "LGA1366", "0.045");
        copyText(record.modelKey, "intel Xeon CPU");
        work.logo = 18;
    }
}

// Gulftown, or Westmere-EP when leaf 1 reports direct cache access.
void identifyGulftown(ProcessorRecord& record, IntelWork& work) {
    copyText(work.texts.technology, "0.032");
    if (record.coreCount >= 6) {
        setTexts(work, "Intel Processor(Gulftown)", "LGA1366", "0.032");
        copyText(record.modelKey, "intel i7 CPU ");
    }
    uint32_t eax = 0, ebx = 0, ecx = 0, edx = 0;
    cpuid(1, &eax, &ebx, &ecx, &edx);
    const bool directCacheAccess = (ecx >> 18) & 1u;
    if (directCacheAccess && record.coreCount >= 6) {
        setTexts(work, "Intel Processor(Westmere-EP)", "LGA1366", "0.032");
        copyText(record.modelKey, "intel Xeon CPU ");
    }
}

}  // namespace

void identifyFamily6Later(ProcessorRecord& record, IntelWork& work) {
    const uint32_t fullModel = record.fullModel;
    if (decideByModel(kTableModels, fullModel, record, work)) return;
    if (fullModel == 26) {
        identifyBloomfield(record, work);
        return;
    }
    if (fullModel == 44) {
        identifyGulftown(record, work);
        return;
    }
    for (const ServerDesktopRow& row : kServerDesktop) {
        if (row.fullModel != fullModel) continue;
        setTexts(work, brandHas(record, "Xeon") ? row.xeonName : row.otherName, row.package, row.technology);
        return;
    }
    for (const FixedNameRow& row : kFixedNames) {
        if (row.fullModel != fullModel) continue;
        setTexts(work, row.name, row.package, row.technology);
        return;
    }
    // Any other full model: no name, package or technology; logo 12.
}

}  // namespace quarnex::intel
