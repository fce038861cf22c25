// Prints what the library made of the Windows version when it was loaded:
//   OS_VERSION_CODE MAJOR.MINOR.BUILD PLATFORM WOW64_FOLDER
#include <cstdio>

#include "core/module_state.h"
#include "platform/system.h"

int main() {
    using namespace quarnex;
    OsVersionRecord version;
    const bool known = nativeSeam().osVersion(true, version) || nativeSeam().osVersion(false, version);
    std::printf("%u %u.%u.%u %u %d\n", unsigned(moduleState().platform.osVersionCode), unsigned(version.major),
                unsigned(version.minor), unsigned(version.build), known ? unsigned(version.platform) : 99u,
                nativeSeam().hasWow64Folder() ? 1 : 0);
    return 0;
}
