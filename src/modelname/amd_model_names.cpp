// Placeholder AMD constructions: every name reads as one that cannot be
// built, until the brand tables are in.
#include "modelname/amd_model_names.h"

#include "api/text.h"

namespace quarnex {

namespace {

const char* unknownFamilyName(ModelNameState& state) {
    copyText(state.nameWork, "");
    copyText(state.amdPrefixWork, "AMD Processor Model Unknown ");
    copyText(state.amdNameBuffer, state.amdPrefixWork);
    return state.amdNameBuffer;
}

}  // namespace

const char* buildAmdNameFamily15(ModelNameState& state) {
    copyText(state.amdBrandBuffer, "AMD Processor Model Unknown ");
    return state.amdBrandBuffer;
}

const char* buildAmdNameFamily10(ModelNameState& state) { return unknownFamilyName(state); }
const char* buildAmdNameFamily12(ModelNameState& state) { return unknownFamilyName(state); }
const char* buildAmdNameFamily14(ModelNameState& state) { return unknownFamilyName(state); }

const char* buildAmdNameK8(ModelNameState& state) {
    copyText(state.nameWork, "");
    buildAmdNameFromTables(state);
    return state.amdNameBuffer;
}

void buildAmdNameFromTables(ModelNameState& state) {
    copyText(state.amdNameBuffer, "AMD Processor model unknown");
}

}  // namespace quarnex
