// A system seam that hands every call on to another one; tests and
// benchmarks derive from it to watch or change a few calls of a simulated
// machine and leave the rest as they are.
#pragma once
#include "platform/system.h"

namespace quarnex::sim {

class ForwardingSeam : public SystemSeam {
public:
    explicit ForwardingSeam(SystemSeam& inner) : inner_(inner) {}

    CpuidResult cpuid(uint32_t leaf, uint32_t subleaf) override { return inner_.cpuid(leaf, subleaf); }
    uint64_t readTimeStampCounter() override { return inner_.readTimeStampCounter(); }
    bool setProcessAffinity(uint32_t mask) override { return inner_.setProcessAffinity(mask); }
    uint32_t setThreadAffinity(uint32_t mask) override { return inner_.setThreadAffinity(mask); }
    uint32_t pinnableProcessors() override { return inner_.pinnableProcessors(); }
    bool pinProcess(uint32_t index) override { return inner_.pinProcess(index); }
    void raisePriority() override { inner_.raisePriority(); }
    void restorePriority() override { inner_.restorePriority(); }
    void sleepMs(uint32_t ms) override { inner_.sleepMs(ms); }
    uint64_t monotonicMicros() override { return inner_.monotonicMicros(); }
    SystemReport systemReport() override { return inner_.systemReport(); }
    bool osVersion(bool extendedRecord, OsVersionRecord& out) override {
        return inner_.osVersion(extendedRecord, out);
    }
    bool hasWow64Folder() override { return inner_.hasWow64Folder(); }
    const TolmEntryPoints* loadTolm() override { return inner_.loadTolm(); }
    bool tolmPath(char* out, size_t cap) override { return inner_.tolmPath(out, cap); }
    void showMessage(const char* text, const char* caption) override { inner_.showMessage(text, caption); }
    uint32_t readMappedDword(uintptr_t linear) override { return inner_.readMappedDword(linear); }
    void writeMappedDword(uintptr_t linear, uint32_t value) override { inner_.writeMappedDword(linear, value); }
    bool publishedAcpi(PublishedAcpi& out) override { return inner_.publishedAcpi(out); }

protected:
    ~ForwardingSeam() = default;

private:
    SystemSeam& inner_;
};

}  // namespace quarnex::sim
