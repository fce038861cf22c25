// Every fixture dump answers its identification codes from its own CPUID:
// family, model, stepping, display family and model, brand text, cores and
// threads (the responding-processor count sees the dump's processors).
#include <gtest/gtest.h>

#include <string>

#include "simulated_host.h"
#include "test_names.h"

using quarnex::testing::dumpPath;
using quarnex::testing::FixtureFileName;
using quarnex::testing::machineFromFile;
using quarnex::testing::SimulatedHost;

namespace {

struct DumpAnswers {
    const char* file;
    const char* threads;  // code 0
    const char* cores;    // code 1
    const char* family, *model, *stepping, *displayFamily, *displayModel;  // codes 8 to 12
    const char* brand;       // code 14
    const char* identifier;  // code 5
};

// Intel cores come from leaf 4 (cores the package can address), AMD cores
// from leaf 0x80000008; threads are counted over that many processors
// unless the signature rule gives them. Display family and model of every
// vendor but Intel come from leaf 0x80000001 (0 where a dump's processor
// reports no such leaf). A dump with a register section has the component:
// where the signature rule reads 0x35, its bits 31:16 are the cores and
// 15:0 the threads; and the engineering-sample step (on the seven sockets)
// puts " (ES)" after the brand text when 0x17 bit 27 is clear (0xCE bit 27
// set on Sandy and Ivy Bridge).
const DumpAnswers kDumps[] = {
    {"AuthenticAMD0000580_K6_Chomper_CPUID.txt", "1", "1", "5", "8", "0", "6", "8", "AMD-K6(tm) 3D processor", "0080-01BF-0000-0580"},
    {"AuthenticAMD00006A0_K7_Barton_CPUID.txt", "1", "1", "6", "A", "0", "7", "A", "AMD Athlon(tm) XP 3200+", "0383-FBFF-0000-06A0"},
    {"AuthenticAMD0020FF0_K8_Venice_CPUID.txt", "1", "1", "F", "F", "0", "F", "2F", "AMD Athlon(tm) 64 Processor 3200+", "078B-FBFF-0002-0FF0"},
    {"AuthenticAMD0040F33_K8_Windsor_CPUID.txt", "2", "2", "F", "3", "3", "F", "43", "AMD Athlon(tm) 64 X2 Dual Core Processor 6400+", "178B-FBFF-0004-0F33"},
    {"AuthenticAMD0100F42_K10_Deneb_CPUID.txt", "4", "4", "F", "4", "2", "10", "4", "AMD Phenom(tm) II X4 940 Processor", "178B-FBFF-0010-0F42"},
    {"AuthenticAMD0300F10_K12_Llano_CPUID.txt", "4", "4", "F", "1", "0", "12", "1", "AMD A8-3850 APU with Radeon(tm) HD Graphics", "178B-FBFF-0030-0F10"},
    {"AuthenticAMD0500F10_K14_Bobcat_CPUID.txt", "2", "2", "F", "1", "0", "14", "1", "AMD E-350 Processor", "178B-FBFF-0050-0F10"},
    {"AuthenticAMD0600F12_K15_Zambezi8C_CPUID.txt", "8", "8", "F", "1", "2", "15", "1", "AMD FX(tm)-8150 Eight-Core Processor           ", "178B-FBFF-0060-0F12"},
    {"AuthenticAMD0600F20_K15_Vishera_CPUID.txt", "8", "8", "F", "2", "0", "15", "2", "AMD FX(tm)-8350 Eight-Core Processor           ", "178B-FBFF-0060-0F20"},
    {"CentaurHauls00006A9_C5J_Esther_CPUID.txt", "1", "1", "6", "A", "9", "0", "0", "VIA Esther processor 1500MHz", "N/A"},
    {"GenuineIntel0000543_P55C_CPUID.txt", "1", "1", "5", "4", "3", "5", "4", "N/A", "0080-03BF-0000-0543"},
    {"GenuineIntel0000686_P3_Coppermine_CPUID.txt", "1", "1", "6", "8", "6", "6", "8", "N/A", "0383-F9FF-0000-0686"},
    {"GenuineIntel00006D8_PM_Dothan_CPUID.txt", "1", "1", "6", "D", "8", "6", "D", "Intel(R) Pentium(R) M processor 1.60GHz", "AFE9-FBFF-0000-06D8"},
    {"GenuineIntel00006F6_Conroe_CPUID.txt", "2", "2", "6", "F", "6", "6", "F", "Intel(R) Core(TM)2 CPU         X6800  @ 2.93GHz", "BFEB-FBFF-0000-06F6"},
    // Model 15 stepping 7 on LGA775: 0x17 bit 27 clear (80440A2A), " (ES)".
    {"GenuineIntel00006F7_Kentsfield_DDR3_CPUID.txt", "4", "4", "6", "F", "7", "6", "F", "Intel(R) Core(TM)2 Quad CPU           @ 2.66GHz (ES)", "BFEB-FBFF-0000-06F7"},
    {"GenuineIntel0000F29_P4_Northwood_CPUID.txt", "1", "1", "F", "2", "9", "F", "2", "Intel(R) Pentium(R) 4 CPU 2.80GHz", "BFEB-FBFF-0000-0F29"},
    {"GenuineIntel0000F34_P4_Prescott_CPUID.txt", "1", "1", "F", "3", "4", "F", "3", "Intel(R) Pentium(R) 4 CPU 3.00GHz", "BFEB-FBFF-0000-0F34"},
    {"GenuineIntel0010676_Penryn_CPUID.txt", "2", "2", "6", "7", "6", "6", "17", "Intel(R) Core(TM)2 Duo CPU     P8400  @ 2.26GHz", "BFEB-FBFF-0001-0676"},
    // 0x35 = 00040008: 4 cores, 8 threads (leaf 4 gave 8 cores); 0x17 bit 27
    // clear (low dword 0) on LGA1156: " (ES)".
    {"GenuineIntel00106E5_Lynnfield_CPUID.txt", "8", "4", "6", "E", "5", "6", "1E", "Intel(R) Core(TM) i7 CPU         860  @ 2.80GHz (ES)", "BFEB-FBFF-0001-06E5"},
    // 0x35 = 00020004: 2 cores, 4 threads (leaf 4 gave 8 cores); 0x17 bit 27
    // clear (low dword 0) on LGA1156: " (ES)".
    {"GenuineIntel0020652_Clarkdale_CPUID.txt", "4", "2", "6", "5", "2", "6", "25", "Intel(R) Core(TM) i5 CPU         650  @ 3.20GHz (ES)", "BFEB-FBFF-0002-0652"},
    // 0x35 = 00040004: 4 cores, 4 threads (leaf 4 gave 8 cores); 0xCE bit 27
    // set (78011F00): " (ES)".
    {"GenuineIntel00206A7_SandyBridge_CPUID.txt", "4", "4", "6", "A", "7", "6", "2A", "Intel(R) Core(TM) i5-2400 CPU @ 3.10GHz (ES)", "BFEB-FBFF-0002-06A7"},
    {"GenuineIntel0030679_Silvermont_CPUID.txt", "2", "8", "6", "7", "9", "6", "37", "Intel(R) Atom(TM) CPU  E3827  @ 1.74GHz", "BFEB-FBFF-0003-0679"},
    // 0x35 = 00040008: 4 cores, 8 threads (leaf 4 gave 8 cores); 0xCE bit 27
    // clear (F0012300): no " (ES)".
    {"GenuineIntel00306A9_IvyBridge_CPUID.txt", "8", "4", "6", "A", "9", "6", "3A", "Intel(R) Core(TM) i7-3770K CPU @ 3.50GHz", "BFEB-FBFF-0003-06A9"},
    {"GenuineIntel00306C3_Haswell2_CPUID.txt", "8", "8", "6", "C", "3", "6", "3C", "Intel(R) Core(TM) i7-4765T CPU @ 2.00GHz", "BFEB-FBFF-0003-06C3"},
    {"libcpuid/amd-a8-7680-radeon-r7-10-compute-cores-4c+6g.test", "4", "4", "F", "0", "1", "15", "60", "AMD A8-7680 Radeon R7, 10 Compute Cores 4C+6G  ", "178B-FBFF-0066-0F01"},
    {"libcpuid/intel-core-i7-cpu-920.test", "1", "8", "6", "A", "4", "6", "1A", "Intel(R) Core(TM) i7 CPU         920  @ 2.67GHz", "BFEB-FBFF-0001-06A4"},
    {"libcpuid/intel-core-ultra-9-288v.test", "8", "64", "6", "D", "1", "6", "BD", "Intel(R) Core(TM) Ultra 9 288V", "BFEB-FBFF-000B-06D1"},
    {"libcpuid/via-nano-processor-l2200.test", "1", "1", "6", "F", "2", "0", "0", "VIA Nano processor L2200@1600MHz", "N/A"},
};

void PrintTo(const DumpAnswers& row, std::ostream* os) { quarnex::testing::printFixtureFile(row, os); }

class DumpAnswersTest : public ::testing::TestWithParam<DumpAnswers> {};

TEST_P(DumpAnswersTest, AnswersFromItsOwnCpuid) {
    const DumpAnswers& d = GetParam();
    SimulatedHost host(machineFromFile(dumpPath(d.file)));
    EXPECT_EQ(host.detect(), d.threads);
    EXPECT_EQ(host.ask(1), d.cores);
    EXPECT_EQ(host.ask(8), d.family);
    EXPECT_EQ(host.ask(9), d.model);
    EXPECT_EQ(host.ask(10), d.stepping);
    EXPECT_EQ(host.ask(11), d.displayFamily);
    EXPECT_EQ(host.ask(12), d.displayModel);
    EXPECT_EQ(host.ask(14), d.brand);
    EXPECT_EQ(host.ask(5), d.identifier);
    EXPECT_EQ(host.ask(33), "B12.0817.01");
}

INSTANTIATE_TEST_SUITE_P(Fixtures, DumpAnswersTest, ::testing::ValuesIn(kDumps), FixtureFileName());

}  // namespace
