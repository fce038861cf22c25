// The processor record: everything one detection run learns about the
// processor it runs on. One module-wide instance; zero at load, except for
// the flags whose zero would claim that a register said something.
#pragma once
#include <cstdint>

namespace quarnex {

struct ProcessorRecord {
    uint32_t graphicsDeviceId = 0;
    int32_t tdpWatts = 0;
    // 1 unless the LGA775 clock step read IA32_PERF_STATUS with bit 31 set.
    uint32_t perfStatusBit31Clear = 1;
    uint32_t acpiProbeFailed = 0;
    uint8_t blackEditionFlag = 0;
    char modelKey[35] = {};
    uint32_t logoNumber = 0;
    char logoName[20] = {};
    uint32_t clockMethod = 0;
    uint32_t unlockedRatio = 0;
    uint32_t threadCountKnown = 0;
    uint32_t logicalPerPackage = 0;
    uint32_t savedThreadAffinity = 0;
    uint32_t multiProcessorK7 = 0;
    double apicTimerClock = 0.0;
    double busClock = 0.0;
    double coreClock = 0.0;
    double multiplier = 0.0;
    double busClockNominal = 0.0;
    int32_t threadCount = 0;
    int32_t coreCount = 0;
    char codeName[65] = {};
    char technology[65] = {};
    char processorTypeText[34] = {};
    uint32_t brandIndex = 0;
    uint32_t brandIndex2 = 0;
    uint32_t family = 0;
    uint32_t model = 0;
    uint32_t stepping = 0;
    uint32_t displayFamily = 0;
    uint32_t displayModel = 0;
    char package[68] = {};
    uint32_t cacheL1I = 0;
    uint32_t cacheTrace = 0;
    uint32_t engineeringSample = 0;
    uint32_t tdpClass = 0;
    uint32_t cacheL1Unified = 0;
    uint32_t cacheL1D = 0;
    uint32_t cacheL2 = 0;
    uint32_t cacheL3 = 0;
    char steppingName[32] = {};
    char brandString[52] = {};
    int32_t minMultiplier = 0;
    int32_t maxMultiplier = 0;
    uint32_t maxMultiplierHalf = 0;
    uint32_t vendorCode = 0;
    uint32_t hasMsr = 0;
    uint32_t fidVidControl = 0;
    uint32_t maxStdLeaf = 0;
    uint32_t maxExtLeaf = 0;
    uint32_t clockMsrALow = 0;
    uint32_t clockMsrBLow = 0;
    uint32_t clockMsrAHigh = 0;
    uint32_t affinityMask = 0;
    char cpuName[65] = {};
    char vendorId[13] = {};
    char modelNumberText[67] = {};
    double ratedMultiplier = 0.0;
    uint32_t osProcessorCount = 0;
    uint32_t extFamily = 0;
    uint32_t extModel = 0;
    uint32_t familyPlusExt = 0;
    uint32_t fullModel = 0;
    uint32_t extLeafModel = 0;
    uint32_t amdBrandLow = 0;
    uint32_t amdBrandHigh = 0;
    uint32_t amdCoreClass = 0;
    uint32_t amdExtModelBits = 0;
    uint32_t processorType = 0;
    uint32_t busTypeFactor = 0;
    uint32_t platformId = 0;
    uint32_t cpuid1Ecx = 0;
    uint32_t ext1Edx = 0;
    uint32_t ext1Ecx = 0;
    uint32_t ext1Ebx = 0;
    uint32_t signature = 0;
    uint32_t extSignature = 0;
    uint32_t hasSse3 = 0;
    uint32_t hasSvm = 0;
    uint32_t hasAmd64 = 0;
    uint32_t sempronK7 = 0;

    // The detection steps, each defined in the unit of its subsystem.
    void detect(uint16_t pmTimerPort);          // detection/detection_driver.cpp
    int collectCpuid();                          // probe/cpuid_collection.cpp
    void readBrandString();                      // probe/cpuid_collection.cpp
    uint32_t fidVidTest();                       // probe/cpuid_collection.cpp
    void describeCaches();                       // cache/cache_sizes.cpp
    void identifyProcessor();                    // identify/vendor_dispatch.cpp
    void identifyIntel();                        // identify/intel_identification.cpp
    void identifyAmd();                          // identify/amd_identification.cpp
    void identifyOtherVendor();                  // identify/other_vendors.cpp
    void lookupSteppingName();                   // identify/stepping_names.cpp
    void runClockSteps(uint16_t pmTimerPort);    // clock/clock_steps.cpp (driver steps 10 to 20)
    uint16_t probeFirmware();                    // platform/firmware_probe.cpp
    void mapApicWindow();                        // platform/firmware_probe.cpp
};

}  // namespace quarnex
