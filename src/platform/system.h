// The system seam: the only way the library reaches the operating system and
// the processor. Exactly one implementation is active: the native one of the
// target (Linux or Windows) or the machine simulator that tests and
// `quarnex --dump` install.
#pragma once
#include <cstddef>
#include <cstdint>

namespace quarnex {

struct TolmEntryPoints;

struct CpuidResult {
    uint32_t eax = 0;
    uint32_t ebx = 0;
    uint32_t ecx = 0;
    uint32_t edx = 0;
};

// What the system-information call reports about the processors.
struct SystemReport {
    uint32_t processorCount = 0;
    uint16_t architecture = 0;  // 0 x86, 1 MIPS, 2 Alpha, 3 PowerPC, ...
    uint32_t processorType = 0; // 386, 486, 586, ...
    uint16_t level = 0;
};

// What the operating system publishes of the ACPI tables itself, for
// firmware whose legacy area holds no root pointer (UEFI firmware).
struct PublishedAcpi {
    uint64_t rootPointer = 0;      // physical address of "RSD PTR "; 0 when not published
    bool eventBlockKnown = false;  // the fixed description table, as the system holds it
    uint32_t eventBlock = 0;       // its PM1a event block port (offset 0x38)
};

// The fields of the OS version record that identification reads.
struct OsVersionRecord {
    uint32_t major = 0;
    uint32_t minor = 0;
    uint32_t build = 0;
    uint32_t platform = 0;
};

class SystemSeam {
public:
    // CPUID on the logical processor the calling thread runs on.
    virtual CpuidResult cpuid(uint32_t leaf, uint32_t subleaf) = 0;
    virtual uint64_t readTimeStampCounter() = 0;
    // Process affinity; false when the system refuses the mask.
    virtual bool setProcessAffinity(uint32_t mask) = 0;
    // Thread affinity; returns the previous mask, 0 when refused.
    virtual uint32_t setThreadAffinity(uint32_t mask) = 0;
    // The logical processors the process can be pinned to one at a time
    // with pinProcess: every one the machine has on Linux, those of the
    // process's processor group in a 64-bit Windows process. 0 where only
    // 32-bit masks name them (a 32-bit Windows process sees at most 32).
    virtual uint32_t pinnableProcessors();
    // Sets the process affinity to the `index`th of those processors alone
    // (to 1 << index where pinnableProcessors is 0); false when refused.
    virtual bool pinProcess(uint32_t index);
    // Real-time class and time-critical thread for a measurement window,
    // then back to normal. A refusal is ignored.
    virtual void raisePriority() = 0;
    virtual void restorePriority() = 0;
    virtual void sleepMs(uint32_t ms) = 0;
    // Monotonic time in microseconds, used only to bound waits.
    virtual uint64_t monotonicMicros() = 0;
    virtual SystemReport systemReport() = 0;
    // The version query, extended record or basic record; false on failure.
    virtual bool osVersion(bool extendedRecord, OsVersionRecord& out) = 0;
    virtual bool hasWow64Folder() = 0;
    // Loads the hardware-access component and looks up its entry points;
    // nullptr when it cannot be loaded.
    virtual const TolmEntryPoints* loadTolm() = 0;
    // The full path loadTolm loads the component from, for a host that
    // tells its user where it looked; false when there is none (it cannot
    // be worked out, or the implementation loads no file).
    virtual bool tolmPath(char* out, size_t cap);
    virtual void showMessage(const char* text, const char* caption) = 0;
    // A dword of memory that the hardware-access component mapped at
    // `linear` (device registers such as the local APIC's, so every access
    // really reaches the memory). The native seams access it directly; the
    // simulator serves its simulated devices here.
    virtual uint32_t readMappedDword(uintptr_t linear);
    virtual void writeMappedDword(uintptr_t linear, uint32_t value);
    // What the system publishes of the ACPI tables; false when it publishes
    // nothing usable. Asked by the firmware probe only when the firmware
    // area was read and holds no root pointer. Only the Linux seam knows
    // where to look; the others answer false.
    virtual bool publishedAcpi(PublishedAcpi& out);

protected:
    ~SystemSeam() = default;
};

// The active implementation.
SystemSeam& seam();
// Installs an implementation; nullptr goes back to the native one.
void installSeam(SystemSeam* implementation);
// The native implementation of this target.
SystemSeam& nativeSeam();

}  // namespace quarnex
