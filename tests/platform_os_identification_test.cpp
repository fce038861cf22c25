// The Windows version code that the library works out when it is loaded,
// from the version record of the machine's `os` statement.
#include <gtest/gtest.h>

#include <string>

#include "platform/os_identification.h"
#include "simulated_host.h"

using quarnex::testing::machineFromText;
using quarnex::testing::SimulatedHost;

namespace {

std::string machineWithOs(const std::string& os) {
    std::string text = "quarnex-machine 1\ncpuid 0 00000001 756E6547 6C65746E 49656E69\n";
    if (!os.empty()) text += "os " + os + "\n";
    return text;
}

TEST(OsIdentification, VersionCodeAtLoad) {
    const struct {
        const char* os;  // MAJOR.MINOR BUILD PLATFORM [wow64]; "" for a failing query
        int code;
    } cases[] = {
        {"", 0},
        {"0.0 0 0", 9},  // Win32s
        {"3.95 950 1", 10},
        {"4.0 950 1", 10},
        {"4.10 1998 1", 11},
        {"4.10 2222 1", 12},
        {"4.10 67766446 1", 12},  // 0x040A08AE: only the low word of the build counts
        {"4.90 3000 1", 15},
        {"3.51 1057 2", 13},
        {"4.0 1381 2", 13},
        {"5.0 2195 2", 14},
        {"5.0 2222 2", 14},
        {"5.1 2223 2", 16},
        {"5.1 2600 2", 16},
        {"5.1 3789 2", 16},
        {"5.2 3790 2", 0},  // Server 2003, XP x64
        {"5.2 3790 2 wow64", 0},
        {"6.0 6000 2", 18},
        {"6.0 6001 2 wow64", 19},
        {"6.1 7601 2", 20},
        {"6.1 7601 2 wow64", 21},
        {"6.2 9200 2", 22},
        {"6.2 9200 2 wow64", 23},
        {"6.3 9600 2", 0},  // 8.1 and 10 reporting themselves
        {"10.0 19045 2 wow64", 0},
        {"6.4 9841 2", 0},
        {"7.0 1 2", 0},
        {"6.1 7601 3", 0},  // an unknown platform
    };
    for (const auto& c : cases) {
        SimulatedHost host(machineFromText(machineWithOs(c.os)));
        EXPECT_EQ(host.state().platform.osVersionCode, c.code) << "os " << c.os;
    }
}

TEST(OsIdentification, ResultAndTheCodeOfAFailedQuery) {
    const struct {
        const char* os;
        int result;
        int code;  // starting from 77
    } cases[] = {
        {"", 0, 77},              // no version: the code is left alone
        {"6.1 7601 3", 0, 0},     // unknown platform: code cleared, result 0
        {"5.2 3790 2", 1, 0},     // known platform, unrecognised version
        {"6.2 9200 2 wow64", 1, 23},
    };
    for (const auto& c : cases) {
        SimulatedHost host(machineFromText(machineWithOs(c.os)));
        uint8_t code = 77;
        EXPECT_EQ(quarnex::identifyOs(code), c.result) << c.os;
        EXPECT_EQ(code, c.code) << c.os;
    }
}

}  // namespace
