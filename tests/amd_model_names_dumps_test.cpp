// The model name (code 31) and designation (code 32) of every AMD fixture
// dump, asked in the host's order. Where the name is not the processor's
// own brand string (code 14), the comment names the table row that decided.
// Families 10h, 14h and 15h append " Black Edition" when bits 54:49 of the
// dump's register 0xC0010071 are all clear.
#include <gtest/gtest.h>

#include <string>

#include "simulated_host.h"
#include "test_names.h"

using quarnex::testing::dumpPath;
using quarnex::testing::FixtureFileName;
using quarnex::testing::machineFromFile;
using quarnex::testing::SimulatedHost;

namespace {

struct AmdDumpName {
    const char* file;
    const char* name;         // code 31
    const char* designation;  // code 32
    bool nameIsBrandString;   // code 31 answers what code 14 answers
};

const AmdDumpName kAmdDumps[] = {
    // Families 5 and 6 have no brand-ID construction: "Unknow CPU", which the
    // clean-up answers with the model key.
    {"AuthenticAMD0000580_K6_Chomper_CPUID.txt", "AMD K6", "N/A", false},
    {"AuthenticAMD00006A0_K7_Barton_CPUID.txt", "AMD K7", "N/A", false},
    // Family 0Fh before revision F, brand ID 0x010A: brand-table slot 4
    // "AMD Athlon(tm) 64 Processor XX00+" holds a placeholder, so the generic
    // builder decides; its package type 0 prefix table has no row
    // (pgFlag 0, cores 0, nameString1 0), which gives "AMD Processor model
    // unknown", and the clean-up answers the model key.
    {"AuthenticAMD0020FF0_K8_Venice_CPUID.txt", "AMD Athlon 64", "Processor model unknown", false},
    // Revision F row (3, 1, 4, 12), TT = 39 + 10 + 15.
    {"AuthenticAMD0040F33_K8_Windsor_CPUID.txt", "AMD Athlon(tm) 64 X2 Dual Core Processor 6400+", "6400+", true},
    // Family 10h package 1, prefix (0, 3, 3), suffix (0, 3, 6);
    // 0xC0010071 = 0080-0003-...: bits 54:49 clear, " Black Edition".
    {"AuthenticAMD0100F42_K10_Deneb_CPUID.txt", "AMD Phenom(tm) II X4 940 Processor Black Edition", "940 ", false},
    // Family 12h package 2, prefix (0, 3, 5), suffix (0, 3, 1), model 51 - 1.
    {"AuthenticAMD0300F10_K12_Llano_CPUID.txt", "AMD A8-3850 APU with Radeon(tm) HD Graphics", "50", true},
    // Family 14h package 0, prefix (0, 1, 2), suffix (0, 1, 2), model 36 - 1;
    // 0xC0010071 = 0020-00A2-...: bit 53 set, no Black Edition.
    {"AuthenticAMD0500F10_K14_Bobcat_CPUID.txt", "AMD E-350 Processor", "E-350 Processor", true},
    // Family 15h: the brand string itself; nameWork is left as it was.
    // 0xC0010071 = 0000-0006-...: bits 54:49 clear, " Black Edition".
    {"AuthenticAMD0600F12_K15_Zambezi8C_CPUID.txt", "AMD FX(tm)-8150 Eight-Core Processor            Black Edition",
     "N/A", false},
    // 0xC0010071 = 0100-0006-...: bits 54:49 clear (bit 56 is not among
    // them), " Black Edition".
    {"AuthenticAMD0600F20_K15_Vishera_CPUID.txt", "AMD FX(tm)-8350 Eight-Core Processor            Black Edition",
     "N/A", false},
    {"libcpuid/amd-a8-7680-radeon-r7-10-compute-cores-4c+6g.test", "AMD A8-7680 Radeon R7, 10 Compute Cores 4C+6G  ",
     "N/A", true},
};

void PrintTo(const AmdDumpName& row, std::ostream* os) { quarnex::testing::printFixtureFile(row, os); }

class AmdDumpNameTest : public ::testing::TestWithParam<AmdDumpName> {};

TEST_P(AmdDumpNameTest, NameAndDesignation) {
    const AmdDumpName& d = GetParam();
    SimulatedHost host(machineFromFile(dumpPath(d.file)));
    host.detect();
    host.ask(23);
    host.ask(24);
    const std::string name = host.ask(31);
    EXPECT_EQ(name, d.name);
    EXPECT_EQ(host.ask(32), d.designation);
    EXPECT_EQ(name == host.ask(14), d.nameIsBrandString);
}

INSTANTIATE_TEST_SUITE_P(Dumps, AmdDumpNameTest, ::testing::ValuesIn(kAmdDumps), FixtureFileName());

}  // namespace
