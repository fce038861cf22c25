// Stepping and revision names: Intel by the 20-bit signature (four keys also
// by brand string or level-2 size), AMD family 15 by the extended signature,
// earlier AMD families by the 12-bit signature.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstring>
#include <string>

#include "clock/brand_clock.h"
#include "core/text.h"
#include "simulated_host.h"

using quarnex::ProcessorRecord;
using quarnex::testing::dumpPath;
using quarnex::testing::machineFromFile;
using quarnex::testing::SimulatedHost;

namespace {

struct Inputs {
    uint32_t vendorCode = 1;
    uint32_t family = 6;
    uint32_t signature = 0;
    uint32_t extSignature = 0;
    const char* brand = "";
    uint32_t cacheL2 = 0;
};

std::string steppingOf(const Inputs& in) {
    ProcessorRecord r;
    r.vendorCode = in.vendorCode;
    r.family = in.family;
    r.signature = in.signature;
    r.extSignature = in.extSignature;
    r.cacheL2 = in.cacheL2;
    quarnex::copyText(r.brandString, in.brand);
    quarnex::copyText(r.steppingName, "earlier");  // a name from an earlier run
    r.lookupSteppingName();
    return r.steppingName;
}

TEST(SteppingNames, IntelBySignature) {
    const struct {
        uint32_t signature;
        const char* name;
    } cases[] = {
        {0x000006F6, "B2"},   {0x000016F6, ""},  // OverDrive type bits: no key has them
        {0x0000051A, "tA0"},  {0x00000616, "sA0"}, {0x00000632, "TdB0"}, {0x00000660, "mA0"},
        {0x00000582, "B2"},   {0x000006FD, "M0"},  {0x00000F07, "B2"},   {0x00000F65, "D0"},
        {0x00010660, "A0"},   {0x000106F1, "B0"},  {0x00020655, "K0"},   {0x000206A7, "D2"},
        {0x000306A8, "E0"},   {0x000306A9, "E1"},
        // Bits above the extended model (extended family) are not part of the key.
        {0x0FF306A9, "E1"},
        // Not in the table: the earlier name goes.
        {0x000306C3, ""},     {0x00000545, ""}, {0, ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(steppingOf({.signature = c.signature}), c.name) << std::hex << c.signature;
    }
}

TEST(SteppingNames, IntelKeysThatAlsoReadBrandOrLevelTwo) {
    const struct {
        uint32_t signature;
        const char* brand;
        uint32_t l2;
        const char* name;
    } cases[] = {
        {0x1067A, "Intel(R) Core(TM)2 Quad CPU Q9550 @ 2.83GHz", 6144, "E0"},
        {0x1067A, "Intel(R) Core(TM)2 Duo CPU E8300 @ 2.80GHz", 6144, "R0"},
        {0x1067A, "Intel(R) Core(TM)2 Quad CPU Q9400 @ 2.66GHz", 6144, "R0"},
        {0x1067A, "Intel(R) Xeon(R) CPU X5450 @ 3.00GHz", 6144, "E0"},
        {0x1067A, "Intel(R) Core(TM)2 Duo CPU E8400 @ 3.00GHz", 3072, "R0"},
        {0x1067A, "", 0, "R0"},
        {0x106A4, "Intel(R) Xeon(R) CPU W3520 @ 2.67GHz", 0, "C0/C1"},
        {0x106A4, "Intel(R) Core(TM) i7 CPU 920 @ 2.67GHz", 0, "C0"},
        {0x206D6, "Intel(R) Core(TM) i7-3960X CPU @ 3.30GHz", 0, "C1"},
        {0x206D6, "Intel(R) Core(TM) i7-3820 CPU @ 3.60GHz", 0, "M0"},
        {0x206D7, "Intel(R) Xeon(R) CPU E5-2680 0 @ 2.70GHz", 0, "C2"},
        {0x206D7, "Intel(R) Core(TM) i7-3820 CPU @ 3.60GHz", 0, "M1"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(steppingOf({.signature = c.signature, .brand = c.brand, .cacheL2 = c.l2}), c.name)
            << std::hex << c.signature << " " << c.brand;
    }
}

// A brand field of 52 bytes without a terminator, whose next bytes in the
// record would complete "3.60": the brand keys and the clock from the brand
// read the field alone.
TEST(SteppingNames, TheBrandIsSearchedWithinItsField) {
    ProcessorRecord r;
    ASSERT_EQ(offsetof(ProcessorRecord, minMultiplier), offsetof(ProcessorRecord, brandString) + sizeof r.brandString);
    r.vendorCode = 1;
    r.family = 6;
    r.signature = 0x206D6;
    std::memset(r.brandString, 'x', sizeof r.brandString);
    r.brandString[sizeof r.brandString - 2] = '3';
    r.brandString[sizeof r.brandString - 1] = '.';
    std::memcpy(&r.minMultiplier, "60\0", 4);
    r.lookupSteppingName();
    EXPECT_STREQ(r.steppingName, "C1");
    EXPECT_EQ(quarnex::ratedClockFromBrand(r), -1.0);
}

TEST(SteppingNames, AmdFamilyFifteenByExtendedSignature) {
    const struct {
        uint32_t extSignature;
        const char* name;
    } cases[] = {
        {0x00100F42, "RB-C2"}, {0x00100F2A, "DR-BA"}, {0x00020FB1, "BH-E4"}, {0x00030FF2, "BH9-E4"},
        {0x00030F72, "E6"},    {0x00000F4A, "SH-CG"}, {0x000C0F13, "JH-F3"}, {0x00600F12, "OR-B2"},
        {0x00500F20, "ON-C0"}, {0x00300F11, "LN-B1"},
        // All 32 bits count, and a value not in the table gives "".
        {0x10100F42, ""},      {0x00600F20, ""},      {0x00000F42, ""},
    };
    for (const auto& c : cases) {
        // The leaf-1 signature is not read on family 15.
        EXPECT_EQ(steppingOf({.vendorCode = 2, .family = 15, .signature = 0x681, .extSignature = c.extSignature}),
                  c.name)
            << std::hex << c.extSignature;
    }
}

TEST(SteppingNames, AmdEarlierFamiliesByTwelveBitSignature) {
    const struct {
        uint32_t family;
        uint32_t signature;
        const char* name;
    } cases[] = {
        {6, 0x00000681, "B1"}, {6, 0x00000682, ""},   {6, 0x000006A0, "A2"}, {6, 0x00000611, "C1"},
        {5, 0x0000058C, "C"},  {5, 0x00000561, "B"},  {5, 0x00000591, "B"},
        {6, 0x0FFFF681, "B1"},  // only the low 12 bits
        {4, 0x00000480, ""},
    };
    for (const auto& c : cases) {
        // The extended signature is not read below family 15.
        EXPECT_EQ(steppingOf({.vendorCode = 2, .family = c.family, .signature = c.signature, .extSignature = 0x100F42}),
                  c.name)
            << std::hex << c.signature;
    }
}

TEST(SteppingNames, OtherVendorsAreNotLookedUp) {
    EXPECT_EQ(steppingOf({.vendorCode = 0, .signature = 0x6F6}), "earlier");
}

// Code 13 through the whole detection of each dump.
TEST(SteppingNames, EveryDump) {
    const struct {
        const char* dump;
        const char* answer;
    } cases[] = {
        {"AuthenticAMD0000580_K6_Chomper_CPUID.txt", "A"},
        {"AuthenticAMD00006A0_K7_Barton_CPUID.txt", "A2"},
        {"AuthenticAMD0020FF0_K8_Venice_CPUID.txt", "DH-E3"},
        {"AuthenticAMD0040F33_K8_Windsor_CPUID.txt", "JH-F3"},
        {"AuthenticAMD0100F42_K10_Deneb_CPUID.txt", "RB-C2"},
        {"AuthenticAMD0300F10_K12_Llano_CPUID.txt", "LN-B0"},
        {"AuthenticAMD0500F10_K14_Bobcat_CPUID.txt", "ON-B0"},
        {"AuthenticAMD0600F12_K15_Zambezi8C_CPUID.txt", "OR-B2"},
        {"AuthenticAMD0600F20_K15_Vishera_CPUID.txt", "N/A"},  // 0x600F20 is not in the table
        {"CentaurHauls00006A9_C5J_Esther_CPUID.txt", "N/A"},
        {"GenuineIntel0000543_P55C_CPUID.txt", "B1"},
        {"GenuineIntel0000686_P3_Coppermine_CPUID.txt", "C0"},
        {"GenuineIntel00006D8_PM_Dothan_CPUID.txt", "C0"},
        {"GenuineIntel00006F6_Conroe_CPUID.txt", "B2"},
        {"GenuineIntel00006F7_Kentsfield_DDR3_CPUID.txt", "B3"},
        {"GenuineIntel0000F29_P4_Northwood_CPUID.txt", "D1"},
        {"GenuineIntel0000F34_P4_Prescott_CPUID.txt", "D0"},
        {"GenuineIntel0010676_Penryn_CPUID.txt", "M0"},
        {"GenuineIntel00106E5_Lynnfield_CPUID.txt", "B1"},
        {"GenuineIntel0020652_Clarkdale_CPUID.txt", "C2"},
        {"GenuineIntel00206A7_SandyBridge_CPUID.txt", "D2"},
        {"GenuineIntel0030679_Silvermont_CPUID.txt", "N/A"},
        {"GenuineIntel00306A9_IvyBridge_CPUID.txt", "E1"},
        {"GenuineIntel00306C3_Haswell2_CPUID.txt", "N/A"},
        {"libcpuid/intel-core-i7-cpu-920.test", "C0"},
        {"libcpuid/via-nano-processor-l2200.test", "N/A"},
    };
    for (const auto& c : cases) {
        SimulatedHost host(machineFromFile(dumpPath(c.dump)));
        host.detect();
        EXPECT_EQ(host.ask(QV_STEPPING_NAME), c.answer) << c.dump;
    }
}

}  // namespace
