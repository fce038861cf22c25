#include "api/answers.h"

#include <cstring>

#include "api/detection_snapshot.h"
#include "core/brand_text.h"
#include "core/module_state.h"
#include "api/name_cleanup.h"
#include "core/text.h"
#include "modelname/model_name_dispatcher.h"
#include "report/identifier_text.h"
#include "report/instruction_set_text.h"

namespace quarnex {

namespace {

constexpr unsigned kResultCap = sizeof(ModuleState::resultBuffer);

// "4x32 KBytes" with a count, "32 KBytes" without.
void sizeText(char* out, unsigned cap, bool withCount, int64_t count, int32_t size, const char* unit) {
    if (withCount) {
        formatText(out, cap, "%lldx%d%s", static_cast<long long>(count), size, unit);
    } else {
        formatText(out, cap, "%d%s", size, unit);
    }
}

// Family 21 AMD parts count two cores per shared L1 instruction and L2 cache.
bool sharedPairs(const ModuleState& m) {
    return brandHas(m.record, "AMD ") && m.record.displayFamily == 21;
}

}  // namespace

void cacheText(const ModuleState& m, int32_t queryCode, char* out, unsigned cap) {
    const DetectionSnapshot& s = m.snapshot;
    const int32_t cores = s.snapCoreCount;
    out[0] = '\0';
    switch (queryCode) {
    case 21:
        if (s.snapL1D != 0) sizeText(out, cap, cores > 1, cores, s.snapL1D, " KBytes");
        break;
    case 22:
        if (s.snapTrace != 0) {
            sizeText(out, cap, cores > 1, cores, s.snapTrace, " Kuops");
        } else if (s.snapL1I != 0) {
            sizeText(out, cap, cores > 1, sharedPairs(m) ? cores / 2 : cores, s.snapL1I, " KBytes");
        } else if (s.snapL1Unified != 0) {
            sizeText(out, cap, cores > 1, cores, s.snapL1Unified, " KBytes");
        }
        break;
    case 23:
        if (s.snapL2 == 0) break;
        if (s.snapVendorCode == 1) {
            const int64_t n = s.snapThreadCount >= 2 ? (int64_t(s.snapLogicalPerPackage) * cores) / 2 : 0;
            sizeText(out, cap, n > 1, n, s.snapL2, " KBytes");
        } else {
            sizeText(out, cap, cores > 1, sharedPairs(m) ? cores / 2 : cores, s.snapL2, " KBytes");
        }
        break;
    case 24:
        if (s.snapL3 != 0) sizeText(out, cap, false, 0, s.snapL3, " KBytes");
        break;
    default:
        break;
    }
}

void frequencyText(const char* brand, char* out, unsigned cap) {
    out[0] = '\0';
    const char* hz = nullptr;
    for (const char* p = std::strstr(brand, "Hz"); p; p = std::strstr(p + 1, "Hz")) hz = p;
    if (!hz) return;
    const char* blank = hz;
    while (blank > brand && blank[-1] != ' ') --blank;
    if (blank == brand) return;  // no blank before the letters
    const size_t length = size_t(hz - blank);
    if (length + 1 > cap) return;
    std::memcpy(out, blank, length);
    out[length] = '\0';
}

const char* answerQuery(ModuleState& m, int32_t queryCode, const char* portText) {
    DetectionSnapshot& s = m.snapshot;
    char* out = m.resultBuffer;
    switch (queryCode) {
    case -1: {
        const uint16_t port = m.record.probeFirmware();
        decimalText(out, kResultCap, port);
        s.snapFirmwareFlag = m.record.acpiProbeFailed;
        break;
    }
    case 0:
        s.snapL1Unified = s.snapL1I = s.snapL3 = s.snapL1D = s.snapTrace = s.snapL2 = 0;
        s.snapPmTimerPort = static_cast<uint16_t>(parseDecimalPrefix(portText));
        m.record.detect(s.snapPmTimerPort);
        fillSnapshot(s, m.record, out, kResultCap);
        break;
    case 1: decimalText(out, kResultCap, s.snapCoreCount); break;
    case 2: return s.snapCodeName;
    case 3:
        // "0 nm" is the text of a technology the tables did not name.
        if (std::strcmp(s.snapTechnology, "0 nm") == 0) break;
        return s.snapTechnology;
    case 4: copyText(out, kResultCap, s.snapPackage); break;
    case 5: copyText(out, kResultCap, identifierText()); break;
    case 6: copyText(out, kResultCap, s.snapProcessorType); break;
    case 7: decimalText(out, kResultCap, s.snapBrandId); break;
    case 8: hexText(out, kResultCap, s.snapFamily); break;
    case 9: hexText(out, kResultCap, s.snapModel); break;
    case 10: hexText(out, kResultCap, s.snapStepping); break;
    case 11: hexText(out, kResultCap, s.snapDisplayFamily); break;
    case 12: hexText(out, kResultCap, s.snapDisplayModel); break;
    case 13: copyText(out, kResultCap, s.snapSteppingName); break;
    case 14: copyText(out, kResultCap, s.snapBrand); break;
    case 21:
    case 22:
    case 23:
    case 24: {
        char* last = queryCode == 21 ? s.textL1D : queryCode == 22 ? s.textL1I : queryCode == 23 ? s.textL2 : s.textL3;
        cacheText(m, queryCode, out, kResultCap);
        if (!out[0]) copyText(out, kResultCap, "N/A");
        copyText(last, sizeof s.textL1D, out);
        break;
    }
    case 25:
    case 26:
    case 27:
    case 28:
        if (s.snapFirmwareFlag == 1) break;
        copyText(out, kResultCap,
                 queryCode == 25   ? s.textRatedClock
                 : queryCode == 26 ? s.textBusClock
                 : queryCode == 27 ? s.textCoreClock
                                   : s.textMultiplier);
        break;
    case 30: copyText(out, kResultCap, instructionSetText()); break;
    case 31: modelNameAnswer(m, out, kResultCap); break;
    case 32: modelDesignationAnswer(m, out, kResultCap); break;
    case 33: copyText(out, kResultCap, "B12.0817.01"); break;
    case 34: copyText(out, kResultCap, s.snapLogoFile); break;
    case 35:
        resolveModelNameFromSnapshot(m);
        if (s.snapVendorCode != 1) break;
        frequencyText(s.snapBrand, out, kResultCap);
        break;
    case 36:
        if (s.snapTdpWatts != 0) formatText(out, kResultCap, "%dW", s.snapTdpWatts);
        break;
    default:
        break;  // no action: the answer stays "N/A"
    }
    return nullptr;
}

}  // namespace quarnex
