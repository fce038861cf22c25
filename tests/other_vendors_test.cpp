// Vendors other than Intel and AMD: the name from the emulator vendor
// strings and the system's processor report (architecture, type, level).
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "core/text.h"
#include "simulated_host.h"

using quarnex::ProcessorRecord;
using quarnex::testing::dumpPath;
using quarnex::testing::machineFromFile;
using quarnex::testing::machineFromText;
using quarnex::testing::SimulatedHost;

namespace {

struct Report {
    unsigned architecture;
    unsigned type;
    unsigned level;
};

// Runs the identification of a vendor-code-0 record on a machine whose
// system reports the given processor; the record holds texts of an earlier
// run.
ProcessorRecord identify(const char* vendorId, const Report& report) {
    char text[128];
    std::snprintf(text, sizeof text, "quarnex-machine 1\nsystem %u %u %u\n", report.architecture, report.type,
                  report.level);
    SimulatedHost host(machineFromText(text));
    ProcessorRecord& r = host.state().record;
    quarnex::copyText(r.vendorId, vendorId);
    quarnex::copyText(r.cpuName, "earlier name");
    quarnex::copyText(r.package, "earlier package");
    quarnex::copyText(r.technology, "0.13");
    r.identifyProcessor();
    return r;
}

TEST(OtherVendors, NameFromTheSystemReport) {
    const struct {
        const char* vendorId;
        Report report;
        const char* name;
    } cases[] = {
        {"CentaurHauls", {0, 586, 6}, "Pentium"},
        {"CyrixInstead", {0, 486, 4}, "486"},
        {"UMC UMC UMC ", {0, 386, 3}, "386"},
        // x86 of another type: the emulator candidate, or nothing.
        {"ConnectixCPU", {0, 8664, 6}, "PowerPC"},
        {"ConnectixCPU", {0, 586, 6}, "Pentium"},
        {"Compaq FX!32", {0, 0, 0}, "Alpha"},
        {"CyrixInstead", {0, 686, 6}, ""},
        {"connectixcpu", {0, 0, 0}, ""},  // the vendor strings compare exactly
        {"ConnectixCP", {0, 0, 0}, ""},
        {"CentaurHauls", {1, 0, 4}, "MIPS R4000"},
        {"CentaurHauls", {1, 0, 3}, "MIPS"},
        {"CentaurHauls", {2, 0, 21064}, "Alpha 21064"},
        {"CentaurHauls", {2, 0, 21066}, "Alpha 21066"},
        {"CentaurHauls", {2, 0, 21164}, "Alpha 21164"},
        {"CentaurHauls", {2, 0, 21264}, "Alpha"},
        {"CentaurHauls", {3, 0, 1}, "PowerPC 601"},
        {"CentaurHauls", {3, 0, 3}, "PowerPC 603"},
        {"CentaurHauls", {3, 0, 4}, "PowerPC 604"},
        {"CentaurHauls", {3, 0, 6}, "PowerPC 603+"},
        {"CentaurHauls", {3, 0, 9}, "PowerPC 604+"},
        {"CentaurHauls", {3, 0, 20}, "PowerPC 620"},
        {"CentaurHauls", {3, 0, 5}, "PowerPC"},
        // Only x86 looks at the type, the others at the level.
        {"CentaurHauls", {3, 586, 0}, "PowerPC"},
        {"CentaurHauls", {1, 586, 0}, "MIPS"},
        {"CentaurHauls", {4, 586, 6}, "Unknown CPU"},
        {"Compaq FX!32", {5, 0, 0}, "Unknown CPU"},
        {"CentaurHauls", {0xFFFF, 0, 0}, "Unknown CPU"},
    };
    for (const auto& c : cases) {
        const ProcessorRecord r = identify(c.vendorId, c.report);
        EXPECT_STREQ(r.cpuName, c.name) << c.vendorId << " " << c.report.architecture << " " << c.report.type;
        EXPECT_STREQ(r.codeName, c.name);
        EXPECT_STREQ(r.package, "");
        EXPECT_STREQ(r.technology, "");
    }
}

TEST(OtherVendors, DumpsAnswerWithTheDefaultSystemReport) {
    // Dumps describe no operating system; the system reports architecture
    // 0, type 586, level 6. The Esther's registers change nothing here: no
    // rule of another vendor reads one.
    for (const char* dump : {"CentaurHauls00006A9_C5J_Esther_CPUID.txt", "libcpuid/via-nano-processor-l2200.test"}) {
        SimulatedHost host(machineFromFile(dumpPath(dump)));
        host.detect();
        EXPECT_EQ(host.ask(QV_CODE_NAME), "Pentium") << dump;
        EXPECT_EQ(host.ask(QV_PACKAGE), "N/A") << dump;
        EXPECT_EQ(host.ask(QV_STEPPING_NAME), "N/A") << dump;
        EXPECT_EQ(host.ask(QV_LOGO_FILE), ".bmp") << dump;  // no logo for other vendors
        EXPECT_STREQ(host.state().record.technology, "") << dump;
    }
}

TEST(OtherVendors, EmulatorMachineIsNamedByItsVendorString) {
    SimulatedHost host(machineFromFile(std::string(QUARNEX_MACHINES_DIR) + "/connectix-virtual-pc.txt"));
    host.detect();
    EXPECT_EQ(host.ask(QV_CODE_NAME), "PowerPC");
    EXPECT_EQ(host.ask(QV_PACKAGE), "N/A");
}

}  // namespace
