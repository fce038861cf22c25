#include "clock/multiplier_decoding.h"

#include <iterator>
#include <optional>

#include "core/module_state.h"
#include "core/brand_text.h"
#include "core/table_text.h"
#include "core/text.h"
#include "clock/brand_clock.h"
#include "clock/clock_arithmetic.h"
#include "platform/system.h"

namespace quarnex {

using clock::bits;
using clock::bitSet;
using clock::highDword;
using clock::lowDword;
using clock::readableMsr;
using clock::quotientOrZero;

namespace {

// Nominal bus clocks, in whole units of 10 Hz.
constexpr uint32_t kBusTable[10] = {
    6666666,   // 0: 66.67 MHz
    13333333,  // 1: 133.33 MHz
    10000000,  // 2: 100 MHz
    16666666,  // 3: 166.67 MHz
    20000000,  // 4: 200 MHz
    23333333,  // 5: 233.33 MHz
    26666666,  // 6: 266.67 MHz
    0,         // 7: unknown
    30000000,  // 8: 300 MHz
    33333333,  // 9: 333.33 MHz
};

// Half-multiplier tables: each entry times 0.5 is the multiplier.
constexpr uint8_t kRatioTableClass1[16] = {10, 6, 8, 4, 11, 7, 9, 5, 7, 14, 16, 12, 4, 15, 3, 13};
constexpr uint8_t kRatioTableClass3[32] = {10, 6,  8,  4, 11, 7,  9,  5, 7, 14, 16, 12, 4, 15, 3, 13,
                                           18, 22, 24, 4, 19, 23, 17, 5, 7, 14, 16, 20, 4, 15, 3, 21};
constexpr uint8_t kRatioTableClass4[32] = {10, 6,  8,  4, 11, 7,  9,  5, 32, 14, 16, 12, 4,  15, 3,  13,
                                           18, 22, 24, 4, 19, 23, 17, 5, 7,  14, 26, 20, 28, 15, 30, 21};
constexpr uint8_t kRatioTableClass5[16] = {32, 34, 36, 38, 40, 42, 44, 46, 48, 50, 52, 54, 24, 26, 28, 30};
constexpr uint8_t kRatioTableClass10a[16] = {9, 10, 8, 11, 5, 6, 12, 7, 9, 10, 8, 11, 4, 6, 12, 7};
constexpr uint8_t kRatioTableClass10b[16] = {9, 10, 8, 11, 4, 6, 12, 7, 4, 5, 7, 2, 0, 1, 3, 6};
constexpr uint8_t kRatioTableClass11[32] = {22, 23, 24, 25, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21,
                                            50, 38, 52, 40, 26, 27, 28, 42, 30, 44, 32, 33, 34, 36, 46, 48};
constexpr uint8_t kRatioTableClass12[32] = {22, 23, 24, 25, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21,
                                            6,  38, 8,  40, 26, 27, 28, 42, 30, 44, 32, 33, 34, 36, 46, 48};

constexpr double half(uint8_t entry) { return entry * 0.5; }

// The P-state divisors by divisor code; 0 marks a reserved code, whose
// clock is then 0.
constexpr double kDivisor10h[8] = {1, 2, 4, 8, 16, 0, 0, 0};
constexpr double kDivisor12h[16] = {1, 1.5, 2, 3, 4, 6, 8, 12, 16, 0, 0, 0, 0, 0, 0, 0};

// Intel classes 7 to 9: the bus index from the rated clock per rated
// multiplier; `slowest` when the quotient is below every step.
uint32_t busIndexFromQuotient(double q, bool withLowSteps, uint32_t slowest) {
    if (q > 333.0) return 9;
    if (q > 266.0) return 6;
    if (q > 199.0) return 4;
    if (!withLowSteps) return slowest;
    if (q > 166.0) return 3;
    if (q > 133.0) return 1;
    return slowest;
}

// What one class rule works on: the two clock registers and the bus index.
struct Decoding {
    uint32_t lo = 0;  // clock register A, low dword
    uint32_t b = 0;   // clock register B, low dword
    uint32_t busIndex = 0;
};

using ClassRule = void (*)(ProcessorRecord&, Decoding&);

void intelClass1(ProcessorRecord& r, Decoding& d) {
    r.multiplier = r.ratedMultiplier = half(kRatioTableClass1[bits(d.lo, 25, 22)]);
    if (r.model <= 2 || (r.model == 3 && r.processorType == 1)) d.busIndex = 7;
}

void intelClass3(ProcessorRecord& r, Decoding& d) {
    uint32_t index = bits(d.lo, 25, 22);
    if (bitSet(d.lo, 27) && ((r.model == 8 && r.stepping >= 3) || r.model == 10)) index += 16;
    r.multiplier = r.ratedMultiplier = half(kRatioTableClass3[index]);
}

void intelClass4(ProcessorRecord& r, Decoding& d) {
    uint32_t index = bits(d.lo, 25, 22);
    if (bitSet(d.lo, 27)) index += 16;
    r.multiplier = half(kRatioTableClass4[index]);
    r.ratedMultiplier = ratedMultiplierFromBrand(r, bits(d.lo, 19, 18));
}

void intelClass5(ProcessorRecord& r, Decoding& d) {
    r.multiplier = r.ratedMultiplier = half(kRatioTableClass5[bits(d.lo, 11, 8)]);
    d.busIndex = 2;
}

void intelClass6(ProcessorRecord& r, Decoding& d) {
    r.ratedMultiplier = bits(d.b, 4, 0);
    r.multiplier = bits(d.b, 28, 24);
    constexpr uint32_t kBusIndexByCode[8] = {2, 1, 4, 3, 6, 6, 6, 6};
    const uint32_t code = bits(d.b, 18, 16);
    d.busIndex = (code == 0 && r.model >= 3) ? 6 : kBusIndexByCode[code];
}

// Core 2: the brand strings of some quad and dual cores name clocks whose
// quotient sits on a step boundary, so they are taken whole.
struct BrandBusRow {
    TableText<4> first;
    TableText<4> second;
    double ratedMultiplier;
    uint32_t busIndex;
};
constexpr BrandBusRow kCore2BrandBusRows[] = {
    {.first = "Quad", .second = "2.93", .ratedMultiplier = 11.0, .busIndex = 6},
    {.first = "Duo", .second = "2.93", .ratedMultiplier = 11.0, .busIndex = 6},
    {.first = "Quad", .second = "2.66", .ratedMultiplier = 10.0, .busIndex = 6},
};

// The rated multiplier in IA32_PERF_STATUS: bits 12..8 of the high dword,
// with the half step of bit 14 where `withHalf`; a register that cannot be
// read leaves it as it was.
void readRatedMultiplier(ProcessorRecord& r, bool withHalf) {
    const std::optional<uint64_t> status = readableMsr(0x198);
    if (!status) return;
    const uint32_t high = highDword(*status);
    r.ratedMultiplier = bits(high, 12, 8) + (withHalf && bitSet(high, 14) ? 0.5 : 0.0);
}

void intelClass7And8(ProcessorRecord& r, Decoding& d) {
    r.multiplier = bits(d.lo, 26, 22);
    readRatedMultiplier(r, false);
    const double rated = ratedClockFromBrand(r);
    for (const BrandBusRow& row : kCore2BrandBusRows) {
        if (brandHas(r, row.first) && brandHas(r, row.second)) {
            r.ratedMultiplier = row.ratedMultiplier;
            d.busIndex = row.busIndex;
            return;
        }
    }
    d.busIndex = busIndexFromQuotient(quotientOrZero(rated, r.ratedMultiplier), true, 2);
}

void intelClass9(ProcessorRecord& r, Decoding& d) {
    r.multiplier = bits(d.lo, 26, 22) + (bitSet(d.lo, 18) ? 0.5 : 0.0);
    readRatedMultiplier(r, true);
    const double q = quotientOrZero(ratedClockFromBrand(r), r.ratedMultiplier);
    d.busIndex = busIndexFromQuotient(q, false, d.busIndex);
    // The current ratio, once the processor has settled.
    seam().sleepMs(100);
    if (const std::optional<uint64_t> status = readableMsr(0x198)) {
        const uint32_t perfLow = lowDword(*status);
        r.multiplier = bits(perfLow, 12, 8) + (bitSet(perfLow, 14) ? 0.5 : 0.0);
    }
}

void amdClass10(ProcessorRecord& r, Decoding& d) {
    const uint32_t i = bits(d.lo, 3, 0);
    if (r.model >= 12) {
        r.multiplier = r.ratedMultiplier = half(kRatioTableClass10b[i]);
        d.busIndex = 2;
    } else if (r.model == 10) {
        r.multiplier = bits(r.clockMsrAHigh, 5, 1) + 1.0;
    } else {
        r.multiplier = r.ratedMultiplier = half(kRatioTableClass10a[i]);
        d.busIndex = 7;
    }
}

uint32_t athlonBusIndex(const ProcessorRecord& r) {
    if (r.family != 6) return 2;
    switch (r.model) {
    case 10:
        if (r.sempronK7) return 3;
        if (r.multiProcessorK7) return 1;
        if (r.cacheL2 == 256) return 1;
        return r.busClock < 190.0 ? 3 : 4;
    case 8:
        if (r.cacheL2 == 64) return 1;
        if (r.sempronK7) return 3;
        return (r.stepping >= 1 && r.ratedMultiplier >= 12.5 && r.busClock >= 158.327) ? 3 : 1;
    case 6: return 1;
    default: return 2;
    }
}

void amdClass11(ProcessorRecord& r, Decoding& d) {
    uint32_t index = bits(d.lo, 27, 24);
    if (bitSet(d.lo, 19)) index += 16;
    r.multiplier = r.ratedMultiplier = half(kRatioTableClass11[index]);
    d.busIndex = athlonBusIndex(r);
    if (r.family != 6 || r.model != 4) return;
    // Thunderbird: two codes name higher ratios, and the ratio tells the bus.
    if (index == 4) r.multiplier = r.ratedMultiplier = 14.0;
    if (index == 3) r.multiplier = r.ratedMultiplier = 13.0;
    const int m = int(r.ratedMultiplier * 10);
    if (m >= 110 || m == 80 || m == 95) {
        d.busIndex = 2;
    } else if (m == 105) {
        d.busIndex = 1;
    } else {
        d.busIndex = r.busClock > 126.6635 ? 1 : 2;
    }
}

void amdClass12(ProcessorRecord& r, Decoding& d) {
    r.multiplier = half(kRatioTableClass12[bits(d.b, 4, 0)]);
    r.ratedMultiplier = half(kRatioTableClass12[bits(d.b, 20, 16)]);
    d.busIndex = kRatioTableClass12[bits(d.b, 12, 8)] == 10 ? 2 : 1;
    if (r.model <= 7) d.busIndex = 2;
}

void amdClass13(ProcessorRecord& r, Decoding& d) {
    r.multiplier = r.ratedMultiplier = bits(d.lo, 29, 24) * 0.5 + 4.0;
    d.busIndex = 4;
}

void amdClass14(ProcessorRecord& r, Decoding& d) {
    r.multiplier = bits(d.b, 5, 0) * 0.5 + 4.0;
    const uint32_t maxCode = bits(d.b, 21, 16);
    r.ratedMultiplier = (maxCode == 0x2A ? bits(d.b, 13, 8) : maxCode) * 0.5 + 4.0;
    d.busIndex = 4;
}

void amdClass16(ProcessorRecord& r, Decoding& d) {
    r.multiplier = (bits(d.lo, 5, 0) + 16) / double(1u << bits(d.lo, 8, 6)) * 0.5;
    const uint32_t maxCode = bits(r.clockMsrAHigh, 22, 17);
    if (maxCode != 0) r.ratedMultiplier = maxCode * 0.5;
    d.busIndex = 4;
}

void amdClass17(ProcessorRecord& r, Decoding&) {
    if (const std::optional<uint64_t> pstate = readableMsr(0xC0010071)) {
        r.multiplier = pstateMultiplier12h(lowDword(*pstate));
    }
}

// The clock register a class decodes.
enum class Decodes { a, b, neither };

struct ClassRow {
    uint32_t vendorCode;
    uint32_t clockMethod;
    Decodes decodes;
    ClassRule rule;
};

constexpr ClassRow kClassRules[] = {
    {.vendorCode = 1, .clockMethod = 1, .decodes = Decodes::a, .rule = intelClass1},
    {.vendorCode = 1, .clockMethod = 3, .decodes = Decodes::a, .rule = intelClass3},
    {.vendorCode = 1, .clockMethod = 4, .decodes = Decodes::a, .rule = intelClass4},
    {.vendorCode = 1, .clockMethod = 5, .decodes = Decodes::a, .rule = intelClass5},
    {.vendorCode = 1, .clockMethod = 6, .decodes = Decodes::b, .rule = intelClass6},
    {.vendorCode = 1, .clockMethod = 7, .decodes = Decodes::a, .rule = intelClass7And8},
    {.vendorCode = 1, .clockMethod = 8, .decodes = Decodes::a, .rule = intelClass7And8},
    {.vendorCode = 1, .clockMethod = 9, .decodes = Decodes::a, .rule = intelClass9},
    {.vendorCode = 2, .clockMethod = 10, .decodes = Decodes::a, .rule = amdClass10},
    {.vendorCode = 2, .clockMethod = 11, .decodes = Decodes::a, .rule = amdClass11},
    {.vendorCode = 2, .clockMethod = 12, .decodes = Decodes::b, .rule = amdClass12},
    {.vendorCode = 2, .clockMethod = 13, .decodes = Decodes::a, .rule = amdClass13},
    {.vendorCode = 2, .clockMethod = 14, .decodes = Decodes::b, .rule = amdClass14},
    {.vendorCode = 2, .clockMethod = 16, .decodes = Decodes::a, .rule = amdClass16},
    {.vendorCode = 2, .clockMethod = 17, .decodes = Decodes::neither, .rule = amdClass17},
};

bool registerRead(Decodes decodes, ClockRegistersRead read) {
    return decodes == Decodes::a ? read.a : decodes == Decodes::b ? read.b : true;
}

// The clock of a family-10h or -15h P-state register: 100 MHz × (core id
// + 16) over the divisor.
double pstateClock10h(uint32_t p) { return quotientOrZero(100.0 * (bits(p, 5, 0) + 16), kDivisor10h[bits(p, 8, 6)]); }

double pstateClock12h(uint32_t p) { return 100.0 * pstateMultiplier12h(p); }

constexpr uint32_t kFirstPstateRegister = 0xC0010064;

// The steps the three P-state tables share; returns true when `coreClock`
// was taken from an entry this detection wrote.
bool buildPstateTable(ProcessorRecord& record, uint32_t lastRegister, double (*clockOf)(uint32_t)) {
    ClockState& clock = moduleState().clock;
    portWriteDword(clock::kPciAddressPort, 0x8000C45C);  // bus 0, device 24, function 4, register 0x5C
    const uint32_t boostStates = portReadByte(clock::kPciDataPort);
    // An entry whose register cannot be read is not written (it keeps its
    // older value) and gives no core clock.
    int entry = 0;
    uint32_t entriesRead = 0;
    for (uint32_t r = kFirstPstateRegister + boostStates; r <= lastRegister && entry < kPstateClockEntries; ++r) {
        if (const std::optional<uint64_t> pstate = readableMsr(r)) {
            clock.pstateClockTable[entry] = clockOf(lowDword(*pstate));
            entriesRead |= 1u << entry;
        }
        ++entry;
    }
    clock.pstateEntriesWritten = entry;
    const std::optional<uint64_t> status = readableMsr(0xC0010071);
    if (!status) return false;  // no current P-state: the measured clock stays
    const int current = int(bits(lowDword(*status), 18, 16));
    if (current >= entry || (entriesRead & (1u << current)) == 0) return false;  // the measured clock stays
    record.coreClock = clock.pstateClockTable[current];
    return true;
}

}  // namespace

double nominalBusClock(uint32_t busIndex) {
    return busIndex < std::size(kBusTable) ? kBusTable[busIndex] * 0.00001 : 0.0;
}

double pstateMultiplier12h(uint32_t p) { return quotientOrZero(bits(p, 8, 4) + 16, kDivisor12h[bits(p, 3, 0)]); }

void decodeMultiplier(ProcessorRecord& record, ClockRegistersRead read) {
    Decoding d;
    d.lo = record.clockMsrALow;
    d.b = record.clockMsrBLow;
    d.busIndex = bits(d.lo, 19, 18);
    // A class whose register could not be read decodes nothing, and gives no
    // nominal bus either.
    bool decoded = true;
    for (const ClassRow& row : kClassRules) {
        if (row.vendorCode == record.vendorCode && row.clockMethod == record.clockMethod) {
            decoded = registerRead(row.decodes, read);
            if (decoded) row.rule(record, d);
            break;
        }
    }
    record.coreClock = record.busTypeFactor * record.busClock;  // the measured bus, no register
    if (!decoded) return;
    if (record.multiplier < 0.0) record.multiplier = record.ratedMultiplier;
    if (record.ratedMultiplier >= 0.5) {
        record.busClockNominal = nominalBusClock(d.busIndex);
    } else {
        record.ratedMultiplier = -1.0;
    }
}

void buildPstateTable10h(ProcessorRecord& record) { buildPstateTable(record, 0xC0010068, pstateClock10h); }

void buildPstateTable12h(ProcessorRecord& record) { buildPstateTable(record, 0xC001006B, pstateClock12h); }

void buildPstateTable15h(ProcessorRecord& record) {
    // Halved only where the P-state status register (0xC0010063, the current
    // P-state in bits 2..0) reads and names a P-state other than 0.
    const std::optional<uint64_t> pstateStatus = readableMsr(0xC0010063);
    const bool halved = pstateStatus && bits(lowDword(*pstateStatus), 2, 0) != 0 && record.displayModel != 0x13;
    if (buildPstateTable(record, 0xC001006B, pstateClock10h) && halved) record.coreClock /= 2.0;
}

}  // namespace quarnex
