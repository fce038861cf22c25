// The detection snapshot: what query code 0 leaves for the other query codes.
#pragma once
#include <cstdint>

namespace quarnex {

struct DetectionSnapshot {
    int32_t snapCoreCount = -1;
    uint32_t snapFirmwareFlag = 0;
    uint8_t snapBlackEdition = 0;
    uint32_t snapUnlockedRatio = 0;
    uint32_t snapVendorCode = 0;
    uint32_t snapGraphicsDeviceId = 0;
    uint32_t snapTdpClass = 0;
    // 49 characters of brand string plus " (ES)" fit whole.
    char snapBrand[56] = {};
    uint16_t snapPmTimerPort = 0;
    char workText[256] = {};
    int32_t snapTdpWatts = 0;
    int32_t snapL3 = 0;
    int32_t snapL2 = 0;
    int32_t snapL1D = 0;
    int32_t snapL1Unified = 0;
    int32_t snapTrace = 0;
    int32_t snapL1I = 0;
    char textL3[20] = {};
    char textL2[20] = {};
    char textL1I[20] = {};
    char textL1D[20] = {};
    char snapSteppingName[32] = {};
    // As large as the record's package field (68 bytes, not the 32 bytes a
    // package name needs): the copy keeps any package text whole, so code 4
    // and the model names never see a cut one.
    char snapPackage[68] = {};
    uint32_t snapDisplayModel = 0;
    uint32_t snapDisplayFamily = 0;
    uint32_t snapStepping = 0;
    uint32_t snapModel = 0;
    uint32_t snapFamily = 0;
    uint32_t snapBrandId = 0;
    char snapProcessorType[36] = {};
    char snapTechnology[68] = {};
    char snapCodeName[72] = {};
    char textCoreClock[20] = {};
    char textMultiplier[40] = {};
    char textBusClock[20] = {};
    char textRatedClock[20] = {};
    char snapLogoFile[24] = {};
    int32_t snapMaxMultiplier = 0;
    int32_t snapMinMultiplier = 0;
    char scratchText[256] = {};
    int32_t snapLogicalPerPackage = 0;
    char snapModelKey[36] = {};
    uint32_t snapPerfStatusBit31Clear = 1;  // as the record's: nothing read yet
    int32_t snapThreadCount = 0;
};

}  // namespace quarnex
