// The entry points: answers before any detection, unknown codes, QvFunc2,
// the affinity argument, and the answer formats of the stored items.
#include <gtest/gtest.h>

#include <cstring>

#include "core/text.h"
#include "simulated_host.h"

using quarnex::testing::machineFromText;
using quarnex::testing::SimulatedHost;

namespace {

const char* kFourCpus =
    "quarnex-machine 1\n"
    "cpuid 0 0000000B 756E6547 6C65746E 49656E69\n"
    "cpuid 1 000206A7 00100800 1FBAE3FF BFEBFBFF\n"
    "cpu 0\ncpu 1\ncpu 2\ncpu 3\n";

TEST(QueryBeforeDetection, AnswersFromTheZeroState) {
    SimulatedHost host(machineFromText(kFourCpus));
    struct Case {
        int code;
        const char* answer;
    };
    const Case cases[] = {
        {1, "-1"},    {2, ""},      {3, ""},      {4, "N/A"},   {6, "N/A"},   {7, "0"},     {8, "0"},
        {9, "0"},     {10, "0"},    {11, "0"},    {12, "0"},    {13, "N/A"},  {14, "N/A"},  {21, "N/A"},
        {22, "N/A"},  {23, "N/A"},  {24, "N/A"},  {25, "N/A"},  {26, "N/A"},  {27, "N/A"},  {28, "N/A"},
        {33, "B12.0817.01"},        {34, "N/A"},  {36, "N/A"},
    };
    for (const Case& c : cases) EXPECT_EQ(host.ask(c.code), c.answer) << "code " << c.code;
}

TEST(QueryCodes, CodesWithoutAnActionAnswerNA) {
    SimulatedHost host(machineFromText(kFourCpus));
    host.detect();
    for (int code : {15, 16, 17, 18, 19, 20, 29, -2, 37, 100, -100000}) {
        EXPECT_EQ(host.ask(code), "N/A") << "code " << code;
    }
}

TEST(QueryCodes, QvFunc2CopiesTheAnswerAndReturnsZero) {
    SimulatedHost host(machineFromText(kFourCpus));
    char out[256];
    std::memset(out, 'x', sizeof out);
    EXPECT_EQ(QvFunc2(QV_VERSION, 0, nullptr, out), 0);
    EXPECT_STREQ(out, "B12.0817.01");
    EXPECT_EQ(QvFunc2(QV_VERSION, 0, nullptr, nullptr), 0);  // no buffer: nothing written
    // A missing port text reads as an empty one (port 0).
    EXPECT_EQ(QvFunc2(QV_DETECT, 0, nullptr, out), 0);
    EXPECT_STREQ(out, "1");  // one core (leaf 4 lists none), one processor probed
    EXPECT_EQ(host.state().snapshot.snapPmTimerPort, 0);
}

TEST(QueryCodes, PortTextIsReadLikeADecimalNumber) {
    SimulatedHost host(machineFromText(kFourCpus));
    const struct {
        const char* text;
        uint16_t port;
    } cases[] = {{"1032", 1032}, {"  1032x", 1032}, {"+8", 8}, {"abc", 0}, {"", 0}, {"65544", 8}, {"-1", 65535}};
    for (const auto& c : cases) {
        host.ask(QV_DETECT, 0, c.text);
        EXPECT_EQ(host.state().snapshot.snapPmTimerPort, c.port) << c.text;
    }
}

TEST(QueryCodes, AffinityArgumentPlusOneBecomesTheProcessMask) {
    SimulatedHost host(machineFromText(kFourCpus));
    const struct {
        int arg;
        uint64_t mask;
    } cases[] = {{0, 1}, {1, 2}, {2, 3}, {-1, 3}, {14, 15}, {15, 15}};
    // -1 asks for mask 0 and 15 for a processor the machine lacks: both are
    // refused and the mask stays as it was.
    for (const auto& c : cases) {
        host.ask(QV_VERSION, c.arg);
        EXPECT_EQ(host.simulator().processMask(), c.mask) << "argument " << c.arg;
    }
}

// Stored items formatted from a snapshot that the test sets up.
class StoredItems : public ::testing::Test {
protected:
    StoredItems() : host(machineFromText(kFourCpus)) {}
    quarnex::DetectionSnapshot& snap() { return host.state().snapshot; }
    SimulatedHost host;
};

TEST_F(StoredItems, NumbersInDecimalAndHex) {
    snap().snapFamily = 15;
    snap().snapDisplayFamily = 21;
    snap().snapModel = 0x1A;
    snap().snapBrandId = 7;
    snap().snapCoreCount = 4;
    EXPECT_EQ(host.ask(8), "F");
    EXPECT_EQ(host.ask(11), "15");
    EXPECT_EQ(host.ask(9), "1A");
    EXPECT_EQ(host.ask(7), "7");
    EXPECT_EQ(host.ask(1), "4");
}

TEST_F(StoredItems, CacheTexts) {
    struct Case {
        const char* what;
        int32_t cores, l1d, l1i, trace, unified, l2, l3, threads, logical;
        uint32_t vendor, displayFamily;
        const char* brand;
        int code;
        const char* answer;
    };
    const Case cases[] = {
        {"one core L1D", 1, 32, 0, 0, 0, 0, 0, 1, 1, 1, 6, "", 21, "32 KBytes"},
        {"four cores L1D", 4, 32, 0, 0, 0, 0, 0, 4, 4, 1, 6, "", 21, "4x32 KBytes"},
        {"no L1D", 4, 0, 0, 0, 0, 0, 0, 4, 4, 1, 6, "", 21, "N/A"},
        {"trace one core", 1, 8, 0, 12, 0, 0, 0, 1, 1, 1, 15, "", 22, "12 Kuops"},
        {"trace two cores", 2, 8, 0, 12, 0, 0, 0, 2, 2, 1, 15, "", 22, "2x12 Kuops"},
        {"L1I two cores", 2, 32, 32, 0, 0, 0, 0, 2, 2, 1, 6, "", 22, "2x32 KBytes"},
        {"L1I shared by pairs", 8, 16, 64, 0, 0, 0, 0, 8, 8, 2, 21, "AMD FX(tm)-8350", 22, "4x64 KBytes"},
        {"L1I pairs of two cores", 2, 16, 64, 0, 0, 0, 0, 2, 2, 2, 21, "AMD A4", 22, "1x64 KBytes"},
        {"unified L1", 1, 0, 0, 0, 8, 0, 0, 1, 1, 1, 4, "", 22, "8 KBytes"},
        {"no L1I", 1, 0, 0, 0, 0, 0, 0, 1, 1, 1, 4, "", 22, "N/A"},
        {"Intel L2 shared", 2, 32, 32, 0, 0, 4096, 0, 2, 2, 1, 6, "", 23, "2x4096 KBytes"},
        {"Intel L2 one thread", 2, 32, 32, 0, 0, 4096, 0, 1, 2, 1, 6, "", 23, "4096 KBytes"},
        {"Intel L2 n of one", 1, 32, 32, 0, 0, 256, 0, 2, 2, 1, 6, "", 23, "256 KBytes"},
        {"AMD L2 per core", 4, 64, 64, 0, 0, 512, 0, 4, 0, 2, 16, "AMD Phenom", 23, "4x512 KBytes"},
        {"AMD family 21 L2", 8, 16, 64, 0, 0, 2048, 0, 8, 0, 2, 21, "AMD FX", 23, "4x2048 KBytes"},
        {"AMD one core L2", 1, 64, 64, 0, 0, 512, 0, 1, 0, 2, 15, "AMD", 23, "512 KBytes"},
        {"L3", 4, 32, 32, 0, 0, 256, 8192, 8, 16, 1, 6, "", 24, "8192 KBytes"},
        {"no L3", 4, 32, 32, 0, 0, 256, 0, 8, 16, 1, 6, "", 24, "N/A"},
    };
    for (const Case& c : cases) {
        snap().snapCoreCount = c.cores;
        snap().snapL1D = c.l1d;
        snap().snapL1I = c.l1i;
        snap().snapTrace = c.trace;
        snap().snapL1Unified = c.unified;
        snap().snapL2 = c.l2;
        snap().snapL3 = c.l3;
        snap().snapThreadCount = c.threads;
        snap().snapLogicalPerPackage = c.logical;
        snap().snapVendorCode = c.vendor;
        host.state().record.displayFamily = c.displayFamily;
        quarnex::copyText(host.state().record.brandString, c.brand);
        EXPECT_EQ(host.ask(c.code), c.answer) << c.what;
    }
}

TEST_F(StoredItems, LastCacheAnswersAreKept) {
    snap().snapCoreCount = 2;
    snap().snapL2 = 512;
    snap().snapL3 = 0;
    snap().snapVendorCode = 2;
    host.ask(23);
    host.ask(24);
    EXPECT_STREQ(snap().textL2, "2x512 KBytes");
    EXPECT_STREQ(snap().textL3, "N/A");
}

TEST_F(StoredItems, ClockTextsHideAfterAFailedFirmwareProbe) {
    quarnex::copyText(snap().textCoreClock, "2666.67");
    quarnex::copyText(snap().textBusClock, "266.67");
    quarnex::copyText(snap().textRatedClock, "2666.70");
    quarnex::copyText(snap().textMultiplier, "10.00(6-10)");
    EXPECT_EQ(host.ask(25), "2666.70");
    EXPECT_EQ(host.ask(26), "266.67");
    EXPECT_EQ(host.ask(27), "2666.67");
    EXPECT_EQ(host.ask(28), "10.00(6-10)");
    snap().snapFirmwareFlag = 1;
    for (int code : {25, 26, 27, 28}) EXPECT_EQ(host.ask(code), "N/A") << code;
}

TEST_F(StoredItems, ThermalDesignPower) {
    snap().snapTdpWatts = 65;
    EXPECT_EQ(host.ask(36), "65W");
    snap().snapTdpWatts = 0;
    EXPECT_EQ(host.ask(36), "N/A");
}

TEST_F(StoredItems, FrequencyFromTheIntelBrandText) {
    const struct {
        uint32_t vendor;
        const char* brand;
        const char* answer;
    } cases[] = {
        {1, "Intel(R) Core(TM) i7-2600K CPU @ 3.40GHz", "3.40G"},
        {1, "Intel(R) Pentium(R) 4 CPU 3.40GHz ", "3.40G"},
        {1, "Intel(R) Pentium(R) III CPU 1000MHz", "1000M"},
        {1, "1.8GHz and 2.0GHz", "2.0G"},  // the last Hz decides
        {1, "Intel(R) Atom(TM) CPU", "N/A"},
        {1, "3.40GHz", "N/A"},  // no blank before it
        {1, "Intel Hz", "N/A"},  // nothing between the blank and Hz
        {2, "AMD Athlon(tm) 64 Processor 3.0GHz", "N/A"},
    };
    for (const auto& c : cases) {
        snap().snapVendorCode = c.vendor;
        quarnex::copyText(snap().snapBrand, c.brand);
        EXPECT_EQ(host.ask(35), c.answer) << c.brand;
    }
}

TEST_F(StoredItems, TextItemsAnswerNAWhenEmptyButCodeNameAndTechnologyDoNot) {
    quarnex::copyText(snap().snapPackage, "LGA1155");
    quarnex::copyText(snap().snapSteppingName, "D2");
    EXPECT_EQ(host.ask(4), "LGA1155");
    EXPECT_EQ(host.ask(13), "D2");
    snap().snapPackage[0] = '\0';
    EXPECT_EQ(host.ask(4), "N/A");
    EXPECT_EQ(host.ask(2), "");
    // Codes 2 and 3 answer the snapshot's own text.
    EXPECT_EQ(QvFunc(2, 0, nullptr, nullptr), snap().snapCodeName);
    EXPECT_EQ(QvFunc(3, 0, nullptr, nullptr), snap().snapTechnology);
}

}  // namespace
