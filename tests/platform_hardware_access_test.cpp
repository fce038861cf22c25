// The simulated hardware-access component as the library reaches it: the
// MSRs of the current processor, the power-management timer and the PCI
// ports, physical memory, and the local-APIC timer through the window.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "platform/hardware_access.h"
#include "simulated_host.h"

using quarnex::PhysicalMapping;
using quarnex::testing::machineFromText;
using quarnex::testing::SimulatedHost;

namespace {

const std::string kHeader =
    "quarnex-machine 1\n"
    "cpuid 0 0000000B 756E6547 6C65746E 49656E69\n"
    "cpuid 1 000106A4 00100800 0098E3BD BFEBFBFF\n"
    "acpi 400\n";

TEST(SimulatedComponent, ApicTimerCountsDownFromTheLastInitialCountWrite) {
    SimulatedHost host(machineFromText(kHeader + "clock apic 133.33\n"));
    EXPECT_EQ(quarnex::readApicRegister(0x390), 0u);  // no window before the probe
    host.ask(-1);
    quarnex::writeApicRegister(0x380, 0xFFFFFFFF);
    EXPECT_EQ(quarnex::readApicRegister(0x390), 0xFFFFFFFFu);
    host.simulator().advanceTicks(35796);
    EXPECT_EQ(quarnex::readApicRegister(0x390), 4293633975u);  // - floor(133.33 * 35796 / 3.579545)
    EXPECT_EQ(quarnex::readApicRegister(0x380), 0xFFFFFFFFu);
    quarnex::writeApicRegister(0x380, 0xFFFFFFFF);  // the same count again starts over
    EXPECT_EQ(quarnex::readApicRegister(0x390), 0xFFFFFFFFu);

    // The LVT timer starts masked and keeps what is written; the divide
    // configuration is kept but the timer counts at divide-by-1.
    EXPECT_EQ(quarnex::readApicRegister(0x320), 0x10000u);
    quarnex::writeApicRegister(0x320, quarnex::readApicRegister(0x320) | 0x30000);
    EXPECT_EQ(quarnex::readApicRegister(0x320), 0x30000u);
    quarnex::writeApicRegister(0x3E0, 0xB);
    EXPECT_EQ(quarnex::readApicRegister(0x3E0), 0xBu);
    // Offsets outside the window are not reached.
    EXPECT_EQ(quarnex::readApicRegister(0x2F0), 0u);
    EXPECT_EQ(quarnex::readApicRegister(0x500), 0u);
}

TEST(SimulatedComponent, ApicCurrentCountWrapsBelowZero) {
    SimulatedHost host(machineFromText(kHeader));  // 100 MHz without `clock apic`
    host.ask(-1);
    quarnex::writeApicRegister(0x380, 10);
    host.simulator().advanceTicks(1000);
    EXPECT_EQ(quarnex::readApicRegister(0x390), 4294939370u);  // 10 - 27936 modulo 2^32
}

TEST(SimulatedComponent, TimerPortAddsATickAtEachRead) {
    const struct {
        const char* timer;
        uint32_t reads[3];
    } cases[] = {
        {"pmtimer 24\n", {0xFFFFFF, 0, 1}},
        {"pmtimer 32\n", {0xFFFFFF, 0x1000000, 0x1000001}},
        {"pmtimer stuck\n", {0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF}},
    };
    for (const auto& c : cases) {
        SimulatedHost host(machineFromText(kHeader + c.timer));
        host.ask(-1);
        const uint64_t start = 0xFFFFFE;
        host.simulator().advanceTicks(start - host.simulator().ticks());
        for (uint32_t expected : c.reads) EXPECT_EQ(quarnex::portReadDword(0x408), expected) << c.timer;
        EXPECT_EQ(host.simulator().ticks(), start + 3) << c.timer;
        // Other ports do not move the clock and read all ones.
        EXPECT_EQ(quarnex::portReadDword(0x400), 0xFFFFFFFFu);
        EXPECT_EQ(quarnex::portReadByte(0x80), 0xFFu);
        EXPECT_EQ(host.simulator().ticks(), start + 3) << c.timer;
    }
}

TEST(SimulatedComponent, PciConfigurationThroughCf8AndCfc) {
    SimulatedHost host(machineFromText(kHeader + "pci 0:2.1 08 06000001\npci 3:0.0 50 000000AB\n"));
    host.ask(-1);
    const struct {
        uint32_t address;
        uint16_t port;
        bool byte;
        uint32_t value;
    } cases[] = {
        {0x80001108, 0xCFC, false, 0x06000001}, {0x80001108, 0xCFF, true, 0x06},
        {0x80001108, 0xCFD, true, 0x00},        {0x80001109, 0xCFC, false, 0x06000001},  // bits 1..0 ignored
        {0x80030050, 0xCFC, true, 0xAB},        {0x80001110, 0xCFC, false, 0xFFFFFFFF},  // unlisted
        {0x00001108, 0xCFC, false, 0xFFFFFFFF},                                          // not enabled
    };
    for (const auto& c : cases) {
        quarnex::portWriteDword(0xCF8, c.address);
        const uint32_t got = c.byte ? quarnex::portReadByte(c.port) : quarnex::portReadDword(c.port);
        EXPECT_EQ(got, c.value) << std::hex << c.address << " port " << c.port;
    }
    quarnex::portWriteDword(0xCF8, 0x80001110);
    quarnex::portWriteDword(0xCFC, 0x12345678);
    EXPECT_EQ(quarnex::portReadDword(0xCFC), 0x12345678u);
}

TEST(SimulatedComponent, RegistersOfTheCurrentProcessor) {
    SimulatedHost host(machineFromText(kHeader +
                                       "clock core 2666.67\n"
                                       "msr 1A0 0000000000850089\n"
                                       "cpu 0\nmsr 35 0000000000040008\n"
                                       "cpu 1\nmsr 35 0000000100080010\n"
                                       "cpuid 1 000106A4 02100800 0098E3BD BFEBFBFF\n"));
    uint64_t value = 1;
    EXPECT_FALSE(quarnex::readMsr(0x35, value));  // nothing bound yet
    host.ask(-1, 2);                              // process mask 3: both processors
    EXPECT_TRUE(quarnex::readMsr(0x35, value));
    EXPECT_EQ(value, 0x40008u);
    uint8_t id[4] = {};
    EXPECT_TRUE(quarnex::copyPhysical(0xFEE00020, sizeof id, id));  // the APIC ID register
    EXPECT_EQ(id[3], 0x00);
    ASSERT_NE(quarnex::seam().setThreadAffinity(2), 0u);
    EXPECT_TRUE(quarnex::readMsr(0x35, value));
    EXPECT_EQ(value, 0x100080010u);
    EXPECT_TRUE(quarnex::copyPhysical(0xFEE00020, sizeof id, id));
    EXPECT_EQ(id[3], 0x02);
    EXPECT_TRUE(quarnex::readMsr(0x1A0, value));  // shared by every processor
    EXPECT_EQ(value, 0x850089u);
    EXPECT_FALSE(quarnex::readMsr(0x198, value));  // not listed
    EXPECT_EQ(value, 0u);
    // IA32_APERF counts at the core clock, like the time-stamp counter.
    host.simulator().advanceTicks(35796);
    EXPECT_TRUE(quarnex::readMsr(0xE8, value));
    EXPECT_EQ(value, 26667109u);
    EXPECT_EQ(value, quarnex::seam().readTimeStampCounter());
}

TEST(SimulatedComponent, PhysicalMemoryMappedAndCopied) {
    SimulatedHost host(machineFromText(kHeader + "mem 12345 11 22 33 44 55\n"));
    host.ask(-1);
    PhysicalMapping mapping = quarnex::mapPhysical(0x12344, 7);
    ASSERT_NE(mapping.bytes, nullptr);
    const uint8_t want[7] = {0x00, 0x11, 0x22, 0x33, 0x44, 0x55, 0x00};
    EXPECT_EQ(std::memcmp(mapping.bytes, want, sizeof want), 0);
    const size_t open = host.simulator().openMappings().size();
    quarnex::unmapPhysical(mapping);
    EXPECT_EQ(host.simulator().openMappings().size(), open - 1);
    EXPECT_EQ(mapping.bytes, nullptr);

    uint8_t copy[7] = {};
    EXPECT_TRUE(quarnex::copyPhysical(0x12344, sizeof copy, copy));
    EXPECT_EQ(std::memcmp(copy, want, sizeof want), 0);

    // The machine's physical address space ends at 4 GB.
    EXPECT_EQ(quarnex::mapPhysical(0xFFFFFFF0, 0x20).bytes, nullptr);
    EXPECT_EQ(quarnex::mapPhysical(0x100000000ull, 4).bytes, nullptr);
    EXPECT_FALSE(quarnex::copyPhysical(0xFFFFFFF0, 0x20, copy));
    EXPECT_EQ(quarnex::mapPhysical(0x1000, 0).bytes, nullptr);
}

TEST(SimulatedComponent, EntryPointsCheckTheirTokensAndFailOnceTheSimulatorIsGone) {
    quarnex::TolmEntryPoints entries;
    {
        quarnex::sim::Simulator simulator(machineFromText(kHeader + "msr 35 0000000000040008\n"));
        const quarnex::TolmEntryPoints* loaded = simulator.loadTolm();
        ASSERT_NE(loaded, nullptr);
        entries = *loaded;
        const TolmMapping mapping = entries.MapMemEx(0xF0000, 0, 0x100);
        ASSERT_NE(mapping.linear, 0u);
        EXPECT_EQ(entries.UnMapMemEx(mapping.linear, mapping.token + 1), 0);
        EXPECT_EQ(entries.UnMapMemEx(mapping.linear + 1, mapping.token), 0);
        EXPECT_NE(entries.UnMapMemEx(mapping.linear, mapping.token), 0);
        EXPECT_EQ(entries.UnMapMemEx(mapping.linear, mapping.token), 0);  // released once
        const uintptr_t plain = entries.MapMem(0xF0000, 0x100);
        ASSERT_NE(plain, 0u);
        EXPECT_NE(entries.UnMapMem(plain), 0);
        EXPECT_TRUE(simulator.openMappings().empty());
        uint32_t halves[2] = {};
        EXPECT_NE(entries.ReadMSR(0x35, halves), 0);
        EXPECT_EQ(halves[0], 0x40008u);
        EXPECT_EQ(halves[1], 0u);
    }
    uint32_t halves[2] = {};
    EXPECT_EQ(entries.ReadMSR(0x35, halves), 0);
    EXPECT_EQ(entries.MapMemEx(0xF0000, 0, 0x100).linear, 0u);
    EXPECT_EQ(entries.qv_inpd(0x408), 0xFFFFFFFFu);
    uint8_t buffer[4];
    void* target = buffer;
    EXPECT_EQ(entries.MapMem_Phys_To_Linear(0xF0000, 0, sizeof buffer, &target), 0);
    EXPECT_EQ(target, nullptr);
}

TEST(SimulatedComponent, AbsentComponentCannotBeLoaded) {
    quarnex::sim::Simulator simulator(machineFromText(kHeader + "tolm absent\n"));
    EXPECT_EQ(simulator.loadTolm(), nullptr);
    // A public dump without a register section describes CPUID alone.
    quarnex::sim::Simulator dump(quarnex::testing::machineFromFile(
        quarnex::testing::dumpPath("GenuineIntel0000F34_P4_Prescott_CPUID.txt")));
    EXPECT_EQ(dump.loadTolm(), nullptr);
}

// A dump's register section: the component loads, every logical processor
// reads the listed registers, the others fail, and no root pointer is found.
TEST(SimulatedComponent, DumpRegistersReadOnEveryProcessor) {
    SimulatedHost host(quarnex::testing::machineFromFile(
        quarnex::testing::dumpPath("GenuineIntel0000F29_P4_Northwood_CPUID.txt")));
    EXPECT_EQ(host.ask(-1, 2), "0");  // process mask 3: both processors
    for (const uint32_t mask : {1u, 2u}) {
        ASSERT_NE(quarnex::seam().setThreadAffinity(mask), 0u);
        uint64_t value = 0;
        EXPECT_TRUE(quarnex::readMsr(0x17, value));
        EXPECT_EQ(value, 0x000A000000000000u);
        EXPECT_TRUE(quarnex::readMsr(0x2C, value));
        EXPECT_EQ(value, 0x0E12000Eu);
        EXPECT_FALSE(quarnex::readMsr(0xCE, value));  // not in the dump
        EXPECT_FALSE(quarnex::readMsr(0x10, value));  // the clock's, not the dump's
    }
}

}  // namespace
