// The machine simulator: a system seam that answers from a machine
// description, over one simulated clock.
#pragma once
#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/system.h"
#include "core/tolm_abi.h"
#include "sim/machine.h"
#include "sim/physical_memory.h"

namespace quarnex::sim {

inline constexpr double kPmTimerMhz = 3.579545;
// Power-management-timer ticks per millisecond of sleep.
inline constexpr double kPmTicksPerMs = 3579.545;

// Windows forms processor groups of up to 64 logical processors; a process
// runs in one. The simulated process is as wide as the build.
inline constexpr size_t kWindowsGroupSize = 64;
inline constexpr bool kSixtyFourBitProcess = sizeof(void*) == 8;

// The physical page of the local-APIC registers.
inline constexpr uint32_t kApicPageAddress = 0xFEE00000u;
inline constexpr uint32_t kApicPageLength = 0x1000u;

class Simulator final : public SystemSeam {
public:
    explicit Simulator(Machine machine);
    ~Simulator();
    Simulator(const Simulator&) = delete;
    Simulator& operator=(const Simulator&) = delete;

    CpuidResult cpuid(uint32_t leaf, uint32_t subleaf) override;
    uint64_t readTimeStampCounter() override;
    bool setProcessAffinity(uint32_t mask) override;
    uint32_t setThreadAffinity(uint32_t mask) override;
    uint32_t pinnableProcessors() override;
    bool pinProcess(uint32_t index) override;
    void raisePriority() override;
    void restorePriority() override;
    void sleepMs(uint32_t ms) override;
    uint64_t monotonicMicros() override;
    SystemReport systemReport() override;
    bool osVersion(bool extendedRecord, OsVersionRecord& out) override;
    bool hasWow64Folder() override;
    const TolmEntryPoints* loadTolm() override;
    void showMessage(const char* text, const char* caption) override;
    uint32_t readMappedDword(uintptr_t linear) override;
    void writeMappedDword(uintptr_t linear, uint32_t value) override;

    const Machine& machine() const { return machine_; }
    // The logical processor the simulated thread runs on: the lowest set bit
    // of the thread mask, or the one the process was pinned to past it.
    int currentCpu() const { return currentCpu_; }
    uint64_t processMask() const { return processMask_; }
    uint64_t threadMask() const { return threadMask_; }

    // Simulated clock: power-management-timer ticks since load.
    uint64_t ticks() const { return ticks_; }
    void advanceTicks(uint64_t n) { ticks_ += n; }

    // What tests observe.
    struct Counters {
        uint64_t cpuid = 0;
        uint64_t processAffinity = 0;
        uint64_t threadAffinity = 0;
        uint64_t sleeps = 0;
        uint64_t sleptMs = 0;
    };
    const Counters& counters() const { return counters_; }
    int messagesShown() const { return messagesShown_; }
    const std::string& lastMessage() const { return lastMessage_; }
    const std::string& lastCaption() const { return lastCaption_; }
    int priorityRaised() const { return priorityRaised_; }

    // The simulated hardware-access component (sim/simulated_component.cpp).
    // Its entry points reach the simulator that loaded it last, while that
    // one lives; `tolm absent` makes loadTolm fail.
    int readMsr(uint32_t index, uint32_t value[2]);
    // Every register index asked of the component, read or not.
    const std::set<uint32_t>& registersAsked() const { return registersAsked_; }
    TolmMapping mapMemory(uint64_t address, uint32_t length);
    int unmapMemory(uintptr_t linear, uint32_t token);
    int unmapMemory(uintptr_t linear);
    int copyMemory(uint64_t address, uint32_t length, void** buffer);
    // Port input and output of `width` bytes (1, 2 or 4).
    uint32_t portIn(uint32_t port, int width);
    void portOut(uint32_t port, uint32_t value, int width);

    // What tests observe of the component: every request for physical
    // memory (mapping or copy), the mappings still open, the timer port.
    struct MemoryRequest {
        uint64_t address = 0;
        uint32_t length = 0;
        bool copy = false;
        bool granted = false;
    };
    const std::vector<MemoryRequest>& memoryRequests() const { return memoryRequests_; }
    std::vector<MemoryRequest> openMappings() const;
    std::optional<uint16_t> pmTimerPort() const { return pmTimerPort_; }
    uint64_t pmTimerReads() const { return pmTimerReads_; }

private:
    void updateCurrentCpu();

    // Local-APIC registers of one logical processor.
    struct ApicRegisters {
        uint32_t initialCount = 0;
        uint64_t initialCountTicks = 0;  // n0: the clock at the last initial-count write
        std::map<uint32_t, uint32_t> stored;
    };
    struct Mapping {
        uint64_t address = 0;
        std::vector<uint8_t> bytes;
    };
    bool grantable(uint64_t address, uint32_t length) const;
    void readPhysical(uint64_t address, uint8_t* out, uint32_t length);
    // The mapping that holds the dword at `linear`, and the dword's physical address.
    Mapping* mappingAt(uintptr_t linear, uint64_t& address);
    uint32_t readApic(uint32_t offset);
    void writeApic(uint32_t offset, uint32_t value);
    uint32_t readPmTimer();
    uint32_t pciIn(uint32_t port);
    void pciOut(uint32_t port, uint32_t value, int width);

    Machine machine_;
    // The logical processors the simulated process sees: every one on a
    // Linux-like system; on Windows (an `os` line) those of its processor
    // group of 64, the group's first 32 in a 32-bit process.
    uint32_t visible_ = 1;
    bool windows_ = false;
    uint64_t allMask_ = 0;
    uint64_t processMask_ = 0;
    uint64_t threadMask_ = 0;
    int currentCpu_ = 0;
    uint64_t ticks_ = 0;
    Counters counters_;
    int messagesShown_ = 0;
    std::string lastMessage_;
    std::string lastCaption_;
    int priorityRaised_ = 0;

    PhysicalMemory memory_;
    std::optional<uint16_t> pmTimerPort_;
    uint64_t pmTimerReads_ = 0;
    std::vector<ApicRegisters> apic_;
    std::map<uint32_t, Mapping> mappings_;  // by token
    uint32_t nextToken_ = 1;
    std::vector<MemoryRequest> memoryRequests_;
    std::set<uint32_t> registersAsked_;
    uint32_t pciAddress_ = 0;
    std::map<uint32_t, uint32_t> pci_;
};

// Installs a simulator as the system seam for its lifetime.
class ScopedSimulator {
public:
    explicit ScopedSimulator(Simulator& simulator) { installSeam(&simulator); }
    ~ScopedSimulator() { installSeam(nullptr); }
    ScopedSimulator(const ScopedSimulator&) = delete;
    ScopedSimulator& operator=(const ScopedSimulator&) = delete;
};

}  // namespace quarnex::sim
