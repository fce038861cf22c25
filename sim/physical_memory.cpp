#include "sim/physical_memory.h"

#include <algorithm>
#include <cstring>

#include "platform/root_pointer.h"

namespace quarnex::sim {

namespace {

void putDword(std::vector<uint8_t>& bytes, size_t offset, uint32_t value) {
    for (int i = 0; i < 4; ++i) bytes[offset + size_t(i)] = uint8_t(value >> (8 * i));
}

void putText(std::vector<uint8_t>& bytes, size_t offset, const char* text) {
    std::memcpy(bytes.data() + offset, text, std::strlen(text));
}

uint32_t dwordAt(const uint8_t* bytes) {
    return uint32_t(bytes[0]) | uint32_t(bytes[1]) << 8 | uint32_t(bytes[2]) << 16 | uint32_t(bytes[3]) << 24;
}

// Makes the bytes sum to zero (mod 256) through the checksum byte.
void setChecksum(std::vector<uint8_t>& bytes, size_t checksumOffset) {
    uint8_t sum = 0;
    for (uint8_t b : bytes) sum = uint8_t(sum + b);
    bytes[checksumOffset] = uint8_t(bytes[checksumOffset] - sum);
}

// A description-table header: signature, length, revision, checksum (9),
// OEM and creator fields.
std::vector<uint8_t> tableWithHeader(const char* signature, uint32_t length, uint8_t revision) {
    std::vector<uint8_t> table(length, 0);
    putText(table, 0, signature);
    putDword(table, 4, length);
    table[8] = revision;
    putText(table, 10, "QUARNX");
    putText(table, 16, "SIMULATD");
    putDword(table, 24, 1);
    putText(table, 28, "QSIM");
    putDword(table, 32, 1);
    return table;
}

MemoryBlock rootPointer(uint32_t address) {
    MemoryBlock block{address, std::vector<uint8_t>(kRootPointerBytes, 0)};
    putText(block.bytes, 0, "RSD PTR ");
    putText(block.bytes, 9, "QUARNX");
    putDword(block.bytes, 16, kRootTableAddress);
    setChecksum(block.bytes, 8);
    return block;
}

MemoryBlock rootTable() {
    MemoryBlock block{kRootTableAddress, tableWithHeader("RSDT", 0x28, 1)};
    putDword(block.bytes, 0x24, kFixedDescriptionTableAddress);
    setChecksum(block.bytes, 9);
    return block;
}

// An ACPI 1.0 fixed description table with the PM1a event and control
// blocks and the timer block; the timer's width in the flags.
MemoryBlock fixedDescriptionTable(uint16_t eventPort, PmTimerKind timer) {
    MemoryBlock block{kFixedDescriptionTableAddress, tableWithHeader("FACP", 0x74, 1)};
    std::vector<uint8_t>& t = block.bytes;
    putDword(t, 0x38, eventPort);
    putDword(t, 0x40, uint16_t(eventPort + 4));
    putDword(t, 0x4C, uint16_t(eventPort + 8));
    t[0x58] = 4;  // PM1 event block length
    t[0x59] = 2;  // PM1 control block length
    t[0x5B] = 4;  // timer block length
    if (timer == PmTimerKind::bits32) putDword(t, 0x70, 1u << 8);  // TMR_VAL_EXT
    setChecksum(t, 9);
    return block;
}

}  // namespace

PhysicalMemory::PhysicalMemory(const Machine& machine) {
    if (machine.acpiPm1aPort) {
        regions_.push_back(rootTable());
        regions_.push_back(fixedDescriptionTable(*machine.acpiPm1aPort, machine.pmTimer));
        regions_.push_back(rootPointer(machine.rsdpAddress));
    }
    regions_.insert(regions_.end(), machine.memory.begin(), machine.memory.end());
}

void PhysicalMemory::read(uint64_t address, uint8_t* out, uint32_t length) const {
    std::memset(out, 0, length);
    const uint64_t end = address + length;
    for (const MemoryBlock& region : regions_) {
        const uint64_t from = std::max<uint64_t>(address, region.address);
        const uint64_t to = std::min<uint64_t>(end, uint64_t(region.address) + region.bytes.size());
        if (from >= to) continue;
        std::memcpy(out + (from - address), region.bytes.data() + (from - region.address), size_t(to - from));
    }
}

std::optional<uint16_t> PhysicalMemory::pmTimerPort() const {
    std::vector<uint8_t> area(kFirmwareLength);
    read(kFirmwareAddress, area.data(), kFirmwareLength);
    const int32_t found = findRootPointer(area.data(), kFirmwareLength);
    if (found < 0) return std::nullopt;
    uint8_t dword[4];
    read(dwordAt(area.data() + found + kRootTableAddressOffset) + uint64_t(0x24), dword, 4);
    read(dwordAt(dword) + uint64_t(0x38), dword, 4);
    return uint16_t(dwordAt(dword) + 8);
}

}  // namespace quarnex::sim
