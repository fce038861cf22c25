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
    // The table has room for 100 processors; a negative count probes none.
    if (n > kApicIdTableSize) n = kApicIdTableSize;
    if (n < 0) n = 0;

    for (uint32_t& entry : report.apicIdTable) entry = 0xFFFFFFFFu;
    for (int64_t i = 0; i < n; ++i) {
        const uint32_t mask = i < 32 ? (1u << i) : 0u;
        if (!seam().setProcessAffinity(mask)) continue;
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
