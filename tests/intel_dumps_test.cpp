// Intel identification on the real CPUID dumps, through the simulated host:
// code name (2), technology (3), package (4), logo file (34) and brand index
// (7) as a host sees them after query codes -1 and 0. A dump with a register
// section has the hardware-access component: the second identification runs
// with the platform identifier of 0x17 (bits 52:50) where the clock step
// reads it (family 15, family 6 from full model 7). Dumps without one run
// the first identification only, with the platform identifier and bus clock
// not measured (0).
#include <gtest/gtest.h>

#include <string>

#include "simulated_host.h"

using quarnex::testing::dumpPath;
using quarnex::testing::machineFromFile;
using quarnex::testing::machineFromText;
using quarnex::testing::SimulatedHost;

namespace {

struct DumpAnswers {
    const char* file;
    const char* codeName;    // code 2
    const char* technology;  // code 3
    const char* package;     // code 4
    const char* logoFile;    // code 34
    const char* brandIndex;  // code 7, the copy identification makes
};

const DumpAnswers kDumps[] = {
    // Family 5 model 4. The header's "Socket 7" is no rule's: the Pentium
    // rows set no package.
    {"GenuineIntel0000543_P55C_CPUID.txt", "P55C", "0.35 micron", "N/A", "i10.bmp", "0"},
    // Family 6 model 8, L2 128 (descriptor 0x41) and platform identifier 4
    // (0x17 = 7F33-0000-...), not odd: the "L2 at most 128" row, as with the
    // unmeasured 0. The header says "Coppermine-128"; the row's
    // code name is "Coppermine-128K".
    {"GenuineIntel0000686_P3_Coppermine_CPUID.txt", "Coppermine-128K", "0.18 micron", "Socket 370", "i24.bmp", "1"},
    // Model 13 with L2 2048: Pentium M. Models 12 and 13 always give
    // "Socket 479", not the header's "Mobile uPGA2".
    {"GenuineIntel00006D8_PM_Dothan_CPUID.txt", "Dothan", "90 nm", "Socket 479", "i16.bmp", "22"},
    // Model 15, two cores, "2.93" in the brand string: Core 2 Extreme.
    {"GenuineIntel00006F6_Conroe_CPUID.txt", "Conroe", "65 nm", "LGA775", "i20.bmp", "0"},
    // Model 15, four cores, "2.66": the QX6700 row (logo 20), which the
    // brand string's "Core" and "2 Quad" turn into logo 21.
    {"GenuineIntel00006F7_Kentsfield_DDR3_CPUID.txt", "Kentsfield", "65 nm", "LGA775", "i21.bmp", "0"},
    // Family 15 model 2, brand index 9, two threads: "Pentium 4 HT
    // (Northwood)", whose code name lacks the header's "HyperThreading".
    // 0x17 = 000A-0000-...: platform identifier 2, so the package from the
    // platform identifier is the header's "Socket 478" (unmeasured it would
    // be "Socket 478/LGA775").
    {"GenuineIntel0000F29_P4_Northwood_CPUID.txt", "Northwood", "0.13 micron", "Socket 478", "i11.bmp", "9"},
    // Family 15 model 3, L2 1024 with "Pentium" in the brand string (so no
    // Xeon group), two threads: "Pentium 4 HT (Prescott)". No register
    // section: the platform identifier stays unmeasured.
    {"GenuineIntel0000F34_P4_Prescott_CPUID.txt", "Prescott", "90 nm", "Socket 478/LGA775", "i11.bmp", "0"},
    // Full model 23 with two cores: "Core 2 Duo (Wolfdale)" on "LGA775".
    // This model has no mobile rule, so the header's "Penryn-3M" on
    // "Socket 479" is not produced, not even with the mobile platform
    // identifier 7 of its 0x17 (001C-0000-...).
    {"GenuineIntel0010676_Penryn_CPUID.txt", "Wolfdale", "45 nm", "LGA775", "i19.bmp", "0"},
    // Full model 26, stepping 4, eight cores as leaf 4 counts them, L3 8192:
    // the i7 Bloomfield with logo 27 (the unlocked-multiplier step that can
    // make it 28 needs the hardware-access component, which libcpuid dumps
    // lack).
    {"libcpuid/intel-core-i7-cpu-920.test", "Bloomfield", "45 nm", "LGA1366", "i27.bmp", "0"},
    {"GenuineIntel00106E5_Lynnfield_CPUID.txt", "Lynnfield", "45 nm", "LGA1156", "i12.bmp", "0"},
    {"GenuineIntel0020652_Clarkdale_CPUID.txt", "Clarkdale", "32 nm", "LGA1156", "i12.bmp", "0"},
    {"GenuineIntel00206A7_SandyBridge_CPUID.txt", "Sandy Bridge", "32 nm", "LGA1155", "i12.bmp", "0"},
    // Full model 55 has no rule: no name, no package, no technology.
    {"GenuineIntel0030679_Silvermont_CPUID.txt", "", "N/A", "N/A", "i12.bmp", "0"},
    // Full model 58 is always "Ivy Bridge", not the header's "Ivy Bridge-DT".
    {"GenuineIntel00306A9_IvyBridge_CPUID.txt", "Ivy Bridge", "22 nm", "LGA1155", "i12.bmp", "0"},
    {"GenuineIntel00306C3_Haswell2_CPUID.txt", "Haswell", "22 nm", "LGA1150", "i12.bmp", "0"},
};

TEST(IntelDumps, CodeNameTechnologyPackageAndLogo) {
    for (const DumpAnswers& dump : kDumps) {
        SimulatedHost host(machineFromFile(dumpPath(dump.file)));
        host.detect();
        EXPECT_EQ(host.ask(2), dump.codeName) << dump.file;
        EXPECT_EQ(host.ask(3), dump.technology) << dump.file;
        EXPECT_EQ(host.ask(4), dump.package) << dump.file;
        EXPECT_EQ(host.ask(34), dump.logoFile) << dump.file;
        EXPECT_EQ(host.ask(7), dump.brandIndex) << dump.file;
    }
}

// The technology texts as code 3 answers them, on small machines that carry
// just the signature: a Pentium (P54C), its OverDrive, a Yonah and a
// Northwood.
TEST(IntelDumps, TechnologyAnswers) {
    const struct {
        const char* leaf1;
        const char* technology;
        const char* codeName;
    } cases[] = {
        {"00000525 00000000 00000000 000001BF", "0.50/0.35 micron", "P54C"},
        {"00001525 00000000 00000000 000001BF", "0.35 micron", "Pentium OverDrive"},
        {"000006E8 00000000 0000C1A9 AFE9FBFF", "65 nm", "Yonah SC"},
        {"00000F27 00000000 00000000 BFEBFBFF", "0.13 micron", "Northwood"},
    };
    for (const auto& c : cases) {
        SimulatedHost host(machineFromText(std::string("quarnex-machine 1\n"
                                                       "cpuid 0 00000001 756E6547 6C65746E 49656E69\n"
                                                       "cpuid 1 ") +
                                           c.leaf1 + "\n"));
        host.ask(0);
        EXPECT_EQ(host.ask(3), c.technology) << c.leaf1;
        EXPECT_EQ(host.ask(2), c.codeName) << c.leaf1;
    }
}

}  // namespace
