// Multiplier decoding of the classes that work on the collected clock
// registers alone, and the final steps every class shares.
#include <gtest/gtest.h>

#include "api/processor_record.h"
#include "api/text.h"
#include "clock/multiplier_decoding.h"

namespace {

using quarnex::ProcessorRecord;

struct DecodingCase {
    const char* what;
    uint32_t vendorCode;
    uint32_t clockMethod;
    uint32_t family;
    uint32_t model;
    uint32_t stepping;
    uint32_t lo;     // clock register A, low dword
    uint32_t aHigh;  // clock register A, high dword
    uint32_t b;      // clock register B, low dword
    double busClock;
    double multiplier;
    double ratedMultiplier;
    double busClockNominal;  // 12345.0: not written
};

constexpr double kUnwritten = 12345.0;

ProcessorRecord recordFor(const DecodingCase& c) {
    ProcessorRecord r;
    r.vendorCode = c.vendorCode;
    r.clockMethod = c.clockMethod;
    r.family = c.family;
    r.model = c.model;
    r.stepping = c.stepping;
    r.clockMsrALow = c.lo;
    r.clockMsrAHigh = c.aHigh;
    r.clockMsrBLow = c.b;
    r.busClock = c.busClock;
    r.busTypeFactor = 1;
    r.busClockNominal = kUnwritten;
    return r;
}

TEST(ClockDecoding, ClassRules) {
    const DecodingCase cases[] = {
        // Intel
        {"class 1, ratio code 0 on a 100 MHz bus", 1, 1, 6, 5, 0, 0x00080000, 0, 0, 100.0, 5.0, 5.0, 100.0},
        {"class 1, ratio code 9", 1, 1, 6, 5, 0, 0x02480000, 0, 0, 100.0, 7.0, 7.0, 100.0},
        {"class 1, Pentium Pro: bus unknown", 1, 1, 6, 1, 0, 0x00080000, 0, 0, 66.0, 5.0, 5.0, 0.0},
        {"class 3, high codes on Coppermine stepping 3", 1, 3, 6, 8, 3, 0x09040000, 0, 0, 133.0, 9.5, 9.5, 133.33333},
        {"class 3, bit 27 ignored before stepping 3", 1, 3, 6, 8, 1, 0x09040000, 0, 0, 133.0, 5.5, 5.5, 133.33333},
        {"class 5, Pentium M style code", 1, 5, 6, 9, 0, 0x00000300, 0, 0, 100.0, 19.0, 19.0, 100.0},
        {"class 6, Northwood: 18 on a 100 MHz bus", 1, 6, 15, 2, 7, 0, 0, 0x12000012, 100.0, 18.0, 18.0, 100.0},
        {"class 6, code 0 from model 3: 266 MHz", 1, 6, 15, 3, 4, 0, 0, 0x0E00000E, 200.0, 14.0, 14.0, 266.66666},
        {"class 6, code 4 to 7: 266 MHz", 1, 6, 15, 4, 1, 0, 0, 0x0F07000F, 200.0, 15.0, 15.0, 266.66666},
        {"class 6, rated 0 gives no nominal bus", 1, 6, 15, 2, 7, 0, 0, 0x0F020000, 100.0, 15.0, -1.0, kUnwritten},
        // AMD
        {"class 10, K6-2", 2, 10, 5, 8, 0, 0x00000002, 0, 0, 100.0, 4.0, 4.0, 0.0},
        {"class 10, K6-III+ from model 12", 2, 10, 5, 13, 0, 0x00000005, 0, 0, 100.0, 3.0, 3.0, 100.0},
        {"class 11, Athlon XP: 166 MHz bus", 2, 11, 6, 10, 0, 0x0A000000, 0, 0, 166.0, 8.0, 8.0, 166.66666},
        {"class 11, Athlon XP: 200 MHz bus", 2, 11, 6, 10, 0, 0x02000000, 0, 0, 200.0, 12.0, 12.0, 200.0},
        {"class 11, Thunderbird code 4 is 14", 2, 11, 6, 4, 0, 0x04000000, 0, 0, 100.0, 14.0, 14.0, 100.0},
        {"class 11, Thunderbird 10.5: 133 MHz", 2, 11, 6, 4, 0, 0x0F000000, 0, 0, 100.0, 10.5, 10.5, 133.33333},
        {"class 11, Thunderbird 7 by the bus", 2, 11, 6, 4, 0, 0x08000000, 0, 0, 133.0, 7.0, 7.0, 133.33333},
        {"class 11, Thunderbird high codes", 2, 11, 6, 4, 0, 0x00080000, 0, 0, 133.0, 25.0, 25.0, 100.0},
        {"class 12, K7 Argon", 2, 12, 6, 2, 0, 0, 0, 0x00040003, 100.0, 12.5, 5.0, 100.0},
        {"class 13, ratio code 14", 2, 13, 15, 4, 0, 0x0E000000, 0, 0, 200.0, 11.0, 11.0, 200.0},
        {"class 14, current and top codes", 2, 14, 15, 11, 2, 0, 0, 0x000E0A0C, 200.0, 10.0, 11.0, 200.0},
        {"class 14, top code 0x2A: start code", 2, 14, 15, 11, 2, 0, 0, 0x002A100C, 200.0, 10.0, 12.0, 200.0},
        {"class 16, core id and divisor", 2, 16, 15, 2, 3, 0x00000004, 0x001C0000, 0, 200.0, 10.0, 7.0, 200.0},
        {"class 16, no top code keeps the rated", 2, 16, 15, 2, 3, 0x0000004C, 0, 0, 200.0, 7.0, -1.0, kUnwritten},
        // No rule
        {"Intel class 2", 1, 2, 6, 7, 0, 0x00080000, 0, 0, 100.0, 0.0, -1.0, kUnwritten},
        {"other vendor", 0, 1, 6, 5, 0, 0x00080000, 0, 0, 100.0, 0.0, -1.0, kUnwritten},
    };
    for (const DecodingCase& c : cases) {
        ProcessorRecord r = recordFor(c);
        quarnex::decodeMultiplier(r);
        EXPECT_DOUBLE_EQ(r.multiplier, c.multiplier) << c.what;
        EXPECT_DOUBLE_EQ(r.ratedMultiplier, c.ratedMultiplier) << c.what;
        EXPECT_NEAR(r.busClockNominal, c.busClockNominal, 1e-6) << c.what;
        EXPECT_DOUBLE_EQ(r.coreClock, c.busClock) << c.what;  // bus type factor 1
    }
}

TEST(ClockDecoding, Class4TakesTheRatedMultiplierFromTheBrand) {
    ProcessorRecord r;
    r.vendorCode = 1;
    r.clockMethod = 4;
    r.family = 6;
    r.model = 11;
    quarnex::copyText(r.brandString, "Intel(R) Pentium(R) III CPU family 1400MHz");
    r.clockMsrALow = 0x0A840000;  // code 10 + 16 on a 133 MHz bus (code 1)
    quarnex::decodeMultiplier(r);
    EXPECT_DOUBLE_EQ(r.multiplier, 13.0);
    EXPECT_DOUBLE_EQ(r.ratedMultiplier, 10.5);
    EXPECT_NEAR(r.busClockNominal, 133.33333, 1e-6);
}

TEST(ClockDecoding, FinalStepsTakeTheRatedMultiplierAndTheBusType) {
    ProcessorRecord r;
    r.vendorCode = 2;
    r.clockMethod = 15;  // no rule
    r.multiplier = -1.0;
    r.ratedMultiplier = 0.25;
    r.busClock = 133.0;
    r.busTypeFactor = 2;
    quarnex::decodeMultiplier(r);
    EXPECT_DOUBLE_EQ(r.multiplier, 0.25);
    EXPECT_DOUBLE_EQ(r.ratedMultiplier, -1.0);
    EXPECT_DOUBLE_EQ(r.coreClock, 266.0);
}

TEST(ClockDecoding, NominalBusClocks) {
    const double expected[] = {66.66666, 133.33333, 100.0, 166.66666, 200.0, 233.33333, 266.66666, 0.0, 300.0, 333.33333};
    for (uint32_t i = 0; i < 10; ++i) EXPECT_NEAR(quarnex::nominalBusClock(i), expected[i], 1e-9) << i;
    EXPECT_EQ(quarnex::nominalBusClock(10), 0.0);
}

TEST(ClockDecoding, Family12hMultiplierAndReservedDivisors) {
    EXPECT_DOUBLE_EQ(quarnex::pstateMultiplier12h(0x0000000), 16.0);          // core id 0, divisor 1
    EXPECT_DOUBLE_EQ(quarnex::pstateMultiplier12h((8u << 4) | 1u), 16.0);     // 24 / 1.5
    EXPECT_DOUBLE_EQ(quarnex::pstateMultiplier12h((16u << 4) | 8u), 2.0);     // 32 / 16
    EXPECT_DOUBLE_EQ(quarnex::pstateMultiplier12h((16u << 4) | 9u), 0.0);     // reserved code
    EXPECT_DOUBLE_EQ(quarnex::pstateMultiplier12h((16u << 4) | 15u), 0.0);
}

}  // namespace
