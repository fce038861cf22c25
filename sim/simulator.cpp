#include "sim/simulator.h"

#include <cmath>

namespace quarnex::sim {

Simulator::Simulator(Machine machine) : machine_(std::move(machine)), memory_(machine_) {
    if (machine_.cpus.empty()) machine_.cpus.resize(1);
    pmTimerPort_ = memory_.pmTimerPort();
    apic_.resize(machine_.cpus.size());
    pci_ = machine_.pci;
    windows_ = machine_.os.has_value();
    size_t n = machine_.cpus.size();
    if (windows_ && n > kWindowsGroupSize) n = kWindowsGroupSize;
    if (windows_ && !kSixtyFourBitProcess && n > 32) n = 32;
    visible_ = uint32_t(n);
    allMask_ = n >= 64 ? ~uint64_t(0) : (uint64_t(1) << n) - 1;
    processMask_ = allMask_;
    threadMask_ = allMask_;
    updateCurrentCpu();
}

void Simulator::updateCurrentCpu() {
    int cpu = 0;
    while (cpu < 63 && !(threadMask_ >> cpu & 1)) ++cpu;
    currentCpu_ = cpu;
}

CpuidResult Simulator::cpuid(uint32_t leaf, uint32_t subleaf) {
    ++counters_.cpuid;
    return machine_.cpuidOf(currentCpu_, leaf, subleaf);
}

// The time-stamp counter runs at `clock core` over the simulated clock.
uint64_t Simulator::readTimeStampCounter() {
    return uint64_t(std::floor(machine_.coreMhz * double(ticks_) / kPmTimerMhz));
}

bool Simulator::setProcessAffinity(uint32_t mask) {
    ++counters_.processAffinity;
    if (mask == 0 || (mask & ~allMask_) != 0) return false;
    processMask_ = mask;
    threadMask_ = mask;
    updateCurrentCpu();
    return true;
}

// A 32-bit Windows process sees at most 32 processors, every one of which
// its masks name; elsewhere the process is pinned past its masks.
uint32_t Simulator::pinnableProcessors() { return windows_ && !kSixtyFourBitProcess ? 0 : visible_; }

bool Simulator::pinProcess(uint32_t index) {
    if (pinnableProcessors() == 0) return SystemSeam::pinProcess(index);
    ++counters_.processAffinity;
    if (index >= visible_) return false;
    processMask_ = index < 64 ? uint64_t(1) << index : 0;
    threadMask_ = processMask_;
    currentCpu_ = int(index);
    return true;
}

uint32_t Simulator::setThreadAffinity(uint32_t mask) {
    ++counters_.threadAffinity;
    if (mask == 0 || (mask & ~processMask_) != 0) return 0;
    const uint64_t previous = threadMask_;
    threadMask_ = mask;
    updateCurrentCpu();
    return uint32_t(previous);
}

void Simulator::raisePriority() { ++priorityRaised_; }

void Simulator::restorePriority() {
    if (priorityRaised_ > 0) --priorityRaised_;
}

void Simulator::sleepMs(uint32_t ms) {
    ++counters_.sleeps;
    counters_.sleptMs += ms;
    ticks_ += uint64_t(std::floor(double(ms) * kPmTicksPerMs));
}

uint64_t Simulator::monotonicMicros() { return uint64_t(std::floor(double(ticks_) / kPmTimerMhz)); }

SystemReport Simulator::systemReport() {
    SystemReport report;
    report.processorCount = machine_.processorCount();
    report.architecture = machine_.systemArchitecture;
    report.processorType = machine_.systemType;
    report.level = machine_.systemLevel;
    return report;
}

bool Simulator::osVersion(bool /*extendedRecord*/, OsVersionRecord& out) {
    if (!machine_.os) return false;
    out = *machine_.os;
    return true;
}

bool Simulator::hasWow64Folder() { return machine_.wow64; }

void Simulator::showMessage(const char* text, const char* caption) {
    ++messagesShown_;
    lastMessage_ = text ? text : "";
    lastCaption_ = caption ? caption : "";
}

}  // namespace quarnex::sim
