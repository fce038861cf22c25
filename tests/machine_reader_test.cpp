#include "sim/machine_reader.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <istream>
#include <iterator>
#include <map>
#include <optional>
#include <string>

namespace quarnex::sim {
namespace {

std::string dump(const std::string& file) { return std::string(QUARNEX_DUMPS_DIR) + "/" + file; }

std::string vendorOf(const Machine& m, int cpu) {
    CpuidResult r = m.cpuidOf(cpu, 0, 0);
    char text[13] = {};
    std::memcpy(text, &r.ebx, 4);
    std::memcpy(text + 4, &r.edx, 4);
    std::memcpy(text + 8, &r.ecx, 4);
    return text;
}

Machine readOk(const std::string& text) {
    Machine m;
    std::string error;
    EXPECT_TRUE(readMachineText("t.machine", text, m, error)) << error;
    return m;
}

std::string readError(const std::string& text) {
    Machine m;
    std::string error;
    EXPECT_FALSE(readMachineText("t.machine", text, m, error)) << text;
    return error;
}

// Every dump in the repository: spelling, vendor, signature, processors,
// leaf 1 EBX of the last processor (its APIC id shows the sections were
// told apart), whether it has a register section (the component is then
// present) and how many registers that section lists (the counting ones and
// the failed ones left out, an index once).
struct DumpCase {
    const char* file;
    const char* spelling;
    const char* vendor;
    uint32_t signature;
    size_t cpus;
    uint32_t lastLeaf1Ebx;
    bool registerSection;
    size_t registers;
};

const DumpCase kDumps[] = {
    {"AuthenticAMD0000580_K6_Chomper_CPUID.txt", "aida", "AuthenticAMD", 0x00000580, 1, 0x00000000, true, 0},
    {"AuthenticAMD00006A0_K7_Barton_CPUID.txt", "aida", "AuthenticAMD", 0x000006A0, 1, 0x00000000, false, 0},
    {"AuthenticAMD0020FF0_K8_Venice_CPUID.txt", "aida", "AuthenticAMD", 0x00020FF0, 1, 0x00000800, true, 3},
    {"AuthenticAMD0040F33_K8_Windsor_CPUID.txt", "aida", "AuthenticAMD", 0x00040F33, 2, 0x01020800, true, 3},
    {"AuthenticAMD0100F42_K10_Deneb_CPUID.txt", "aida", "AuthenticAMD", 0x00100F42, 4, 0x03040800, true, 16},
    {"AuthenticAMD0300F10_K12_Llano_CPUID.txt", "aida", "AuthenticAMD", 0x00300F10, 4, 0x03040800, true, 22},
    {"AuthenticAMD0500F10_K14_Bobcat_CPUID.txt", "aida", "AuthenticAMD", 0x00500F10, 2, 0x01020800, true, 17},
    {"AuthenticAMD0600F12_K15_Zambezi8C_CPUID.txt", "aida", "AuthenticAMD", 0x00600F12, 8, 0x07080800, true, 26},
    {"AuthenticAMD0600F20_K15_Vishera_CPUID.txt", "aida", "AuthenticAMD", 0x00600F20, 8, 0x07080800, true, 22},
    {"CentaurHauls00006A9_C5J_Esther_CPUID.txt", "aida", "CentaurHauls", 0x000006A9, 1, 0x00010800, true, 8},
    {"GenuineIntel0000543_P55C_CPUID.txt", "aida", "GenuineIntel", 0x00000543, 2, 0x00000000, true, 0},
    {"GenuineIntel0000686_P3_Coppermine_CPUID.txt", "aida", "GenuineIntel", 0x00000686, 1, 0x00000001, true, 5},
    {"GenuineIntel00006D8_PM_Dothan_CPUID.txt", "aida", "GenuineIntel", 0x000006D8, 1, 0x00000816, true, 14},
    {"GenuineIntel00006F6_Conroe_CPUID.txt", "aida", "GenuineIntel", 0x000006F6, 2, 0x01020800, true, 26},
    {"GenuineIntel00006F7_Kentsfield_DDR3_CPUID.txt", "aida", "GenuineIntel", 0x000006F7, 4, 0x01040800, true, 15},
    {"GenuineIntel0000F29_P4_Northwood_CPUID.txt", "aida", "GenuineIntel", 0x00000F29, 2, 0x01020809, true, 9},
    {"GenuineIntel0000F34_P4_Prescott_CPUID.txt", "aida", "GenuineIntel", 0x00000F34, 2, 0x01020800, false, 0},
    {"GenuineIntel0010676_Penryn_CPUID.txt", "aida", "GenuineIntel", 0x00010676, 2, 0x01020800, true, 15},
    {"GenuineIntel00106E5_Lynnfield_CPUID.txt", "aida", "GenuineIntel", 0x000106E5, 8, 0x07100800, true, 19},
    {"GenuineIntel0020652_Clarkdale_CPUID.txt", "aida", "GenuineIntel", 0x00020652, 4, 0x05100800, true, 20},
    {"GenuineIntel00206A7_SandyBridge_CPUID.txt", "aida", "GenuineIntel", 0x000206A7, 4, 0x06100800, true, 18},
    {"GenuineIntel0030679_Silvermont_CPUID.txt", "aida", "GenuineIntel", 0x00030679, 2, 0x04100800, true, 71},
    {"GenuineIntel00306A9_IvyBridge_CPUID.txt", "aida", "GenuineIntel", 0x000306A9, 8, 0x07100800, true, 52},
    {"GenuineIntel00306C3_Haswell2_CPUID.txt", "aida", "GenuineIntel", 0x000306C3, 8, 0x07100800, false, 0},
    {"libcpuid/amd-a8-7680-radeon-r7-10-compute-cores-4c+6g.test", "libcpuid", "AuthenticAMD", 0x00660F01, 4,
     0x03040800, false, 0},
    {"libcpuid/intel-core-i7-cpu-920.test", "libcpuid", "GenuineIntel", 0x000106A4, 1, 0x03100800, false, 0},
    {"libcpuid/intel-core-ultra-9-288v.test", "aida", "GenuineIntel", 0x000B06D1, 8, 0x46800800, false, 0},
    {"libcpuid/via-nano-processor-l2200.test", "aida", "CentaurHauls", 0x000006F2, 1, 0x00010800, false, 0},
};

TEST(MachineReader, readsEveryDumpAndRoundTripsIt) {
    for (const auto& c : kDumps) {
        SCOPED_TRACE(c.file);
        Machine m;
        std::string error;
        ASSERT_TRUE(readMachineFile(dump(c.file), m, error)) << error;
        EXPECT_EQ(m.spelling, c.spelling);
        EXPECT_EQ(vendorOf(m, 0), c.vendor);
        EXPECT_EQ(m.cpuidOf(0, 1, 0).eax, c.signature);
        ASSERT_EQ(m.cpus.size(), c.cpus);
        EXPECT_EQ(m.cpuidOf(int(c.cpus) - 1, 1, 0).ebx, c.lastLeaf1Ebx);
        EXPECT_EQ(m.tolmAbsent, !c.registerSection);
        EXPECT_EQ(m.commonMsr.size(), c.registers);
        for (const LogicalProcessor& cpu : m.cpus) EXPECT_TRUE(cpu.msr.empty());
        EXPECT_FALSE(m.acpiPm1aPort.has_value());
        EXPECT_TRUE(m.memory.empty());
        EXPECT_FALSE(m.os.has_value());
        EXPECT_EQ(m.processorCount(), c.cpus);

        // Written as a native file, the dump answers the same.
        Machine back;
        ASSERT_TRUE(readMachineText("back", writeNativeMachine(m, "from " + std::string(c.file)), back, error))
            << error;
        EXPECT_EQ(back.spelling, "native");
        EXPECT_EQ(back.tolmAbsent, m.tolmAbsent);
        EXPECT_EQ(back.commonMsr, m.commonMsr);
        ASSERT_EQ(back.cpus.size(), m.cpus.size());
        for (size_t cpu = 0; cpu < m.cpus.size(); ++cpu) {
            for (const auto& [key, r] : m.cpus[cpu].cpuid) {
                CpuidResult b = back.cpuidOf(int(cpu), uint32_t(key >> 32), uint32_t(key));
                EXPECT_TRUE(b.eax == r.eax && b.ebx == r.ebx && b.ecx == r.ecx && b.edx == r.edx)
                    << "cpu " << cpu << " key " << std::hex << key;
            }
        }
    }
}

// Sub-leaves: tagged, untagged repeats, and the libcpuid sub-leaf arrays.
struct SubleafCase {
    const char* file;
    int cpu;
    uint32_t leaf;
    uint32_t subleaf;
    uint32_t eax;
};

const SubleafCase kSubleaves[] = {
    {"GenuineIntel0000F34_P4_Prescott_CPUID.txt", 1, 4, 1, 0x00004143},  // repeated in a row
    {"GenuineIntel00306C3_Haswell2_CPUID.txt", 7, 4, 3, 0x1C03C163},     // [SL 03]
    {"GenuineIntel00306C3_Haswell2_CPUID.txt", 3, 0xB, 1, 0x00000004},
    {"AuthenticAMD0600F12_K15_Zambezi8C_CPUID.txt", 0, 0xD, 0x3E, 0x00000080},  // tag skips sub-leaves
    {"AuthenticAMD0600F12_K15_Zambezi8C_CPUID.txt", 0, 0xD, 3, 0},
    {"libcpuid/intel-core-i7-cpu-920.test", 0, 4, 3, 0x1C03C163},           // intel_fn4[3]
    {"libcpuid/intel-core-i7-cpu-920.test", 0, 0xB, 1, 0x00000004},         // intel_fn11[1]
    {"libcpuid/intel-core-i7-cpu-920.test", 0, 0x80000000, 0, 0x80000008},  // ext_cpuid[0]
    {"libcpuid/amd-a8-7680-radeon-r7-10-compute-cores-4c+6g.test", 3, 0x8000001D, 2, 0x00004143},
};

TEST(MachineReader, subleaves) {
    for (const auto& c : kSubleaves) {
        SCOPED_TRACE(c.file);
        Machine m;
        std::string error;
        ASSERT_TRUE(readMachineFile(dump(c.file), m, error)) << error;
        EXPECT_EQ(m.cpuidOf(c.cpu, c.leaf, c.subleaf).eax, c.eax) << std::hex << c.leaf << "." << c.subleaf;
    }
}

TEST(MachineReader, linuxCpuidTool) {
    Machine m = readOk(
        "CPU 0:\n"
        "   0x00000000 0x00: eax=0x0000000b ebx=0x756e6547 ecx=0x6c65746e edx=0x49656e69\n"
        "   0x00000004 0x01: eax=0x1c004122 ebx=0x00c0003f ecx=0x0000007f edx=0x00000000\n"
        "CPU 1:\n"
        "   0x00000000 0x00: eax=0x0000000b ebx=0x756e6547 ecx=0x6c65746e edx=0x49656e69\n"
        "   0x00000001 0x00: eax=0x000106a4 ebx=0x01100800 ecx=0x0098e3bd edx=0xbfebfbff\n");
    EXPECT_EQ(m.spelling, "cpuid-r");
    ASSERT_EQ(m.cpus.size(), 2u);
    EXPECT_EQ(vendorOf(m, 1), "GenuineIntel");
    EXPECT_EQ(m.cpuidOf(0, 4, 1).eax, 0x1c004122u);
    EXPECT_EQ(m.cpuidOf(1, 1, 0).ebx, 0x01100800u);
    EXPECT_EQ(m.cpuidOf(0, 1, 0).ebx, 0u);
}

TEST(MachineReader, headerlessDumpSplitsAtLeafZeroAndKeepsTheMostItHolds) {
    std::string text;
    for (int cpu = 0; cpu < kMaxLogicalProcessors + 6; ++cpu) {
        char line[128];
        std::snprintf(line, sizeof line,
                      "CPUID 00000000: 00000001-756E6547-6C65746E-49656E69\n"
                      "CPUID 00000001: 000006F6-%02X020800-0000E3BD-BFEBFBFF\n",
                      cpu & 0xFF);
        text += line;
    }
    Machine m = readOk(text);
    ASSERT_EQ(m.cpus.size(), size_t(kMaxLogicalProcessors));
    EXPECT_EQ(m.cpuidOf(63, 1, 0).ebx, 0x3F020800u);
}

const char* const kExample =
    "quarnex-machine 1\n"
    "# Core i7 920, four cores with Hyper-Threading, LGA1366\n"
    "cpuid 0 0000000B 756E6547 6C65746E 49656E69\n"
    "cpuid 1 000106A4 00100800 0098E3BD BFEBFBFF\n"
    "cpuid 4.0 1C004121 01C0003F 0000003F 00000000\n"
    "cpuid 4.A 1C004122 00C0003F 0000007F 00000000\n"
    "msr 35 0000000000040008\n"
    "msr 0xCE 0x0000000000000000   # platform info\n"
    "clock core 2666.67\n"
    "clock\tapic\t133.33\n"
    "acpi 400\n"
    "cpu 0\n"
    "cpu 1\n"
    "cpuid 1 000106A4 02100800 0098E3BD BFEBFBFF\n"
    "msr 35 0000000000040004\n";

TEST(MachineReader, nativeSharedAndOwnStatements) {
    Machine m = readOk(kExample);
    EXPECT_EQ(m.spelling, "native");
    ASSERT_EQ(m.cpus.size(), 2u);
    EXPECT_EQ(m.cpuidOf(0, 1, 0).ebx, 0x00100800u);
    EXPECT_EQ(m.cpuidOf(1, 1, 0).ebx, 0x02100800u);
    EXPECT_EQ(m.cpuidOf(1, 4, 0xA).eax, 0x1C004122u);
    EXPECT_EQ(m.cpuidOf(1, 4, 1).eax, 0u);  // unlisted: zeros
    uint64_t value = 0;
    EXPECT_TRUE(m.msrOf(0, 0x35, value));
    EXPECT_EQ(value, 0x40008u);
    EXPECT_TRUE(m.msrOf(1, 0x35, value));
    EXPECT_EQ(value, 0x40004u);
    EXPECT_TRUE(m.msrOf(1, 0xCE, value));
    EXPECT_FALSE(m.msrOf(0, 0x198, value));
    EXPECT_DOUBLE_EQ(m.coreMhz, 2666.67);
    EXPECT_DOUBLE_EQ(m.apicMhz, 133.33);
    EXPECT_EQ(m.acpiPm1aPort, uint16_t(0x400));
    EXPECT_EQ(m.rsdpAddress, 0xF6A40u);
    EXPECT_FALSE(m.tolmAbsent);
    EXPECT_FALSE(m.os.has_value());
    EXPECT_EQ(m.processorCount(), 2u);
}

TEST(MachineReader, nativeMachineAndSystemStatements) {
    Machine m = readOk(
        "# a test machine\n"
        "\n"
        "quarnex-machine 1\n"
        "pmtimer 32\n"
        "acpi 808 at F0010\n"
        "mem E0000 52 53 44 20\n"
        "tolm absent\n"
        "pci 0:31.3 8 0C050002\n"
        "processors 4\n"
        "system 0 586 15\n"
        "os 5.1 2600 2 wow64\n");
    EXPECT_EQ(m.cpus.size(), 1u);
    EXPECT_EQ(m.pmTimer, PmTimerKind::bits32);
    EXPECT_EQ(m.acpiPm1aPort, uint16_t(0x808));
    EXPECT_EQ(m.rsdpAddress, 0xF0010u);
    ASSERT_EQ(m.memory.size(), 1u);
    EXPECT_EQ(m.memory[0].address, 0xE0000u);
    EXPECT_EQ(m.memory[0].bytes, (std::vector<uint8_t>{0x52, 0x53, 0x44, 0x20}));
    EXPECT_TRUE(m.tolmAbsent);
    EXPECT_EQ(m.pci.at(0u << 16 | 31u << 11 | 3u << 8 | 8u), 0x0C050002u);
    EXPECT_EQ(m.processorCount(), 4u);
    EXPECT_EQ(m.systemLevel, 15);
    ASSERT_TRUE(m.os.has_value());
    EXPECT_EQ(m.os->major, 5u);
    EXPECT_EQ(m.os->minor, 1u);
    EXPECT_EQ(m.os->build, 2600u);
    EXPECT_EQ(m.os->platform, 2u);
    EXPECT_TRUE(m.wow64);
    EXPECT_EQ(readOk("quarnex-machine 1\npmtimer stuck\n").pmTimer, PmTimerKind::stuck);
}

struct BrokenCase {
    const char* text;
    const char* message;
};

const BrokenCase kBroken[] = {
    {"quarnex-machine 3\n", "t.machine:1: unsupported format, expected 'quarnex-machine 1' or 'quarnex-machine 2'"},
    // Version 2 ends at its `end` line: without it the file was cut short.
    {"quarnex-machine 2\n", "t.machine:1: the file ends without its 'end' line (a 'quarnex-machine 2' file cut short "
                            "after this line)"},
    {"quarnex-machine 2\ncpu 0\ncpuid 0 00000001 756E6547 6C65746E 49656E69\ncpu 1\n\n# note\n",
     "t.machine:4: the file ends without its 'end' line (a 'quarnex-machine 2' file cut short after this line)"},
    {"quarnex-machine 2\nend\ncpu 1\n", "t.machine:3: a statement after the 'end' line of line 2"},
    {"quarnex-machine 2\nend now\n", "t.machine:2: expected 'end'"},
    {"quarnex-machine 1\nend\n", "t.machine:2: unknown statement 'end'"},
    // A Windows-tool dump whose last record ends inside a bracketed note.
    {"CPUID 00000000: 0000000D-756E6547-6C65746E-49656E69\nCPUID 00000001: 000306C3-00100800-7FFAFBFF-BFEBFBFF "
     "[Hasw\n\n",
     "t.machine:2: the file ends inside a bracketed note of this record (a dump cut short)"},
    {"CPUID 00000000: 0000000D-756E6547-6C65746E-49656E69\nMSR 00000198: 0000-2808-0000-1F00 [S2",
     "t.machine:2: the file ends inside a bracketed note of this record (a dump cut short)"},
    {"quarnex-machine 1\nfrobnicate 1\n", "t.machine:2: unknown statement 'frobnicate'"},
    {"quarnex-machine 1\n\n# x\ncpuid 1 000106A4 00100800 0098E3BD\n",
     "t.machine:4: expected 'cpuid LEAF[.SUBLEAF] EAX EBX ECX EDX'"},
    {"quarnex-machine 1\ncpuid 1 000106G4 0 0 0\n", "t.machine:2: bad number '000106G4' (hexadecimal, 32 bits)"},
    {"quarnex-machine 1\ncpuid 4. 0 0 0 0\n", "t.machine:2: bad number '' (hexadecimal, 32 bits)"},
    {"quarnex-machine 1\ncpuid 1 100000000 0 0 0\n",
     "t.machine:2: bad number '100000000' (hexadecimal, 32 bits)"},
    {"quarnex-machine 1\ncpu 1024\n", "t.machine:2: cpu number 1024 over 1023"},
    {"quarnex-machine 1\ncpu -1\n", "t.machine:2: bad number '-1' (decimal)"},
    {"quarnex-machine 1\nclock core 2,5\n", "t.machine:2: bad clock '2,5' (decimal MHz above 0)"},
    {"quarnex-machine 1\nclock bus 100\n", "t.machine:2: unknown clock 'bus' (core or apic)"},
    {"quarnex-machine 1\npmtimer 16\n", "t.machine:2: bad timer '16' (24, 32 or stuck)"},
    {"quarnex-machine 1\nacpi 400 at EFFFF\n", "t.machine:2: root pointer address 'EFFFF' outside F0000..FFFEC"},
    {"quarnex-machine 1\nacpi 400 at FFFED\n", "t.machine:2: root pointer address 'FFFED' outside F0000..FFFEC"},
    {"quarnex-machine 1\nacpi 10000\n", "t.machine:2: bad number '10000' (hexadecimal, 16 bits)"},
    {"quarnex-machine 1\nmem E0000 5\n", "t.machine:2: bad byte '5' (two hexadecimal digits)"},
    {"quarnex-machine 1\ntolm present\n", "t.machine:2: expected 'tolm absent'"},
    {"quarnex-machine 1\npci 0:31.3 6 0\n", "t.machine:2: PCI register '6' not a multiple of 4"},
    {"quarnex-machine 1\npci 0:32.0 0 0\n", "t.machine:2: bad number '32' (decimal, at most 31)"},
    {"quarnex-machine 1\npci 0-31.0 0 0\n", "t.machine:2: bad PCI address '0-31.0' (BUS:DEVICE.FUNCTION)"},
    {"quarnex-machine 1\nprocessors four\n", "t.machine:2: bad number 'four' (decimal, at most 4294967295)"},
    {"quarnex-machine 1\nos 6 7601 2\n", "t.machine:2: bad version '6' (MAJOR.MINOR)"},
    {"quarnex-machine 1\nos 6.1 7601 2 wow32\n", "t.machine:2: expected 'os MAJOR.MINOR BUILD PLATFORM [wow64]'"},
    {"CPUID 00000001: 000106A4-00100800-0098E3BD\n",
     "t.machine:1: CPUID record cut short, expected 'CPUID LEAF: EAX-EBX-ECX-EDX'"},
    {"CPUID 00000001: 000106A4-00100800-0098E3BD-BFEBFBFF-00000000\n",
     "t.machine:1: CPUID record not understood, expected 'CPUID LEAF: EAX-EBX-ECX-EDX'"},
    {"CPUID 00000001: 000106A4-00100800-0098E3BD-BFEBFBFFF\n",
     "t.machine:1: CPUID record not understood, expected 'CPUID LEAF: EAX-EBX-ECX-EDX'"},
    {"CPUID 00000001: 000106A4 00100800-0098E3BD-BFEBFBFF\n",
     "t.machine:1: CPUID record not understood, expected 'CPUID LEAF: EAX-EBX-ECX-EDX'"},
    {"CPUID 00000000: 0000000D-756E6547-6C65746E-49656E69\nCPUID 0000001: 000106A4-00100800-0098E3BD-BFEBFBFF\n",
     "t.machine:2: CPUID record not understood, expected 'CPUID LEAF: EAX-EBX-ECX-EDX'"},
    {"CPUID 00000000: 0000000D-756E6547-6C65746E-49656E69\nCPUID\n",
     "t.machine:2: CPUID record cut short, expected 'CPUID LEAF: EAX-EBX-ECX-EDX'"},
    {"CPUID 00000000: 0000000D-756E6547-6C65746E-49656E69\nCPU", "t.machine:2: the file ends inside a record"},
    {"CPUID 00000004: 1C004121-01C0003F-0000003F-00000000 [SL 0Z]\n",
     "t.machine:1: bad sub-leaf tag, expected '[SL NN]'"},
    {"CPUID 00000000: 0000000D-756E6547-6C65746E-49656E69\nMSR 00000198: 0000-2808-0000\n",
     "t.machine:2: MSR record cut short, expected 'MSR INDEX: VVVV-VVVV-VVVV-VVVV'"},
    {"CPUID 00000000: 0000000D-756E6547-6C65746E-49656E69\nMSR 00000198: 0000-2808-0000-1F00-0000\n",
     "t.machine:2: MSR record not understood, expected 'MSR INDEX: VVVV-VVVV-VVVV-VVVV'"},
    {"CPUID 00000000: 0000000D-756E6547-6C65746E-49656E69\nMSR 00000198: 00002808-00001F00\n",
     "t.machine:2: MSR record not understood, expected 'MSR INDEX: VVVV-VVVV-VVVV-VVVV'"},
    {"CPUID 00000000: 0000000D-756E6547-6C65746E-49656E69\nMSR 00000035: < FAILED\n",
     "t.machine:2: MSR record cut short, expected 'MSR INDEX: VVVV-VVVV-VVVV-VVVV'"},
    {"CPUID 00000000: 0000000D-756E6547-6C65746E-49656E69\nMSR 00000035: < BROKEN >\n",
     "t.machine:2: MSR record not understood, expected 'MSR INDEX: VVVV-VVVV-VVVV-VVVV'"},
    // An index that is not eight hexadecimal digits: a record spelled wrong,
    // not a text line of the tool.
    {"CPUID 00000000: 0000000D-756E6547-6C65746E-49656E69\nMSR -0000198: 0000-2808-0000-1F00\n",
     "t.machine:2: MSR record not understood, expected 'MSR INDEX: VVVV-VVVV-VVVV-VVVV'"},
    {"CPUID 00000000: 0000000D-756E6547-6C65746E-49656E69\nMSR 0x198: 0000-2808-0000-1F00\n",
     "t.machine:2: MSR record not understood, expected 'MSR INDEX: VVVV-VVVV-VVVV-VVVV'"},
    {"CPUID 00000000: 0000000D-756E6547-6C65746E-49656E69\nCPUID -0000001: 000106A4-00100800-0098E3BD-BFEBFBFF\n",
     "t.machine:2: CPUID record not understood, expected 'CPUID LEAF: EAX-EBX-ECX-EDX'"},
    {"basic_cpuid[0]=0000000b 756e6547 6c65746e\n",
     "t.machine:1: libcpuid record cut short, expected 'ARRAY[N]=EAX EBX ECX EDX'"},
    {"basic_cpuid[0]=0000000b 756e6547 6c65746e 49656e69 0\n",
     "t.machine:1: libcpuid record not understood, expected 'ARRAY[N]=EAX EBX ECX EDX'"},
    {"basic_cpuid[0]=0000000b 756e6547 6c65746e 49656e69\nbasic_cpuid[65536]=0 0 0 0\n",
     "t.machine:2: libcpuid record not understood, expected 'ARRAY[N]=EAX EBX ECX EDX'"},
    {"basic_cpuid[0]=0000000b 756e6547 6c65746e 49656e69\nbasic_cpu",
     "t.machine:2: the file ends inside a record"},
    {"basic_cpuid[0]=0000000b 756e6547 6c65746e 49656e69\nvia_fn5[0]=0 0 0 0\n",
     "t.machine:2: unknown libcpuid array 'via_fn5'"},
    {"   0x00000001 0x00: eax=0x000106a4 ebx=0x00100800 ecx=0x0098e3bd\n",
     "t.machine:1: cpuid -r record cut short, expected '0xLEAF 0xSUBLEAF: eax=0x... ebx=0x... ecx=0x... edx=0x...'"},
    {"   0x00000001 0x00: eax=0x000106a4 ebx=0x00100800 edx=0x0098e3bd ecx=0x00000000\n",
     "t.machine:1: cpuid -r record not understood, expected '0xLEAF 0xSUBLEAF: eax=0x... ebx=0x... ecx=0x... edx=0x...'"},
    {"Nothing to see here\n\n",
     "t.machine: not a machine file or CPUID dump (no 'quarnex-machine' header and no CPUID records)"},
    {"", "t.machine: not a machine file or CPUID dump (no 'quarnex-machine' header and no CPUID records)"},

};

TEST(MachineReader, brokenFilesNameTheLine) {
    for (const auto& c : kBroken) EXPECT_EQ(readError(c.text), c.message);
}

// Version 2, as --raw writes it, reads as version 1 does; cut after any
// whole line before its `end` line it is refused as cut short, where the
// same machine in version 1 would read as a smaller one.
TEST(MachineReader, versionTwoIsRefusedWithoutItsEndLine) {
    Machine machine;
    machine.processors = 6;  // what the system reports, more than the file lists
    machine.commonMsr[0x17] = 0x0004000000000000u;
    machine.cpus.resize(3);
    for (uint32_t cpu = 0; cpu < 3; ++cpu) {
        machine.cpus[cpu].cpuid[cpuidKey(0, 0)] = {0xB, 0x756E6547, 0x6C65746E, 0x49656E69};
        machine.cpus[cpu].cpuid[cpuidKey(1, 0)] = {0x106E5, cpu << 24 | 0x100800, 0x98E3BD, 0xBFEBFBFF};
    }
    const std::string one = writeNativeMachine(machine, "recorded", 1);
    const std::string two = writeNativeMachine(machine, "recorded", 2);
    ASSERT_EQ(two.rfind("# recorded\nquarnex-machine 2\n", 0), 0u) << two;
    ASSERT_EQ(two.substr(two.size() - 4), "end\n");
    const Machine fromOne = readOk(one), fromTwo = readOk(two);
    EXPECT_EQ(fromTwo.cpus.size(), 3u);
    EXPECT_EQ(fromTwo.processors, std::optional<uint32_t>(6));
    EXPECT_EQ(fromTwo.commonMsr, fromOne.commonMsr);
    for (uint32_t cpu = 0; cpu < 3; ++cpu) EXPECT_EQ(fromTwo.cpuidOf(int(cpu), 1, 0).ebx, fromOne.cpuidOf(int(cpu), 1, 0).ebx);
    // Every cut at a line end before `end`, the header's included.
    const size_t endLine = two.size() - 4;
    int line = 0;
    for (size_t cut = two.find('\n'); cut < endLine; cut = two.find('\n', cut + 1)) {
        ++line;
        if (line < 2) continue;  // the comment alone: no header yet
        Machine m;
        std::string error;
        ReadFailure failure = ReadFailure::none;
        EXPECT_FALSE(readMachineText("t.machine", two.substr(0, cut + 1), m, error, failure)) << cut;
        EXPECT_EQ(failure, ReadFailure::truncated) << error;
        EXPECT_EQ(error, "t.machine:" + std::to_string(line) +
                             ": the file ends without its 'end' line (a 'quarnex-machine 2' file cut short after "
                             "this line)");
    }
    EXPECT_GT(line, 6);
}

// Binary data (an executable, an archive) is said to be neither a machine
// file nor a dump, not taken for a record of some dump ("unknown libcpuid
// array 'z'").
TEST(MachineReader, binaryDataIsNeitherAMachineFileNorADump) {
    const struct {
        std::string text;
        const char* message;
    } cases[] = {
        {std::string("\x7F" "ELF\x02\x01\x01\0\0\0z[1]=\n", 17), "binary data: byte 7F at offset 0"},
        {"PK\x03\x04 z[0]=0 0 0 0\n", "binary data: byte 03 at offset 2"},
        {std::string("basic_cpuid[0]=0000000b 756e6547 6c65746e 49656e69\n\0\n", 53), "binary data: byte 00 at offset 51"},
    };
    for (const auto& c : cases) {
        Machine m;
        std::string error;
        EXPECT_FALSE(readMachineText("t.machine", c.text, m, error));
        EXPECT_EQ(error, std::string("t.machine: not a machine file or CPUID dump (") + c.message + ")");
    }
    std::ifstream executable("/proc/self/exe", std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(executable)), std::istreambuf_iterator<char>());
    Machine m;
    std::string error;
    EXPECT_FALSE(readMachineText("t.machine", bytes, m, error));
    EXPECT_EQ(error.rfind("t.machine: not a machine file or CPUID dump (binary data", 0), 0u) << error;
}

TEST(MachineReader, missingFile) {
    Machine m;
    std::string error;
    EXPECT_FALSE(readMachineFile(dump("no-such-file.txt"), m, error));
    EXPECT_EQ(error, dump("no-such-file.txt") + ": cannot open the file: " + std::strerror(ENOENT));
    EXPECT_FALSE(readMachineFile(::testing::TempDir(), m, error));
    EXPECT_EQ(error, ::testing::TempDir() + ": a folder, not a file");
}

TEST(MachineReader, readingStopsAtDashLine) {
    Machine m = readOk("basic_cpuid[0]=00000001 756e6547 6c65746e 49656e69\n"
                       "--------------------\n"
                       "basic_cpuid[0]=this is not read\n");
    EXPECT_EQ(m.cpus.size(), 1u);
}

// The older Windows-tool spellings read to the same CPUID as the dumps they
// were written from.
TEST(MachineReader, olderWindowsToolSpellings) {
    const struct {
        const char* file;
        const char* original;
    } cases[] = {
        {"older-tool-blank-registers.txt", "GenuineIntel0000686_P3_Coppermine_CPUID.txt"},
        {"older-tool-colon-spacing.txt", "AuthenticAMD00006A0_K7_Barton_CPUID.txt"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        Machine older, original;
        std::string error;
        ASSERT_TRUE(readMachineFile(std::string(QUARNEX_MACHINES_DIR) + "/" + c.file, older, error)) << error;
        ASSERT_TRUE(readMachineFile(dump(c.original), original, error)) << error;
        EXPECT_EQ(older.spelling, "aida");
        ASSERT_EQ(older.cpus.size(), original.cpus.size());
        ASSERT_EQ(older.cpus[0].cpuid.size(), original.cpus[0].cpuid.size());
        for (const auto& [key, r] : original.cpus[0].cpuid) {
            const CpuidResult o = older.cpuidOf(0, uint32_t(key >> 32), uint32_t(key));
            EXPECT_TRUE(o.eax == r.eax && o.ebx == r.ebx && o.ecx == r.ecx && o.edx == r.edx) << std::hex << key;
        }
    }
    Machine m = readOk("CPUID 00000000 :00000006-68747541-444D4163-69746E65\n"
                       "CPUID 00000001 : 0000067A 00000000 00000000 00803135 [note]\n"
                       "CPUID 00000004\t00000121 01C0003F 0000003F 00000001 [SL 00]\n");
    EXPECT_EQ(m.cpuidOf(0, 0, 0).edx, 0x69746E65u);
    EXPECT_EQ(m.cpuidOf(0, 1, 0).eax, 0x0000067Au);
    EXPECT_EQ(m.cpuidOf(0, 1, 0).edx, 0x00803135u);
    EXPECT_EQ(m.cpuidOf(0, 4, 0).ecx, 0x0000003Fu);
}

// The register section of the Windows tools: with or without the colon,
// tabs, notes after the value; a failed register is not listed, the first
// line of an index wins (a failed one too), the counting registers are the
// clock's. The section's header alone says the component is there.
TEST(MachineReader, registerSectionOfTheWindowsTools) {
    Machine m = readOk("------[ CPUID Registers / Logical CPU #0 ]------\n"
                       "CPUID 00000000: 0000000B-756E6547-6C65746E-49656E69\n"
                       "CPUID 00000001: 000106E5-00100800-0098E3BD-BFEBFBFF\n"
                       "------[ CPUID Registers / Logical CPU #1 ]------\n"
                       "CPUID 00000000: 0000000B-756E6547-6C65746E-49656E69\n"
                       "CPUID 00000001: 000106E5-01100800-0098E3BD-BFEBFBFF\n"
                       "MSR Registers (CPU #0):\n"
                       "MSR 00000017: 0004-0000-0000-0000 [PlatID = 1]\n"
                       "MSR 00000035 0000-0000-0004-0008\n"
                       "MSR\t00000198:\t0000-2808-0000-1F00\t[S200]\n"
                       "MSR 000001AC: < FAILED >\n"
                       "MSR 000001AC: 0000-0000-0000-0290\n"
                       "MSR 00000035: 0000-0000-0002-0002\n"
                       "MSR 00000010: 0000-0012-3456-789A\n"
                       "MSR 000000E7: 0000-004A-FB06-46CD\n"
                       "MSR 000000E8: 0000-0049-71AF-3D67\n"
                       "MSR 00000606: 0000-0000-000a-1003\n");
    EXPECT_EQ(m.spelling, "aida");
    EXPECT_FALSE(m.tolmAbsent);
    ASSERT_EQ(m.cpus.size(), 2u);
    const std::map<uint32_t, uint64_t> listed = {
        {0x17, 0x0004000000000000u}, {0x35, 0x40008u}, {0x198, 0x280800001F00u}, {0x606, 0xA1003u}};
    EXPECT_EQ(m.commonMsr, listed);
    uint64_t value = 0;
    EXPECT_TRUE(m.msrOf(1, 0x35, value));
    EXPECT_EQ(value, 0x40008u);
    for (uint32_t unread : {0x1ACu, 0x10u, 0xE7u, 0xE8u, 0xCEu}) EXPECT_FALSE(m.msrOf(0, unread, value)) << unread;
    EXPECT_FALSE(m.acpiPm1aPort.has_value());

    const std::string cpuid = "CPUID 00000000: 0000000B-756E6547-6C65746E-49656E69\n";
    for (const char* header : {"------[ MSR Registers ]------\n", "MSR Registers (CPU #0):\n"}) {
        const Machine empty = readOk(cpuid + header);
        EXPECT_FALSE(empty.tolmAbsent) << header;
        EXPECT_TRUE(empty.commonMsr.empty()) << header;
    }
    EXPECT_TRUE(readOk(cpuid + "MSR Registers / Logical CPU # Clock (TSC),3094 MHz\n").commonMsr.empty());
    EXPECT_TRUE(readOk(cpuid).tolmAbsent);
}

// A dump cut inside a record line is refused at that line; cut after the
// record's last register, it reads (what follows is notes), unless the cut
// leaves a bracketed note open.
struct CutCase {
    const char* spelling;
    const char* before;  // a whole record
    const char* line;    // the record that is cut
};

const CutCase kCuts[] = {
    {"aida", "CPUID 00000000: 0000000D-756E6547-6C65746E-49656E69\n",
     "CPUID 00000001: 000306C3-00100800-7FFAFBFF-BFEBFBFF [Haswell]"},
    {"aida, blanks", "CPUID 00000000 : 00000002 756E6547 6C65746E 49656E69\n",
     "CPUID 00000001 : 00000686 00000001 00000000 0383F9FF"},
    {"aida, colon", "CPUID 00000000 :00000001-68747541-444D4163-69746E65\n",
     "CPUID 00000001 :000006A0-00000000-00000000-0383FBFF"},
    {"aida, tab", "CPUID 00000000  \t00000005-756E6547-6C65746E-49656E69\n",
     "CPUID 00000001  \t00000F34-00020800-0000441D-BFEBFBFF"},
    {"aida, register", "CPUID 00000000: 0000000D-756E6547-6C65746E-49656E69\n",
     "MSR 00000198: 0000-2808-0000-1F00 [S200]"},
    {"aida, failed register", "CPUID 00000000: 0000000D-756E6547-6C65746E-49656E69\n", "MSR 00000035: < FAILED >"},
    {"libcpuid", "basic_cpuid[0]=0000000b 756e6547 6c65746e 49656e69\n",
     "basic_cpuid[1]=000106a4 00100800 0098e3bd bfebfbff"},
    {"cpuid-r", "   0x00000000 0x00: eax=0x0000000b ebx=0x756e6547 ecx=0x6c65746e edx=0x49656e69\n",
     "   0x00000001 0x00: eax=0x000106a4 ebx=0x00100800 ecx=0x0098e3bd edx=0xbfebfbff"},
};

TEST(MachineReader, aRecordCutShortIsRefused) {
    for (const auto& c : kCuts) {
        SCOPED_TRACE(c.spelling);
        const std::string line = c.line;
        const std::string record = line.substr(0, line.find(" ["));
        const Machine whole = readOk(c.before + line);
        const size_t first = line.find_first_not_of(' ');
        for (size_t length = first + 1; length <= line.size(); ++length) {
            const std::string text = c.before + line.substr(0, length);
            Machine m;
            std::string error;
            const bool read = readMachineText("t.machine", text, m, error);
            const size_t note = line.find(" [");
            const bool insideNote = note != std::string::npos && length > note + 1 && length < line.size();
            if (length < record.size() || insideNote) {
                EXPECT_FALSE(read) << text;
                EXPECT_EQ(error.rfind("t.machine:2: ", 0), 0u) << error;
            } else {
                ASSERT_TRUE(read) << text << ": " << error;
                EXPECT_EQ(m.cpuidOf(0, 1, 0).edx, whole.cpuidOf(0, 1, 0).edx);
                EXPECT_EQ(m.commonMsr, whole.commonMsr);
            }
        }
    }
}

// Every dump of the tests (older dumps, the modern ones and the libcpuid
// files) reads as a machine with CPUID on every processor.
TEST(MachineReader, everyDumpOfTheTestsReads) {
    size_t files = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(QUARNEX_DUMPS_DIR)) {
        if (!entry.is_regular_file()) continue;
        SCOPED_TRACE(entry.path().string());
        ++files;
        Machine m;
        std::string error;
        ASSERT_TRUE(readMachineFile(entry.path().string(), m, error)) << error;
        EXPECT_NE(m.spelling, "native");
        for (size_t cpu = 0; cpu < m.cpus.size(); ++cpu) EXPECT_NE(m.cpuidOf(int(cpu), 1, 0).eax, 0u) << cpu;
    }
    EXPECT_GT(files, 40u);
}

// A file over the limit is refused, a regular one before it is read; a
// stream that never ends (a device, a pipe) is read no further than the limit.
TEST(MachineReader, filesLargerThanTheLimitAreRefused) {
    const std::string path = ::testing::TempDir() + "quarnex-large-machine.txt";
    const std::string record = "CPUID 00000000: 00000001-756E6547-6C65746E-49656E69\n";
    for (const size_t size : {kMaxMachineFileBytes, kMaxMachineFileBytes + 1}) {
        SCOPED_TRACE(size);
        {
            std::ofstream out(path, std::ios::binary);
            out << record;
        }
        std::filesystem::resize_file(path, size);  // blank bytes after the record
        Machine m;
        std::string error;
        const bool read = readMachineFile(path, m, error);
        EXPECT_EQ(read, size <= kMaxMachineFileBytes) << error;
        if (!read) {
            EXPECT_EQ(error, path + ": larger than 16 MiB, not a machine file");
        }
    }
    std::filesystem::remove(path);

    // Zeros without end, as /dev/zero gives them.
    struct EndlessZeros : std::streambuf {
        char zeros[4096] = {};
        size_t handedOut = 0;
        int_type underflow() override {
            handedOut += sizeof zeros;
            setg(zeros, zeros, zeros + sizeof zeros);
            return 0;
        }
    } zeros;
    std::istream endless(&zeros);
    Machine m;
    std::string error;
    EXPECT_FALSE(readMachineStream("<stdin>", endless, m, error));
    EXPECT_EQ(error, "<stdin>: larger than 16 MiB, not a machine file");
    EXPECT_LE(zeros.handedOut, kMaxMachineFileBytes + (1u << 17));

    if (std::filesystem::exists("/dev/zero")) {
        EXPECT_FALSE(readMachineFile("/dev/zero", m, error));
        EXPECT_EQ(error, "/dev/zero: larger than 16 MiB, not a machine file");
    }
}

}  // namespace
}  // namespace quarnex::sim
