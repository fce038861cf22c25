#include "platform/linux/published_acpi.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/linux/device_files.h"

namespace quarnex {

namespace {

constexpr const char* kDefaultSysfsRoot = "/sys";
constexpr const char* kSystabFile = "firmware/efi/systab";
constexpr const char* kFixedTableFile = "firmware/acpi/tables/FACP";

// The kernel writes a few short lines to systab, and the fixed description
// table is 276 bytes in the newest revisions; anything larger is not what
// is expected here.
constexpr size_t kSystabCap = 4096;
constexpr size_t kFixedTableCap = 1024;

constexpr size_t kTableLengthOffset = 4;
constexpr size_t kPm1aEventBlockOffset = 0x38;
constexpr size_t kFixedTableMinimum = kPm1aEventBlockOffset + 4;

const char* sysfsRoot() {
    const char* root = secure_getenv(kSysfsRootVariable);
    return root && *root ? root : kDefaultSysfsRoot;
}

// Reads all of SYSFS/`file` into `out`; the byte count, or -1 when it cannot
// be read or holds more than `cap` bytes.
long readWhole(const char* file, uint8_t* out, size_t cap) {
    char path[4096];
    const int n = std::snprintf(path, sizeof path, "%s/%s", sysfsRoot(), file);
    if (n < 0 || size_t(n) >= sizeof path) return -1;
    // A regular file, as sysfs has them; a FIFO in its place would block.
    const int fd = openAcceptedFile(path, O_RDONLY, kRegularFileOnly);
    if (fd < 0) return -1;
    size_t used = 0;
    bool failed = false;
    for (;;) {
        uint8_t extra = 0;
        const bool full = used == cap;
        const ssize_t got = full ? read(fd, &extra, 1) : read(fd, out + used, cap - used);
        if (got < 0) {
            failed = true;
            break;
        }
        if (got == 0) break;
        if (full) {
            failed = true;  // larger than expected
            break;
        }
        used += size_t(got);
    }
    close(fd);
    return failed ? -1 : long(used);
}

// "0x" and one to sixteen hexadecimal digits, the whole of [begin, end).
bool parseAddress(const char* begin, const char* end, uint64_t& value) {
    if (end - begin < 3 || begin[0] != '0' || begin[1] != 'x' || end - begin > 18) return false;
    uint64_t v = 0;
    for (const char* p = begin + 2; p < end; ++p) {
        const char c = *p;
        unsigned digit = 0;
        if (c >= '0' && c <= '9') digit = unsigned(c - '0');
        else if (c >= 'a' && c <= 'f') digit = unsigned(c - 'a' + 10);
        else if (c >= 'A' && c <= 'F') digit = unsigned(c - 'A' + 10);
        else return false;
        v = v << 4 | digit;
    }
    value = v;
    return true;
}

// The root pointer's address from systab: the ACPI20= line, else the ACPI=
// line. Every such line must be whole (ended by a newline) and hold a
// non-zero address; one that does not makes the file unusable, as does a
// key that appears twice.
uint64_t rootPointerFromSystab() {
    char text[kSystabCap];
    const long length = readWhole(kSystabFile, reinterpret_cast<uint8_t*>(text), sizeof text);
    if (length <= 0) return 0;
    uint64_t acpi20 = 0, acpi10 = 0;
    const char* const end = text + length;
    for (const char* line = text; line < end;) {
        const char* const newline = static_cast<const char*>(std::memchr(line, '\n', size_t(end - line)));
        const char* const lineEnd = newline ? newline : end;
        uint64_t* slot = nullptr;
        size_t keyLength = 0;
        if (lineEnd - line >= 7 && std::memcmp(line, "ACPI20=", 7) == 0) {
            slot = &acpi20;
            keyLength = 7;
        } else if (lineEnd - line >= 5 && std::memcmp(line, "ACPI=", 5) == 0) {
            slot = &acpi10;
            keyLength = 5;
        }
        if (slot) {
            uint64_t address = 0;
            if (!newline || *slot != 0 || !parseAddress(line + keyLength, lineEnd, address) || address == 0) {
                return 0;
            }
            *slot = address;
        }
        line = lineEnd + 1;
    }
    return acpi20 != 0 ? acpi20 : acpi10;
}

uint32_t dwordAt(const uint8_t* bytes, size_t offset) {
    const uint8_t* p = bytes + offset;
    return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}

// The PM1a event block of the kernel's copy of the fixed description table:
// signature "FACP", a length that is the file's and reaches the field, bytes
// that sum to zero, and a block that is there (hardware-reduced platforms
// have none and leave it 0).
bool eventBlockFromFixedTable(uint32_t& eventBlock) {
    uint8_t table[kFixedTableCap];
    const long length = readWhole(kFixedTableFile, table, sizeof table);
    if (length < long(kFixedTableMinimum)) return false;
    if (std::memcmp(table, "FACP", 4) != 0 || dwordAt(table, kTableLengthOffset) != uint32_t(length)) return false;
    uint8_t sum = 0;
    for (long i = 0; i < length; ++i) sum = uint8_t(sum + table[i]);
    if (sum != 0) return false;
    eventBlock = dwordAt(table, kPm1aEventBlockOffset);
    return eventBlock != 0;
}

}  // namespace

bool readPublishedAcpi(PublishedAcpi& out) {
    out = PublishedAcpi{};
    out.rootPointer = rootPointerFromSystab();
    out.eventBlockKnown = eventBlockFromFixedTable(out.eventBlock);
    if (!out.eventBlockKnown) out.eventBlock = 0;
    return out.rootPointer != 0 || out.eventBlockKnown;
}

}  // namespace quarnex
