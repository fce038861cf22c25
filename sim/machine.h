// A machine description read from a machine file: what the simulator serves.
#pragma once
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/system.h"

namespace quarnex::sim {

inline constexpr int kMaxLogicalProcessors = 1024;

// Key of a CPUID answer: leaf in the high half, sub-leaf in the low half.
inline uint64_t cpuidKey(uint32_t leaf, uint32_t subleaf) {
    return (uint64_t(leaf) << 32) | subleaf;
}

struct LogicalProcessor {
    std::map<uint64_t, CpuidResult> cpuid;  // this processor's own answers
    std::map<uint32_t, uint64_t> msr;
};

enum class PmTimerKind { bits24, bits32, stuck };

struct MemoryBlock {
    uint32_t address = 0;
    std::vector<uint8_t> bytes;
};

struct Machine {
    // Which spelling the file was read from: "native", "aida", "libcpuid", "cpuid-r".
    std::string spelling;
    // Statements before the first `cpu` line apply to every processor.
    std::map<uint64_t, CpuidResult> commonCpuid;
    std::map<uint32_t, uint64_t> commonMsr;
    std::vector<LogicalProcessor> cpus;  // at least one

    double coreMhz = 1000.0;
    double apicMhz = 100.0;
    PmTimerKind pmTimer = PmTimerKind::bits24;

    std::optional<uint16_t> acpiPm1aPort;
    uint32_t rsdpAddress = 0xF6A40;
    std::vector<MemoryBlock> memory;  // in file order; later blocks win
    bool tolmAbsent = false;
    // Key: bus << 16 | device << 11 | function << 8 | register.
    std::map<uint32_t, uint32_t> pci;

    std::optional<uint32_t> processors;
    uint16_t systemArchitecture = 0;
    uint32_t systemType = 586;
    uint16_t systemLevel = 6;

    std::optional<OsVersionRecord> os;
    bool wow64 = false;

    // The answer of CPUID on processor `cpu` (own statement first, then the
    // shared one, then zeros).
    CpuidResult cpuidOf(int cpu, uint32_t leaf, uint32_t subleaf) const;
    // The MSR of processor `cpu`; false when the file does not list it.
    bool msrOf(int cpu, uint32_t index, uint64_t& value) const;
    uint32_t processorCount() const {
        return processors ? *processors : uint32_t(cpus.size());
    }
};

}  // namespace quarnex::sim
