// The detection driver's frame: the busy flag, the thread pinning and its
// restore, and the steps that run without the hardware-access component.
#include <gtest/gtest.h>

#include "simulated_host.h"

using quarnex::testing::machineFromText;
using quarnex::testing::SimulatedHost;

namespace {

// Two logical processors that answer different signatures, so a test sees
// where CPUID ran.
const char* kTwoCpus =
    "quarnex-machine 1\n"
    "cpuid 0 00000002 756E6547 6C65746E 49656E69\n"
    "cpu 0\n"
    "cpuid 1 00000686 00000000 00000000 0383F9FF\n"
    "cpu 1\n"
    "cpuid 1 0000068A 01000000 00000000 0383F9FF\n";

TEST(DetectionDriver, PinsTheThreadToTheFirstProcessorAndRestoresIt) {
    SimulatedHost host(machineFromText(kTwoCpus));
    // Affinity argument 2: the process runs on both processors.
    host.ask(QV_DETECT, 2);
    EXPECT_EQ(host.ask(10, 2), "6");  // ran on processor 0
    EXPECT_EQ(host.state().record.affinityMask, 1u);
    EXPECT_EQ(host.state().record.savedThreadAffinity, 3u);
    EXPECT_EQ(host.simulator().threadMask(), 3u);
    EXPECT_EQ(host.state().detectionBusy, 0u);
}

TEST(DetectionDriver, AFailedPinLeavesTheRunOnTheChosenProcessors) {
    SimulatedHost host(machineFromText(kTwoCpus));
    // Affinity argument 1: only the second processor; the pin to the first
    // is refused and detection runs on the second.
    host.ask(QV_DETECT, 1);
    EXPECT_EQ(host.ask(10, 1), "A");
    EXPECT_EQ(host.state().record.savedThreadAffinity, 0u);
    EXPECT_EQ(host.simulator().threadMask(), 2u);
}

TEST(DetectionDriver, ANestedRunOnlyResetsTheFirstStep) {
    SimulatedHost host(machineFromText(kTwoCpus));
    auto& record = host.state().record;
    host.state().detectionBusy = 1;
    record.multiplier = 12.0;
    record.blackEditionFlag = 1;
    record.family = 99;
    host.ask(QV_DETECT);
    EXPECT_EQ(record.multiplier, 0.0);
    EXPECT_EQ(record.blackEditionFlag, 0);
    EXPECT_EQ(record.osProcessorCount, 2u);
    EXPECT_EQ(record.family, 99u);  // CPUID collection did not run
    EXPECT_EQ(host.state().detectionBusy, 1u);
    EXPECT_EQ(host.ask(8), "63");   // the old record reached the snapshot
}

TEST(DetectionDriver, ThreadCountFromRespondingProcessorsWhenCpuidGivesNone) {
    SimulatedHost host(machineFromText(kTwoCpus));
    EXPECT_EQ(host.ask(QV_DETECT, 2), "1");  // one core: one processor probed
    EXPECT_EQ(host.ask(1, 2), "1");
}

}  // namespace
