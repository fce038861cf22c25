#include "clock/clock_measurement.h"

#include "core/module_state.h"
#include "clock/clock_arithmetic.h"
#include "clock/multiplier_decoding.h"
#include "platform/hardware_access.h"
#include "platform/system.h"

namespace quarnex {

using clock::bits;
using clock::bitSet;
using clock::highDword;
using clock::lowDword;
using clock::readableMsr;

namespace {

// Timer reads between two looks at the monotonic clock.
constexpr uint32_t kReadsPerClockCheck = 64;

// Counts over one window, in MHz.
constexpr double kCountsPerMhz = 10000.0;

// Local-APIC timer registers, by offset in the APIC page.
constexpr uint32_t kApicLvtTimer = 0x320;
constexpr uint32_t kApicInitialCount = 0x380;
constexpr uint32_t kApicCurrentCount = 0x390;
constexpr uint32_t kApicDivideConfig = 0x3E0;

bool apicWindowMapped() { return moduleState().platform.apicWindow.linear != 0; }

}  // namespace

bool onWindows8() {
    const uint8_t code = moduleState().platform.osVersionCode;
    return code == 22 || code == 23;
}

uint32_t pmTimerElapsed(uint32_t start, uint32_t now) {
    if (now >= start) return now - start;
    if (start < 0x1000000u) return now + 0x1000000u - start;  // a 24-bit timer wrapped
    return now - start;                                        // modulo 2^32
}

bool waitPmTimerWindow(uint16_t pmTimerPort) {
    ClockState& clock = moduleState().clock;
    if (clock.pmTimerStalled) return false;
    // Port 0 is what a failed firmware probe answers: there is no timer to
    // wait on, and a window of reads would only run into its bound. A probe
    // that found the tables answers 0 too when the PM1a event block is at
    // 0xFFF8 (the timer 8 above it wraps to port 0); that timer is measured.
    if (pmTimerPort == 0 && moduleState().record.acpiProbeFailed != 0) {
        clock.pmTimerStalled = true;
        return false;
    }
    SystemSeam& system = seam();
    // The inner loop of every measurement calls the component's port entry
    // itself; an unbound component reads all ones, as an absent port does.
    const TolmIn readPort = hardwareAccessBound() ? moduleState().platform.tolm.qv_inpd : nullptr;
    const auto readTimer = [readPort, pmTimerPort] { return readPort ? readPort(pmTimerPort) : 0xFFFFFFFFu; };
    const uint64_t began = system.monotonicMicros();
    const uint32_t start = readTimer();
    for (uint32_t reads = 1;; ++reads) {
        if (pmTimerElapsed(start, readTimer()) >= kPmTimerWindowTicks) return true;
        // The clock is asked every few reads only: a timer read takes about a
        // microsecond, so the bound is still kept to well within a millisecond.
        if (reads % kReadsPerClockCheck != 0) continue;
        if (reads >= kPmTimerWindowReadLimit || system.monotonicMicros() - began >= kPmTimerWindowLimitMicros) {
            clock.pmTimerStalled = true;
            return false;
        }
    }
}

double measureTscClock(ProcessorRecord& record, uint16_t pmTimerPort) {
    SystemSeam& system = seam();
    const uint32_t start = uint32_t(system.readTimeStampCounter());
    const bool timed = waitPmTimerWindow(pmTimerPort);
    const uint32_t ticks = countUpTicks(start, uint32_t(system.readTimeStampCounter()));
    record.busClock = timed ? ticks / kCountsPerMhz : 0.0;
    return record.busClock;
}

double measureApicTimerClock(ProcessorRecord& record, uint16_t pmTimerPort) {
    if (onWindows8() || !apicWindowMapped()) return record.busClock;
    // Masked and periodic, divide by 1, counting down from the top.
    writeApicRegister(kApicLvtTimer, readApicRegister(kApicLvtTimer) | 0x30000u);
    writeApicRegister(kApicDivideConfig, readApicRegister(kApicDivideConfig) | 0xBu);
    writeApicRegister(kApicInitialCount, 0xFFFFFFFFu);
    const uint32_t start = readApicRegister(kApicCurrentCount);
    const bool timed = waitPmTimerWindow(pmTimerPort);
    const uint32_t end = readApicRegister(kApicCurrentCount);
    writeApicRegister(kApicLvtTimer, readApicRegister(kApicLvtTimer) & ~0x20000u);  // one-shot, still masked
    record.busClock = timed ? countDownTicks(start, end) / kCountsPerMhz : 0.0;
    return record.busClock;
}

std::optional<double> measureEffectiveClock(uint16_t pmTimerPort) {
    SystemSeam& system = seam();
    ClockState& clock = moduleState().clock;
    system.setProcessAffinity(1);
    system.raisePriority();
    const std::optional<uint64_t> start = readableMsr(0xE8);
    const bool timed = waitPmTimerWindow(pmTimerPort);
    const std::optional<uint64_t> end = readableMsr(0xE8);
    if (const std::optional<uint64_t> status = readableMsr(0x198)) {
        clock.perfStatusSnapshot = *status;
        clock.perfStatusRead = true;
    }
    system.restorePriority();
    if (!start || !end) return std::nullopt;
    if (!timed || *start > *end) return 0.0;
    return double((*end - *start) / 10000u);
}

double measureAperfClock(ProcessorRecord&, uint16_t pmTimerPort) {
    return measureEffectiveClock(pmTimerPort).value_or(0.0);
}

double readLinkRatio() {
    struct LinkRow {
        uint8_t code;
        double ratio;
    };
    // HyperTransport link-frequency codes, in units of 200 MHz.
    constexpr LinkRow kLinkRatios[] = {
        {.code = 0, .ratio = 1.0},   {.code = 2, .ratio = 2.0},   {.code = 4, .ratio = 3.0},
        {.code = 5, .ratio = 4.0},   {.code = 6, .ratio = 5.0},   {.code = 7, .ratio = 6.0},
        {.code = 8, .ratio = 7.0},   {.code = 9, .ratio = 8.0},   {.code = 10, .ratio = 9.0},
        {.code = 11, .ratio = 10.0}, {.code = 12, .ratio = 11.0}, {.code = 13, .ratio = 12.0},
        {.code = 14, .ratio = 13.0}, {.code = 15, .ratio = 0.5},  {.code = 17, .ratio = 14.0},
        {.code = 18, .ratio = 15.0}, {.code = 19, .ratio = 16.0},
    };
    portWriteDword(clock::kPciAddressPort, 0x8000C089);  // bus 0, device 24, function 0, register 0x89
    const uint8_t code = portReadByte(clock::kPciDataPort + 1);
    for (const LinkRow& row : kLinkRatios) {
        if (row.code == code) return row.ratio;
    }
    return -1.0;
}

namespace {

// Clock register A or B: a register that cannot be read leaves the field as
// it was and marks it unread, so that the decoding takes no multiplier from
// it (nor from the register read into it before).
bool readIntoA(ProcessorRecord& record, ClockRegistersRead& read, uint32_t index) {
    const std::optional<uint64_t> value = readableMsr(index);
    read.a = value.has_value();
    if (!value) return false;
    record.clockMsrALow = lowDword(*value);
    record.clockMsrAHigh = highDword(*value);
    return true;
}

void readIntoB(ProcessorRecord& record, ClockRegistersRead& read, uint32_t index) {
    const std::optional<uint64_t> value = readableMsr(index);
    read.b = value.has_value();
    if (value) record.clockMsrBLow = lowDword(*value);
}

void collectIntelClockRegisters(ProcessorRecord& r, ClockRegistersRead& read) {
    r.maxMultiplierHalf = 0;
    if (r.family >= 6 && r.family <= 14) {
        if (const std::optional<uint64_t> status = readableMsr(0x198)) {
            r.minMultiplier = int32_t(bits(lowDword(*status), 28, 24));
        }
        if (const std::optional<uint64_t> platform = readableMsr(0x17)) {
            const uint32_t platformLow = lowDword(*platform);
            r.maxMultiplier = int32_t(bits(platformLow, 12, 8));
            if (r.signature >= 0x10674 && bitSet(platformLow, 23) && bitSet(platformLow, 14)) r.maxMultiplierHalf = 1;
        }
    } else {
        uint64_t frequencyId = 0;
        if (readMsr(0x2C, frequencyId)) {
            const uint32_t lo = lowDword(frequencyId);
            r.maxMultiplier = int32_t(lo & 0xFF);
            r.minMultiplier = int32_t(lo & 0xFF) - int32_t((lo >> 8) & 0xFF);
        }
    }
    if (r.family == 15 || (r.family == 6 && r.fullModel > 6)) {
        if (readIntoA(r, read, 0x17)) r.platformId = (r.clockMsrAHigh >> 18) & 7;
        readIntoA(r, read, 0x8B);
    }
    if (r.family == 6) {
        readIntoA(r, read, 0x2A);
        if (r.model == 9 || r.fullModel >= 12) readIntoB(r, read, 0x17);
    } else if (r.family == 15 && r.extFamily == 0) {
        readIntoA(r, read, 0x2A);
        readIntoB(r, read, 0x2C);
    }
}

void applyLinkRatio(ProcessorRecord& r) {
    const double ratio = readLinkRatio();
    if (ratio > 0.5) r.busTypeFactor = uint32_t(ratio);
}

void collectAmdClockRegisters(ProcessorRecord& r, ClockRegistersRead& read) {
    const uint32_t f = r.familyPlusExt;
    if (f == 0x15 || f == 0x14 || f == 0x10) {
        seam().sleepMs(500);
        // No maximum clock in the register marks a Black Edition; a register
        // that cannot be read marks nothing.
        if (readIntoA(r, read, 0xC0010071) && bits(r.clockMsrAHigh, 22, 17) == 0) r.blackEditionFlag = 1;
        applyLinkRatio(r);
    } else if (r.family == 15) {
        readIntoA(r, read, 0xC0010015);
        if (r.fidVidControl) readIntoB(r, read, 0xC0010042);
        applyLinkRatio(r);
    } else if (r.family == 5 && r.model >= 8 && r.model != 10) {
        readIntoA(r, read, 0xC0000087);
    } else if (r.family == 5 && r.model == 10) {
        readIntoA(r, read, 0x4C000014);
    } else if (r.family == 6) {
        readIntoA(r, read, 0xC0010015);
        if (r.model > 2 && r.fidVidControl) readIntoB(r, read, 0xC0010015);
        if (r.model <= 2) readIntoB(r, read, 0xC0010011);
    }
}

}  // namespace

void collectClockRegisters(ProcessorRecord& record) {
    ClockRegistersRead read;
    if (record.vendorCode == 1) {
        collectIntelClockRegisters(record, read);
    } else if (record.vendorCode == 2) {
        collectAmdClockRegisters(record, read);
    }
    if (record.clockMsrALow != 0 || record.clockMsrBLow != 0) decodeMultiplier(record, read);
}

}  // namespace quarnex
