// Two-socket servers with Hyper-Threading past 32, 64 and 256 logical
// processors: the library's thread count (the responding-processor walk,
// where no register gives it), the identification's packages, cores,
// threads and cache instances, and the machine file `--raw` writes of them.
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>

#include "cli/raw_dump.h"
#include "quarnexid.h"
#include "sim/machine_reader.h"
#include "simulated_host.h"

using quarnex::testing::machineFromText;
using quarnex::testing::SimulatedHost;

namespace {

struct Server {
    unsigned packages;
    unsigned coresPerPackage;  // two threads each
    bool windows;              // an `os` line: processor groups of 64
    unsigned threads() const { return packages * coresPerPackage * 2; }
};

unsigned bitsFor(unsigned count) {
    unsigned bits = 0;
    while ((1u << bits) < count) ++bits;
    return bits;
}

// A Sapphire Rapids part (signature 806F8) without model-specific registers,
// its topology in leaf 0Bh: thread in bit 0 of the x2APIC ID, the core
// above it, the package above the cores. Leaf 4: 48 KB L1 data, 32 KB L1
// instruction and 2 MB L2 per core, 105 MB L3 per package. Shared statements
// first, then each processor's leaf 1 and 0Bh.
std::string serverFile(const Server& s) {
    const unsigned perPackage = s.coresPerPackage * 2;
    const unsigned packageShift = 1 + bitsFor(s.coresPerPackage);
    const unsigned coreIds = s.coresPerPackage > 64 ? 63 : s.coresPerPackage - 1;
    std::string text = "quarnex-machine 1\n";
    if (s.windows) text += "os 10.0 20348 2\n";
    char line[160];
    auto add = [&](const char* format, auto... values) {
        std::snprintf(line, sizeof line, format, values...);
        text += line;
    };
    add("cpuid 0 0000000D 756E6547 6C65746E 49656E69\n");
    // Type, level, self-initialising, threads sharing - 1, core IDs - 1; ways, line; sets.
    add("cpuid 4.0 %08X 02C0003F 0000003F 00000000\n", 0x121u | 1u << 14 | coreIds << 26);
    add("cpuid 4.1 %08X 01C0003F 0000003F 00000000\n", 0x122u | 1u << 14 | coreIds << 26);
    add("cpuid 4.2 %08X 03C0003F 000007FF 00000000\n", 0x143u | 1u << 14 | coreIds << 26);
    add("cpuid 4.3 %08X 0380003F 0001BFFF 00000004\n", 0x163u | (perPackage - 1) << 14 | coreIds << 26);
    add("cpuid 80000000 80000008 00000000 00000000 00000000\n");
    add("cpuid 80000008 00003934 00000000 00000000 00000000\n");
    for (unsigned cpu = 0; cpu < s.threads(); ++cpu) {
        const unsigned package = cpu / perPackage, core = cpu % perPackage / 2, thread = cpu % 2;
        const unsigned x2apic = package << packageShift | core << 1 | thread;
        const unsigned logical = perPackage > 255 ? 255 : perPackage;
        add("cpu %u\ncpuid 1 000806F8 %08X 7FFEFBFF BFEBFBFF\n", cpu, (x2apic & 0xFF) << 24 | logical << 16 | 0x800u);
        add("cpuid B.0 00000001 00000002 00000100 %08X\n", x2apic);
        add("cpuid B.1 %08X %08X 00000201 %08X\n", packageShift, perPackage, x2apic);
        add("cpuid B.2 00000000 00000000 00000002 %08X\n", x2apic);
    }
    return text;
}

const Server kServers[] = {
    {.packages = 2, .coresPerPackage = 9, .windows = false},    // 36
    {.packages = 2, .coresPerPackage = 16, .windows = false},   // 64
    {.packages = 2, .coresPerPackage = 20, .windows = true},    // 80, two groups on Windows
    {.packages = 2, .coresPerPackage = 64, .windows = false},   // 256
    {.packages = 2, .coresPerPackage = 72, .windows = false},   // 288
    {.packages = 2, .coresPerPackage = 256, .windows = false},  // 1024
};

// What the walk of a process of this build counts on the server: every
// processor past a 32-bit mask, Windows' group of 64 in a 64-bit process; a
// 32-bit process keeps the fixed bounds, the count CPUID gives (leaf 4's
// cores per package) among the 32 it sees.
unsigned seenByTheProcess(const Server& s) {
    if (!s.windows) return s.threads();
    const unsigned group = s.threads() < 64 ? s.threads() : 64;
    if (quarnex::sim::kSixtyFourBitProcess && group > 32) return group;
    const unsigned seen = group < 32 ? group : 32;
    return s.coresPerPackage < seen ? s.coresPerPackage : seen;
}

TEST(BigMachines, TheLibraryCountsEveryProcessorItCanRunOn) {
    for (const Server& s : kServers) {
        SCOPED_TRACE(s.threads());
        SimulatedHost host(machineFromText(serverFile(s)));
        EXPECT_EQ(host.detect(), std::to_string(seenByTheProcess(s)));
        EXPECT_EQ(host.simulator().machine().cpus.size(), size_t(s.threads()));
    }
}

TEST(BigMachines, RawRecordsEveryProcessorAndReadsBack) {
    const Server s{.packages = 2, .coresPerPackage = 72, .windows = false};
    SimulatedHost host(machineFromText(serverFile(s)));
    const quarnex::sim::Machine recorded = quarnex::cli::collectThisMachine();
    ASSERT_EQ(recorded.cpus.size(), size_t(s.threads()));
    const quarnex::sim::Machine back = machineFromText(quarnex::sim::writeNativeMachine(recorded, "recorded"));
    ASSERT_EQ(back.cpus.size(), size_t(s.threads()));
    for (int cpu : {0, 33, 64, 287}) {
        SCOPED_TRACE(cpu);
        EXPECT_EQ(back.cpuidOf(cpu, 0xB, 1).edx, host.simulator().machine().cpuidOf(cpu, 0xB, 1).edx);
        EXPECT_EQ(back.cpuidOf(cpu, 1, 0).ebx, host.simulator().machine().cpuidOf(cpu, 1, 0).ebx);
    }
}

struct HandleFree {
    void operator()(qxid_identification* id) const { qxid_destroy(id); }
};

TEST(BigMachines, TheIdentificationCountsPackagesCoresThreadsAndCaches) {
    for (const Server& s : kServers) {
        SCOPED_TRACE(s.threads());
        const std::string text = serverFile(s);
        std::unique_ptr<qxid_identification, HandleFree> id(qxid_create());
        ASSERT_EQ(qxid_load_buffer(id.get(), text.data(), text.size(), "server", 0), QXID_OK)
            << qxid_message(id.get());
        EXPECT_EQ(qxid_processor_count(id.get()), size_t(s.threads()));
        EXPECT_EQ(qxid_counts_complete(id.get()), 1);
        EXPECT_EQ(qxid_packages_alike(id.get()), 1);
        EXPECT_EQ(qxid_packages(id.get()), s.packages);
        EXPECT_EQ(qxid_cores_per_package(id.get()), s.coresPerPackage);
        EXPECT_EQ(qxid_threads_per_package(id.get()), s.coresPerPackage * 2);
        EXPECT_EQ(qxid_core_type_count(id.get()), 0u);
        uint32_t apic = 0;
        ASSERT_EQ(qxid_processor_apic_id(id.get(), s.threads() - 1, &apic), 1);
        EXPECT_EQ(apic, (s.packages - 1) << (1 + bitsFor(s.coresPerPackage)) | (s.coresPerPackage - 1) << 1 | 1);
        ASSERT_EQ(qxid_cache_count(id.get()), 4u);
        const struct {
            unsigned level, sharing, instances;
        } caches[] = {{1, 2, s.packages * s.coresPerPackage},
                      {1, 2, s.packages * s.coresPerPackage},
                      {2, 2, s.packages * s.coresPerPackage},
                      {3, s.coresPerPackage * 2, s.packages}};
        for (size_t i = 0; i < 4; ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(qxid_cache_level(id.get(), i), caches[i].level);
            EXPECT_EQ(qxid_cache_threads_sharing(id.get(), i), caches[i].sharing);
            EXPECT_EQ(qxid_cache_instances(id.get(), i), caches[i].instances);
        }
    }
}

}  // namespace
