#pragma once
#include <cstdint>

namespace quarnex {

struct ModuleState;

// The model name from the twelve resolution inputs; leaves the model
// designation in nameWork.
const char* resolveModelName(const char* brand, const char* l3, const char* l2, const char* technology,
                             int32_t maxMultiplier, int32_t threadCount, uint32_t unlockedRatio,
                             uint32_t tdpClass, const char* package, uint32_t perfStatusBit31Clear,
                             int32_t coreCount, uint32_t graphicsDeviceId);

// resolveModelName with the twelve snapshot inputs, in their order.
const char* resolveModelNameFromSnapshot(ModuleState& m);

}  // namespace quarnex
