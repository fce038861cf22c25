#include "api/detection_snapshot.h"

#include <cmath>

#include "core/brand_text.h"
#include "core/processor_record.h"
#include "core/text.h"
#include "report/responding_processors.h"

namespace quarnex {

namespace {

// A clock or multiplier that a step computed is a positive number; one that
// no step computed is still 0, and its text stays empty: the query then
// answers "N/A" instead of a zero the hardware never gave.
bool computed(double value) { return value > 0.0; }

void clockText(char* out, size_t cap, double value) {
    if (computed(value)) {
        formatText(out, cap, "%4.2f", value);
    } else {
        out[0] = '\0';
    }
}

}  // namespace

void formatClockTexts(DetectionSnapshot& snap, ProcessorRecord& record) {
    clockText(snap.textBusClock, sizeof snap.textBusClock, record.busClock);
    clockText(snap.textCoreClock, sizeof snap.textCoreClock, record.coreClock);

    // A fraction above one half rounds up (and the record keeps the rounded
    // value); a fraction of exactly one half or less stays. std::trunc, not a
    // cast to an integer: a ratio of two hostile clocks can exceed any
    // integer type.
    double x = record.multiplier;
    const double whole = std::trunc(x);
    if (x - whole > 0.5) {
        x = whole + 1.0;
        record.multiplier = x;
    }
    clockText(snap.textMultiplier, sizeof snap.textMultiplier, x);
    clockText(snap.textRatedClock, sizeof snap.textRatedClock,
              computed(x) && computed(record.busClock) ? x * record.busClock : 0.0);

    snap.snapMinMultiplier = record.minMultiplier;
    snap.snapMaxMultiplier = record.maxMultiplier;
    // The range belongs to a multiplier; without one the answer is "N/A".
    if (computed(x) && snap.snapMinMultiplier >= 0 && snap.snapMaxMultiplier >= 0 &&
        snap.snapMaxMultiplier > snap.snapMinMultiplier) {
        char range[32];
        formatText(range, sizeof range, record.maxMultiplierHalf == 1 ? "(%d-%d.5)" : "(%d-%d)",
                   snap.snapMinMultiplier, snap.snapMaxMultiplier);
        appendText(snap.textMultiplier, range);
    }
}

void formatTechnology(DetectionSnapshot& snap, const char* technology) {
    copyText(snap.workText, technology);
    // Below 0.1 micron (100 thousandths), the whole nanometres.
    const long long nanometres = parseThousandths(snap.workText);
    if (nanometres < 100) {
        decimalText(snap.workText, sizeof snap.workText, nanometres);
        appendText(snap.workText, " nm");
    } else {
        appendText(snap.workText, " micron");
    }
    copyText(snap.snapTechnology, snap.workText);
}

void applyBrandCorrections(DetectionSnapshot& snap) {
    const char* brand = snap.snapBrand;
    if ((containsIgnoreCase(brand, "Phenom II") || containsIgnoreCase(brand, "Phenom(tm) II")) &&
        !contains(brand, "940") && !contains(brand, "920")) {
        copyText(snap.snapPackage, "AM3");
    }
    if (containsIgnoreCase(brand, "Athlon II") || containsIgnoreCase(brand, "Athlon(tm) II")) {
        copyText(snap.snapPackage, "AM3");
    }
    if (contains(snap.snapCodeName, "Zambezi") &&
        (contains(brand, "43") || contains(brand, "63") || contains(brand, "83"))) {
        copyText(snap.snapCodeName, "Vishera");
    }
}

void fillSnapshot(DetectionSnapshot& snap, ProcessorRecord& record, char* answer, unsigned answerCap) {
    snap.snapPerfStatusBit31Clear = record.perfStatusBit31Clear;
    snap.snapUnlockedRatio = record.unlockedRatio;
    snap.snapVendorCode = record.vendorCode;
    formatClockTexts(snap, record);

    snap.snapLogicalPerPackage = int32_t(record.logicalPerPackage);
    snap.snapCoreCount = record.coreCount;
    if (record.threadCountKnown == 0) {
        snap.snapThreadCount = int32_t(parseDecimalPrefix(countResponsiveProcessors(snap.snapCoreCount)));
    } else {
        snap.snapThreadCount = record.threadCount;
    }

    copyText(snap.snapCodeName, record.codeName);
    formatTechnology(snap, record.technology);

    snap.snapFamily = record.family;
    snap.snapModel = record.model;
    snap.snapStepping = record.stepping;
    snap.snapDisplayFamily = record.displayFamily;
    snap.snapDisplayModel = record.displayModel;
    snap.snapBrandId = record.brandIndex2;
    copyText(snap.snapProcessorType, record.processorTypeText);
    copyText(snap.snapPackage, record.package);

    copyText(snap.snapBrand, BoundedBrand(record).text);
    if (record.engineeringSample == 1) appendText(snap.snapBrand, " (ES)");

    snap.snapGraphicsDeviceId = record.graphicsDeviceId;
    snap.snapTdpClass = record.tdpClass;
    copyText(snap.snapSteppingName, record.steppingName);
    snap.snapTdpWatts = record.tdpWatts;
    copyText(snap.snapLogoFile, record.logoName);
    appendText(snap.snapLogoFile, ".bmp");

    snap.snapBlackEdition = record.blackEditionFlag;
    snap.snapL1Unified = int32_t(record.cacheL1Unified);
    snap.snapL1I = int32_t(record.cacheL1I);
    snap.snapL3 = int32_t(record.cacheL3);
    snap.snapL1D = int32_t(record.cacheL1D);
    snap.snapTrace = int32_t(record.cacheTrace);
    snap.snapL2 = int32_t(record.cacheL2);
    copyText(snap.snapModelKey, record.modelKey);

    decimalText(answer, answerCap, snap.snapThreadCount);
    applyBrandCorrections(snap);
}

}  // namespace quarnex
