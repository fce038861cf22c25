// CPUID collection: vendor, signature fields, counts and bus type, through a
// detection run on small simulated machines.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "simulated_host.h"

using quarnex::testing::machineFromText;
using quarnex::testing::SimulatedHost;

namespace {

const char* kIntelVendor = "cpuid 0 0000000B 756E6547 6C65746E 49656E69\n";
const char* kIntelNoLeaf4 = "cpuid 0 00000002 756E6547 6C65746E 49656E69\n";
const char* kAmdVendor = "cpuid 0 00000001 68747541 444D4163 69746E65\n";

std::string machine(const std::string& vendor, const std::string& rest) {
    return "quarnex-machine 1\n" + vendor + rest;
}

TEST(CpuidCollection, VendorCodeNeedsTheExactVendorString) {
    const struct {
        const char* leaf0;
        uint32_t vendorCode;
        const char* vendorId;
    } cases[] = {
        {"cpuid 0 0000000B 756E6547 6C65746E 49656E69\n", 1, "GenuineIntel"},
        {"cpuid 0 00000001 68747541 444D4163 69746E65\n", 2, "AuthenticAMD"},
        {"cpuid 0 0000000B 756E6567 6C65746E 49656E69\n", 0, "genuineIntel"},  // case differs
        {"cpuid 0 00000001 746E6543 736C7561 48727561\n", 0, "CentaurHauls"},
    };
    for (const auto& c : cases) {
        SimulatedHost host(machineFromText(machine(c.leaf0, "cpuid 1 00000F29 00000000 00000000 00000000\n")));
        host.ask(QV_DETECT);
        EXPECT_EQ(host.state().record.vendorCode, c.vendorCode) << c.vendorId;
        EXPECT_STREQ(host.state().record.vendorId, c.vendorId);
    }
}

TEST(CpuidCollection, SignatureFields) {
    SimulatedHost host(machineFromText(machine(kIntelVendor, "cpuid 1 00000F29 00020800 00004400 BFEBFBFF\n")));
    host.ask(QV_DETECT);
    const auto& r = host.state().record;
    EXPECT_EQ(r.family, 15u);
    EXPECT_EQ(r.model, 2u);
    EXPECT_EQ(r.stepping, 9u);
    EXPECT_EQ(r.displayFamily, 15u);
    EXPECT_EQ(r.busTypeFactor, 4u);
    EXPECT_STREQ(r.processorTypeText, "Original OEM processor");
    EXPECT_EQ(host.ask(8), "F");
    EXPECT_EQ(host.ask(9), "2");
    EXPECT_EQ(host.ask(10), "9");
    EXPECT_EQ(host.ask(11), "F");
    EXPECT_EQ(host.ask(6), "Original OEM processor");
}

TEST(CpuidCollection, DisplayFieldsOfOtherVendorsComeFromTheExtendedSignature) {
    SimulatedHost host(machineFromText(machine(kAmdVendor,
                                               "cpuid 1 00600F20 00080800 3E98320B 178BFBFF\n"
                                               "cpuid 80000000 8000001E 00000000 00000000 00000000\n"
                                               "cpuid 80000001 00600F21 10000000 01EBBFFF 2FD3FBFF\n")));
    host.ask(QV_DETECT);
    const auto& r = host.state().record;
    EXPECT_EQ(r.displayFamily, 0x15u);
    EXPECT_EQ(r.displayModel, 0x2u);
    EXPECT_EQ(r.familyPlusExt, 0x15u);
    EXPECT_EQ(r.fullModel, 0x2u);
    EXPECT_EQ(r.hasAmd64, 1u);
    EXPECT_EQ(r.busTypeFactor, 0u);  // HyperTransport: left for the clock step
    EXPECT_EQ(host.ask(11), "15");
    EXPECT_EQ(host.ask(12), "2");
}

TEST(CpuidCollection, ProcessorTypes) {
    const char* texts[] = {"Original OEM processor", "OverDrive processor", "Dual processor", "Reserved"};
    for (int type = 0; type < 4; ++type) {
        char leaf1[64];
        std::snprintf(leaf1, sizeof leaf1, "cpuid 1 %08X 0 0 0\n", 0x00000633u | (unsigned(type) << 12));
        SimulatedHost host(machineFromText(machine(kIntelVendor, leaf1)));
        host.ask(QV_DETECT);
        EXPECT_EQ(host.ask(6), texts[type]);
    }
}

TEST(CpuidCollection, CoreAndThreadCounts) {
    const struct {
        const char* what;
        const char* vendor;
        const char* leaves;
        int32_t cores, threads;
        uint32_t logical;
    } cases[] = {
        {"family 15 HT, leaf 4 one core", kIntelVendor,
         "cpuid 1 00000F43 00020800 0000641D BFEBFBFF\ncpuid 4 00004121 0 0 0\n", 1, 2, 2},
        {"family 15 HT, leaf 4 two cores", kIntelVendor,
         "cpuid 1 00000F43 00020800 0000641D BFEBFBFF\ncpuid 4 04004121 0 0 0\n", 2, 1, 2},
        {"family 6 HT without leaf 4", kIntelNoLeaf4, "cpuid 1 000006F6 00020800 0000E3BD BFEBFBFF\n", 2, 0, 0},
        {"family 6 without multi-threading", kIntelNoLeaf4, "cpuid 1 00000686 00000000 00000000 0383F9FF\n", 1, 0,
         0},
        {"AMD cores from 0x80000008", kAmdVendor,
         "cpuid 1 00100F42 00040800 00802009 178BFBFF\ncpuid 80000000 8000001B 0 0 0\n"
         "cpuid 80000008 00003030 00000000 00000003 00000000\n",
         4, 0, 0},
    };
    for (const auto& c : cases) {
        SimulatedHost host(machineFromText(machine(c.vendor, c.leaves)));
        host.ask(QV_DETECT);
        const auto& r = host.state().record;
        EXPECT_EQ(r.coreCount, c.cores) << c.what;
        EXPECT_EQ(r.threadCount, c.threads) << c.what;
        EXPECT_EQ(r.logicalPerPackage, c.logical) << c.what;
    }
}

TEST(CpuidCollection, AtomThreadRuleWithoutTheRegister) {
    // Signature 0x30661 takes its thread count from leaf 1 EBX bits 19:16.
    SimulatedHost host(machineFromText(machine(kIntelVendor, "cpuid 1 00030661 00040800 0040E3BD BFEBFBFF\n")));
    EXPECT_EQ(host.ask(QV_DETECT), "4");
    EXPECT_EQ(host.state().record.threadCountKnown, 1u);
    EXPECT_EQ(host.state().record.threadCount, 4);
}

TEST(CpuidCollection, BusType) {
    const struct {
        const char* vendor;
        const char* leaf1;
        uint32_t factor;
    } cases[] = {
        {kIntelVendor, "cpuid 1 00000F29 0 0 0\n", 4},   {kIntelVendor, "cpuid 1 00000695 0 0 0\n", 4},
        {kIntelVendor, "cpuid 1 000006D8 0 0 0\n", 4},   {kIntelVendor, "cpuid 1 00000686 0 0 0\n", 1},
        {kIntelVendor, "cpuid 1 00100F29 0 0 0\n", 1},   {kAmdVendor, "cpuid 1 000005A2 0 0 0\n", 0},
        {kAmdVendor, "cpuid 1 000006A0 0 0 0\n", 2},     {kAmdVendor, "cpuid 1 00000580 0 0 0\n", 1},
    };
    for (const auto& c : cases) {
        SimulatedHost host(machineFromText(machine(c.vendor, c.leaf1)));
        host.ask(QV_DETECT);
        EXPECT_EQ(host.state().record.busTypeFactor, c.factor) << c.leaf1;
    }
}

TEST(CpuidCollection, BrandStringDropsLeadingBlanksAndKeepsAll48Characters) {
    // "      Intel(R) Pentium(R) 4 CPU 2.40GHz" laid out over the three leaves.
    SimulatedHost padded(machineFromText(machine(kIntelVendor,
                                                 "cpuid 1 00000F29 0 0 0\n"
                                                 "cpuid 80000000 80000004 0 0 0\n"
                                                 "cpuid 80000002 20202020 20202020 20202020 20202020\n"
                                                 "cpuid 80000003 6E492020 286C6574 50202952 69746E65\n"
                                                 "cpuid 80000004 52286D75 20342029 20555043 30342E32\n")));
    padded.ask(QV_DETECT);
    EXPECT_EQ(padded.ask(14), "Intel(R) Pentium(R) 4 CPU 2.40");

    SimulatedHost full(machineFromText(machine(kIntelVendor,
                                               "cpuid 1 00000F29 0 0 0\n"
                                               "cpuid 80000000 80000004 0 0 0\n"
                                               "cpuid 80000002 41414141 41414141 41414141 41414141\n"
                                               "cpuid 80000003 42424242 42424242 42424242 42424242\n"
                                               "cpuid 80000004 43434343 43434343 43434343 43434343\n")));
    full.ask(QV_DETECT);
    EXPECT_EQ(full.ask(14), std::string(16, 'A') + std::string(16, 'B') + std::string(16, 'C'));
}

TEST(CpuidCollection, ExtendedFieldsKeepTheirValuesWithoutExtendedLeaves) {
    SimulatedHost host(machineFromText(machine(kIntelVendor, "cpuid 1 00000543 0 0 008001BF\n")));
    auto& r = host.state().record;
    r.extSignature = 0x1234;
    r.ext1Edx = 0x5678;
    host.ask(QV_DETECT);
    EXPECT_EQ(r.extSignature, 0x1234u);
    EXPECT_EQ(r.ext1Edx, 0x5678u);
    EXPECT_EQ(host.ask(14), "N/A");
}

TEST(CpuidCollection, AmdFamily15BrandFields) {
    // Athlon 64 (extended model below 4) and Athlon 64 X2 (extended model 4).
    SimulatedHost early(machineFromText(machine(kAmdVendor,
                                                "cpuid 1 00020FF0 00000800 00000001 078BFBFF\n"
                                                "cpuid 80000000 80000018 0 0 0\n"
                                                "cpuid 80000001 00020FF0 00000A4F 00000001 E3D3FBFF\n")));
    early.ask(QV_DETECT);
    EXPECT_EQ(early.state().record.amdBrandLow, 0x0Fu);
    EXPECT_EQ(early.state().record.brandIndex, 0x29u);
    EXPECT_EQ(early.state().record.brandIndex2, 0x05u);
    EXPECT_EQ(early.ask(7), "5");

    SimulatedHost later(machineFromText(machine(kAmdVendor,
                                                "cpuid 1 00040F33 01020800 00002001 178BFBFF\n"
                                                "cpuid 80000000 80000018 0 0 0\n"
                                                "cpuid 80000001 00040F33 0000085D 0000001F EBD3FBFF\n"
                                                "cpuid 80000008 00003028 00000000 00000001 00000000\n")));
    later.ask(QV_DETECT);
    const auto& r = later.state().record;
    EXPECT_EQ(r.coreCount, 2);
    EXPECT_EQ(r.brandIndex, 0x04u);
    EXPECT_EQ(r.amdBrandLow, 0x1Du);
    EXPECT_EQ(r.amdBrandHigh, 2u);
    EXPECT_EQ(r.amdExtModelBits, 3u);
    EXPECT_EQ(r.platformId, 3u);
    EXPECT_EQ(r.amdCoreClass, 1u);
}

}  // namespace
