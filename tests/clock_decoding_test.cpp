// Multiplier decoding by clock-method class, its final steps, and the AMD
// P-state tables.
#include <gtest/gtest.h>

#include <string>

#include "core/module_state.h"
#include "core/processor_record.h"
#include "core/text.h"
#include "clock/multiplier_decoding.h"
#include "simulated_host.h"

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

// Classes and steps that read registers of their own, against a simulated
// machine whose component is bound.
namespace {

using quarnex::testing::machineFromText;
using quarnex::testing::SimulatedHost;

std::string machineWith(const std::string& statements) {
    return "quarnex-machine 1\n"
           "cpuid 0 0000000A 756E6547 6C65746E 49656E69\n"
           "cpuid 1 000006F6 00020800 0000E3BD BFEBFBFF\n"
           "acpi 400\n" +
           statements;
}

struct RegisterHost {
    explicit RegisterHost(const std::string& statements) : host(machineFromText(machineWith(statements))) {
        host.ask(QV_FIRMWARE_PROBE);  // binds the component
    }
    SimulatedHost host;
    ProcessorRecord& record() { return host.state().record; }
    // A fresh Intel record of a clock-method class with clock register A and
    // a brand string.
    ProcessorRecord& intel(uint32_t clockMethod, uint32_t lo, const char* brand) {
        ProcessorRecord& r = record();
        r = ProcessorRecord{};
        r.vendorCode = 1;
        r.clockMethod = clockMethod;
        r.family = 6;
        r.clockMsrALow = lo;
        quarnex::copyText(r.brandString, brand);
        return r;
    }
};

struct Core2Case {
    const char* brand;
    const char* perfStatus;  // "" for a register the processor lacks
    double ratedMultiplier;
    double busClockNominal;  // 12345.0: not written
};

TEST(ClockDecoding, Classes7And8BusFromTheRatedClock) {
    const Core2Case cases[] = {
        {"Intel(R) Core(TM)2 Quad CPU Q6700 @ 2.66GHz", "00000C0000000000", 10.0, 266.66666},
        {"Intel(R) Core(TM)2 Duo CPU E6850 @ 2.93GHz", "00000C0000000000", 11.0, 266.66666},
        {"Intel(R) Core(TM)2 Duo CPU E6600 @ 2.40GHz", "0000090000000000", 9.0, 266.66666},   // 266.7
        {"Intel(R) Core(TM)2 Duo CPU E8400 @ 3.00GHz", "0000090000000000", 9.0, 333.33333},   // 333.3
        {"Intel(R) Pentium(R) M processor 1.60GHz", "0000100000000000", 16.0, 100.0},          // 100
        {"Intel(R) Core(TM)2 Duo CPU T7200 @ 2.00GHz", "00000C0000000000", 12.0, 166.66666},  // 166.7
        {"Genuine Intel(R) CPU", "00000C0000000000", 12.0, 100.0},  // no rated clock: q < 0
        {"Intel(R) Core(TM)2 Duo CPU E6600 @ 2.40GHz", "", -1.0, kUnwritten},  // no rated ratio
    };
    for (const Core2Case& c : cases) {
        RegisterHost h(*c.perfStatus ? std::string("msr 198 ") + c.perfStatus + "\n" : std::string());
        ProcessorRecord& r = h.intel(8, 0x02400000, c.brand);  // ratio 9
        r.busClockNominal = kUnwritten;
        quarnex::decodeMultiplier(r);
        EXPECT_DOUBLE_EQ(r.multiplier, 9.0) << c.brand;
        EXPECT_DOUBLE_EQ(r.ratedMultiplier, c.ratedMultiplier) << c.brand;
        EXPECT_NEAR(r.busClockNominal, c.busClockNominal, 1e-6) << c.brand;
    }
}

TEST(ClockDecoding, Class9HalfRatiosAndTheSettledCurrentRatio) {
    RegisterHost h("msr 198 0000490000004820\n");  // maximum 9.5; current 8 and a half
    // Ratio 9 and a half, bus code 1.
    ProcessorRecord& r = h.intel(9, 0x02440000, "Intel(R) Core(TM)2 Duo CPU     E8500  @ 3.16GHz");
    const auto sleeps = h.host.simulator().counters().sleptMs;
    quarnex::decodeMultiplier(r);
    EXPECT_EQ(h.host.simulator().counters().sleptMs - sleeps, 100u);
    EXPECT_DOUBLE_EQ(r.ratedMultiplier, 9.5);
    EXPECT_DOUBLE_EQ(r.multiplier, 8.5);  // from the second IA32_PERF_STATUS read
    EXPECT_NEAR(r.busClockNominal, 266.66666, 1e-6);  // 3100 / 9.5 = 326
}

TEST(ClockDecoding, Class9KeepsThePowerOnBusBelow200) {
    RegisterHost h("msr 198 0000490000004900\n");
    ProcessorRecord& r = h.intel(9, 0x02480000, "Intel(R) Atom(TM) CPU N270 @ 1.60GHz");  // bus code 2
    quarnex::decodeMultiplier(r);
    EXPECT_DOUBLE_EQ(r.multiplier, 9.5);
    EXPECT_NEAR(r.busClockNominal, 100.0, 1e-6);  // 1600 / 9.5 = 168: bits 19..18 stay
}

TEST(ClockDecoding, Class17ReadsTheCurrentPstate) {
    const struct {
        const char* cofvid;
        double multiplier;
    } cases[] = {
        {"00000000000000C1", 18.666666666666668},  // (12 + 16) / 1.5
        {"0000000000000100", 32.0},
        {"00000000000000C9", 0.0},  // reserved divisor code
    };
    for (const auto& c : cases) {
        RegisterHost h(std::string("msr C0010071 ") + c.cofvid + "\n");
        ProcessorRecord& r = h.record();
        r = ProcessorRecord{};
        r.vendorCode = 2;
        r.clockMethod = 17;
        r.clockMsrALow = 1;
        r.ratedMultiplier = 29.0;
        quarnex::decodeMultiplier(r);
        EXPECT_DOUBLE_EQ(r.multiplier, c.multiplier) << c.cofvid;
        EXPECT_DOUBLE_EQ(r.ratedMultiplier, 29.0) << c.cofvid;
    }
}

// P-state registers 0xC0010064 onward: 3000, 2300, 1800, 800 and 1600 MHz.
const char* kPstates =
    "msr C0010064 800000000000000E\n"
    "msr C0010065 8000000000000007\n"
    "msr C0010066 8000000000000002\n"
    "msr C0010067 8000000000000040\n"
    "msr C0010068 0000000000000000\n";

struct PstateCase {
    const char* what;
    const char* boostStates;  // byte 0 of PCI 0:24.4 register 0x5C
    const char* current;      // MSR 0xC0010071
    int written;
    double coreClock;
};

TEST(ClockDecoding, Family10hPstateTable) {
    const PstateCase cases[] = {
        {"P0 without boost states", "00000000", "0000000000000000", 5, 3000.0},
        {"P3", "00000000", "0000000000030000", 5, 800.0},
        {"P1 after two boost states", "00000002", "0000000000010000", 3, 800.0},
        {"a P-state this detection did not write keeps the clock", "00000002", "0000000000040000", 3, 1234.0},
        {"boost states beyond the last register", "00000006", "0000000000000000", 0, 1234.0},
        {"no device: all ones", "FFFFFFFF", "0000000000000000", 0, 1234.0},
    };
    for (const PstateCase& c : cases) {
        RegisterHost h(std::string(kPstates) + "pci 0:24.4 5C " + c.boostStates + "\nmsr C0010071 " + c.current + "\n");
        quarnex::ClockState& clock = h.host.state().clock;
        for (double& entry : clock.pstateClockTable) entry = 77.0;
        ProcessorRecord& r = h.record();
        r.coreClock = 1234.0;
        quarnex::buildPstateTable10h(r);
        EXPECT_EQ(clock.pstateEntriesWritten, c.written) << c.what;
        EXPECT_DOUBLE_EQ(r.coreClock, c.coreClock) << c.what;
        for (int i = c.written; i < quarnex::kPstateClockEntries; ++i) {
            EXPECT_EQ(clock.pstateClockTable[i], 77.0) << c.what << ": entry " << i << " is kept";
        }
    }
}

TEST(ClockDecoding, Family10hTableClocks) {
    RegisterHost h(std::string(kPstates) + "pci 0:24.4 5C 00000000\n");
    quarnex::buildPstateTable10h(h.record());
    const double expected[] = {3000.0, 2300.0, 1800.0, 800.0, 1600.0};
    for (int i = 0; i < 5; ++i) EXPECT_DOUBLE_EQ(h.host.state().clock.pstateClockTable[i], expected[i]) << i;
}

TEST(ClockDecoding, Family15hHalvesUnderAPstateLimit) {
    const struct {
        const char* limit;  // MSR 0xC0010063
        uint32_t displayModel;
        double coreClock;
    } cases[] = {
        {"0000000000000001", 0x01, 1150.0},
        {"0000000000000001", 0x13, 2300.0},
        {"0000000000000000", 0x01, 2300.0},
    };
    for (const auto& c : cases) {
        RegisterHost h(std::string(kPstates) + "pci 0:24.4 5C 00000000\nmsr C0010071 0000000000010000\nmsr C0010063 " +
                       c.limit + "\n");
        ProcessorRecord& r = h.record();
        r.displayModel = c.displayModel;
        quarnex::buildPstateTable15h(r);
        EXPECT_DOUBLE_EQ(r.coreClock, c.coreClock) << c.limit << " " << c.displayModel;
    }
}

TEST(ClockDecoding, Family12hTableClocks) {
    RegisterHost h(
        "pci 0:24.4 5C 00000000\n"
        "msr C0010064 0000000000000100\n"     // 100 * 32 / 1 = 3200
        "msr C0010065 00000000000000C1\n"     // 100 * 28 / 1.5
        "msr C0010066 0000000000000109\n"     // reserved divisor: 0
        "msr C0010071 0000000000010000\n");
    quarnex::buildPstateTable12h(h.record());
    const double* table = h.host.state().clock.pstateClockTable;
    EXPECT_DOUBLE_EQ(table[0], 3200.0);
    EXPECT_NEAR(table[1], 1866.6666667, 1e-6);
    EXPECT_DOUBLE_EQ(table[2], 0.0);
    EXPECT_EQ(h.host.state().clock.pstateEntriesWritten, 8);
    EXPECT_NEAR(h.record().coreClock, 1866.6666667, 1e-6);
}

}  // namespace
