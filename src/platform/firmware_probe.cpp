// Query code -1: the power-management timer port from the ACPI tables, and
// the local-APIC timer window.

#include <cstring>

#include "core/module_state.h"
#include "core/processor_record.h"
#include "platform/hardware_access.h"
#include "platform/root_pointer.h"
#include "platform/system.h"

namespace quarnex {

namespace {

// Root table and fixed description table: what is read and the fields used.
constexpr uint32_t kTableBytes = 0x72;
constexpr uint32_t kFirstEntryOffset = 0x24;      // root table: first entry
constexpr uint32_t kPm1aEventBlockOffset = 0x38;  // fixed description table
constexpr uint32_t kPmTimerAfterEventBlock = 8;

// Windows 8 (version 6.2) refuses mappings of the firmware area: the probe
// copies the bytes there instead, and leaves the APIC alone.
bool onWindows8() {
    const uint8_t code = moduleState().platform.osVersionCode;
    return code == 22 || code == 23;
}

// Where the copies of the Windows 8 path land; large enough for the whole
// firmware area, and module-wide so that a probe allocates nothing.
uint8_t copyArea[kFirmwareLength];

// Physical bytes read by the probe: a copy or a mapping.
struct FirmwareBytes {
    const uint8_t* bytes = nullptr;
    PhysicalMapping mapping;
};

bool readFirmware(uint64_t address, uint32_t length, FirmwareBytes& out) {
    out = FirmwareBytes{};
    if (onWindows8()) {
        if (!copyPhysical(address, length, copyArea)) return false;
        out.bytes = copyArea;
    } else {
        out.mapping = mapPhysical(address, length);
        out.bytes = out.mapping.bytes;
    }
    return out.bytes != nullptr;
}

// A copy needs no release; a mapping is unmapped.
void releaseFirmware(FirmwareBytes& read) {
    unmapPhysical(read.mapping);
    read.bytes = nullptr;
}

uint32_t dwordAt(const uint8_t* bytes, uint32_t offset) {
    const uint8_t* p = bytes + offset;
    return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}

// Reads the dword at `offset` of the `length` bytes at `address`; false when
// they cannot be read.
bool readTableDword(uint32_t address, uint32_t length, uint32_t offset, uint32_t& value) {
    FirmwareBytes table;
    if (!readFirmware(address, length, table)) return false;
    value = dwordAt(table.bytes, offset);
    releaseFirmware(table);
    return true;
}

uint16_t portAfterEventBlock(uint32_t eventBlock) { return uint16_t(eventBlock + kPmTimerAfterEventBlock); }

// Root table, fixed description table: the port of the power-management
// timer; false when a read fails.
bool pmTimerPortFromRootTable(uint32_t rootTable, uint16_t& port) {
    uint32_t descriptionTable = 0;
    uint32_t eventBlock = 0;
    if (!readTableDword(rootTable, kTableBytes, kFirstEntryOffset, descriptionTable)) return false;
    if (!readTableDword(descriptionTable, kTableBytes, kPm1aEventBlockOffset, eventBlock)) return false;
    port = portAfterEventBlock(eventBlock);
    return true;
}

// The root table named by the root pointer at `address`, an address the
// system gave: the signature must be there, the first 20 bytes must sum to
// zero and the root table's address must not be 0 (firmware that has only
// the extended root table leaves it so).
bool rootTableFromRootPointerAt(uint64_t address, uint32_t& rootTable) {
    FirmwareBytes pointer;
    if (!readFirmware(address, kRootPointerBytes, pointer)) return false;
    uint8_t sum = 0;
    for (uint32_t i = 0; i < kRootPointerBytes; ++i) sum = uint8_t(sum + pointer.bytes[i]);
    const bool valid = sum == 0 && std::memcmp(pointer.bytes, kRootPointerSignature, sizeof kRootPointerSignature) == 0;
    rootTable = dwordAt(pointer.bytes, kRootTableAddressOffset);
    releaseFirmware(pointer);
    return valid && rootTable != 0;
}

// Firmware whose area holds no root pointer (UEFI) leaves the tables to the
// system: the root pointer at the address it publishes, read on as above,
// else the event block of the fixed description table it holds itself.
bool pmTimerPortFromSystem(uint16_t& port) {
    PublishedAcpi published;
    if (!seam().publishedAcpi(published)) return false;
    uint32_t rootTable = 0;
    if (published.rootPointer != 0 && rootTableFromRootPointerAt(published.rootPointer, rootTable) &&
        pmTimerPortFromRootTable(rootTable, port)) {
        return true;
    }
    if (!published.eventBlockKnown) return false;
    port = portAfterEventBlock(published.eventBlock);
    return true;
}

// Root pointer, root table, fixed description table: the port of the
// power-management timer; false when a read fails or no root pointer is
// found.
bool lookUpPmTimerPort(uint16_t& port) {
    FirmwareBytes area;
    if (!readFirmware(kFirmwareAddress, kFirmwareLength, area)) return false;
    const int32_t found = findRootPointer(area.bytes, kFirmwareLength);
    const uint32_t rootTable = found < 0 ? 0 : dwordAt(area.bytes, uint32_t(found) + kRootTableAddressOffset);
    releaseFirmware(area);
    if (found < 0) return pmTimerPortFromSystem(port);
    return pmTimerPortFromRootTable(rootTable, port);
}

}  // namespace

uint16_t ProcessorRecord::probeFirmware() {
    acpiProbeFailed = 0;
    bindHardwareAccess();
    uint16_t port = 0;
    if (!lookUpPmTimerPort(port)) {
        acpiProbeFailed = 1;
        return 0;
    }
    mapApicWindow();
    return port;
}

// The window is never released: a later probe maps it again and keeps the
// new mapping.
void ProcessorRecord::mapApicWindow() {
    if (onWindows8()) return;
    const PhysicalMapping mapping = mapPhysical(kApicWindowAddress, kApicWindowLength);
    ApicWindow& window = moduleState().platform.apicWindow;
    window.linear = mapping.linear;
    window.token = mapping.token;
    if (window.linear == 0) acpiProbeFailed = 1;
}

}  // namespace quarnex
