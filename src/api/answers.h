#pragma once
#include <cstdint>

namespace quarnex {

struct ModuleState;

// Runs the action of one query code. Builds the answer in the result buffer
// and returns nullptr, or returns the text to answer directly (codes 2 and 3).
const char* answerQuery(ModuleState& m, int32_t queryCode, const char* portText);

// The cache texts of codes 21 to 24, built into `out`.
void cacheText(const ModuleState& m, int32_t queryCode, char* out, unsigned cap);
// The frequency named in an Intel brand text ("3.40G"), or empty.
void frequencyText(const char* brand, char* out, unsigned cap);

}  // namespace quarnex
