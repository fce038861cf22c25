// Module state of the model-name resolution.
#pragma once
#include <cstdint>

namespace quarnex {

// Copy of the twelve inputs of one resolution.
struct ModelNameInputs {
    char brandText[56] = {};
    char l3Text[20] = {};
    char l2Text[20] = {};
    char technologyText[68] = {};
    int32_t maxMultiplier = 0;
    int32_t threadCount = 0;
    uint32_t unlockedRatio = 0;
    uint32_t tdpClass = 0;
    char packageText[68] = {};
    uint32_t perfStatusBit31Clear = 0;
    // Also the number of processors that the responding-processor count
    // probes, remembered between calls.
    int32_t coreCount = 0;
    uint32_t graphicsDeviceId = 0;
};

struct ModelNameState {
    ModelNameInputs inputs;
    // The model designation that the resolution leaves behind.
    char nameWork[52] = {};
    // 1 for an AMD family 0Fh part of revision F or later; set on the way
    // to the family 0Fh construction, read only by it.
    uint32_t amdK8RevisionFlag = 0;
    // The AMD constructions: the built name, the name prefix (or template)
    // chosen last, and the family 15h brand string.
    char amdNameBuffer[72] = {};
    char amdPrefixWork[72] = {};
    char amdBrandBuffer[52] = {};
};

}  // namespace quarnex
