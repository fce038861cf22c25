// Rated clock and rated multiplier read from the frequency that the brand
// string names.
#include <gtest/gtest.h>

#include "core/processor_record.h"
#include "core/text.h"
#include "clock/brand_clock.h"

namespace {

using quarnex::ProcessorRecord;

ProcessorRecord withBrand(const char* brand) {
    ProcessorRecord r;
    quarnex::copyText(r.brandString, brand);
    return r;
}

struct RatedClockCase {
    const char* brand;
    double mhz;
};

TEST(ClockBrand, RatedClockFromTheFirstTextFound) {
    const RatedClockCase cases[] = {
        {"Intel(R) Pentium(R) III processor 1.16GHz", 1166.66},  // before the 1.1 of the hundreds
        {"Intel(R) Core(TM)2 Duo CPU T5600 @ 1.83GHz", 1833.33},
        {"Intel(R) Pentium(R) 4 CPU 2.40GHz", 2400.0},  // "2.40" is not a text of the thirds
        {"AMD-K6(tm)-III Processor 433MHz", 433.0},
        {"Pentium II 1133", 1133.33},                    // " 133" needs its blank
        {"Intel(R) Core(TM)2 Quad CPU Q9450 @ 2.66GHz", 2666.66},
        {"Intel(R) Core(TM) i7 CPU 920 @ 2.67GHz", 2666.66},
        {"Intel(R) Core(TM) i5-2500K CPU @ 3.30GHz", 2500.0},  // the model number comes first
        {"Mobile Intel(R) Celeron(R) CPU 1.67GHz", 1666.66},
        {"Mobile Intel(R) Celeron(R) CPU 1667MHz", 166.66},   // " 166" is tried before "1667"
        {"Intel(R) Xeon(TM) CPU 4.93GHz", 4933.33},
        {"Intel Celeron 766", -1.0},
        {"Intel Pentium Pro 200MHz", 200.0},
        {"Intel(R) Pentium(R) 4 CPU 5.00GHz", 5000.0},
        {"Genuine Intel(R) CPU", -1.0},
        {"", -1.0},
    };
    for (const RatedClockCase& c : cases) {
        EXPECT_DOUBLE_EQ(quarnex::ratedClockFromBrand(withBrand(c.brand)), c.mhz) << c.brand;
    }
}

struct RatedMultiplierCase {
    const char* brand;
    uint32_t busCode;
    double busClock;
    double multiplier;
};

TEST(ClockBrand, RatedMultiplierByBusCode) {
    const RatedMultiplierCase cases[] = {
        {"Intel(R) Pentium(R) 4 processor 1.60GHz", 1, 133.0, 12.0},
        {"Intel(R) Pentium(R) 4 CPU 1667MHz", 1, 133.0, 12.5},
        {"Intel(R) Pentium(R) 4 CPU 3.00GHz", 1, 133.0, 22.5},
        {"Intel Pentium III 933MHz", 1, 133.0, 7.0},
        {"Intel(R) Pentium(R) 4 CPU 2.80GHz", 2, 133.0, 21.0},
        {"Intel(R) Pentium(R) 4 CPU 2.80GHz", 2, 100.0, 28.0},
        {"Intel(R) Pentium(R) 4 CPU 2.00GHz", 2, 126.6635, 15.0},
        {"Intel(R) Pentium(R) 4 CPU 2.00GHz", 2, 126.66, 20.0},
        {"Intel(R) Pentium(R) 4 CPU 2.40GHz", 2, 100.0, 24.0},
        {"Intel(R) Pentium(R) 4 CPU 2.67GHz", 2, 100.0, 20.0},
        {"Intel(R) Pentium(R) 4 CPU 1.70GHz", 2, 100.0, 17.0},
        {"Intel(R) Pentium(R) 4 CPU 3.0GHz", 2, 100.0, 30.0},
        {"Intel Pentium III 600MHz", 2, 100.0, 6.0},
    };
    for (const RatedMultiplierCase& c : cases) {
        ProcessorRecord r = withBrand(c.brand);
        r.busClock = c.busClock;
        r.ratedMultiplier = -7.0;
        EXPECT_DOUBLE_EQ(quarnex::ratedMultiplierFromBrand(r, c.busCode), c.multiplier) << c.brand;
        EXPECT_DOUBLE_EQ(r.ratedMultiplier, c.multiplier) << c.brand;
    }
}

TEST(ClockBrand, BusCodesZeroAndThreeCopyTheMultiplier) {
    for (uint32_t code : {0u, 3u}) {
        ProcessorRecord r = withBrand("Intel(R) Pentium(R) 4 CPU 2.80GHz");
        r.multiplier = 14.5;
        r.ratedMultiplier = 3.0;
        EXPECT_DOUBLE_EQ(quarnex::ratedMultiplierFromBrand(r, code), 14.5);
        EXPECT_DOUBLE_EQ(r.ratedMultiplier, 14.5);
    }
}

TEST(ClockBrand, AnUnknownFrequencyKeepsTheRatedMultiplier) {
    for (uint32_t code : {1u, 2u}) {
        ProcessorRecord r = withBrand("Genuine Intel(R) CPU");
        r.ratedMultiplier = 9.5;
        EXPECT_DOUBLE_EQ(quarnex::ratedMultiplierFromBrand(r, code), 9.5);
        EXPECT_DOUBLE_EQ(r.ratedMultiplier, 9.5);
    }
}

}  // namespace
