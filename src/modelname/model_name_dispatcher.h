#pragma once
#include <cstdint>

namespace quarnex {

struct ModuleState;
struct ModelNameState;
struct ModelTable;

// The model name from the twelve resolution inputs; leaves the model
// designation in nameWork. The returned text stays valid until the next
// resolution.
const char* resolveModelName(const char* brand, const char* l3, const char* l2, const char* technology,
                             int32_t maxMultiplier, int32_t threadCount, uint32_t unlockedRatio,
                             uint32_t tdpClass, const char* package, uint32_t perfStatusBit31Clear,
                             int32_t coreCount, uint32_t graphicsDeviceId);

// resolveModelName with the twelve snapshot inputs, in their order.
const char* resolveModelNameFromSnapshot(ModuleState& m);

// The resolution over inputs already copied into state.inputs.
const char* resolveModelName(ModelNameState& state);

// The Intel model table of the first nominal clock found in the brand text,
// or nullptr.
const ModelTable* intelModelTableFor(const char* brandText);

}  // namespace quarnex
