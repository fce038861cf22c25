// Query code -1 of the quarnex command on a UEFI machine as Linux shows it:
// the real libtolm.so.1 over a stand-in /dev/mem whose firmware area holds no
// root pointer, and a stand-in sysfs with the kernel's ACPI publications.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "command_run.h"

namespace {

class UefiMachineOnLinux : public ::testing::Test {
protected:
    void SetUp() override {
        char pattern[] = "/tmp/quarnex-uefi-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        top_ = pattern;
        for (const char* folder : {"/dev", "/sys", "/sys/firmware", "/sys/firmware/efi", "/sys/firmware/acpi",
                                   "/sys/firmware/acpi/tables"}) {
            mkdir((top_ + folder).c_str(), 0755);
        }
        // Memory up to 1.5 MB: the firmware area empty, the tables above 1 MB
        // (root pointer 0x100000, root table 0x101000, fixed description
        // table 0x102000 with its event block at 0x1800).
        std::vector<uint8_t> rootPointer = {'R', 'S', 'D', ' ', 'P', 'T', 'R', ' ', 0, 'Q', 0, 0, 0, 0, 0, 0,
                                            0x00, 0x10, 0x10, 0x00};
        uint8_t sum = 0;
        for (uint8_t b : rootPointer) sum = uint8_t(sum + b);
        rootPointer[8] = uint8_t(-sum);
        memory_.assign(0x180000, 0);
        place(0x100000, rootPointer);
        place(0x101024, {0x00, 0x20, 0x10, 0x00});
        place(0x102038, {0x00, 0x18, 0x00, 0x00});
    }
    void TearDown() override { std::system(("rm -rf '" + top_ + "'").c_str()); }

    void place(size_t address, const std::vector<uint8_t>& bytes) {
        std::copy(bytes.begin(), bytes.end(), memory_.begin() + long(address));
    }
    void write(const std::string& file, const std::string& bytes) {
        std::ofstream(top_ + file, std::ios::binary | std::ios::trunc) << bytes;
    }
    // The kernel's fixed description table, 0x3C bytes, event block 0x400.
    static std::string fixedTable() {
        std::string table(0x3C, '\0');
        table.replace(0, 4, "FACP");
        table[4] = 0x3C;
        table[0x39] = 0x04;
        uint8_t sum = 0;
        for (char c : table) sum = uint8_t(sum + uint8_t(c));
        table[9] = char(-sum);
        return table;
    }
    std::string probe() {
        write("/dev/mem", std::string(memory_.begin(), memory_.end()));
        const CommandRun run = runCommand("--query -1", "QUARNEX_TOLM_DEVICE_ROOT='" + top_ + "/dev' QUARNEX_SYSFS_ROOT='" +
                                                            top_ + "/sys'");
        EXPECT_EQ(run.status, 0) << run.err;
        return run.out;
    }

    std::string top_;
    std::vector<uint8_t> memory_;
};

TEST_F(UefiMachineOnLinux, TheKernelsPublicationsStandInForTheFirmwareArea) {
    const struct {
        const char* what;
        const char* systab;  // nullptr: no file
        bool fixedTable;
        const char* answer;
    } cases[] = {
        {"the root pointer the kernel names", "ACPI20=0x100000\nSMBIOS=0xF0000\n", true, "6152\n"},
        {"no systab: the kernel's fixed table", nullptr, true, "1032\n"},
        {"a systab line cut short, no fixed table", "ACPI20=0x100000", false, "0\n"},
        {"a systab address without a root pointer, no fixed table", "ACPI=0x100010\n", false, "0\n"},
        {"nothing published", nullptr, false, "0\n"},
    };
    for (const auto& c : cases) {
        std::system(("rm -f '" + top_ + "/sys/firmware/efi/systab' '" + top_ + "/sys/firmware/acpi/tables/FACP'")
                        .c_str());
        if (c.systab) write("/sys/firmware/efi/systab", c.systab);
        if (c.fixedTable) write("/sys/firmware/acpi/tables/FACP", fixedTable());
        EXPECT_EQ(probe(), c.answer) << c.what;
    }
}

TEST_F(UefiMachineOnLinux, ARootPointerInTheFirmwareAreaStillWins) {
    // The same root pointer copied to 0xF6A40.
    place(0xF6A40, std::vector<uint8_t>(memory_.begin() + 0x100000, memory_.begin() + 0x100014));
    write("/sys/firmware/acpi/tables/FACP", fixedTable());
    EXPECT_EQ(probe(), "6152\n");
}

}  // namespace
