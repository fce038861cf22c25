// The machines of the fuzz targets: a fixture encoded as a session input
// decodes to the same machine (the seed corpus stands for the fixtures), and
// a decoded input written as a native machine file reads back to the same
// machine (a finding becomes a machine file of the tests).
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "fuzz/fuzzed_machine.h"
#include "fuzz/machine_spellings.h"
#include "simulated_host.h"

namespace quarnex::testing {
namespace {

// CPUID answers as comparable tuples.
std::map<uint64_t, std::array<uint32_t, 4>> answers(const std::map<uint64_t, CpuidResult>& from) {
    std::map<uint64_t, std::array<uint32_t, 4>> out;
    for (const auto& [key, r] : from) out[key] = {r.eax, r.ebx, r.ecx, r.edx};
    return out;
}

// Everything a session can observe of a machine. The memory is compared as
// the bytes it holds, whatever blocks they came in.
void expectSameMachine(const sim::Machine& a, const sim::Machine& b) {
    ASSERT_EQ(a.cpus.size(), b.cpus.size());
    EXPECT_EQ(answers(a.commonCpuid), answers(b.commonCpuid));
    EXPECT_EQ(a.commonMsr, b.commonMsr);
    for (size_t i = 0; i < a.cpus.size(); ++i) {
        EXPECT_EQ(answers(a.cpus[i].cpuid), answers(b.cpus[i].cpuid)) << "processor " << i;
        EXPECT_EQ(a.cpus[i].msr, b.cpus[i].msr) << "processor " << i;
    }
    EXPECT_EQ(a.coreMhz, b.coreMhz);
    EXPECT_EQ(a.apicMhz, b.apicMhz);
    EXPECT_EQ(a.pmTimer, b.pmTimer);
    EXPECT_EQ(a.acpiPm1aPort, b.acpiPm1aPort);
    if (a.acpiPm1aPort) {
        EXPECT_EQ(a.rsdpAddress, b.rsdpAddress);
    }
    auto bytes = [](const sim::Machine& m) {
        std::map<uint64_t, uint8_t> held;
        for (const sim::MemoryBlock& block : m.memory)
            for (size_t i = 0; i < block.bytes.size(); ++i) held[block.address + i] = block.bytes[i];
        return held;
    };
    EXPECT_EQ(bytes(a), bytes(b));
    EXPECT_EQ(a.tolmAbsent, b.tolmAbsent);
    EXPECT_EQ(a.pci, b.pci);
    EXPECT_EQ(a.processors, b.processors);
    EXPECT_EQ(a.systemArchitecture, b.systemArchitecture);
    EXPECT_EQ(a.systemType, b.systemType);
    EXPECT_EQ(a.systemLevel, b.systemLevel);
    ASSERT_EQ(a.os.has_value(), b.os.has_value());
    if (a.os) {
        EXPECT_EQ(a.os->major, b.os->major);
        EXPECT_EQ(a.os->minor, b.os->minor);
        EXPECT_EQ(a.os->build, b.os->build);
        EXPECT_EQ(a.os->platform, b.os->platform);
        EXPECT_EQ(a.wow64, b.wow64);
    }
}

fuzz::FuzzedHost decoded(const std::vector<uint8_t>& bytes) { return fuzz::decodeHost(bytes.data(), bytes.size()); }

std::vector<std::string> fixtures() {
    std::vector<std::string> paths;
    for (const char* dir : {QUARNEX_MACHINES_DIR, QUARNEX_DUMPS_DIR}) {
        for (const auto& entry : std::filesystem::recursive_directory_iterator(dir))
            if (entry.is_regular_file()) paths.push_back(entry.path().string());
    }
    return paths;
}

TEST(FuzzMachines, FixturesEncodeToTheirOwnMachine) {
    for (const std::string& path : fixtures()) {
        SCOPED_TRACE(path);
        fuzz::FuzzedHost host;
        host.machine = machineFromFile(path);
        if (host.machine.cpus.size() > size_t(fuzz::kMaxFuzzedProcessors)) host.machine.cpus.resize(4);
        host.secondAffinity = 7;
        const fuzz::FuzzedHost back = decoded(fuzz::encodeHost(host));
        expectSameMachine(host.machine, back.machine);
        EXPECT_EQ(back.secondAffinity, 7);
    }
}

TEST(FuzzMachines, DecodedInputsWriteAsMachineFiles) {
    // A few inputs of every kind of record, and the fixtures' own encodings.
    std::vector<std::vector<uint8_t>> inputs = {
        {},
        {3, 1, 2, 0, 0, 0, 0, 0, 0, 0, 0x11, 0x22, 0x33, 0x44},       // own CPUID of processor 2
        {0, 4, 0xF0, 0xFF, 0x0F, 0x00, 0x08, 0x00, 1, 2, 3, 4, 5, 6},  // memory cut at the input's end
        {0, 6, 0xF8, 0xFF, 0x40, 0x6A, 0x00, 0x00, 8, 2, 9, 10},       // acpi FFF8, stuck timer, no component, processors 0
        {1, 7, 1, 0xFF, 0xFF, 0xFF, 0xFF, 12, 1, 0, 0, 0, 2, 0, 0, 0, 3, 0, 0, 0, 4, 0, 0, 0, 1},  // APIC clock, os wow64
        {0, 14, 4, 0, 0, 0, 0, 0, 0, 0, 0x3F, 0x00, 0x21, 0x01, 0, 4},  // a run of 64 sub-leaves
        {0, 5, 0x5C, 0xC4, 0x00, 0x00, 0x02, 0x00, 0x00, 0x00, 10, 0, 0, 0, 0, 11, 0, 0, 0x56, 0x34, 0, 0},  // PCI, system
    };
    for (const std::string& path : fixtures()) {
        fuzz::FuzzedHost host;
        host.machine = machineFromFile(path);
        inputs.push_back(fuzz::encodeHost(host));
    }
    for (const std::vector<uint8_t>& input : inputs) {
        const fuzz::FuzzedHost host = decoded(input);
        const std::string text = fuzz::writeFullNativeMachine(host.machine, "from a fuzz input");
        SCOPED_TRACE(text);
        expectSameMachine(host.machine, machineFromText(text));
    }
}

}  // namespace
}  // namespace quarnex::testing
