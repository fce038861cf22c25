// The machine simulator: a system seam that answers from a machine
// description, over one simulated clock.
#pragma once
#include <cstdint>
#include <string>

#include "platform/system.h"
#include "sim/machine.h"

namespace quarnex::sim {

inline constexpr double kPmTimerMhz = 3.579545;
// Power-management-timer ticks per millisecond of sleep.
inline constexpr double kPmTicksPerMs = 3579.545;

class Simulator final : public SystemSeam {
public:
    explicit Simulator(Machine machine);

    CpuidResult cpuid(uint32_t leaf, uint32_t subleaf) override;
    uint64_t readTimeStampCounter() override;
    bool setProcessAffinity(uint32_t mask) override;
    uint32_t setThreadAffinity(uint32_t mask) override;
    void raisePriority() override;
    void restorePriority() override;
    void sleepMs(uint32_t ms) override;
    uint64_t monotonicMicros() override;
    SystemReport systemReport() override;
    bool osVersion(bool extendedRecord, OsVersionRecord& out) override;
    bool hasWow64Folder() override;
    const TolmEntryPoints* loadTolm() override;
    void showMessage(const char* text, const char* caption) override;

    const Machine& machine() const { return machine_; }
    // The logical processor the simulated thread runs on: the lowest set bit
    // of the thread mask.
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

private:
    void updateCurrentCpu();

    Machine machine_;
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
