// Intel family 15: Itanium 2 (non-zero extended family) and the NetBurst
// line, Pentium 4 with its Celeron, Pentium D, Extreme Edition and Xeon kin.
#include "core/text.h"
#include "identify/intel_rules.h"

namespace quarnex::intel {

namespace {

// Designated initializers leave the unnamed conditions at their defaults;
// GCC 12 still asks for every member of class type.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"

constexpr Choice kWillamette[] = {
    {.either = {{.brandIndex = exactly(12)}, {.stepping = below(3), .brandIndex = exactly(11)}},
     .name = "Xeon MP (Foster MP)", .modelKey = "intel Xeon", .logo = 18, .package = "Socket 603"},
    {.when = {.brandIndex = oneOf(11, 14)}, .name = "Xeon (Foster)", .modelKey = "intel Xeon", .logo = 18,
     .package = "Socket 603"},
    {.when = {.l2 = exactly(128)}, .name = "Celeron (Willamette-128K)", .modelKey = "intel Celeron", .logo = 24,
     .package = "Socket 478"},
    {.name = "Pentium 4 (Willamette)", .modelKey = "intel Pentium 4 ", .logo = 12},
};

constexpr Choice kNorthwood[] = {
    {.when = {.brandIndex = exactly(12)}, .name = "Xeon MP (Gallatin)", .modelKey = "intel Xeon", .logo = 18,
     .package = "Socket 603/604"},
    {.when = {.brandIndex = exactly(11)}, .name = "Xeon (Prestonia)", .modelKey = "intel Xeon", .logo = 18,
     .package = "Socket 603/604"},
    {.when = {.brandIndex = exactly(9), .l3 = exactly(2048)}, .name = "Pentium 4 XE (Gallatin)",
     .modelKey = "intel Pentium 4 Extreme", .logo = 17},
    {.when = {.l2 = exactly(256)}, .name = "Mobile Celeron (Northwood-256K)", .modelKey = "intel Mobile Celeron",
     .logo = 24, .package = "Socket 478"},
    {.when = {.l2 = exactly(128), .brandHas = "Pentium"}, .name = "Pentium 4 (Northwood-128K)",
     .modelKey = "intel Pentium 4 ", .logo = 12},
    {.when = {.l2 = exactly(128)}, .name = "Celeron (Northwood-128K)", .modelKey = "intel Celeron", .logo = 24},
    {.when = {.brandIndex = oneOf(14, 15), .threadCount = atLeast(2)}, .name = "Mobile Pentium 4 HT (Northwood)",
     .modelKey = "intel Mobile Pentium 4 HT ", .logo = 11},
    {.when = {.brandIndex = oneOf(14, 15), .busClockAtLeast = 125.0}, .name = "Mobile Pentium 4 (Northwood)",
     .modelKey = "intel Mobile Pentium 4", .logo = 12},
    {.when = {.brandIndex = oneOf(14, 15)}, .name = "Mobile Pentium 4-M (Northwood)",
     .modelKey = "intel Mobile Pentium 4-M ", .logo = 5},
    {.when = {.threadCount = atLeast(2)}, .name = "Pentium 4 HT (Northwood)", .modelKey = "intel Pentium 4 HT",
     .logo = 11},
    {.name = "Pentium 4 (Northwood)", .modelKey = "intel Pentium 4", .logo = 12},
};

// Models 3 and 4, dual-processor Xeon group.
constexpr Choice kDualProcessorXeon[] = {
    {.when = {.coreCount = exactly(2)}, .name = "Xeon (Paxville DP)"},
    {.when = {.l2 = exactly(2048)}, .name = "Xeon (Irwindale)"},
    {.name = "Xeon (Nocona)"},
};

// Models 3 and 4, multi-processor Xeon group.
constexpr Choice kMultiProcessorXeon[] = {
    {.when = {.coreCount = exactly(2)}, .name = "Xeon (Paxville)", .modelKey = "intel Xeon"},
    {.when = {.l3 = nonZero()}, .name = "Xeon MP (Potomac)", .modelKey = "intel Xeon "},
    {.name = "Xeon MP (Cranford)", .modelKey = "intel Xeon "},
};

// Models 3 and 4 when neither Xeon group applies.
constexpr Choice kPrescott[] = {
    {.when = {.coreCount = exactly(2), .threadCount = exactly(2)}, .name = "Pentium XE (Smithfield)",
     .modelKey = "intel Pentium Extreme", .logo = 17},
    {.when = {.coreCount = exactly(2)}, .name = "Pentium D (Smithfield)", .modelKey = "intel Pentium D", .logo = 15},
    {.when = {.l2 = exactly(2048), .busClockAtLeast = 266.6}, .name = "Pentium 4 XE (Prescott-2M)",
     .modelKey = "intel Pentium 4 Extreme", .logo = 17},
    {.when = {.l2 = exactly(2048)}, .name = "Pentium 4 HT (Prescott-2M)", .modelKey = "intel Pentium 4 HT",
     .logo = 11},
    {.when = {.l2 = exactly(256), .brandHas = "obile Celeron"}, .name = "Mobile Celeron (Prescott-256K)",
     .modelKey = "intel Mobile Celeron", .logo = 24},
    {.when = {.l2 = exactly(512), .brandHas = "obile Celeron"}, .name = "Mobile Celeron (Prescott-512K)",
     .modelKey = "intel Mobile Celeron", .logo = 24},
    {.when = {.l2 = exactly(256), .brandHas = "Celeron"}, .name = "Celeron D (Prescott-256K)",
     .modelKey = "intel Celeron D", .logo = 13},
    {.when = {.l2 = exactly(128), .brandHas = "Celeron"}, .name = "Celeron D (Prescott-128K)",
     .modelKey = "intel Celeron D", .logo = 13},
    {.when = {.threadCount = atLeast(2), .brandHas = "obile"}, .name = "Mobile Pentium 4 HT (Prescott)",
     .modelKey = "intel Mobile Pentium 4 HT", .logo = 11},
    {.when = {.brandHas = "obile"}, .name = "Mobile Pentium 4 (Prescott)", .modelKey = "intel Mobile Pentium 4",
     .logo = 12},
    {.when = {.threadCount = atLeast(2)}, .name = "Pentium 4 HT (Prescott)", .modelKey = "intel Pentium 4 HT",
     .logo = 11},
    {.name = "Pentium 4 (Prescott)", .modelKey = "intel Pentium 4", .logo = 12},
};

constexpr Choice kTejas[] = {
    {.name = "Pentium 4 (Tejas)", .modelKey = "intel Pentium 4 ", .logo = 12, .package = "LGA775"},
};

constexpr Choice kCedarMill[] = {
    {.when = {.brandHas = "Xeon"}, .name = "Xeon (Dempsey)", .modelKey = "intel Xeon", .logo = 18,
     .package = "LGA771"},
    {.when = {.coreCount = exactly(2), .threadCount = exactly(2)}, .name = "Pentium XE (Presler)",
     .modelKey = "intel Pentium Extreme", .logo = 17, .package = "LGA775"},
    {.when = {.coreCount = exactly(2)}, .name = "Pentium D (Presler)", .modelKey = "intel Pentium D", .logo = 15,
     .package = "LGA775"},
    {.when = {.l2 = atMost(512)}, .name = "Celeron D (Cedar Mill-V)", .modelKey = "intel Celeron D", .logo = 13,
     .package = "LGA775"},
    {.name = "Pentium 4 (Cedar Mill)", .modelKey = "intel Pentium 4 ", .logo = 12, .package = "LGA775"},
};

constexpr Choice kUnknown[] = {
    {.name = "Unknown CPU", .logo = 12},
};

// The Pentium 4 line (extended family 0), model by model; the model key is
// "intel Pentium 4" unless a row names another.
constexpr ModelLine kPentium4Line[] = {
    {.model = exactly(0), .technology = "0.18", .package = "Socket 423", .clockMethod = 5,
     .choices = kWillamette},
    {.model = exactly(1), .technology = "0.18", .package = "Socket 478", .clockMethod = 5,
     .choices = kWillamette},
    {.model = exactly(2), .technology = "0.13", .packageFromPlatform = true, .clockMethod = 6,
     .choices = kNorthwood},
    // Models 3 and 4: dual-processor Xeon group, multi-processor Xeon group,
    // then the desktop and mobile parts.
    {.model = oneOf(3, 4), .when = {.brandIndex = otherThan(12), .l2 = atLeast(1024), .brandLacks = "Pentium"},
     .either = {{.platformId = atMost(0)}, {.brandIndex = exactly(11)}, {.brandHas = "Xeon"}},
     .technology = "0.09", .package = "Socket 604", .clockMethod = 6, .logo = 18, .modelKey = "intel Xeon",
     .choices = kDualProcessorXeon},
    {.model = oneOf(3, 4), .either = {{.brandIndex = exactly(12)}, {.brandHas = "Xeon"}}, .technology = "0.09",
     .package = "Socket 604", .clockMethod = 6, .logo = 18, .choices = kMultiProcessorXeon},
    {.model = oneOf(3, 4), .technology = "0.09", .packageFromPlatform = true, .clockMethod = 6,
     .choices = kPrescott},
    {.model = exactly(5), .technology = "0.09", .clockMethod = 6, .choices = kTejas},
    {.model = exactly(6), .technology = "0.065", .clockMethod = 6, .choices = kCedarMill},
    {.model = atLeast(7), .choices = kUnknown},
};

#pragma GCC diagnostic pop

}  // namespace

const char* platformPackage(uint32_t platformId) {
    switch (platformId) {
    case 2:
    case 3: return "Socket 478";
    case 4: return "LGA775";
    default: return "Socket 478/LGA775";
    }
}

void identifyFamily15(ProcessorRecord& record, IntelWork& work) {
    if (record.extFamily >= 1) {
        copyText(work.texts.name, record.extFamily > 1 ? "Itanium 2 (Madison)" : "Itanium 2 (McKinley)");
        copyText(record.modelKey, "intel Itanuim 2");
        work.logo = 22;
        return;
    }
    copyText(record.modelKey, "intel Pentium 4");
    decideByModel(kPentium4Line, record.model, record, work);
}

}  // namespace quarnex::intel
