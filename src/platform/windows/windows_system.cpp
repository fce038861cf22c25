// The system seam on Windows (Win32 API), for quarnex.dll.
#define WIN32_LEAN_AND_MEAN
#define NOMINMAX
#include <windows.h>
#include <intrin.h>

#include <bit>
#include <cstring>

#include "core/text.h"
#include "platform/system.h"
#include "core/tolm_abi.h"

namespace quarnex {

namespace {

class WindowsSystem final : public SystemSeam {
public:
    CpuidResult cpuid(uint32_t leaf, uint32_t subleaf) override {
        int regs[4] = {0, 0, 0, 0};
        __cpuidex(regs, int(leaf), int(subleaf));
        return CpuidResult{uint32_t(regs[0]), uint32_t(regs[1]), uint32_t(regs[2]), uint32_t(regs[3])};
    }

    uint64_t readTimeStampCounter() override { return __rdtsc(); }

    bool setProcessAffinity(uint32_t mask) override {
        return SetProcessAffinityMask(GetCurrentProcess(), DWORD_PTR(mask)) != 0;
    }

    // A 64-bit process runs on the processors of its processor group, up to
    // 64, which its masks name; a 32-bit process sees the group's first 32,
    // all of which a 32-bit mask names.
    uint32_t pinnableProcessors() override {
        if constexpr (sizeof(DWORD_PTR) < 8) {
            return 0;
        } else {
            DWORD_PTR process = 0, system = 0;
            if (!GetProcessAffinityMask(GetCurrentProcess(), &process, &system)) return 0;
            return uint32_t(std::bit_width(uint64_t(system)));
        }
    }

    bool pinProcess(uint32_t index) override {
        if (index >= 8 * sizeof(DWORD_PTR)) return false;
        return SetProcessAffinityMask(GetCurrentProcess(), DWORD_PTR(1) << index) != 0;
    }

    // In a 64-bit process the previous mask may name processors from 32 on,
    // which the 32-bit value handed back cuts off: the mask given back
    // (detection's restore) sets the whole previous mask again.
    uint32_t setThreadAffinity(uint32_t mask) override {
        const DWORD_PTR wanted = previousThreadMask_ != 0 && mask == uint32_t(previousThreadMask_) ? previousThreadMask_
                                                                                                    : DWORD_PTR(mask);
        previousThreadMask_ = SetThreadAffinityMask(GetCurrentThread(), wanted);
        return uint32_t(previousThreadMask_);
    }

    void raisePriority() override {
        SetPriorityClass(GetCurrentProcess(), REALTIME_PRIORITY_CLASS);
        SetThreadPriority(GetCurrentThread(), THREAD_PRIORITY_TIME_CRITICAL);
    }

    void restorePriority() override {
        SetPriorityClass(GetCurrentProcess(), NORMAL_PRIORITY_CLASS);
        SetThreadPriority(GetCurrentThread(), THREAD_PRIORITY_NORMAL);
    }

    void sleepMs(uint32_t ms) override { Sleep(ms); }

    uint64_t monotonicMicros() override {
        LARGE_INTEGER frequency{}, counter{};
        if (!QueryPerformanceFrequency(&frequency) || frequency.QuadPart <= 0 ||
            !QueryPerformanceCounter(&counter)) {
            return uint64_t(GetTickCount()) * 1000u;
        }
        const uint64_t perSecond = uint64_t(frequency.QuadPart);
        const uint64_t ticks = uint64_t(counter.QuadPart);
        return ticks / perSecond * 1000000u + ticks % perSecond * 1000000u / perSecond;
    }

