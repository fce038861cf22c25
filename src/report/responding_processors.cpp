#include "report/responding_processors.h"

#include "core/module_state.h"
#include "core/text.h"
#include "modelname/cpuid_query.h"
#include "platform/system.h"

namespace quarnex {

const char* countResponsiveProcessors(int32_t count) {
    ReportState& report = moduleState().report;
    int32_t& remembered = moduleState().modelName.inputs.coreCount;
    copyText(report.processorCountBuffer, "N/A");
    if (remembered == 0) remembered = count;
    int64_t n = remembered == 0 ? 1 : remembered;
    // Where the system has more processors than a 32-bit mask names, the
    // walk visits every one it can pin the process to, whatever the count;
    // otherwise the table has room for 100 processors, masks stop at 32
    // bits and a negative count probes none.
    const uint32_t pinnable = seam().pinnableProcessors();
    if (pinnable > 32) {
        n = pinnable > uint32_t(kWalkedProcessorsMax) ? kWalkedProcessorsMax : pinnable;
    } else {
        if (n > kApicIdTableSize) n = kApicIdTableSize;
        if (n < 0) n = 0;
    }
    const int64_t entries = n > kApicIdTableSize ? n : kApicIdTableSize;
    for (int64_t i = 0; i < entries; ++i) report.apicIdTable[i] = 0xFFFFFFFFu;
    for (int64_t i = 0; i < n; ++i) {
        if (!seam().pinProcess(uint32_t(i))) continue;
        seam().sleepMs(0);
        uint32_t a, b, c, d;
        cpuidQuery(1, &a, &b, &c, &d);
        report.apicIdTable[i] = b >> 24;
    }
    int responding = 0;
    for (int64_t i = 0; i < n; ++i) {
        if (report.apicIdTable[i] != 0xFFFFFFFFu) ++responding;
    }
    formatText(report.processorCountBuffer, sizeof report.processorCountBuffer, "%d", responding);
    return report.processorCountBuffer;
}

}  // namespace quarnex
