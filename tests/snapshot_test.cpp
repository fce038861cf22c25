// What query code 0 derives for the snapshot: clock and multiplier texts,
// technology, the AMD package rule and the code-name rule.
#include <gtest/gtest.h>

#include "api/detection_snapshot.h"
#include "core/processor_record.h"
#include "core/text.h"

using quarnex::DetectionSnapshot;
using quarnex::ProcessorRecord;

namespace {

TEST(SnapshotClocks, MultiplierRoundsUpOnlyAboveOneHalf) {
    const struct {
        double multiplier;
        const char* text;
        double stored;
    } cases[] = {
        {11.5, "11.50", 11.5}, {11.6, "12.00", 12.0}, {11.4, "11.40", 11.4},
        {9.51, "10.00", 10.0}, {9.5, "9.50", 9.5},    {0.0, "", 0.0},  // none computed: "N/A"
        // The quotient of a hostile APERF count and one APIC tick: beyond
        // every integer type.
        {6.4e19, "64000000000000000000.00", 6.4e19},
    };
    for (const auto& c : cases) {
        DetectionSnapshot snap;
        ProcessorRecord record;
        record.multiplier = c.multiplier;
        record.minMultiplier = record.maxMultiplier = -1;
        quarnex::formatClockTexts(snap, record);
        EXPECT_STREQ(snap.textMultiplier, c.text) << c.multiplier;
        EXPECT_DOUBLE_EQ(record.multiplier, c.stored) << c.multiplier;
    }
}

TEST(SnapshotClocks, MultiplierRange) {
    const struct {
        int32_t min, max;
        uint32_t half;
        const char* text;
    } cases[] = {
        {16, 34, 0, "34.00(16-34)"}, {16, 34, 1, "34.00(16-34.5)"}, {-1, 34, 0, "34.00"},
        {16, -1, 0, "34.00"},        {34, 34, 0, "34.00"},          {0, 34, 0, "34.00(0-34)"},
    };
    for (const auto& c : cases) {
        DetectionSnapshot snap;
        ProcessorRecord record;
        record.multiplier = 34.0;
        record.minMultiplier = c.min;
        record.maxMultiplier = c.max;
        record.maxMultiplierHalf = c.half;
        quarnex::formatClockTexts(snap, record);
        EXPECT_STREQ(snap.textMultiplier, c.text) << c.min << "-" << c.max;
    }
}

TEST(SnapshotClocks, RatedClockIsMultiplierTimesBusClock) {
    DetectionSnapshot snap;
    ProcessorRecord record;
    record.busClock = 99.77;
    record.coreClock = 3392.0;
    record.multiplier = 34.0;
    quarnex::formatClockTexts(snap, record);
    EXPECT_STREQ(snap.textRatedClock, "3392.18");
    EXPECT_STREQ(snap.textBusClock, "99.77");
    EXPECT_STREQ(snap.textCoreClock, "3392.00");
}

TEST(SnapshotTechnology, NanometresBelowOneTenthOfAMicron) {
    const struct {
        const char* technology;
        const char* text;
    } cases[] = {
        {"0.032", "32 nm"},  {"0.09", "90 nm"},     {"0.045", "45 nm"},
        {"0.065", "65 nm"},  {"0.13", "0.13 micron"}, {"0.50/0.35", "0.50/0.35 micron"},
        {"", "0 nm"},        {"abc", "0 nm"},       {"1", "1 micron"},
        // Whole nanometres from the digits, not from a product of doubles
        // (0.035 times 1000 is 34.99... in double precision).
        {"0.035", "35 nm"},  {"0.022", "22 nm"},    {"0.0999", "99 nm"},
        {"0.1", "0.1 micron"}, {"0.0065", "6 nm"},  {" 0.014", "14 nm"},
    };
    for (const auto& c : cases) {
        DetectionSnapshot snap;
        quarnex::formatTechnology(snap, c.technology);
        EXPECT_STREQ(snap.snapTechnology, c.text) << c.technology;
    }
}

TEST(SnapshotCorrections, PackageAndCodeNameFromTheBrandText) {
    const struct {
        const char* brand;
        const char* package;
        const char* codeName;
        const char* wantPackage;
        const char* wantCodeName;
    } cases[] = {
        {"AMD Phenom(tm) II X4 945 Processor", "AM2+", "Deneb", "AM3", "Deneb"},
        {"AMD Phenom(tm) II X4 940 Processor", "AM2+", "Deneb", "AM2+", "Deneb"},
        {"AMD Phenom(tm) II X4 920 Processor", "AM2+", "Deneb", "AM2+", "Deneb"},
        {"amd phenom ii x2 550", "AM2+", "Callisto", "AM3", "Callisto"},
        {"AMD Athlon(tm) II X2 250 Processor", "AM2", "Regor", "AM3", "Regor"},
        {"AMD Athlon(tm) II X4 620 Processor 940", "AM2", "Propus", "AM3", "Propus"},
        {"AMD FX(tm)-8350 Eight-Core Processor", "AM3+", "Zambezi", "AM3+", "Vishera"},
        {"AMD FX(tm)-8150 Eight-Core Processor", "AM3+", "Zambezi", "AM3+", "Zambezi"},
        {"AMD FX(tm)-6300 Six-Core Processor", "AM3+", "Zambezi", "AM3+", "Vishera"},
        {"AMD FX(tm)-8350 Eight-Core Processor", "AM3+", "Orochi", "AM3+", "Orochi"},
    };
    for (const auto& c : cases) {
        DetectionSnapshot snap;
        quarnex::copyText(snap.snapBrand, c.brand);
        quarnex::copyText(snap.snapPackage, c.package);
        quarnex::copyText(snap.snapCodeName, c.codeName);
        quarnex::applyBrandCorrections(snap);
        EXPECT_STREQ(snap.snapPackage, c.wantPackage) << c.brand;
        EXPECT_STREQ(snap.snapCodeName, c.wantCodeName) << c.brand;
    }
}

TEST(SnapshotFill, CopiesTheRecordAndAnswersTheThreadCount) {
    DetectionSnapshot snap;
    ProcessorRecord record;
    record.threadCountKnown = 1;
    record.threadCount = 8;
    record.coreCount = 4;
    record.engineeringSample = 1;
    quarnex::copyText(record.brandString, "Intel(R) Core(TM) i7-2600K CPU @ 3.40GHz");
    quarnex::copyText(record.logoName, "i27");
    quarnex::copyText(record.technology, "0.032");
    char answer[256];
    quarnex::fillSnapshot(snap, record, answer, sizeof answer);
    EXPECT_STREQ(answer, "8");
    EXPECT_EQ(snap.snapCoreCount, 4);
    EXPECT_STREQ(snap.snapBrand, "Intel(R) Core(TM) i7-2600K CPU @ 3.40GHz (ES)");
    EXPECT_STREQ(snap.snapLogoFile, "i27.bmp");
    EXPECT_STREQ(snap.snapTechnology, "32 nm");
}

TEST(SnapshotFill, LongestBrandOfAnEngineeringSampleKeepsItsMark) {
    DetectionSnapshot snap;
    ProcessorRecord record;
    record.threadCountKnown = 1;
    record.engineeringSample = 1;
    const std::string brand(48, 'B');
    quarnex::copyText(record.brandString, brand.c_str());
    char answer[256];
    quarnex::fillSnapshot(snap, record, answer, sizeof answer);
    EXPECT_EQ(std::string(snap.snapBrand), brand + " (ES)");
}

}  // namespace