    SystemReport systemReport() override {
        SYSTEM_INFO info{};
        GetSystemInfo(&info);
        SystemReport report;
        report.processorCount = info.dwNumberOfProcessors;
        report.architecture = info.wProcessorArchitecture;
        report.processorType = info.dwProcessorType;
        report.level = info.wProcessorLevel;
        // A 64-bit process is told of an x64 processor (architecture 9, type
        // 8664); a 32-bit one on the same system, of an x86 Pentium-class
        // one (0, 586): the view the identification's table reads, so that
        // both DLLs name a processor alike.
        if (report.architecture == PROCESSOR_ARCHITECTURE_AMD64) {
            report.architecture = PROCESSOR_ARCHITECTURE_INTEL;
            report.processorType = PROCESSOR_INTEL_PENTIUM;
        }
        return report;
    }

    // The extended record (156 bytes) or the basic one (148 bytes): the
    // version call tells them apart by the size it is handed.
    bool osVersion(bool extendedRecord, OsVersionRecord& out) override {
        OSVERSIONINFOEXA version{};
        version.dwOSVersionInfoSize = extendedRecord ? sizeof(OSVERSIONINFOEXA) : sizeof(OSVERSIONINFOA);
        if (!GetVersionExA(reinterpret_cast<OSVERSIONINFOA*>(&version))) return false;
        out.major = version.dwMajorVersion;
        out.minor = version.dwMinorVersion;
        out.build = version.dwBuildNumber;
        out.platform = version.dwPlatformId;
        return true;
    }

    // A 64-bit Windows keeps its 32-bit system files in <Windows>\SysWow64.
    bool hasWow64Folder() override {
        char pattern[300] = {};
        const UINT length = GetWindowsDirectoryA(pattern, 255);
        if (length == 0 || length >= 255) return false;
        appendText(pattern, sizeof pattern, "\\SysWow64\\*.*");
        WIN32_FIND_DATAA found;
        const HANDLE search = FindFirstFileA(pattern, &found);
        if (search == INVALID_HANDLE_VALUE) return false;
        FindClose(search);
        return true;
    }

    // The component is loaded from the folder of the module that holds this
    // code (quarnex.dll, or the program that links the library in), by its
    // full path: a tolm.dll in the host's folder, in the working directory or
    // on the search path never gets into a host that has hardware rights.
    const TolmEntryPoints* loadTolm() override {
        if (!componentPath(path_, sizeof path_)) return nullptr;
        const HMODULE component = LoadLibraryA(path_);
        if (!component) return nullptr;
        lookUpEntryPoints(component);
        return &tolm_;
    }

    bool tolmPath(char* out, size_t cap) override { return componentPath(out, cap); }

    void showMessage(const char* text, const char* caption) override {
        MessageBoxA(nullptr, text, caption, MB_OK);
    }

private:
    static constexpr const char* kComponentFile = "tolm.dll";

    // The path of tolm.dll beside the module that holds this code.
    static bool componentPath(char* out, size_t cap) {
        HMODULE own = nullptr;
        if (!GetModuleHandleExA(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                                reinterpret_cast<LPCSTR>(&nativeSeam), &own)) {
            return false;
        }
        const DWORD length = GetModuleFileNameA(own, out, DWORD(cap));
        if (length == 0 || length >= cap) return false;  // none, or cut short
        char* separator = nullptr;
        for (char* c = out; *c; ++c) {
            if (*c == '\\' || *c == '/') separator = c;
        }
        if (!separator) return false;
        separator[1] = '\0';
        if (size_t(separator + 1 - out) + std::strlen(kComponentFile) + 1 > cap) return false;
        appendText(out, cap, kComponentFile);
        return true;
    }

    void lookUpEntryPoints(HMODULE component) {
        lookUpTolmEntryPoints(tolm_, [component](const char* name) {
            return reinterpret_cast<void*>(GetProcAddress(component, name));
        });
    }

    char path_[MAX_PATH + 16] = {};
    TolmEntryPoints tolm_;
    DWORD_PTR previousThreadMask_ = 0;  // what the last setThreadAffinity replaced
};

constinit WindowsSystem windowsSystem;

}  // namespace

SystemSeam& nativeSeam() { return windowsSystem; }

}  // namespace quarnex
