// The model-specific registers that detection reads through the
// hardware-access component: what a recording of a machine (quarnex --raw)
// must hold for detection to run on it as on the machine. The registers that
// count on their own (the time-stamp counter 0x10, MPERF 0xE7, APERF 0xE8)
// are not here: a machine file gives their rate, not their values.
#pragma once
#include <cstdint>

namespace quarnex {

inline constexpr uint32_t kDetectionRegisters[] = {
    0x17,        // IA32_PLATFORM_ID: platform identifier, bus ratio, engineering-sample bit
    0x2A,        // EBL_CR_POWERON: bus and multiplier of the older Intel families
    0x2C,        // EBC_FREQUENCY_ID: family 15 multiplier range
    0x35,        // core and thread count
    0x8B,        // microcode signature
    0xCE,        // MSR_PLATFORM_INFO: ratios, unlocked and engineering-sample bits
    0x194,       // FLEX_RATIO: unlocked ratio
    0x198,       // IA32_PERF_STATUS
    0x1AC,       // turbo power limit of the Nehalem family (TDP class)
    0x606,       // RAPL power units
    0x614,       // package power information (TDP)
    0x4C000014,  // family 5 model 10: clock register
    0xC0000087,  // AMD K6 from model 8 (not 10): processor state, bus ratio
    0xC0010011,  // AMD family 6 models 1 and 2: clock register
    0xC0010015,  // AMD HWCR
    0xC0010042,  // AMD FID/VID status
    0xC0010063,  // AMD P-state status
    0xC0010064, 0xC0010065, 0xC0010066, 0xC0010067,  // AMD P-state 0 to 7
    0xC0010068, 0xC0010069, 0xC001006A, 0xC001006B,
    0xC0010071,  // AMD COFVID status
};

}  // namespace quarnex
