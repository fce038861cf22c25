#include "core/module_state.h"
#include "core/processor_record.h"
#include "platform/hardware_access.h"
#include "platform/system.h"

namespace quarnex {

void ProcessorRecord::detect(uint16_t pmTimerPort) {
    multiplier = 0.0;
    osProcessorCount = seam().systemReport().processorCount;
    blackEditionFlag = 0;

    uint32_t& busy = moduleState().detectionBusy;
    if (busy != 0) return;  // a nested run changes nothing more
    busy = 1;
    // Cleared again only by the LGA775 clock step, from a register read.
    perfStatusBit31Clear = 1;

    // Pin the thread to the first processor; a refusal (the process affinity
    // lacks it) leaves the run on the processors the process may use.
    affinityMask = 1;
    savedThreadAffinity = seam().setThreadAffinity(affinityMask);

    collectCpuid();
    describeCaches();
    unlockedRatio = 0;
    if (maxExtLeaf >= 0x80000004u) readBrandString();
    if (vendorCode == 2 && maxExtLeaf >= 0x80000007u) fidVidControl = fidVidTest();
    identifyProcessor();

    if (hardwareAccessBound()) runClockSteps(pmTimerPort);

    seam().setThreadAffinity(savedThreadAffinity);
    busy = 0;
}

}  // namespace quarnex
