#include "platform/os_identification.h"

#include "platform/system.h"

namespace quarnex {

bool hasWow64Folder() { return seam().hasWow64Folder(); }

int identifyOs(uint8_t& code) {
    OsVersionRecord version;
    if (!seam().osVersion(true, version) && !seam().osVersion(false, version)) return 0;
    code = 0;
    // The version code table lands with the platform work; until then every
    // version reads as not recognised.
    return 0;
}

}  // namespace quarnex
