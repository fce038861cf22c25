// What the Linux seam reads of the ACPI tables the kernel publishes (the
// EFI system table's ACPI lines, the kernel's copy of the fixed description
// table), from stand-in files under a sysfs root of the test's own.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "platform/system.h"

namespace {

// A fixed description table of `length` bytes with its PM1a event block,
// its checksum made right unless `badSum`.
std::string fixedTable(uint32_t length, uint32_t eventBlock, bool badSum = false, const char* signature = "FACP") {
    std::string table(length, '\0');
    table.replace(0, 4, signature, 4);
    for (int i = 0; i < 4; ++i) table[size_t(4 + i)] = char(length >> (8 * i));
    if (length >= 0x3C) {
        for (int i = 0; i < 4; ++i) table[size_t(0x38 + i)] = char(eventBlock >> (8 * i));
    }
    uint8_t sum = 0;
    for (char c : table) sum = uint8_t(sum + uint8_t(c));
    if (length > 9) table[9] = char(uint8_t(table[9]) - sum + (badSum ? 1 : 0));
    return table;
}

class PublishedAcpiOnLinux : public ::testing::Test {
protected:
    void SetUp() override {
        char pattern[] = "/tmp/quarnex-sysfs-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        root_ = pattern;
        setenv("QUARNEX_SYSFS_ROOT", root_.c_str(), 1);
        mkdir((root_ + "/firmware").c_str(), 0755);
        mkdir((root_ + "/firmware/efi").c_str(), 0755);
        mkdir((root_ + "/firmware/acpi").c_str(), 0755);
        mkdir((root_ + "/firmware/acpi/tables").c_str(), 0755);
    }
    void TearDown() override {
        unsetenv("QUARNEX_SYSFS_ROOT");
        std::system(("rm -rf '" + root_ + "'").c_str());
    }
    void write(const std::string& file, const std::string& bytes) {
        std::ofstream out(root_ + "/firmware/" + file, std::ios::binary | std::ios::trunc);
        out << bytes;
    }
    void remove(const std::string& file) { unlink((root_ + "/firmware/" + file).c_str()); }
    quarnex::PublishedAcpi read(bool& published) {
        quarnex::PublishedAcpi out;
        out.rootPointer = 0xBAD;
        out.eventBlock = 0xBAD;
        published = quarnex::nativeSeam().publishedAcpi(out);
        return out;
    }

    std::string root_;
};

TEST_F(PublishedAcpiOnLinux, TheRootPointerFromTheSystemTable) {
    const struct {
        const char* what;
        std::string systab;
        uint64_t address;  // 0: none
    } cases[] = {
        {"both lines: ACPI20 wins", "ACPI20=0x7ffbe014\nACPI=0x7ffbe000\nSMBIOS=0x7fe00000\n", 0x7ffbe014},
        {"ACPI20 wins in any order", "SMBIOS=0x1000\nACPI=0x7ffbe000\nACPI20=0x17ffbe014\n", 0x17ffbe014},
        {"ACPI alone", "SMBIOS=0x7fe00000\nACPI=0x7ffbe000\n", 0x7ffbe000},
        {"upper-case digits", "ACPI20=0x7FFBE014\n", 0x7ffbe014},
        {"sixteen digits", "ACPI20=0xffffffff7ffbe014\n", 0xffffffff7ffbe014},
        {"no ACPI line", "SMBIOS=0x7fe00000\nSMBIOS3=0x7fe10000\n", 0},
        {"empty file", "", 0},
        {"a line cut short", "ACPI20=0x7ffbe014", 0},
        {"no 0x", "ACPI20=7ffbe014\n", 0},
        {"no digits", "ACPI20=0x\n", 0},
        {"not a digit", "ACPI20=0x7ffbe01g\n", 0},
        {"a blank inside", "ACPI20=0x 7ffbe014\n", 0},
        {"trailing blank", "ACPI20=0x7ffbe014 \n", 0},
        {"seventeen digits", "ACPI20=0x17ffbe01400000000\n", 0},
        {"address 0", "ACPI20=0x0\nACPI=0x7ffbe000\n", 0},
        {"a malformed ACPI20 line spoils the file", "ACPI20=0xzz\nACPI=0x7ffbe000\n", 0},
        {"a key twice", "ACPI20=0x1000\nACPI20=0x2000\n", 0},
        {"larger than the kernel writes", "ACPI20=0x7ffbe014\n" + std::string(5000, '#') + "\n", 0},
    };
    for (const auto& c : cases) {
        write("efi/systab", c.systab);
        bool published = false;
        const quarnex::PublishedAcpi got = read(published);
        EXPECT_EQ(got.rootPointer, c.address) << c.what;
        EXPECT_EQ(published, c.address != 0) << c.what;  // no fixed table here
        EXPECT_FALSE(got.eventBlockKnown) << c.what;
        EXPECT_EQ(got.eventBlock, 0u) << c.what;
    }
}

TEST_F(PublishedAcpiOnLinux, TheEventBlockFromTheKernelsFixedTable) {
    const struct {
        const char* what;
        std::string table;
        uint32_t eventBlock;  // 0: the table is not used
    } cases[] = {
        {"a revision 6 table", fixedTable(276, 0x1800), 0x1800},
        {"just long enough", fixedTable(0x3C, 0x400), 0x400},
        {"too short for the field", fixedTable(0x3B, 0x400), 0},
        {"length field not the file's", fixedTable(276, 0x1800).substr(0, 200), 0},
        {"wrong checksum", fixedTable(276, 0x1800, true), 0},
        {"another table", fixedTable(276, 0x1800, false, "APIC"), 0},
        {"no event block (hardware-reduced)", fixedTable(276, 0), 0},
        {"larger than any revision", fixedTable(2000, 0x1800), 0},
        {"empty", "", 0},
    };
    write("efi/systab", "SMBIOS=0x7fe00000\n");
    for (const auto& c : cases) {
        write("acpi/tables/FACP", c.table);
        bool published = false;
        const quarnex::PublishedAcpi got = read(published);
        EXPECT_EQ(got.eventBlockKnown, c.eventBlock != 0) << c.what;
        EXPECT_EQ(got.eventBlock, c.eventBlock) << c.what;
        EXPECT_EQ(published, c.eventBlock != 0) << c.what;
        EXPECT_EQ(got.rootPointer, 0u) << c.what;
    }
}

TEST_F(PublishedAcpiOnLinux, BothOrNeither) {
    write("efi/systab", "ACPI20=0x7ffbe014\n");
    write("acpi/tables/FACP", fixedTable(244, 0x408));
    bool published = false;
    quarnex::PublishedAcpi got = read(published);
    EXPECT_TRUE(published);
    EXPECT_EQ(got.rootPointer, 0x7ffbe014u);
    EXPECT_TRUE(got.eventBlockKnown);
    EXPECT_EQ(got.eventBlock, 0x408u);

    // What a BIOS machine, or a user who may not read the table, has.
    remove("efi/systab");
    remove("acpi/tables/FACP");
    got = read(published);
    EXPECT_FALSE(published);
    EXPECT_EQ(got.rootPointer, 0u);
    EXPECT_FALSE(got.eventBlockKnown);
}

}  // namespace
