// Test helper for the model-name tests: a system seam that answers CPUID
// from a table the test edits, counts the CPUID calls per leaf, and does
// nothing else.
#pragma once
#include <cstdint>
#include <cstring>
#include <map>

#include "api/module_reset.h"
#include "core/module_state.h"
#include "platform/system.h"

namespace quarnex::testing {

class CpuidTableSeam final : public SystemSeam {
public:
    CpuidTableSeam() {
        installSeam(this);
        resetModuleState();
    }
    ~CpuidTableSeam() {
        installSeam(nullptr);
        resetModuleState();
    }
    CpuidTableSeam(const CpuidTableSeam&) = delete;
    CpuidTableSeam& operator=(const CpuidTableSeam&) = delete;

    // Leaf 0 with the vendor text (EBX, EDX, ECX) and the highest leaf.
    void setVendor(const char* vendor, uint32_t maxLeaf = 0xD) {
        CpuidResult r;
        r.eax = maxLeaf;
        std::memcpy(&r.ebx, vendor, 4);
        std::memcpy(&r.edx, vendor + 4, 4);
        std::memcpy(&r.ecx, vendor + 8, 4);
        leaves[0] = r;
    }
    void set(uint32_t leaf, uint32_t eax, uint32_t ebx, uint32_t ecx, uint32_t edx) {
        leaves[leaf] = CpuidResult{eax, ebx, ecx, edx};
    }
    // The brand string in leaves 0x80000002 to 0x80000004.
    void setBrand(const char* brand) {
        char text[48] = {};
        std::strncpy(text, brand, sizeof text);
        for (uint32_t i = 0; i < 3; ++i) {
            CpuidResult r;
            std::memcpy(&r, text + 16 * i, 16);
            leaves[0x80000002 + i] = r;
        }
    }
    unsigned callsOf(uint32_t leaf) const {
        auto it = calls.find(leaf);
        return it == calls.end() ? 0 : it->second;
    }

    std::map<uint32_t, CpuidResult> leaves;
    std::map<uint32_t, unsigned> calls;

    CpuidResult cpuid(uint32_t leaf, uint32_t) override {
        ++calls[leaf];
        auto it = leaves.find(leaf);
        return it == leaves.end() ? CpuidResult{} : it->second;
    }
    uint64_t readTimeStampCounter() override { return 0; }
    bool setProcessAffinity(uint32_t) override { return true; }
    uint32_t setThreadAffinity(uint32_t) override { return 1; }
    void raisePriority() override {}
    void restorePriority() override {}
    void sleepMs(uint32_t) override {}
    uint64_t monotonicMicros() override { return 0; }
    SystemReport systemReport() override { return SystemReport{1, 0, 586, 6}; }
    bool osVersion(bool, OsVersionRecord&) override { return false; }
    bool hasWow64Folder() override { return false; }
    const TolmEntryPoints* loadTolm() override { return nullptr; }
    void showMessage(const char*, const char*) override {}
};

}  // namespace quarnex::testing
