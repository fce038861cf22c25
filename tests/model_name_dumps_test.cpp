// Model names of the Intel processors in the dump collection. Each dump
// gives the CPUID that the tables read; the snapshot items that other
// detection steps supply (package, cache texts, power class, unlocked
// multiplier) are set as those steps give them for that processor.
#include <gtest/gtest.h>

#include <string>

#include "core/module_state.h"
#include "core/text.h"
#include "quarnex.h"
#include "simulated_host.h"

namespace quarnex {
namespace {

using testing::SimulatedHost;

struct DumpCase {
    const char* file;
    const char* package;
    const char* l2;
    const char* l3;
    int32_t cores;
    int32_t threads;
    uint32_t tdpClass;
    uint32_t unlocked;
    const char* name;         // answer of code 31
    const char* designation;  // answer of code 32
};

const DumpCase kDumps[] = {
    // 2.93GHz, 4 MB L2: rule 31 of the 2.90/2.93 table.
    {"GenuineIntel00006F6_Conroe_CPUID.txt", "LGA775", "4096 KBytes", "N/A", 2, 2, 0, 0,
     "Intel Core 2 Extreme X6800", "X6800"},
    // 2.26GHz knows only the 256 KB Celeron: unresolved, taken from the brand text.
    {"GenuineIntel0010676_Penryn_CPUID.txt", "Socket 479", "3072 KBytes", "N/A", 2, 2, 0, 0,
     "Intel Core 2 Duo P8400", "P8400"},
    // 2.80GHz, LGA1156 with eight threads: rule 11.
    {"GenuineIntel00106E5_Lynnfield_CPUID.txt", "LGA1156", "4x256 KBytes", "8192 KBytes", 4, 8, 0, 0,
     "Intel Core i7 860", "860"},
    // 3.20GHz, LGA1156 with turbo, locked: rule 15.
    {"GenuineIntel0020652_Clarkdale_CPUID.txt", "LGA1156", "2x256 KBytes", "4096 KBytes", 2, 4, 0, 0,
     "Intel Core i5 650", "650"},
    // 3.10GHz, LGA1155 Sandy Bridge quad core whose leaf 6 reports no turbo
    // (switched off in its firmware): rule 12 does not apply and rules 13 to
    // 15 are for two cores, so rule 16 leaves it unresolved. The clean-up
    // blanks "CPU" and keeps the blank before it; the designation is what
    // follows "CPU" in the brand text, here nothing, so it stays the
    // resolution's.
    {"GenuineIntel00206A7_SandyBridge_CPUID.txt", "LGA1155", "4x256 KBytes", "6144 KBytes", 4, 4, 2, 0,
     "Intel Core i5-2400 ", "Unknow "},
    // 1.74GHz is no key: unresolved, taken from the brand text.
    {"GenuineIntel0030679_Silvermont_CPUID.txt", "BGA1170", "2x1024 KBytes", "N/A", 2, 2, 0, 0,
     "Intel Atom E3827", "E3827"},
    // 3.50GHz, LGA1155 Ivy Bridge, unlocked: rule 5.
    {"GenuineIntel00306A9_IvyBridge_CPUID.txt", "LGA1155", "4x256 KBytes", "8192 KBytes", 4, 8, 0, 1,
     "Intel i7 3770K", "3770K"},
    // 2.00GHz, LGA1150, 35 W: rule 1 of the 2.0 table.
    {"GenuineIntel00306C3_Haswell2_CPUID.txt", "LGA1150", "4x256 KBytes", "8192 KBytes", 4, 8, 3, 0,
     "Intel i7 4765T", "4765T"},
    // 2.67GHz, LGA1366 without DCA, locked: rule 3.
    {"libcpuid/intel-core-i7-cpu-920.test", "LGA1366", "4x256 KBytes", "8192 KBytes", 4, 8, 0, 0,
     "Intel Core i7 920", "920"},
    // No clock in the brand text: unresolved; without "Hz" the designation
    // cannot be taken from it and stays the resolution's.
    {"libcpuid/intel-core-ultra-9-288v.test", "BGA2833", "4x2560 KBytes", "12288 KBytes", 8, 8, 0, 0,
     "Intel Core Ultra 9 288V", "Unknow "},
};

TEST(ModelNameDumps, IntelModelNumbers) {
    for (const DumpCase& c : kDumps) {
        SimulatedHost host(testing::machineFromFile(testing::dumpPath(c.file)));
        host.detect();
        DetectionSnapshot& s = host.state().snapshot;
        ASSERT_EQ(s.snapVendorCode, 1u) << c.file;
        copyText(s.snapPackage, c.package);
        copyText(s.textL2, c.l2);
        copyText(s.textL3, c.l3);
        s.snapCoreCount = c.cores;
        s.snapThreadCount = c.threads;
        s.snapTdpClass = c.tdpClass;
        s.snapUnlockedRatio = c.unlocked;
        EXPECT_EQ(host.ask(QV_MODEL_NAME), c.name) << c.file << ": " << s.snapBrand;
        EXPECT_EQ(host.ask(QV_MODEL_DESIGNATION), c.designation) << c.file << ": " << s.snapBrand;
    }
}

}  // namespace
}  // namespace quarnex
