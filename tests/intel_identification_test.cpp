// Intel identification through the record: a record filled as CPUID
// collection, the cache step and (on the second run) the clock step leave it,
// then identifyProcessor. Each table follows one family's decision rows.
#include <gtest/gtest.h>

#include <cstring>
#include <span>
#include <string>

#include "core/processor_record.h"
#include "core/text.h"
#include "simulated_host.h"

using quarnex::ProcessorRecord;

namespace {

// What the earlier detection steps leave in the record. A full model of 0
// means the model itself; a full model of 16 or more gives the model its low
// four bits. A family of 0 takes the table's family.
struct Cpu {
    uint32_t family = 0;
    uint32_t model = 0;
    uint32_t fullModel = 0;
    uint32_t stepping = 0;
    uint32_t extFamily = 0;
    uint32_t processorType = 0;
    uint32_t brandIndex = 0;
    uint32_t l2 = 0;
    uint32_t l3 = 0;
    int32_t cores = 1;
    int32_t threads = 0;  // logical processors per core
    uint32_t osProcessors = 1;
    uint32_t platformId = 0;     // 0 on a first run
    double busClock = 0.0;       // 0 on a first run
    const char* brand = "";
};

struct Expect {
    const char* name;
    const char* modelKey;
    uint32_t logo;
    const char* package;
    const char* technology;
    uint32_t clockMethod;  // the record starts at 0, so 0 is "not written"
};

struct Case {
    const char* label;
    Cpu cpu;
    Expect expect;
};

void fill(ProcessorRecord& record, const Cpu& cpu, uint32_t family) {
    record.vendorCode = 1;
    record.family = cpu.family ? cpu.family : family;
    record.fullModel = cpu.fullModel ? cpu.fullModel : cpu.model;
    record.model = cpu.fullModel >= 16 ? (cpu.fullModel & 15u) : cpu.model;
    record.stepping = cpu.stepping;
    record.extFamily = cpu.extFamily;
    record.processorType = cpu.processorType;
    record.brandIndex = cpu.brandIndex;
    record.cacheL2 = cpu.l2;
    record.cacheL3 = cpu.l3;
    record.coreCount = cpu.cores;
    record.threadCount = cpu.threads;
    record.osProcessorCount = cpu.osProcessors;
    record.platformId = cpu.platformId;
    record.busClockNominal = cpu.busClock;
    quarnex::copyText(record.brandString, cpu.brand);
}

void expectOutputs(const ProcessorRecord& record, const Expect& e, const char* label) {
    EXPECT_STREQ(record.cpuName, e.name) << label;
    EXPECT_STREQ(record.modelKey, e.modelKey) << label;
    EXPECT_EQ(record.logoNumber, e.logo) << label;
    std::string logoName = "i";
    logoName += std::to_string(e.logo);
    EXPECT_EQ(std::string(record.logoName), logoName) << label;
    EXPECT_STREQ(record.package, e.package) << label;
    EXPECT_STREQ(record.technology, e.technology) << label;
    EXPECT_EQ(record.clockMethod, e.clockMethod) << label;
}

void checkCases(uint32_t family, std::span<const Case> cases) {
    for (const Case& c : cases) {
        ProcessorRecord record;
        fill(record, c.cpu, family);
        record.identifyProcessor();
        expectOutputs(record, c.expect, c.label);
    }
}

TEST(IntelIdentification, EarlyFamiliesAndUnknownFamilies) {
    const Case cases[] = {
        {"family 3", {.family = 3}, {"386", "intel CPU", 10, "", "", 0}},
        {"family 4 model 1", {.family = 4, .model = 1}, {"486DX", "intel CPU", 10, "", "", 0}},
        {"family 4 model 5", {.family = 4, .model = 5}, {"486SX2", "intel CPU", 10, "", "", 0}},
        {"family 4 model 9", {.family = 4, .model = 9}, {"486DX4 WB", "intel CPU", 10, "", "", 0}},
        {"family 4 model 6", {.family = 4, .model = 6}, {"486", "intel CPU", 10, "", "", 0}},
        {"family 4 model 12", {.family = 4, .model = 12}, {"486", "intel CPU", 10, "", "", 0}},
        {"family 5 model 1 OverDrive",
         {.family = 5, .model = 1, .processorType = 1},
         {"Pentium OverDrive", "intel Pentium ", 10, "", "0.80", 0}},
        {"family 5 model 1", {.family = 5, .model = 1}, {"Pentium (P5)", "intel Pentium ", 10, "", "0.80", 0}},
        {"family 5 model 2 OverDrive",
         {.family = 5, .model = 2, .processorType = 1},
         {"Pentium OverDrive", "intel Pentium ", 10, "", "0.35", 0}},
        {"family 5 model 2", {.family = 5, .model = 2}, {"Pentium (P54C)", "intel Pentium ", 10, "", "0.50/0.35", 0}},
        {"family 5 model 3",
         {.family = 5, .model = 3},
         {"Pentium OverDrive (P24T)", "intel Pentium ", 10, "", "0.35", 0}},
        {"family 5 model 4 OverDrive",
         {.family = 5, .model = 4, .processorType = 1},
         {"Pentium MMX OverDrive", "intel Pentium ", 10, "", "0.35", 0}},
        {"family 5 model 4", {.family = 5, .model = 4}, {"Pentium MMX (P55C)", "intel Pentium ", 10, "", "0.35", 0}},
        {"family 5 model 6", {.family = 5, .model = 6}, {"Pentium OverDrive", "intel Pentium ", 10, "", "", 0}},
        {"family 5 model 7", {.family = 5, .model = 7}, {"Pentium (P54C)", "intel Pentium ", 10, "", "0.35", 0}},
        {"family 5 model 8", {.family = 5, .model = 8}, {"Pentium MMX (P55)", "intel Pentium MMX", 10, "", "0.25", 0}},
        {"family 5 model 9", {.family = 5, .model = 9}, {"Pentium", "intel Pentium ", 10, "", "", 0}},
        {"family 7", {.family = 7}, {"Itanium (Merced)", "intel Itanium ", 2, "", "", 0}},
        {"family 9", {.family = 9}, {"Unknown CPU", "intel CPU", 10, "", "", 0}},
        {"family 0", {.family = 0}, {"Unknown CPU", "intel CPU", 10, "", "", 0}},
        {"family 14", {.family = 14}, {"Unknown CPU", "intel CPU", 10, "", "", 0}},
    };
    // Family 0 in a Cpu means "the table's family"; this table's is 0.
    checkCases(0, cases);
}

TEST(IntelIdentification, FirstLevelCachesOfTheEarlyFamilies) {
    const struct {
        uint32_t family, model;
        uint32_t unified, instruction, data;
    } cases[] = {
        {4, 0, 8, 99, 99},  {4, 8, 8, 99, 99},  {4, 6, 99, 99, 99}, {5, 2, 99, 8, 8},
        {5, 4, 99, 16, 16}, {5, 8, 99, 16, 16}, {5, 9, 99, 99, 99}, {6, 8, 99, 99, 99},
    };
    for (const auto& c : cases) {
        ProcessorRecord record;
        fill(record, Cpu{.family = c.family, .model = c.model}, 0);
        record.cacheL1Unified = record.cacheL1I = record.cacheL1D = 99;  // from the cache step
        record.identifyProcessor();
        EXPECT_EQ(record.cacheL1Unified, c.unified) << c.family << "/" << c.model;
        EXPECT_EQ(record.cacheL1I, c.instruction) << c.family << "/" << c.model;
        EXPECT_EQ(record.cacheL1D, c.data) << c.family << "/" << c.model;
    }
}

TEST(IntelIdentification, PentiumProToPentiumIII) {
    const Case cases[] = {
        {"model 0", {.model = 0}, {"Pentium Pro (P6)", "intel Pentium Pro", 10, "Socket 8", "0.60", 1}},
        {"model 1 stepping 2",
         {.model = 1, .stepping = 2},
         {"Pentium Pro (P6)", "intel Pentium Pro", 10, "Socket 8", "0.60", 1}},
        {"model 1 stepping 3",
         {.model = 1, .stepping = 3},
         {"Pentium Pro (P6)", "intel Pentium Pro", 10, "Socket 8", "0.35", 1}},
        {"model 2", {.model = 2}, {"Pentium Pro (P6)", "intel Pentium Pro", 10, "Socket 8", "0.35", 1}},
        {"model 3 OverDrive",
         {.model = 3, .processorType = 1},
         {"Pentium II OverDrive", "intel Pentium II ", 2, "", "0.25", 1}},
        {"model 3", {.model = 3}, {"Pentium II (Klamath)", "intel Pentium II ", 2, "Slot 1", "0.28", 1}},
        {"model 4", {.model = 4}, {"OverDrive", "intel CPU", 2, "", "", 0}},
        {"model 5 L2 1024",
         {.model = 5, .l2 = 1024},
         {"Pentium II Xeon (Deschutes)", "intel Pentium II Xeon", 4, "Slot 2", "0.25", 1}},
        {"model 5 L2 512 OverDrive",
         {.model = 5, .processorType = 1, .l2 = 512},
         {"Pentium II OverDrive", "intel Pentium II ", 2, "", "0.25", 1}},
        {"model 5 L2 512",
         {.model = 5, .l2 = 512},
         {"Pentium II (Deschutes)", "intel Pentium II ", 2, "Slot 1", "0.25", 1}},
        {"model 5 L2 0", {.model = 5, .l2 = 0}, {"Celeron (Covinton)", "intel Celeron", 24, "Slot 1", "0.25", 1}},
        {"model 5 L2 256", {.model = 5, .l2 = 256}, {"", "intel CPU", 12, "", "0.25", 1}},
        {"model 6 stepping 10 L2 256",
         {.model = 6, .stepping = 10, .l2 = 256},
         {"Mobile Pentium II (Dixon)", "intel Mobile Pentium II", 2, "Mobile Module", "0.25", 1}},
        {"model 6 stepping 13 L2 128",
         {.model = 6, .stepping = 13, .l2 = 128},
         {"Mobile Celeron (Dixon-128K)", "intel Mobile Celeron", 24, "Mobile Module", "0.25", 1}},
        {"model 6 stepping 13 L2 512",
         {.model = 6, .stepping = 13, .l2 = 512},
         {"Celeron (Mendocino)", "intel Celeron", 24, "Socket 370", "0.25", 1}},
        {"model 6 stepping 5 L2 128",
         {.model = 6, .stepping = 5, .l2 = 128},
         {"Celeron (Mendocino)", "intel Celeron", 24, "Socket 370", "0.25", 1}},
        {"model 7 L2 1024",
         {.model = 7, .l2 = 1024},
         {"Pentium III Xeon (Tanner)", "intel Pentium III Xeon", 4, "Slot 2", "0.25", 1}},
        {"model 7 L2 512",
         {.model = 7, .l2 = 512},
         {"Pentium III (Katmai)", "intel Pentium III", 3, "Slot 1", "0.25", 1}},
        // Model 8: brand index 3 names the Xeon, but the model key has no "Xeon".
        {"model 8 brand index 3",
         {.model = 8, .brandIndex = 3, .l2 = 256},
         {"Pentium III Xeon (Cascades)", "intel Pentium III", 4, "Slot 2", "0.18", 3}},
        {"model 8 L2 256 first run",
         {.model = 8, .l2 = 256},
         {"Pentium III (Coppermine)", "intel Pentium III", 3, "Slot 1", "0.18", 3}},
        {"model 8 L2 256 platform 1",
         {.model = 8, .l2 = 256, .platformId = 1},
         {"Mobile Pentium III (Coppermine)", "intel Mobile Pentium III", 6, "Mobile Module", "0.18", 3}},
        {"model 8 L2 256 platform 4",
         {.model = 8, .l2 = 256, .platformId = 4},
         {"Pentium III (Coppermine)", "intel Pentium III", 3, "Socket 370", "0.18", 3}},
        {"model 8 L2 128 platform 3",
         {.model = 8, .l2 = 128, .platformId = 3},
         {"Mobile Celeron (Coppermine-128K)", "intel Mobile Celeron", 24, "Mobile Module", "0.18", 3}},
        {"model 8 L2 0",
         {.model = 8, .l2 = 0},
         {"Celeron (Coppermine-128K)", "intel Celeron", 24, "Socket 370", "0.18", 3}},
        {"model 8 L2 512", {.model = 8, .l2 = 512}, {"", "intel CPU", 12, "", "0.18", 3}},
        {"model 9 L2 1024",
         {.model = 9, .l2 = 1024},
         {"Pentium M (Banias)", "intel Pentium M", 16, "Socket 479", "0.13", 7}},
        {"model 9 L2 512",
         {.model = 9, .l2 = 512},
         {"Celeron M (Banias-512K)", "intel Celeron M", 14, "Socket 479", "0.13", 7}},
        {"model 10",
         {.model = 10},
         {"Pentium III Xeon (Cascades)", "intel Pentium III Xeon ", 4, "", "0.18", 3}},
    };
    checkCases(6, cases);
}

TEST(IntelIdentification, TualatinToYonah) {
    const Case cases[] = {
        {"model 11 brand index 7",
         {.model = 11, .brandIndex = 7, .l2 = 256},
         {"Mobile Celeron (Tualatin)", "intel Mobile Celeron", 24, "Mobile Module", "0.13", 4}},
        {"model 11 brand index 6",
         {.model = 11, .brandIndex = 6, .l2 = 512},
         {"Mobile Pentium III-M (Tualatin)", "intel Mobile Pentium III-M", 6, "Mobile Module", "0.13", 4}},
        {"model 11 brand index 3 stepping 1 L2 512",
         {.model = 11, .stepping = 1, .brandIndex = 3, .l2 = 512},
         {"Celeron (Tualatin)", "intel Celeron ", 24, "Socket 370", "0.13", 4}},
        {"model 11 brand index 3 stepping 0 L2 512",
         {.model = 11, .stepping = 0, .brandIndex = 3, .l2 = 512},
         {"Pentium III-S (Tualatin)", "intel Pentium III-S ", 3, "Socket 370", "0.13", 4}},
        {"model 11 brand index 3 stepping 0 L2 256",
         {.model = 11, .stepping = 0, .brandIndex = 3, .l2 = 256},
         {"Celeron (Tualatin)", "intel Celeron ", 24, "Socket 370", "0.13", 4}},
        {"model 11 brand index 4 L2 256",
         {.model = 11, .brandIndex = 4, .l2 = 256},
         {"Pentium III (Tualatin)", "intel Pentium III ", 3, "Socket 370", "0.13", 4}},
        {"model 11 brand index 2 L2 256",
         {.model = 11, .brandIndex = 2, .l2 = 256},
         {"Pentium III (Tualatin)", "intel Pentium III ", 3, "Socket 370", "0.13", 4}},
        {"model 12 L2 1024",
         {.model = 12, .l2 = 1024},
         {"Celeron M (Dothan-1024K)", "intel Celeron M", 14, "Socket 479", "0.09", 8}},
        {"model 13 L2 2048",
         {.model = 13, .l2 = 2048},
         {"Pentium M (Dothan)", "intel Pentium M", 16, "Socket 479", "0.09", 8}},
        {"model 14 four OS processors",
         {.model = 14, .l2 = 2048, .cores = 2, .osProcessors = 4},
         {"Xeon (Sossaman)", "intel Xeon", 18, "Socket 479", "0.065", 8}},
        {"model 14 Xeon brand",
         {.model = 14, .l2 = 2048, .cores = 2, .osProcessors = 2, .brand = "Intel(R) Xeon(TM) CPU LV 2.00GHz"},
         {"Xeon (Sossaman)", "intel Xeon", 18, "Socket 479", "0.065", 8}},
        {"model 14 L2 1024 two cores",
         {.model = 14, .l2 = 1024, .cores = 2, .osProcessors = 2},
         {"Pentium Dual Core (Yonah)", "intel Pentium Dual Core", 23, "Socket 479", "0.065", 8}},
        {"model 14 L2 1024 one core",
         {.model = 14, .l2 = 1024},
         {"Celeron M (Yonah)", "intel Celeron M", 14, "Socket 479", "0.065", 8}},
        {"model 14 L2 2048 two cores",
         {.model = 14, .l2 = 2048, .cores = 2, .osProcessors = 2},
         {"Core Duo (Yonah DC)", "intel Core Duo", 8, "Socket 479", "0.065", 8}},
        {"model 14 L2 2048 one core",
         {.model = 14, .l2 = 2048},
         {"Core Solo (Yonah SC)", "intel Core Solo", 9, "Socket 479", "0.065", 8}},
    };
    checkCases(6, cases);
}

TEST(IntelIdentification, Model15CoreTwo) {
    const Case cases[] = {
        // Four cores.
        {"quad Xeon",
         {.model = 15, .l2 = 4096, .cores = 4, .osProcessors = 8, .brand = "Intel(R) Xeon(R) CPU E5345 @ 2.33GHz"},
         {"Xeon (Clovertown)", "intel Xeon", 18, "LGA771", "0.065", 8}},
        // Both "2.93" and "Q6700": the earlier "2.93" row decides.
        {"quad 2.93 and Q6700",
         {.model = 15, .l2 = 4096, .cores = 4, .osProcessors = 4, .brand = "Q6700 2.93GHz"},
         {"Core 2 Extreme QX6800 (Kentsfield)", "intel Core 2 Extreme ", 20, "LGA775", "0.065", 8}},
        {"quad Q6700",
         {.model = 15, .l2 = 4096, .cores = 4, .osProcessors = 4, .brand = "Q6700 @ 2.66GHz"},
         {"Core 2 Quad Q6700 (Kentsfield)", "intel Core 2 Quad ", 21, "LGA775", "0.065", 8}},
        {"quad Q6600",
         {.model = 15, .l2 = 4096, .cores = 4, .osProcessors = 4, .brand = "Q6600 @ 2.40GHz"},
         {"Core 2 Quad Q6600 (Kentsfield)", "intel Core 2 Quad ", 21, "LGA775", "0.065", 8}},
        {"quad 2.66",
         {.model = 15, .l2 = 4096, .cores = 4, .osProcessors = 4, .brand = "Extreme @ 2.66GHz"},
         {"Core 2 Extreme QX6700 (Kentsfield)", "intel Core 2 Extreme ", 20, "LGA775", "0.065", 8}},
        {"quad other",
         {.model = 15, .l2 = 4096, .cores = 4, .osProcessors = 4, .brand = "Q6400 @ 2.13GHz"},
         {"Core 2 Quad (Kentsfield)", "intel Core 2 Quad ", 21, "LGA775", "0.065", 8}},
        // Any other core count.
        {"Xeon 30xx",
         {.model = 15, .l2 = 4096, .cores = 2, .osProcessors = 2, .brand = "Intel(R) Xeon(R) CPU 3060 @ 2.40GHz"},
         {"Xeon (Conroe)", "intel Xeon", 18, "LGA775", "0.065", 8}},
        {"platform 2",
         {.model = 15, .l2 = 4096, .cores = 2, .osProcessors = 2, .platformId = 2},
         {"Xeon (Woodcrest)", "intel Xeon", 18, "LGA771", "0.065", 8}},
        {"four OS processors",
         {.model = 15, .l2 = 4096, .cores = 2, .osProcessors = 4},
         {"Xeon (Woodcrest)", "intel Xeon", 18, "LGA771", "0.065", 8}},
        {"Xeon 51xx",
         {.model = 15, .l2 = 4096, .cores = 2, .osProcessors = 2, .brand = "Intel(R) Xeon(R) CPU 5160 @ 3.00GHz"},
         {"Xeon (Woodcrest)", "intel Xeon", 18, "LGA771", "0.065", 8}},
        {"2.93",
         {.model = 15, .l2 = 4096, .cores = 2, .osProcessors = 2, .brand = "X6800 @ 2.93GHz"},
         {"Core 2 Extreme (Conroe)", "intel Core 2 Extreme ", 20, "LGA775", "0.065", 8}},
        {"two cores platform 7",
         {.model = 15, .l2 = 4096, .cores = 2, .osProcessors = 2, .platformId = 7},
         {"Core 2 Duo (Merom)", "intel Core 2 Duo", 19, "Socket 479", "0.065", 8}},
        {"two cores platform 5",
         {.model = 15, .l2 = 2048, .cores = 2, .osProcessors = 2, .platformId = 5},
         {"Core 2 Duo (Merom)", "intel Core 2 Duo", 19, "Socket 479", "0.065", 8}},
        {"two cores L2 1024",
         {.model = 15, .l2 = 1024, .cores = 2, .osProcessors = 2, .brand = "Pentium(R) Dual  CPU  E2180"},
         {"Pentium DC (Conroe)", "intel Pentium DC", 15, "LGA775", "0.065", 8}},
        {"two cores L2 2048",
         {.model = 15, .l2 = 2048, .cores = 2, .osProcessors = 2},
         {"Core 2 Duo (Conroe)", "intel Core 2 Duo", 19, "LGA775", "0.065", 8}},
        {"one core platform 7",
         {.model = 15, .l2 = 1024, .platformId = 7},
         {"Celeron (Merom-L)", "intel Celeron", 24, "Socket 479", "0.065", 8}},
        {"one core",
         {.model = 15, .l2 = 512},
         {"Celeron (Conroe-L)", "intel Celeron", 24, "LGA775", "0.065", 8}},
    };
    checkCases(6, cases);
}

TEST(IntelIdentification, LogoCorrectionFromTheBrandString) {
    const Case cases[] = {
        {"Core 2 Duo on the Pentium DC row",
         {.model = 15, .l2 = 1024, .cores = 2, .osProcessors = 2, .brand = "Intel(R) Core(TM)2 Duo CPU E4300"},
         {"Pentium DC (Conroe)", "intel Pentium DC", 19, "LGA775", "0.065", 8}},
        {"Core 2 Quad on two cores",
         {.model = 15, .l2 = 4096, .cores = 2, .osProcessors = 2, .brand = "Intel(R) Core(TM)2 Quad CPU"},
         {"Core 2 Duo (Conroe)", "intel Core 2 Duo", 21, "LGA775", "0.065", 8}},
        {"Core 2 Quad with 2.93",
         {.model = 15, .l2 = 4096, .cores = 4, .osProcessors = 4,
          .brand = "Intel(R) Core(TM)2 Quad CPU Q6700 @ 2.93GHz"},
         {"Core 2 Extreme QX6800 (Kentsfield)", "intel Core 2 Extreme ", 21, "LGA775", "0.065", 8}},
        {"Core 2 Extreme on a Celeron",
         {.model = 15, .l2 = 512, .brand = "Core 2 Extreme"},
         {"Celeron (Conroe-L)", "intel Celeron", 20, "LGA775", "0.065", 8}},
        {"2 Duo without Core",
         {.model = 15, .l2 = 512, .brand = "Celeron 2 Duo"},
         {"Celeron (Conroe-L)", "intel Celeron", 24, "LGA775", "0.065", 8}},
        {"Core without a product word",
         {.model = 14, .l2 = 2048, .cores = 2, .osProcessors = 2, .brand = "Genuine Intel(R) CPU T2400 Core"},
         {"Core Duo (Yonah DC)", "intel Core Duo", 8, "Socket 479", "0.065", 8}},
        {"case-sensitive words",
         {.model = 15, .l2 = 512, .brand = "core 2 duo"},
         {"Celeron (Conroe-L)", "intel Celeron", 24, "LGA775", "0.065", 8}},
    };
    checkCases(6, cases);
}

TEST(IntelIdentification, Itanium2AndWillamette) {
    const Case cases[] = {
        {"extended family 2", {.extFamily = 2}, {"Itanium 2 (Madison)", "intel Itanuim 2", 22, "", "", 0}},
        {"extended family 1", {.extFamily = 1}, {"Itanium 2 (McKinley)", "intel Itanuim 2", 22, "", "", 0}},
        {"model 0 brand index 12",
         {.model = 0, .brandIndex = 12},
         {"Xeon MP (Foster MP)", "intel Xeon", 18, "Socket 603", "0.18", 5}},
        {"model 0 brand index 11 stepping 2",
         {.model = 0, .stepping = 2, .brandIndex = 11},
         {"Xeon MP (Foster MP)", "intel Xeon", 18, "Socket 603", "0.18", 5}},
        {"model 0 brand index 11 stepping 3",
         {.model = 0, .stepping = 3, .brandIndex = 11},
         {"Xeon (Foster)", "intel Xeon", 18, "Socket 603", "0.18", 5}},
        {"model 1 brand index 14",
         {.model = 1, .brandIndex = 14},
         {"Xeon (Foster)", "intel Xeon", 18, "Socket 603", "0.18", 5}},
        {"model 1 L2 128",
         {.model = 1, .l2 = 128},
         {"Celeron (Willamette-128K)", "intel Celeron", 24, "Socket 478", "0.18", 5}},
        {"model 0 L2 256",
         {.model = 0, .l2 = 256},
         {"Pentium 4 (Willamette)", "intel Pentium 4 ", 12, "Socket 423", "0.18", 5}},
        {"model 1 L2 256",
         {.model = 1, .l2 = 256},
         {"Pentium 4 (Willamette)", "intel Pentium 4 ", 12, "Socket 478", "0.18", 5}},
        {"model 7", {.model = 7}, {"Unknown CPU", "intel Pentium 4", 12, "", "", 0}},
        {"model 15", {.model = 15}, {"Unknown CPU", "intel Pentium 4", 12, "", "", 0}},
    };
    checkCases(15, cases);
}

TEST(IntelIdentification, Northwood) {
    const Case cases[] = {
        {"brand index 12",
         {.model = 2, .brandIndex = 12, .l2 = 512, .platformId = 4},
         {"Xeon MP (Gallatin)", "intel Xeon", 18, "Socket 603/604", "0.13", 6}},
        {"brand index 11",
         {.model = 2, .brandIndex = 11, .l2 = 512},
         {"Xeon (Prestonia)", "intel Xeon", 18, "Socket 603/604", "0.13", 6}},
        {"brand index 9 L3 2048 platform 4",
         {.model = 2, .brandIndex = 9, .l2 = 512, .l3 = 2048, .threads = 2, .platformId = 4},
         {"Pentium 4 XE (Gallatin)", "intel Pentium 4 Extreme", 17, "LGA775", "0.13", 6}},
        {"L2 256 platform 4",
         {.model = 2, .l2 = 256, .platformId = 4},
         {"Mobile Celeron (Northwood-256K)", "intel Mobile Celeron", 24, "Socket 478", "0.13", 6}},
        {"L2 128 Pentium brand",
         {.model = 2, .l2 = 128, .platformId = 2, .brand = "Intel(R) Pentium(R) 4 CPU 1.80GHz"},
         {"Pentium 4 (Northwood-128K)", "intel Pentium 4 ", 12, "Socket 478", "0.13", 6}},
        {"L2 128",
         {.model = 2, .l2 = 128, .brand = "Intel(R) Celeron(R) CPU 2.00GHz"},
         {"Celeron (Northwood-128K)", "intel Celeron", 24, "Socket 478/LGA775", "0.13", 6}},
        {"brand index 15 two threads",
         {.model = 2, .brandIndex = 15, .l2 = 512, .threads = 2},
         {"Mobile Pentium 4 HT (Northwood)", "intel Mobile Pentium 4 HT ", 11, "Socket 478/LGA775", "0.13", 6}},
        {"brand index 15 first run",
         {.model = 2, .brandIndex = 15, .l2 = 512, .threads = 1},
         {"Mobile Pentium 4-M (Northwood)", "intel Mobile Pentium 4-M ", 5, "Socket 478/LGA775", "0.13", 6}},
        {"brand index 15 bus 133.3",
         {.model = 2, .brandIndex = 15, .l2 = 512, .threads = 1, .busClock = 133.3},
         {"Mobile Pentium 4 (Northwood)", "intel Mobile Pentium 4", 12, "Socket 478/LGA775", "0.13", 6}},
        {"brand index 15 bus 100",
         {.model = 2, .brandIndex = 15, .l2 = 512, .threads = 1, .busClock = 100.0},
         {"Mobile Pentium 4-M (Northwood)", "intel Mobile Pentium 4-M ", 5, "Socket 478/LGA775", "0.13", 6}},
        {"brand index 14 bus 125",
         {.model = 2, .brandIndex = 14, .l2 = 512, .busClock = 125.0},
         {"Mobile Pentium 4 (Northwood)", "intel Mobile Pentium 4", 12, "Socket 478/LGA775", "0.13", 6}},
        {"two threads",
         {.model = 2, .brandIndex = 9, .l2 = 512, .threads = 2, .platformId = 3},
         {"Pentium 4 HT (Northwood)", "intel Pentium 4 HT", 11, "Socket 478", "0.13", 6}},
        {"one thread",
         {.model = 2, .brandIndex = 9, .l2 = 512, .threads = 1},
         {"Pentium 4 (Northwood)", "intel Pentium 4", 12, "Socket 478/LGA775", "0.13", 6}},
    };
    checkCases(15, cases);
}

TEST(IntelIdentification, PackageFromThePlatformIdentifier) {
    const char* packages[] = {"Socket 478/LGA775", "Socket 478/LGA775", "Socket 478", "Socket 478",
                              "LGA775",            "Socket 478/LGA775", "Socket 478/LGA775", "Socket 478/LGA775"};
    for (uint32_t model : {2u, 3u, 4u}) {
        for (uint32_t platform = 0; platform < 8; ++platform) {
            ProcessorRecord record;
            fill(record, Cpu{.model = model, .l2 = 512, .platformId = platform, .brand = "Pentium"}, 15);
            record.identifyProcessor();
            EXPECT_STREQ(record.package, packages[platform]) << model << "/" << platform;
        }
    }
}

TEST(IntelIdentification, PrescottAndItsXeons) {
    const Case cases[] = {
        // Dual-processor Xeon group.
        {"model 4 L2 2048 first run",
         {.model = 4, .l2 = 2048},
         {"Xeon (Irwindale)", "intel Xeon", 18, "Socket 604", "0.09", 6}},
        {"model 4 two cores",
         {.model = 4, .l2 = 2048, .cores = 2, .threads = 2, .brand = "Intel(R) Xeon(TM) CPU 2.80GHz"},
         {"Xeon (Paxville DP)", "intel Xeon", 18, "Socket 604", "0.09", 6}},
        {"model 3 L2 1024 brand index 11",
         {.model = 3, .brandIndex = 11, .l2 = 1024, .platformId = 4},
         {"Xeon (Nocona)", "intel Xeon", 18, "Socket 604", "0.09", 6}},
        {"model 3 L2 1024 Xeon brand platform 4",
         {.model = 3, .l2 = 1024, .platformId = 4, .brand = "Intel(R) Xeon(TM) CPU 3.20GHz"},
         {"Xeon (Nocona)", "intel Xeon", 18, "Socket 604", "0.09", 6}},
        // Multi-processor Xeon group.
        {"brand index 12 L3 4096",
         {.model = 4, .brandIndex = 12, .l2 = 1024, .l3 = 4096},
         {"Xeon MP (Potomac)", "intel Xeon ", 18, "Socket 604", "0.09", 6}},
        {"brand index 12 no L3",
         {.model = 3, .brandIndex = 12, .l2 = 1024},
         {"Xeon MP (Cranford)", "intel Xeon ", 18, "Socket 604", "0.09", 6}},
        {"Xeon brand L2 512 two cores",
         {.model = 4, .l2 = 512, .cores = 2, .brand = "Intel(R) Xeon(TM) MP CPU 3.00GHz"},
         {"Xeon (Paxville)", "intel Xeon", 18, "Socket 604", "0.09", 6}},
        // Desktop and mobile parts.
        {"two cores two threads",
         {.model = 4, .l2 = 1024, .cores = 2, .threads = 2, .brand = "Intel(R) Pentium(R) Extreme Edition 3.20GHz"},
         {"Pentium XE (Smithfield)", "intel Pentium Extreme", 17, "Socket 478/LGA775", "0.09", 6}},
        {"two cores one thread",
         {.model = 4, .l2 = 1024, .cores = 2, .threads = 1, .platformId = 4, .brand = "Intel(R) Pentium(R) D CPU"},
         {"Pentium D (Smithfield)", "intel Pentium D", 15, "LGA775", "0.09", 6}},
        {"Prescott-2M first run",
         {.model = 4, .l2 = 2048, .threads = 2, .brand = "Intel(R) Pentium(R) 4 CPU 3.73GHz"},
         {"Pentium 4 HT (Prescott-2M)", "intel Pentium 4 HT", 11, "Socket 478/LGA775", "0.09", 6}},
        {"Prescott-2M bus 266.67",
         {.model = 4, .l2 = 2048, .threads = 2, .platformId = 4, .busClock = 266.67,
          .brand = "Intel(R) Pentium(R) 4 CPU 3.73GHz"},
         {"Pentium 4 XE (Prescott-2M)", "intel Pentium 4 Extreme", 17, "LGA775", "0.09", 6}},
        {"Prescott-2M bus 200",
         {.model = 4, .l2 = 2048, .threads = 2, .platformId = 4, .busClock = 200.0,
          .brand = "Intel(R) Pentium(R) 4 CPU 3.73GHz"},
         {"Pentium 4 HT (Prescott-2M)", "intel Pentium 4 HT", 11, "LGA775", "0.09", 6}},
        // The L2 of 2048 KB without "Pentium" on the second run: neither Xeon group.
        {"L2 2048 platform 4 no brand",
         {.model = 4, .l2 = 2048, .platformId = 4},
         {"Pentium 4 HT (Prescott-2M)", "intel Pentium 4 HT", 11, "LGA775", "0.09", 6}},
        {"mobile Celeron 256",
         {.model = 3, .l2 = 256, .brand = "Intel(R) Mobile Celeron(R) CPU 1.50GHz"},
         {"Mobile Celeron (Prescott-256K)", "intel Mobile Celeron", 24, "Socket 478/LGA775", "0.09", 6}},
        {"mobile Celeron 512",
         {.model = 3, .l2 = 512, .brand = "Intel(R) mobile Celeron(R) CPU"},
         {"Mobile Celeron (Prescott-512K)", "intel Mobile Celeron", 24, "Socket 478/LGA775", "0.09", 6}},
        {"Celeron 256",
         {.model = 3, .l2 = 256, .platformId = 4, .brand = "Intel(R) Celeron(R) CPU 2.53GHz"},
         {"Celeron D (Prescott-256K)", "intel Celeron D", 13, "LGA775", "0.09", 6}},
        {"Celeron 128",
         {.model = 3, .l2 = 128, .brand = "Intel(R) Celeron(R) CPU 2.40GHz"},
         {"Celeron D (Prescott-128K)", "intel Celeron D", 13, "Socket 478/LGA775", "0.09", 6}},
        {"mobile two threads",
         {.model = 3, .l2 = 1024, .threads = 2, .brand = "Mobile Intel(R) Pentium(R) 4 CPU 3.20GHz"},
         {"Mobile Pentium 4 HT (Prescott)", "intel Mobile Pentium 4 HT", 11, "Socket 478/LGA775", "0.09", 6}},
        {"mobile one thread",
         {.model = 3, .l2 = 1024, .threads = 1, .brand = "mobile Intel(R) Pentium(R) 4 CPU 2.80GHz"},
         {"Mobile Pentium 4 (Prescott)", "intel Mobile Pentium 4", 12, "Socket 478/LGA775", "0.09", 6}},
        {"two threads",
         {.model = 3, .l2 = 1024, .threads = 2, .brand = "Intel(R) Pentium(R) 4 CPU 3.00GHz"},
         {"Pentium 4 HT (Prescott)", "intel Pentium 4 HT", 11, "Socket 478/LGA775", "0.09", 6}},
        {"one thread",
         {.model = 3, .l2 = 1024, .threads = 1, .brand = "Intel(R) Pentium(R) 4 CPU 2.80GHz"},
         {"Pentium 4 (Prescott)", "intel Pentium 4", 12, "Socket 478/LGA775", "0.09", 6}},
    };
    checkCases(15, cases);
}

TEST(IntelIdentification, TejasAndCedarMill) {
    const Case cases[] = {
        {"model 5", {.model = 5}, {"Pentium 4 (Tejas)", "intel Pentium 4 ", 12, "LGA775", "0.09", 6}},
        {"model 6 Xeon",
         {.model = 6, .l2 = 2048, .cores = 2, .threads = 2, .brand = "Intel(R) Xeon(TM) CPU 3.20GHz"},
         {"Xeon (Dempsey)", "intel Xeon", 18, "LGA771", "0.065", 6}},
        {"model 6 two cores two threads",
         {.model = 6, .l2 = 2048, .cores = 2, .threads = 2},
         {"Pentium XE (Presler)", "intel Pentium Extreme", 17, "LGA775", "0.065", 6}},
        {"model 6 two cores",
         {.model = 6, .l2 = 2048, .cores = 2, .threads = 1},
         {"Pentium D (Presler)", "intel Pentium D", 15, "LGA775", "0.065", 6}},
        {"model 6 L2 512",
         {.model = 6, .l2 = 512},
         {"Celeron D (Cedar Mill-V)", "intel Celeron D", 13, "LGA775", "0.065", 6}},
        {"model 6 L2 2048",
         {.model = 6, .l2 = 2048, .threads = 2},
         {"Pentium 4 (Cedar Mill)", "intel Pentium 4 ", 12, "LGA775", "0.065", 6}},
    };
    checkCases(15, cases);
}

TEST(IntelIdentification, Core2WithExtendedModels) {
    const Case cases[] = {
        {"22 quad Xeon",
         {.fullModel = 22, .l2 = 4096, .cores = 4, .brand = "Intel(R) Xeon(R) CPU"},
         {"Xeon (Clovertown)", "intel Core 2 Xeon", 18, "LGA771", "0.065", 8}},
        {"22 quad 2.66",
         {.fullModel = 22, .l2 = 4096, .cores = 4, .brand = "QX6700 @ 2.66GHz"},
         {"Core 2 Extreme (Kentsfield)", "intel Core 2 Extreme", 20, "LGA775", "0.065", 8}},
        {"22 quad 2.93",
         {.fullModel = 22, .l2 = 4096, .cores = 4, .brand = "QX6800 @ 2.93GHz"},
         {"Core 2 Extreme (Kentsfield)", "intel Core 2 Extreme", 20, "LGA775", "0.065", 8}},
        {"22 quad other",
         {.fullModel = 22, .l2 = 4096, .cores = 4, .brand = "Q6600 @ 2.40GHz"},
         {"Core 2 Quad (Kentsfield)", "intel Core 2 Quad", 21, "LGA775", "0.065", 8}},
        {"22 Xeon 30xx",
         {.fullModel = 22, .l2 = 2048, .cores = 2, .brand = "Intel(R) Xeon(R) CPU 3040"},
         {"Xeon (Conroe)", "intel Xeon", 18, "LGA775", "0.065", 8}},
        {"22 platform 2",
         {.fullModel = 22, .l2 = 2048, .cores = 2, .platformId = 2},
         {"Xeon (Woodcrest)", "intel Xeon", 18, "LGA771", "0.065", 8}},
        {"22 2.93",
         {.fullModel = 22, .l2 = 4096, .cores = 2, .osProcessors = 2, .brand = "X6800 @ 2.93GHz"},
         {"Core 2 Extreme (Conroe)", "intel Core 2 Extreme", 20, "LGA775", "0.065", 8}},
        {"22 two cores platform 5",
         {.fullModel = 22, .l2 = 2048, .cores = 2, .osProcessors = 2, .platformId = 5},
         {"Core 2 Duo (Merom)", "intel Core 2 Duo", 19, "Socket 479", "0.065", 8}},
        // Platform 7 is not mobile on this model.
        {"22 two cores platform 7 L2 1024",
         {.fullModel = 22, .l2 = 1024, .cores = 2, .osProcessors = 2, .platformId = 7},
         {"Pentium DC (Conroe)", "intel Pentium DC", 15, "LGA775", "0.065", 8}},
        {"22 two cores platform 7 L2 2048",
         {.fullModel = 22, .l2 = 2048, .cores = 2, .osProcessors = 2, .platformId = 7},
         {"Core 2 Duo (Conroe)", "intel Core 2 Duo", 19, "LGA775", "0.065", 8}},
        {"22 one core platform 5",
         {.fullModel = 22, .l2 = 512, .platformId = 5},
         {"Celeron (Merom-L)", "intel Celeron ", 24, "Socket 479", "0.065", 8}},
        {"22 one core platform 7",
         {.fullModel = 22, .l2 = 512, .platformId = 7},
         {"Celeron (Conroe-L)", "intel Celeron ", 24, "LGA775", "0.065", 8}},
        // Full model 23 has no mobile test.
        {"23 two cores platform 5",
         {.fullModel = 23, .l2 = 3072, .cores = 2, .osProcessors = 2, .platformId = 5},
         {"Core 2 Duo (Wolfdale)", "intel Core 2 Duo", 19, "LGA775", "0.045", 9}},
        {"23 quad Xeon platform 6",
         {.fullModel = 23, .l2 = 6144, .cores = 4, .platformId = 6, .brand = "Intel(R) Xeon(R) CPU E5420"},
         {"Xeon (Harpertown)", "intel Xeon ", 18, "LGA771", "0.045", 9}},
        {"23 quad Xeon first run",
         {.fullModel = 23, .l2 = 6144, .cores = 4, .brand = "Intel(R) Xeon(R) CPU X3360 @ 2.83GHz"},
         {"Core 2 Quad (Yorkfield)", "intel Core 2 Quad", 21, "LGA775", "0.045", 9}},
        {"23 quad 3.00",
         {.fullModel = 23, .l2 = 6144, .cores = 4, .brand = "QX9650 @ 3.00GHz"},
         {"Core 2 Extreme (Yorkfield)", "intel Core 2 Extreme ", 20, "LGA775", "0.045", 9}},
        {"23 quad",
         {.fullModel = 23, .l2 = 6144, .cores = 4, .brand = "Q9550 @ 2.83GHz"},
         {"Core 2 Quad (Yorkfield)", "intel Core 2 Quad", 21, "LGA775", "0.045", 9}},
    };
    checkCases(6, cases);
}

TEST(IntelIdentification, NehalemAtomAndLater) {
    const Case cases[] = {
        {"26 stepping 4 L3 8192",
         {.fullModel = 26, .stepping = 4, .l3 = 8192, .cores = 4},
         {"Intel Processor(Bloomfield)", "intel i7 CPU ", 27, "LGA1366", "0.045", 10}},
        {"26 stepping 2 L3 8192",
         {.fullModel = 26, .stepping = 2, .l3 = 8192, .cores = 4},
         {"Intel Processor(Bloomfield)", "intel i7 CPU ", 27, "LGA1366", "0.045", 10}},
        {"26 stepping 4 L3 6144",
         {.fullModel = 26, .stepping = 4, .l3 = 6144, .cores = 4},
         {"Intel Processor(Bloomfield)", "intel Xeon CPU ", 18, "LGA1366", "0.045", 10}},
        {"26 stepping 4 L3 2048",
         {.fullModel = 26, .stepping = 4, .l3 = 2048, .cores = 4},
         {"", "intel CPU", 27, "", "0.045", 10}},
        {"26 stepping 4 two cores",
         {.fullModel = 26, .stepping = 4, .l3 = 8192, .cores = 2},
         {"", "intel CPU", 27, "", "0.045", 10}},
        {"26 stepping 5 L3 8192",
         {.fullModel = 26, .stepping = 5, .l3 = 8192, .cores = 4},
         {"Intel Processor(Bloomfield)", "intel Xeon CPU", 18, "LGA1366", "0.045", 0}},
        {"26 stepping 5 L3 4096",
         {.fullModel = 26, .stepping = 5, .l3 = 4096, .cores = 4},
         {"", "intel CPU", 12, "", "0.045", 0}},
        {"26 stepping 3",
         {.fullModel = 26, .stepping = 3, .l3 = 8192, .cores = 4},
         {"", "intel CPU", 12, "", "0.045", 0}},
        {"28 one core 230",
         {.fullModel = 28, .cores = 1, .brand = "Intel(R) Atom(TM) CPU  230   @ 1.60GHz"},
         {"Atom (Diamondville)", "intel Atom CPU ", 26, "FCBGA8 437", "0.045", 9}},
        {"28 two cores 330",
         {.fullModel = 28, .cores = 2, .brand = "Intel(R) Atom(TM) CPU  330   @ 1.60GHz"},
         {"Atom (Diamondville)", "intel Atom CPU ", 26, "FCBGA8 437", "0.045", 9}},
        {"28 one core without 230",
         {.fullModel = 28, .cores = 1, .brand = "Intel(R) Atom(TM) CPU N270   @ 1.60GHz"},
         {"", "intel CPU", 26, "", "0.045", 9}},
        {"28 two cores with 230",
         {.fullModel = 28, .cores = 2, .brand = "Intel(R) Atom(TM) CPU  230   @ 1.60GHz"},
         {"", "intel CPU", 26, "", "0.045", 9}},
        {"45 Xeon",
         {.fullModel = 45, .cores = 8, .brand = "Intel(R) Xeon(R) CPU E5-2670 0 @ 2.60GHz"},
         {"Intel Processor(Sandy Bridge-EP)", "intel CPU", 12, "LGA2011", "0.032", 0}},
        {"45",
         {.fullModel = 45, .cores = 6, .brand = "Intel(R) Core(TM) i7-3930K CPU @ 3.20GHz"},
         {"Intel Processor(Sandy Bridge-E)", "intel CPU", 12, "LGA2011", "0.032", 0}},
        {"62 Xeon",
         {.fullModel = 62, .cores = 8, .brand = "Intel(R) Xeon(R) CPU E5-2650 v2 @ 2.60GHz"},
         {"Intel Processor(Ivy Bridge-EP)", "intel CPU", 12, "LGA2011", "0.022", 0}},
        {"62",
         {.fullModel = 62, .cores = 6},
         {"Intel Processor(Ivy Bridge-E)", "intel CPU", 12, "LGA2011", "0.022", 0}},
        {"30", {.fullModel = 30}, {"Intel Processor(Lynnfield)", "intel CPU", 12, "LGA1156", "0.045", 0}},
        {"31", {.fullModel = 31}, {"Intel Processor(Havendale)", "intel CPU", 12, "LGA1156", "0.045", 0}},
        {"37", {.fullModel = 37}, {"Intel Processor(Clarkdale)", "intel CPU", 12, "LGA1156", "0.032", 0}},
        {"42", {.fullModel = 42}, {"Intel Processor(Sandy Bridge)", "intel CPU", 12, "LGA1155", "0.032", 0}},
        {"54", {.fullModel = 54}, {"Intel Processor(Cedarview)", "intel CPU", 12, "BGA559", "0.032", 0}},
        {"58", {.fullModel = 58}, {"Intel Processor(Ivy Bridge)", "intel CPU", 12, "LGA1155", "0.022", 0}},
        {"60", {.fullModel = 60}, {"Intel Processor(Haswell)", "intel CPU", 12, "LGA1150", "0.022", 0}},
        {"16", {.fullModel = 16}, {"", "intel CPU", 12, "", "", 0}},
        {"29", {.fullModel = 29, .cores = 6}, {"", "intel CPU", 12, "", "", 0}},
        {"55", {.fullModel = 55}, {"", "intel CPU", 12, "", "", 0}},
        {"63", {.fullModel = 63}, {"", "intel CPU", 12, "", "", 0}},
        {"255", {.fullModel = 255}, {"", "intel CPU", 12, "", "", 0}},
    };
    checkCases(6, cases);
}

TEST(IntelIdentification, Bloomfield5KeepsTheEarlierClockMethod) {
    ProcessorRecord record;
    fill(record, Cpu{.fullModel = 26, .stepping = 5, .l3 = 8192, .cores = 4}, 6);
    record.clockMethod = 8;
    record.identifyProcessor();
    EXPECT_EQ(record.clockMethod, 8u);
    EXPECT_STREQ(record.modelKey, "intel Xeon CPU");
}

// Full model 44 asks leaf 1 on the processor for direct cache access.
TEST(IntelIdentification, GulftownOrWestmereEpByDirectCacheAccess) {
    const struct {
        int32_t cores;
        const char* leaf1Ecx;
        const char* name;
        const char* codeName;
        const char* modelKey;
        const char* package;
    } cases[] = {
        {6, "00000000", "Intel Processor(Gulftown)", "Gulftown", "intel i7 CPU ", "LGA1366"},
        {6, "029AE3FF", "Intel Processor(Gulftown)", "Gulftown", "intel i7 CPU ", "LGA1366"},  // all but bit 18
        {6, "00040000", "Intel Processor(Westmere-EP)", "Westmere-EP", "intel Xeon CPU ", "LGA1366"},
        {12, "029AE3FF", "Intel Processor(Gulftown)", "Gulftown", "intel i7 CPU ", "LGA1366"},
        {12, "029EE3FF", "Intel Processor(Westmere-EP)", "Westmere-EP", "intel Xeon CPU ", "LGA1366"},
        {4, "00040000", "", "", "intel CPU", ""},
        {4, "00000000", "", "", "intel CPU", ""},
    };
    for (const auto& c : cases) {
        quarnex::testing::SimulatedHost host(quarnex::testing::machineFromText(
            std::string("quarnex-machine 1\ncpuid 1 000206C2 00000000 ") + c.leaf1Ecx + " BFEBFBFF\n"));
        ProcessorRecord record;
        fill(record, Cpu{.fullModel = 44, .stepping = 2, .l3 = 12288, .cores = c.cores}, 6);
        record.identifyProcessor();
        const std::string label = std::to_string(c.cores) + " cores, ECX " + c.leaf1Ecx;
        EXPECT_STREQ(record.cpuName, c.name) << label;
        EXPECT_STREQ(record.codeName, c.codeName) << label;
        EXPECT_STREQ(record.modelKey, c.modelKey) << label;
        EXPECT_STREQ(record.package, c.package) << label;
        EXPECT_STREQ(record.technology, "0.032") << label;
        EXPECT_EQ(record.logoNumber, 12u) << label;
    }
}

TEST(IntelIdentification, BrandIndexIsCopiedOnEveryRun) {
    for (uint32_t family : {3u, 6u, 9u, 15u}) {
        ProcessorRecord record;
        fill(record, Cpu{.model = 2, .brandIndex = 9}, family);
        record.brandIndex2 = 77;
        record.identifyProcessor();
        EXPECT_EQ(record.brandIndex2, 9u) << family;
    }
}

// The second run repeats every decision with the measured platform
// identifier and bus clock and overwrites the first run's outputs.
TEST(IntelIdentification, SecondRunSeesTheMeasuredValues) {
    const struct {
        Cpu cpu;
        uint32_t platformId;
        double busClock;
        Expect first, second;
    } cases[] = {
        {Cpu{.family = 6, .model = 8, .l2 = 256},
         1,
         0.0,
         {"Pentium III (Coppermine)", "intel Pentium III", 3, "Slot 1", "0.18", 3},
         {"Mobile Pentium III (Coppermine)", "intel Mobile Pentium III", 6, "Mobile Module", "0.18", 3}},
        {Cpu{.family = 15, .model = 4, .l2 = 2048, .threads = 2, .brand = "Intel(R) Pentium(R) 4 CPU 3.46GHz"},
         4,
         266.67,
         {"Pentium 4 HT (Prescott-2M)", "intel Pentium 4 HT", 11, "Socket 478/LGA775", "0.09", 6},
         {"Pentium 4 XE (Prescott-2M)", "intel Pentium 4 Extreme", 17, "LGA775", "0.09", 6}},
        {Cpu{.family = 15, .model = 2, .brandIndex = 15, .l2 = 512, .threads = 1},
         2,
         133.33,
         {"Mobile Pentium 4-M (Northwood)", "intel Mobile Pentium 4-M ", 5, "Socket 478/LGA775", "0.13", 6},
         {"Mobile Pentium 4 (Northwood)", "intel Mobile Pentium 4", 12, "Socket 478", "0.13", 6}},
        // The dual-processor Xeon group is taken on the first run only.
        {Cpu{.family = 15, .model = 4, .l2 = 2048},
         4,
         200.0,
         {"Xeon (Irwindale)", "intel Xeon", 18, "Socket 604", "0.09", 6},
         {"Pentium 4 HT (Prescott-2M)", "intel Pentium 4 HT", 11, "LGA775", "0.09", 6}},
        {Cpu{.family = 6, .model = 15, .l2 = 4096, .cores = 2, .osProcessors = 2},
         2,
         266.67,
         {"Core 2 Duo (Conroe)", "intel Core 2 Duo", 19, "LGA775", "0.065", 8},
         {"Xeon (Woodcrest)", "intel Xeon", 18, "LGA771", "0.065", 8}},
    };
    for (const auto& c : cases) {
        ProcessorRecord record;
        fill(record, c.cpu, 0);
        record.identifyProcessor();
        expectOutputs(record, c.first, c.first.name);
        record.platformId = c.platformId;
        record.busClockNominal = c.busClock;
        record.identifyProcessor();
        expectOutputs(record, c.second, c.second.name);
    }
}

TEST(IntelIdentification, ARepeatedRunOnAnUnchangedRecordChangesNothing) {
    const Cpu cpus[] = {
        {.family = 4, .model = 8},
        {.family = 6, .model = 15, .l2 = 4096, .cores = 4, .brand = "Intel(R) Core(TM)2 Quad CPU Q6600"},
        {.family = 15, .model = 2, .brandIndex = 15, .l2 = 512, .busClock = 133.3},
        {.family = 6, .fullModel = 26, .stepping = 4, .l3 = 8192, .cores = 4},
    };
    for (const Cpu& cpu : cpus) {
        ProcessorRecord record;
        fill(record, cpu, 0);
        record.identifyProcessor();
        const ProcessorRecord first = record;
        record.identifyProcessor();
        EXPECT_STREQ(record.cpuName, first.cpuName);
        EXPECT_STREQ(record.codeName, first.codeName);
        EXPECT_STREQ(record.modelKey, first.modelKey);
        EXPECT_STREQ(record.logoName, first.logoName);
        EXPECT_STREQ(record.package, first.package);
        EXPECT_STREQ(record.technology, first.technology);
        EXPECT_EQ(record.clockMethod, first.clockMethod);
        EXPECT_EQ(record.cacheL1Unified, first.cacheL1Unified);
    }
}

// The brand string is searched within its field, whatever the field holds.
TEST(IntelIdentification, AnUnterminatedBrandStringIsReadWithinItsField) {
    ProcessorRecord record;
    fill(record, Cpu{.model = 15, .l2 = 2048, .cores = 2, .osProcessors = 2}, 6);
    std::memset(record.brandString, 'X', sizeof record.brandString);
    std::memcpy(record.brandString + sizeof record.brandString - 4, "Xeon", 4);
    record.cpuName[0] = '\0';
    record.identifyProcessor();
    EXPECT_STREQ(record.cpuName, "Xeon (Woodcrest)");
}

}  // namespace
