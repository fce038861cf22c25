// Detection steps that need the hardware-access component: the APIC timer,
// the clock registers with the second identification, the AMD clock block,
// and for the Intel sockets the socket clock steps interleaved with the
// unlocked-multiplier, logo, power, graphics-device and engineering-sample
// steps.
#include <cmath>
#include <optional>

#include "core/module_state.h"
#include "core/processor_record.h"
#include "core/table_text.h"
#include "core/text.h"
#include "clock/clock_arithmetic.h"
#include "clock/clock_measurement.h"
#include "clock/multiplier_decoding.h"
#include "platform/hardware_access.h"
#include "platform/system.h"
#include "probe/cpuid.h"

namespace quarnex {

using clock::bits;
using clock::bitSet;
using clock::highDword;
using clock::kPciAddressPort;
using clock::kPciDataPort;
using clock::lowDword;
using clock::readableMsr;
using clock::quotientOrZero;

namespace {

// The loops of the socket steps measure again until their threshold is met,
// but no more often than this.
constexpr int kMaxLoopMeasurements = 20;

// The Intel packages whose clocks the socket steps derive.
struct IntelSocketRow {
    TableText<8> package;
    // Front-side-bus socket: the ratio comes from IA32_PERF_STATUS.
    bool frontSideBus = false;
    // The core clock is the PCI ratio register times the bus clock.
    bool pciRatioClock = false;
    // The engineering-sample bit is taken from MSR_PLATFORM_INFO.
    bool platformInfoSample = false;
};

constexpr IntelSocketRow kIntelSockets[] = {
    {.package = "LGA775", .frontSideBus = true},
    {.package = "LGA1366", .pciRatioClock = true, .platformInfoSample = true},
    {.package = "LGA1156"},
    {.package = "LGA1155"},
    {.package = "BGA559"},
    {.package = "LGA2011", .platformInfoSample = true},
    {.package = "LGA1150"},
};

const IntelSocketRow* intelSocket(const char* package) {
    for (const IntelSocketRow& row : kIntelSockets) {
        if (equalsIgnoreCase(package, row.package)) return &row;
    }
    return nullptr;
}

uint32_t leaf1Eax() {
    uint32_t a = 0, b = 0, c = 0, d = 0;
    cpuid(1, &a, &b, &c, &d);
    return a;
}

// Signature without stepping (G) and without the reserved top bits (S).
uint32_t signatureWithoutStepping(uint32_t eax) { return eax & 0xFFFF0u; }
uint32_t signatureWithoutReserved(uint32_t eax) { return eax & 0xFFFFFu; }

// The AMD clock block: the time-stamp counter, then the bus and core clocks
// by display family.
void deriveAmdClocks(ProcessorRecord& r, uint16_t pmTimerPort) {
    const double tsc = measureTscClock(r, pmTimerPort);
    r.coreClock = tsc;
    void (*pstateStep)(ProcessorRecord&) = nullptr;
    switch (r.displayFamily) {
    case 0x15: pstateStep = buildPstateTable15h; break;
    case 0x10: pstateStep = buildPstateTable10h; break;
    case 0x12: pstateStep = buildPstateTable12h; break;
    default: break;
    }
    if (pstateStep) {
        pstateStep(r);
        if (r.displayFamily == 0x12) r.apicTimerClock /= 2.0;  // its APIC timer runs at twice the reference
        r.busClock = r.apicTimerClock;
        r.multiplier = quotientOrZero(r.coreClock, r.apicTimerClock);
        return;
    }
    if (onWindows8()) return;  // no APIC timer there
    if (r.displayFamily == 0x14) {
        r.apicTimerClock /= 2.0;
        r.multiplier = quotientOrZero(tsc, r.apicTimerClock);
        r.busClock = quotientOrZero(tsc, r.multiplier);
        return;
    }
    if (r.multiplier > 0.0) {
        const bool apicIsBus = r.apicTimerClock > 0.0 && r.apicTimerClock < 1000.0;
        r.busClock = apicIsBus ? r.apicTimerClock : quotientOrZero(tsc, r.multiplier);
    } else if (r.apicTimerClock > 0.0) {
        r.multiplier = tsc / r.apicTimerClock;
        r.busClock = quotientOrZero(tsc, r.multiplier);
    } else {
        return;
    }
    // The effective bus clock where the bus type is known; the measured
    // clock otherwise.
    if (r.busTypeFactor != 0) r.coreClock = r.busTypeFactor * r.busClock;
}

// LGA775: the core clock from the bus, the ratio from IA32_PERF_STATUS;
// no ratio when that register cannot be read.
std::optional<double> frontSideBusRatio(ProcessorRecord& r, uint16_t pmTimerPort) {
    r.coreClock = r.busTypeFactor * r.busClock;
    const std::optional<uint64_t> perfStatus = readableMsr(0x198);
    std::optional<double> ratio;
    if (perfStatus) {
        const uint32_t status = lowDword(*perfStatus);
        r.perfStatusBit31Clear = bitSet(status, 31) ? 0 : 1;
        ratio = bits(status, 12, 8) + (bitSet(status, 14) ? 0.5 : 0.0);
    }
    if (onWindows8()) {
        const double bus = r.busClock;
        r.coreClock = measureTscClock(r, pmTimerPort);
        // Without a ratio the time-stamp rate is no bus clock.
        r.busClock = bus;
        if (ratio) r.apicTimerClock = r.busClock = quotientOrZero(r.coreClock, *ratio);
    }
    return ratio;
}

// A quotient rounded to a whole ratio: a fraction above one half rounds up,
// exactly one half keeps the lower number.
double roundedRatio(double quotient) {
    const double whole = std::trunc(quotient);
    return quotient - whole > 0.5 ? whole + 1.0 : whole;
}

// The lowest ratio, bits 47..40 of MSR_PLATFORM_INFO (0xCE); kept when the
// register cannot be read.
void readMinimumRatio(ProcessorRecord& r, const std::optional<uint64_t>& platformInfo) {
    if (platformInfo) r.minMultiplier = int32_t(bits(highDword(*platformInfo), 15, 8));
}

// The integrated-memory-controller sockets: the core clock from IA32_APERF,
// the bus clock from the APIC timer, the ratio between them. No ratio when
// IA32_APERF (on Windows 8, IA32_PERF_STATUS) cannot be read.
std::optional<double> integratedSocketRatio(ProcessorRecord& r, uint16_t pmTimerPort) {
    if (signatureWithoutStepping(r.signature) != 0x106A0) readMinimumRatio(r, readableMsr(0xCE));
    r.coreClock = 0.0;
    bool measured = true;
    // Measures again unless IA32_APERF cannot be read at all.
    const auto measure = [&] {
        const std::optional<double> clock = measureEffectiveClock(pmTimerPort);
        measured = clock.has_value();
        r.coreClock = clock.value_or(0.0);
        return measured;
    };
    for (int n = 0; n < kMaxLoopMeasurements && r.coreClock < 199.0; ++n) {
        if (!measure()) break;
    }
    // A clock below the lowest ratio is taken while the core is still
    // leaving an idle state.
    for (int n = 0; measured && n < kMaxLoopMeasurements && !((r.minMultiplier - 2) * 99.0 < r.coreClock); ++n) {
        if (!measure()) break;
    }
    if (onWindows8()) {
        // No APIC timer: the current ratio as the last measurement left it.
        const ClockState& clock = moduleState().clock;
        if (!clock.perfStatusRead) return std::nullopt;
        const double ratio = bits(lowDword(clock.perfStatusSnapshot), 15, 8);
        if (measured) r.busClock = quotientOrZero(r.coreClock, ratio);
        return ratio;
    }
    r.apicTimerClock = 0.0;
    for (int n = 0; n < kMaxLoopMeasurements && r.apicTimerClock < 50.0; ++n) {
        r.apicTimerClock = measureApicTimerClock(r, pmTimerPort);
    }
    if (!measured) return std::nullopt;
    return roundedRatio(quotientOrZero(r.coreClock, r.busClock));
}

// Bits 19..17 of the turbo ratio register 0x194 all set: the ratio limits
// are unlocked. Nothing when the register cannot be read.
void readOverclockingBins(ProcessorRecord& r) {
    if (const std::optional<uint64_t> bins = readableMsr(0x194)) {
        r.unlockedRatio = bits(lowDword(*bins), 19, 17) == 7 ? 1 : 0;
    }
}

// Whether the ratio limits are unlocked ("K" and "X" parts).
void readUnlockedRatio(ProcessorRecord& r) {
    const uint32_t g = signatureWithoutStepping(leaf1Eax());
    r.unlockedRatio = 0;
    if (g != 0x106A0) {
        const std::optional<uint64_t> platformInfo = readableMsr(0xCE);
        readMinimumRatio(r, platformInfo);
        if (platformInfo) r.unlockedRatio = bitSet(lowDword(*platformInfo), 28) ? 1 : 0;
    } else {
        readOverclockingBins(r);
    }
    if (g == 0x206A0 || g == 0x306A0 || g == 0x306C0) {
        r.unlockedRatio = 0;
        readOverclockingBins(r);
    }
}

void promoteLogo(ProcessorRecord& r) {
    if (r.logoNumber == 27 && r.unlockedRatio == 1) {
        r.logoNumber = 28;
        copyText(r.logoName, "i28");
    }
}

enum class PowerSource { none, packagePowerInfo, turboPowerLimit };

// By the signature without stepping; the first row that matches decides.
struct PowerRow {
    uint32_t signatures[3] = {};  // any of these (0: unused)
    uint32_t signatureAtLeast = 0;  // when no signature is listed
    PowerSource source;
};

constexpr PowerRow kPowerRows[] = {
    {.signatures = {0x30660}, .source = PowerSource::none},
    {.signatures = {0x206A0, 0x306A0, 0x306C0}, .source = PowerSource::packagePowerInfo},
    {.signatureAtLeast = 0x206D0, .source = PowerSource::none},
    {.signatureAtLeast = 0, .source = PowerSource::turboPowerLimit},
};

bool powerRowMatches(const PowerRow& row, uint32_t g) {
    if (row.signatures[0] == 0) return g >= row.signatureAtLeast;
    for (uint32_t s : row.signatures) {
        if (s != 0 && s == g) return true;
    }
    return false;
}

struct TdpClassRow {
    int32_t watts;
    uint32_t tdpClass;
};
constexpr TdpClassRow kTdpClasses[] = {
    {.watts = 65, .tdpClass = 1},
    {.watts = 45, .tdpClass = 2},
    {.watts = 35, .tdpClass = 3},
};

// Thermal design power, its class, and the integrated graphics device.
// False when the processor has neither (the PCI bus step is skipped too).
bool readPower(ProcessorRecord& r) {
    r.tdpClass = 0;
    r.tdpWatts = 0;
    const uint32_t eax = leaf1Eax();
    const uint32_t s = signatureWithoutReserved(eax);
    if (s < 0x106A2 || (s >= 0x106C0 && s <= 0x106D0)) return false;
    const uint32_t g = signatureWithoutStepping(eax);
    const PowerRow* row = nullptr;
    for (const PowerRow& candidate : kPowerRows) {
        if (powerRowMatches(candidate, g)) {
            row = &candidate;
            break;
        }
    }
    if (row && row->source == PowerSource::packagePowerInfo) {
        // Both registers, or no power at all.
        const std::optional<uint64_t> powerInfo = readableMsr(0x614);
        const std::optional<uint64_t> powerUnits = readableMsr(0x606);
        if (powerInfo && powerUnits) {
            const uint32_t power = bits(lowDword(*powerInfo), 14, 0);
            const uint32_t unit = bits(lowDword(*powerUnits), 3, 0);
            r.tdpWatts = int32_t(power >> unit);
            for (const TdpClassRow& c : kTdpClasses) {
                if (c.watts == r.tdpWatts) r.tdpClass = c.tdpClass;
            }
        }
        r.graphicsDeviceId = 0;
        portWriteDword(kPciAddressPort, 0x80001000);  // bus 0, device 2, function 0, register 0
        r.graphicsDeviceId = portReadDword(kPciDataPort);
    } else if (row && row->source == PowerSource::turboPowerLimit) {
        const std::optional<uint64_t> turboPowerLimit = readableMsr(0x1AC);
        if (turboPowerLimit && bits(lowDword(*turboPowerLimit), 14, 0) == 0x290) r.tdpClass = 1;
    }
    return true;
}

// Nehalem and later: the ratio register of the uncore device on the first
// bus whose device 2, function 1 is a bridge; on LGA1366 it gives the core
// clock.
void readPciBusRatio(ProcessorRecord& r, const IntelSocketRow& socket) {
    const uint32_t s = signatureWithoutReserved(r.signature);
    if (!((s >= 0x106A2 && s <= 0x106BF) || s > 0x106D0)) return;
    for (uint32_t bus = 0; bus < 256; ++bus) {
        portWriteDword(kPciAddressPort, 0x80001108u | (bus << 16));
        if (bits(portReadDword(kPciDataPort), 31, 24) != 0x06) continue;
        portWriteDword(kPciAddressPort, 0x80001150u | (bus << 16));
        const uint8_t ratio = portReadByte(kPciDataPort);
        if (socket.pciRatioClock) r.coreClock = ratio * r.busClock;
        return;
    }
}

// A register that cannot be read marks no engineering sample and leaves
// the highest multiplier alone.
void readEngineeringSample(ProcessorRecord& r, const IntelSocketRow& socket) {
    const uint32_t g = signatureWithoutStepping(leaf1Eax());
    const bool fromPlatformInfo = g == 0x206A0 || g == 0x306A0;
    if (const std::optional<uint64_t> value = readableMsr(fromPlatformInfo ? 0xCE : 0x17)) {
        const uint32_t low = lowDword(*value);
        const bool b = bitSet(low, 27);
        if (b == fromPlatformInfo) r.engineeringSample = 1;
        if (r.family == 6 && r.model == 15 && (r.stepping == 0 || r.stepping == 1)) r.engineeringSample = b ? 1 : 0;
        if (r.engineeringSample != 1 && bitSet(low, 15)) r.maxMultiplier = -1;
    }
    if (socket.platformInfoSample) {
        r.engineeringSample = 0;
        const std::optional<uint64_t> platformInfo = readableMsr(0xCE);
        if (platformInfo && bitSet(lowDword(*platformInfo), 27)) r.engineeringSample = 1;
    }
}

}  // namespace

void ProcessorRecord::runClockSteps(uint16_t pmTimerPort) {
    moduleState().clock.pmTimerStalled = false;
    moduleState().clock.perfStatusRead = false;

    apicTimerClock = measureApicTimerClock(*this, pmTimerPort);
    if (hasMsr == 1) {
        collectClockRegisters(*this);
        identifyProcessor();  // sees the decoded multiplier and nominal bus clock
    }
    if (vendorCode == 2) deriveAmdClocks(*this, pmTimerPort);

    engineeringSample = 0;
    perfStatusBit31Clear = 1;
    const IntelSocketRow* socket = intelSocket(package);
    if (!socket) return;

    seam().sleepMs(100);
    std::optional<double> ratio;
    if (socket->frontSideBus) {
        ratio = frontSideBusRatio(*this, pmTimerPort);
    } else {
        ratio = integratedSocketRatio(*this, pmTimerPort);
        readUnlockedRatio(*this);
        promoteLogo(*this);
        if (readPower(*this)) readPciBusRatio(*this, *socket);
    }
    // Without a ratio the multiplier keeps what the registers decoded.
    if (ratio) multiplier = *ratio;
    readEngineeringSample(*this, *socket);
}

}  // namespace quarnex
