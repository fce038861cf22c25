// Query code -1 on firmware whose area holds no root pointer (UEFI): the
// probe asks the system for what it publishes of the ACPI tables, through a
// seam that serves a simulated machine and a chosen publication.
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "sim/forwarding_seam.h"
#include "simulated_host.h"

using quarnex::PublishedAcpi;
using quarnex::sim::Simulator;
using quarnex::testing::machineFromText;

namespace {

// The simulator, with what the system publishes of the ACPI tables chosen
// by the test (the simulator itself publishes nothing).
class PublishingSystem final : public quarnex::sim::ForwardingSeam {
public:
    PublishingSystem(quarnex::sim::Machine machine, bool publishes, PublishedAcpi published)
        : ForwardingSeam(simulator_), simulator_(std::move(machine)), publishes_(publishes), published_(published) {
        quarnex::installSeam(this);
        quarnex::resetModuleState();
    }
    ~PublishingSystem() {
        quarnex::installSeam(nullptr);
        quarnex::resetModuleState();
    }
    PublishingSystem(const PublishingSystem&) = delete;
    PublishingSystem& operator=(const PublishingSystem&) = delete;

    bool publishedAcpi(PublishedAcpi& out) override {
        ++asked_;
        out = published_;
        return publishes_;
    }

    std::string probe() { return QvFunc(QV_FIRMWARE_PROBE, 0, "", nullptr); }
    Simulator& simulator() { return simulator_; }
    int asked() const { return asked_; }

private:
    Simulator simulator_;
    bool publishes_;
    PublishedAcpi published_;
    int asked_ = 0;
};

const std::string kHeader =
    "quarnex-machine 1\n"
    "cpuid 0 0000000B 756E6547 6C65746E 49656E69\n"
    "cpuid 1 000206A7 00100800 1F9AE3BF BFEBFBFF\n";

std::string hexByte(unsigned value) {
    char text[4];
    std::snprintf(text, sizeof text, " %02X", value & 0xFF);
    return text;
}

std::string memLine(uint32_t address, const std::vector<uint8_t>& bytes) {
    char head[24];
    std::snprintf(head, sizeof head, "mem %X", unsigned(address));
    std::string line = head;
    for (uint8_t b : bytes) line += hexByte(b);
    return line + "\n";
}

std::vector<uint8_t> dwordBytes(uint32_t value) {
    return {uint8_t(value), uint8_t(value >> 8), uint8_t(value >> 16), uint8_t(value >> 24)};
}

// A 20-byte root pointer naming `rootTable`; `sumFix` false leaves its
// checksum wrong, `signature` replaces "RSD PTR ".
std::string rootPointer(uint32_t address, uint32_t rootTable, bool sumFix = true,
                        const char* signature = "RSD PTR ") {
    std::vector<uint8_t> bytes(signature, signature + 8);
    bytes.resize(20, 0);
    bytes[9] = 'Q';  // OEM identifier
    const std::vector<uint8_t> table = dwordBytes(rootTable);
    std::copy(table.begin(), table.end(), bytes.begin() + 16);
    uint8_t sum = 0;
    for (uint8_t b : bytes) sum = uint8_t(sum + b);
    bytes[8] = uint8_t(bytes[8] + (sumFix ? uint8_t(-sum) : uint8_t(1 - sum)));
    return memLine(address, bytes);
}

// The UEFI layout: root pointer at 0x7FFE0000, root table at 0x7FFE1000,
// fixed description table at 0x7FFE2000 with its event block at 0x1800.
constexpr uint32_t kUefiRootPointer = 0x7FFE0000;
const std::string kUefiTables = memLine(0x7FFE1024, dwordBytes(0x7FFE2000)) +
                                memLine(0x7FFE2038, dwordBytes(0x1800));

PublishedAcpi published(uint64_t rootPointerAddress, bool eventBlockKnown, uint32_t eventBlock = 0) {
    PublishedAcpi p;
    p.rootPointer = rootPointerAddress;
    p.eventBlockKnown = eventBlockKnown;
    p.eventBlock = eventBlock;
    return p;
}

TEST(FirmwareFallback, WithoutARootPointerInTheAreaTheSystemsTablesAnswer) {
    const struct {
        const char* what;
        std::string memory;
        bool publishes;
        PublishedAcpi published;
        const char* answer;
    } cases[] = {
        {"root pointer the system names", rootPointer(kUefiRootPointer, 0x7FFE1000) + kUefiTables, true,
         published(kUefiRootPointer, true, 0x400), "6152"},
        {"root pointer without the event block", rootPointer(kUefiRootPointer, 0x7FFE1000) + kUefiTables, true,
         published(kUefiRootPointer, false), "6152"},
        {"no signature there: the system's fixed table",
         rootPointer(kUefiRootPointer, 0x7FFE1000, true, "RSD PTX ") + kUefiTables, true,
         published(kUefiRootPointer, true, 0x400), "1032"},
        {"a wrong checksum: the system's fixed table", rootPointer(kUefiRootPointer, 0x7FFE1000, false) + kUefiTables,
         true, published(kUefiRootPointer, true, 0x400), "1032"},
        {"only an extended root table: the system's fixed table", rootPointer(kUefiRootPointer, 0) + kUefiTables,
         true, published(kUefiRootPointer, true, 0x400), "1032"},
        {"only an extended root table, nothing else", rootPointer(kUefiRootPointer, 0) + kUefiTables, true,
         published(kUefiRootPointer, false), "0"},
        {"a root pointer past 4 GB cannot be read", kUefiTables, true, published(0x100000000ull, false), "0"},
        {"the system's fixed table alone", "", true, published(0, true, 0x400), "1032"},
        {"event block cut to 16 bits", "", true, published(0, true, 0x1FFF0), "65528"},
        {"nothing published", "", false, published(0, false), "0"},
    };
    for (const auto& c : cases) {
        PublishingSystem system(machineFromText(kHeader + c.memory), c.publishes, c.published);
        const std::string answer = system.probe();
        EXPECT_EQ(answer, c.answer) << c.what;
        EXPECT_EQ(system.asked(), 1) << c.what;
        const bool failed = answer == "0";
        EXPECT_EQ(quarnex::moduleState().record.acpiProbeFailed, failed ? 1u : 0u) << c.what;
        // A probe that found the port maps the APIC window as always.
        EXPECT_EQ(quarnex::moduleState().platform.apicWindow.linear != 0, !failed) << c.what;
    }
}

TEST(FirmwareFallback, TheRootPointerRouteReadsTwentyBytesThenTheTablesAsBefore) {
    PublishingSystem system(machineFromText(kHeader + rootPointer(kUefiRootPointer, 0x7FFE1000) + kUefiTables),
                            true, published(kUefiRootPointer, false));
    EXPECT_EQ(system.probe(), "6152");
    const auto& requests = system.simulator().memoryRequests();
    const std::vector<std::pair<uint64_t, uint32_t>> want = {
        {0xF0000, 0x10000}, {kUefiRootPointer, 20}, {0x7FFE1000, 0x72}, {0x7FFE2000, 0x72}, {0xFEE00300, 0x200}};
    ASSERT_EQ(requests.size(), want.size());
    for (size_t i = 0; i < want.size(); ++i) {
        EXPECT_EQ(requests[i].address, want[i].first) << i;
        EXPECT_EQ(requests[i].length, want[i].second) << i;
    }
    // Only the APIC window stays mapped.
    EXPECT_EQ(system.simulator().openMappings().size(), 1u);
}

TEST(FirmwareFallback, TheSystemIsAskedOnlyWhenTheAreaWasReadAndHeldNone) {
    // A root pointer in the area: the firmware's tables answer.
    PublishingSystem legacy(machineFromText(kHeader + "acpi 400\n"), true, published(0, true, 0x1800));
    EXPECT_EQ(legacy.probe(), "1032");
    EXPECT_EQ(legacy.asked(), 0);
}

TEST(FirmwareFallback, WithoutTheComponentTheSystemIsNotAsked) {
    PublishingSystem absent(machineFromText(kHeader + "tolm absent\n"), true, published(0, true, 0x400));
    EXPECT_EQ(absent.probe(), "0");
    EXPECT_EQ(absent.asked(), 0);
    EXPECT_EQ(quarnex::moduleState().record.acpiProbeFailed, 1u);
}

TEST(FirmwareFallback, TheSimulatorPublishesNothing) {
    quarnex::testing::SimulatedHost host(machineFromText(kHeader));
    PublishedAcpi out = published(1, true, 2);
    EXPECT_FALSE(host.simulator().publishedAcpi(out));
    EXPECT_EQ(out.rootPointer, 0u);
    EXPECT_FALSE(out.eventBlockKnown);
    EXPECT_EQ(host.ask(-1), "0");
}

}  // namespace
