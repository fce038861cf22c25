// The Windows system seam against the real Win32 calls (run under Wine).
#define WIN32_LEAN_AND_MEAN
#define NOMINMAX
#include <windows.h>

#include <gtest/gtest.h>

#include <string>

#include "platform/system.h"

namespace {

using quarnex::nativeSeam;

DWORD_PTR systemAffinity() {
    DWORD_PTR process = 0, system = 0;
    GetProcessAffinityMask(GetCurrentProcess(), &process, &system);
    return system;
}

// Puts the process back on every processor.
struct AffinityRestorer {
    ~AffinityRestorer() { SetProcessAffinityMask(GetCurrentProcess(), systemAffinity()); }
};

TEST(WindowsSystem, ProcessAffinityRefusesAnEmptyMaskAndTakesTheFirstProcessor) {
    AffinityRestorer restore;
    EXPECT_FALSE(nativeSeam().setProcessAffinity(0));
    ASSERT_TRUE(nativeSeam().setProcessAffinity(1));
    DWORD_PTR process = 0, system = 0;
    ASSERT_TRUE(GetProcessAffinityMask(GetCurrentProcess(), &process, &system));
    EXPECT_EQ(process, DWORD_PTR(1));
}

TEST(WindowsSystem, ThreadAffinityAnswersThePreviousMask) {
    AffinityRestorer restore;
    ASSERT_TRUE(nativeSeam().setProcessAffinity(uint32_t(systemAffinity())));
    const uint32_t previous = nativeSeam().setThreadAffinity(1);
    EXPECT_NE(previous, 0u);
    EXPECT_EQ(nativeSeam().setThreadAffinity(previous), 1u);
    EXPECT_EQ(nativeSeam().setThreadAffinity(0), 0u);  // refused
}

// The save and restore of detection: the thread's whole previous mask comes
// back, also the processors from 32 on that a 64-bit process's mask names.
TEST(WindowsSystem, ThreadAffinityGivenBackIsTheWholePreviousMask) {
    AffinityRestorer restore;
    const DWORD_PTR all = systemAffinity();
    ASSERT_NE(SetThreadAffinityMask(GetCurrentThread(), all), DWORD_PTR(0));
    const uint32_t saved = nativeSeam().setThreadAffinity(1);
    EXPECT_EQ(saved, uint32_t(all));
    EXPECT_EQ(nativeSeam().setThreadAffinity(saved), 1u);
    EXPECT_EQ(SetThreadAffinityMask(GetCurrentThread(), all), all);
}

TEST(WindowsSystem, SystemReportIsTheSystemInformation) {
    SYSTEM_INFO info{};
    GetSystemInfo(&info);
    const quarnex::SystemReport report = nativeSeam().systemReport();
    EXPECT_EQ(report.processorCount, info.dwNumberOfProcessors);
    EXPECT_GE(report.processorCount, 1u);
    // Both widths report what a 32-bit process is told: an x86 processor.
    EXPECT_EQ(report.architecture, PROCESSOR_ARCHITECTURE_INTEL);
    if (info.wProcessorArchitecture == PROCESSOR_ARCHITECTURE_AMD64) {
        EXPECT_EQ(report.processorType, unsigned(PROCESSOR_INTEL_PENTIUM));
    } else {
        EXPECT_EQ(report.processorType, info.dwProcessorType);
    }
    EXPECT_EQ(report.level, info.wProcessorLevel);
}

TEST(WindowsSystem, BothVersionRecordsReadTheSameVersion) {
    quarnex::OsVersionRecord extended, basic;
    ASSERT_TRUE(nativeSeam().osVersion(true, extended));
    ASSERT_TRUE(nativeSeam().osVersion(false, basic));
    EXPECT_EQ(extended.major, basic.major);
    EXPECT_EQ(extended.minor, basic.minor);
    EXPECT_EQ(extended.build, basic.build);
    EXPECT_EQ(extended.platform, basic.platform);
    EXPECT_EQ(extended.platform, 2u);  // the NT line
}

TEST(WindowsSystem, Wow64FolderTestSeesTheSystemFolder) {
    char folder[MAX_PATH] = {};
    ASSERT_NE(GetWindowsDirectoryA(folder, MAX_PATH), 0u);
    const DWORD attributes = GetFileAttributesA((std::string(folder) + "\\SysWow64").c_str());
    const bool present = attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY);
    EXPECT_EQ(nativeSeam().hasWow64Folder(), present);
}

TEST(WindowsSystem, NoComponentBesideTheProgram) {
    // The test program's folder holds no tolm.dll; the working directory and
    // the search path are never looked at.
    EXPECT_EQ(nativeSeam().loadTolm(), nullptr);
}

TEST(WindowsSystem, CpuidAndTheCounters) {
    const quarnex::CpuidResult leaf0 = nativeSeam().cpuid(0, 0);
    EXPECT_GE(leaf0.eax, 1u);
    const quarnex::CpuidResult leaf1 = nativeSeam().cpuid(1, 0);
    EXPECT_TRUE(leaf1.edx & (1u << 4));  // a time-stamp counter
    const uint64_t tsc = nativeSeam().readTimeStampCounter();
    const uint64_t micros = nativeSeam().monotonicMicros();
    nativeSeam().sleepMs(1);
    EXPECT_GT(nativeSeam().readTimeStampCounter(), tsc);
    EXPECT_GT(nativeSeam().monotonicMicros(), micros);
}

TEST(WindowsSystem, PriorityRaisedAndBackToNormal) {
    nativeSeam().raisePriority();
    nativeSeam().restorePriority();
    EXPECT_EQ(GetPriorityClass(GetCurrentProcess()), DWORD(NORMAL_PRIORITY_CLASS));
    EXPECT_EQ(GetThreadPriority(GetCurrentThread()), THREAD_PRIORITY_NORMAL);
}

}  // namespace
