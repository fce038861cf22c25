#include "platform/os_identification.h"

#include "platform/system.h"

namespace quarnex {

namespace {

// Version record platforms.
constexpr uint32_t kPlatformWin32s = 0;
constexpr uint32_t kPlatformWindows9x = 1;
constexpr uint32_t kPlatformNt = 2;

// Windows 95, 98, 98 Second Edition and Me; the build's low word tells the
// later three apart.
uint8_t windows9xCode(const OsVersionRecord& v) {
    if (v.major < 4 || (v.major == 4 && v.minor == 0)) return 10;
    const uint32_t build = v.build & 0xFFFFu;
    if (build > 2222) return 15;
    if (build == 2222) return 12;
    return 11;
}

// The NT line: NT 4.0 and older, 2000, XP (not Server 2003 and XP x64 from
// build 3790), Vista, 7 and 8, the last three with their 64-bit variant one
// above.
uint8_t ntCode(const OsVersionRecord& v) {
    if (v.major <= 4) return 13;
    if (v.major == 5) {
        if (v.build <= 2222) return 14;
        return v.build < 3790 ? 16 : 0;
    }
    if (v.major == 6) {
        uint8_t code = 0;
        switch (v.minor) {
        case 0: code = 18; break;
        case 1: code = 20; break;
        case 2: code = 22; break;
        default: return 0;
        }
        return uint8_t(code + (hasWow64Folder() ? 1 : 0));
    }
    return 0;
}

}  // namespace

bool hasWow64Folder() { return seam().hasWow64Folder(); }

int identifyOs(uint8_t& code) {
    OsVersionRecord version;
    if (!seam().osVersion(true, version) && !seam().osVersion(false, version)) return 0;
    code = 0;
    switch (version.platform) {
    case kPlatformWin32s: code = 9; break;
    case kPlatformWindows9x: code = windows9xCode(version); break;
    case kPlatformNt: code = ntCode(version); break;
    default: return 0;
    }
    return 1;
}

}  // namespace quarnex
