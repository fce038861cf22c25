// The measurement window and the timed measurements against the simulated
// clock: a window is 35796 ticks after the tick of its first read, so a rate
// of R MHz counts floor(R * 35797 / 3.579545) over it.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "core/module_state.h"
#include "clock/clock_measurement.h"
#include "platform/hardware_access.h"
#include "platform/system.h"
#include "simulated_host.h"

using quarnex::testing::machineFromText;
using quarnex::testing::SimulatedHost;

namespace {

constexpr uint64_t kTicksPerWindow = 35797;
// Ticks in the 100 ms bound of a window.
constexpr uint64_t kTicksPerBound = 357955;
// The window looks at the clock every 64 reads.
constexpr uint64_t kClockCheckSlack = 64;

double countedMhz(double mhz) { return std::floor(mhz * 35797 / 3.579545) / 10000.0; }

const char* kIntel =
    "quarnex-machine 1\n"
    "cpuid 0 0000000D 756E6547 6C65746E 49656E69\n"
    "cpuid 1 000206A7 00100800 1FBAE3FF BFEBFBFF\n"
    "msr 198 0000000000002100\n"
    "acpi 400\n";

// A host whose component is bound and whose APIC window is mapped (query
// code -1 has run); `port` is the timer port it answered.
struct BoundHost {
    explicit BoundHost(const std::string& text) : host(machineFromText(text)) {
        port = uint16_t(std::stoi(host.ask(QV_FIRMWARE_PROBE)));
    }
    SimulatedHost host;
    uint16_t port = 0;
    quarnex::ProcessorRecord& record() { return host.state().record; }
    uint64_t ticks() { return host.simulator().ticks(); }
};

TEST(ClockWindow, ElapsedTicksOverTheTimerWraps) {
    struct Case {
        uint32_t start, now, elapsed;
    };
    const Case cases[] = {
        {0x000100, 0x008C14, 0x8B14},
        {0xFFFF00, 0x008AD4, 0x8BD4},             // a 24-bit timer wrapped: 35796, the whole window
        {0xFFFFFF00u, 0x00008AD4u, 0x8BD4},       // a 32-bit timer wrapped
        {0x01000000u, 0x00000010u, 0xFF000010u},  // a 32-bit start: modulo 2^32
        {0x123456, 0x123456, 0},
    };
    for (const Case& c : cases) EXPECT_EQ(quarnex::pmTimerElapsed(c.start, c.now), c.elapsed) << c.start;
    EXPECT_EQ(quarnex::pmTimerElapsed(0xFFFF00, 0x8AD4), quarnex::kPmTimerWindowTicks);
}

TEST(ClockWindow, CountersWrapModulo32Bits) {
    EXPECT_EQ(quarnex::countUpTicks(0xFFFFFF00u, 0x00000100u), 0x200u);
    EXPECT_EQ(quarnex::countDownTicks(0x00000100u, 0xFFFFFF00u), 0x200u);  // APIC count below zero
    EXPECT_EQ(quarnex::countDownTicks(0xFFFFFFFFu, 0xFFF0BDC0u), 0xF423Fu);
}

TEST(ClockWindow, AWindowIsTheSameOverTimerWraps) {
    for (const char* timer : {"pmtimer 24\n", "pmtimer 32\n"}) {
        BoundHost h(std::string(kIntel) + timer);
        h.host.simulator().advanceTicks(0xFFFF00 - 10);  // the window crosses 2^24
        const uint64_t before = h.ticks();
        EXPECT_TRUE(quarnex::waitPmTimerWindow(h.port)) << timer;
        EXPECT_EQ(h.ticks() - before, kTicksPerWindow) << timer;
    }
}

TEST(ClockMeasurement, TimeStampCounterRate) {
    BoundHost h(std::string(kIntel) + "clock core 2933.33\n");
    const double mhz = quarnex::measureTscClock(h.record(), h.port);
    EXPECT_NEAR(mhz, countedMhz(2933.33), 1.5e-4);
    EXPECT_EQ(h.record().busClock, mhz);
}

TEST(ClockMeasurement, TimeStampCounterWhoseLowDwordWraps) {
    BoundHost h(std::string(kIntel) + "clock core 1000\n");
    // Start 5 million counts below 2^32.
    h.host.simulator().advanceTicks(uint64_t((4294967296.0 - 5e6) * 3.579545 / 1000.0));
    const uint32_t startLow = uint32_t(quarnex::seam().readTimeStampCounter());
    const double mhz = quarnex::measureTscClock(h.record(), h.port);
    EXPECT_LT(uint32_t(quarnex::seam().readTimeStampCounter()), startLow);  // it did wrap
    EXPECT_NEAR(mhz, countedMhz(1000), 1.5e-4);
}

TEST(ClockMeasurement, ApicTimerRateLeavesTheTimerMaskedAndOneShot) {
    BoundHost h(std::string(kIntel) + "clock apic 133.33\n");
    const double mhz = quarnex::measureApicTimerClock(h.record(), h.port);
    EXPECT_DOUBLE_EQ(mhz, countedMhz(133.33));
    EXPECT_EQ(h.record().busClock, mhz);
    EXPECT_EQ(quarnex::readApicRegister(0x320) & 0x30000u, 0x10000u);
    EXPECT_EQ(quarnex::readApicRegister(0x3E0) & 0xBu, 0xBu);
}

TEST(ClockMeasurement, NoApicMeasurementOnWindows8OrWithoutTheWindow) {
    const std::string noWindow = std::string(kIntel).replace(std::string(kIntel).find("acpi 400\n"), 9, "");
    for (const std::string& text : {std::string(kIntel) + "os 6.2 9200 2\n", noWindow}) {
        BoundHost h(text);
        h.record().busClock = 99.5;
        const uint64_t before = h.ticks();
        EXPECT_EQ(quarnex::measureApicTimerClock(h.record(), h.port), 99.5);
        EXPECT_EQ(h.ticks(), before);  // nothing waited
    }
}

TEST(ClockMeasurement, EffectiveClockIsAWholeNumberOfMhz) {
    BoundHost h(std::string(kIntel) + "clock core 2345.6\n");
    // 23,457,016 counts in the window.
    EXPECT_EQ(quarnex::measureAperfClock(h.record(), h.port), 2345.0);
    EXPECT_EQ(quarnex::moduleState().clock.perfStatusSnapshot, 0x2100u);
    EXPECT_EQ(h.host.simulator().priorityRaised(), 0);  // back to normal
    EXPECT_EQ(h.host.simulator().processMask(), 1u);     // and left on the first processor
}

TEST(ClockMeasurement, AStuckTimerEndsTheWindowAfter100Ms) {
    BoundHost h(std::string(kIntel) + "pmtimer stuck\n");
    const uint64_t before = h.ticks();
    h.record().busClock = 42.0;
    EXPECT_EQ(quarnex::measureTscClock(h.record(), h.port), 0.0);
    EXPECT_EQ(h.record().busClock, 0.0);
    const uint64_t waited = h.ticks() - before;
    EXPECT_GE(waited, kTicksPerBound - 1);
    EXPECT_LE(waited, kTicksPerBound + kClockCheckSlack);
    // The timer is stalled now: the next windows of this detection end at once.
    EXPECT_EQ(quarnex::measureAperfClock(h.record(), h.port), 0.0);
    EXPECT_EQ(quarnex::measureApicTimerClock(h.record(), h.port), 0.0);
    EXPECT_EQ(h.ticks() - before, waited);
}

TEST(ClockMeasurement, APortThatIsNoTimerEndsTheWindowByItsReads) {
    // Port 0 is what a failed firmware probe answers; its reads take no time.
    BoundHost h(kIntel);
    const uint64_t before = h.ticks();
    EXPECT_FALSE(quarnex::waitPmTimerWindow(0));
    EXPECT_EQ(h.ticks(), before);
    EXPECT_TRUE(quarnex::moduleState().clock.pmTimerStalled);
}

TEST(ClockMeasurement, LinkRatioByFrequencyCode) {
    const struct {
        const char* dword;
        double ratio;
    } cases[] = {
        {"00000011", 1.0}, {"00000611", 5.0}, {"00000F00", 0.5}, {"00001300", 16.0},
        {"00000100", -1.0}, {"00001000", -1.0},
    };
    for (const auto& c : cases) {
        BoundHost h(std::string(kIntel) + "pci 0:24.0 88 " + c.dword + "\n");
        EXPECT_EQ(quarnex::readLinkRatio(), c.ratio) << c.dword;
    }
    BoundHost absent(kIntel);  // no device: all ones
    EXPECT_EQ(quarnex::readLinkRatio(), -1.0);
}

}  // namespace
