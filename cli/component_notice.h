// The native seam as the command installs it: every call goes to the
// native implementation; when the library reports that it could not load
// the hardware-access component, the command adds on stderr the full path
// it was looked for at.
#pragma once
#include "platform/system.h"

namespace quarnex::cli {

class ComponentNoticeSeam final : public SystemSeam {
public:
    explicit ComponentNoticeSeam(SystemSeam& inner) : inner_(inner) {}

    CpuidResult cpuid(uint32_t leaf, uint32_t subleaf) override { return inner_.cpuid(leaf, subleaf); }
    uint64_t readTimeStampCounter() override { return inner_.readTimeStampCounter(); }
    bool setProcessAffinity(uint32_t mask) override { return inner_.setProcessAffinity(mask); }
    uint32_t setThreadAffinity(uint32_t mask) override { return inner_.setThreadAffinity(mask); }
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
    void showMessage(const char* text, const char* caption) override;
    uint32_t readMappedDword(uintptr_t linear) override { return inner_.readMappedDword(linear); }
    void writeMappedDword(uintptr_t linear, uint32_t value) override { inner_.writeMappedDword(linear, value); }

private:
    SystemSeam& inner_;
};

// Installs a ComponentNoticeSeam over the native seam for its lifetime.
class ScopedComponentNotice {
public:
    ScopedComponentNotice() : seam_(nativeSeam()) { installSeam(&seam_); }
    ~ScopedComponentNotice() { installSeam(nullptr); }
    ScopedComponentNotice(const ScopedComponentNotice&) = delete;
    ScopedComponentNotice& operator=(const ScopedComponentNotice&) = delete;

private:
    ComponentNoticeSeam seam_;
};

}  // namespace quarnex::cli
