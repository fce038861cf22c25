// The measurement window and the timed measurements against the simulated
// clock.
#include <gtest/gtest.h>

#include "clock/clock_measurement.h"

namespace {

TEST(ClockWindow, ElapsedTicksOverTheTimerWraps) {
    struct Case {
        uint32_t start, now, elapsed;
    };
    const Case cases[] = {
        {0x000100, 0x008C14, 0x8B14},
        {0xFFFF00, 0x008AD4, 0x8BD4},          // a 24-bit timer wrapped: 35796, the whole window
        {0xFFFFFF00u, 0x00008AD4u, 0x8BD4},    // a 32-bit timer wrapped
        {0x01000000u, 0x00000010u, 0xFF000010u},  // a 32-bit start: modulo 2^32
        {0x123456, 0x123456, 0},
    };
    for (const Case& c : cases) EXPECT_EQ(quarnex::pmTimerElapsed(c.start, c.now), c.elapsed) << c.start;
    EXPECT_EQ(quarnex::pmTimerElapsed(0xFFFF00, 0x8AD4), quarnex::kPmTimerWindowTicks);
}

}  // namespace
