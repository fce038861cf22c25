// The physical memory of a simulated machine: the firmware tables that an
// `acpi` statement lays out and the `mem` blocks, zeros everywhere else.
#pragma once
#include <cstdint>
#include <optional>
#include <vector>

#include "sim/machine.h"

namespace quarnex::sim {

// Where an `acpi` statement puts the root table and the fixed description
// table (the root pointer goes where the statement says).
inline constexpr uint32_t kRootTableAddress = 0xE0000u;
inline constexpr uint32_t kFixedDescriptionTableAddress = 0xE0100u;

class PhysicalMemory {
public:
    explicit PhysicalMemory(const Machine& machine);

    // Fills `out` with the `length` bytes at `address`; bytes past 4 GB and
    // bytes no statement fills read as zeros.
    void read(uint64_t address, uint8_t* out, uint32_t length) const;

    // The port of the power-management timer: the PM1a event block that the
    // firmware tables in memory name, plus 8 (the first root pointer in the
    // firmware area, its root table's first entry, that table's event block).
    // None when memory holds no root pointer.
    std::optional<uint16_t> pmTimerPort() const;

private:
    // Later regions win where they overlap.
    std::vector<MemoryBlock> regions_;
};

}  // namespace quarnex::sim
