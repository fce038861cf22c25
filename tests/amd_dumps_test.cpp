// AMD identification on real CPUID dumps, through the simulated host: code
// name, technology, package, logo file and stepping name as a detection run
// answers them, with the snapshot's package and code-name rules on top.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>

#include "simulated_host.h"

using quarnex::testing::dumpPath;
using quarnex::testing::machineFromFile;
using quarnex::testing::SimulatedHost;

namespace {

struct DumpAnswers {
    const char* file;
    const char* codeName;      // code 2
    const char* technology;    // code 3
    const char* package;       // code 4
    const char* logoFile;      // code 34
    const char* steppingName;  // code 13
};

void expectAnswers(SimulatedHost& host, const DumpAnswers& d) {
    host.detect();
    EXPECT_EQ(host.ask(QV_CODE_NAME), d.codeName) << d.file;
    EXPECT_EQ(host.ask(QV_TECHNOLOGY), d.technology) << d.file;
    EXPECT_EQ(host.ask(QV_PACKAGE), d.package) << d.file;
    EXPECT_EQ(host.ask(QV_LOGO_FILE), d.logoFile) << d.file;
    EXPECT_EQ(host.ask(QV_STEPPING_NAME), d.steppingName) << d.file;
}

// The K7 rows that test the multiplier see what a first run sees: the
// Barton dump has no register section (so no second identification), and it
// is not MP-capable, so its row does not depend on it. The other dumps'
// registers (the AMD clock and P-state registers) change none of these
// answers. The A8-7680 among the libcpuid dumps
// (family 15h model 60h, 2015) is later than every processor the tables name
// and is left out.
constexpr DumpAnswers kDumps[] = {
    {"AuthenticAMD0000580_K6_Chomper_CPUID.txt", "K6-3D", "0.25 micron", "Socket 7", "a15.bmp", "A"},
    {"AuthenticAMD00006A0_K7_Barton_CPUID.txt", "Barton", "0.13 micron", "Socket A", "a5.bmp", "A2"},
    {"AuthenticAMD0020FF0_K8_Venice_CPUID.txt", "Venice", "90 nm", "Socket 939", "a7.bmp", "DH-E3"},
    {"AuthenticAMD0040F33_K8_Windsor_CPUID.txt", "Windsor", "90 nm", "Socket AM2", "a14.bmp", "JH-F3"},
    // RB-C2: 45 nm on AM3; the brand's model number 940 keeps the package
    // the identification gave.
    {"AuthenticAMD0100F42_K10_Deneb_CPUID.txt", "Deneb", "45 nm", "Socket AM3", "a24.bmp", "RB-C2"},
    {"AuthenticAMD0300F10_K12_Llano_CPUID.txt", "Llano", "32 nm", "Socket FM1", "a1.bmp", "LN-B0"},
    {"AuthenticAMD0500F10_K14_Bobcat_CPUID.txt", "Fusion", "40 nm", "Socket FT1", "a1.bmp", "ON-B0"},
    {"AuthenticAMD0600F12_K15_Zambezi8C_CPUID.txt", "Zambezi", "32 nm", "Socket AM3+", "a1.bmp", "OR-B2"},
    // Full model 2 is named Zambezi; the brand's 8350 makes it Vishera. Its
    // extended signature has no stepping name.
    {"AuthenticAMD0600F20_K15_Vishera_CPUID.txt", "Vishera", "32 nm", "Socket AM3+", "a1.bmp", "N/A"},
};

TEST(AmdDumps, IdentificationAnswers) {
    for (const DumpAnswers& d : kDumps) {
        SimulatedHost host(machineFromFile(dumpPath(d.file)));
        expectAnswers(host, d);
    }
}

// The dump with its brand string (leaves 0x80000002 to 0x80000004) replaced
// on every logical processor.
quarnex::sim::Machine withBrand(const char* file, const char* brand) {
    quarnex::sim::Machine machine = machineFromFile(dumpPath(file));
    char text[48] = {};
    std::memcpy(text, brand, std::min(std::strlen(brand), sizeof text));
    for (uint32_t i = 0; i < 3; ++i) {
        quarnex::CpuidResult r;
        std::memcpy(&r.eax, text + 16 * i, 4);
        std::memcpy(&r.ebx, text + 16 * i + 4, 4);
        std::memcpy(&r.ecx, text + 16 * i + 8, 4);
        std::memcpy(&r.edx, text + 16 * i + 12, 4);
        const uint64_t key = quarnex::sim::cpuidKey(0x80000002u + i, 0);
        machine.commonCpuid[key] = r;
        for (auto& cpu : machine.cpus) cpu.cpuid[key] = r;
    }
    return machine;
}

TEST(AmdDumps, SnapshotRulesOnRealAnswers) {
    const struct {
        const char* file;
        const char* brand;
        DumpAnswers answers;
    } cases[] = {
        {"AuthenticAMD0100F42_K10_Deneb_CPUID.txt", "AMD Phenom(tm) II X4 945 Processor",
         {"Deneb 945", "Deneb", "45 nm", "AM3", "a24.bmp", "RB-C2"}},
        {"AuthenticAMD0100F42_K10_Deneb_CPUID.txt", "AMD Phenom(tm) II X4 920 Processor",
         {"Deneb 920", "Deneb", "45 nm", "Socket AM3", "a24.bmp", "RB-C2"}},
        {"AuthenticAMD0100F42_K10_Deneb_CPUID.txt", "AMD Athlon(tm) II X4 640 Processor",
         {"Deneb as Athlon II", "Deneb", "45 nm", "AM3", "a2.bmp", "RB-C2"}},
        {"AuthenticAMD0600F12_K15_Zambezi8C_CPUID.txt", "AMD FX(tm)-8350 Eight-Core Processor",
         {"Zambezi 8350", "Vishera", "32 nm", "Socket AM3+", "a1.bmp", "OR-B2"}},
        {"AuthenticAMD0600F12_K15_Zambezi8C_CPUID.txt", "AMD FX(tm)-6300 Six-Core Processor",
         {"Zambezi 6300", "Vishera", "32 nm", "Socket AM3+", "a1.bmp", "OR-B2"}},
        {"AuthenticAMD0600F20_K15_Vishera_CPUID.txt", "AMD FX(tm)-8150 Eight-Core Processor",
         {"Vishera 8150", "Zambezi", "32 nm", "Socket AM3+", "a1.bmp", "N/A"}},
    };
    for (const auto& c : cases) {
        SimulatedHost host(withBrand(c.file, c.brand));
        expectAnswers(host, c.answers);
        EXPECT_EQ(host.ask(QV_BRAND), c.brand) << c.answers.file;
    }
}

}  // namespace
