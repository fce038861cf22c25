// AMD model names of families 10h, 12h, 14h and 15h. Families 10h to 14h
// build the name from the brand ID: a prefix chosen by package type, core
// count and nameString1, the model number, and a suffix chosen by
// nameString2; family 15h names itself through its brand string.
#include "modelname/amd_model_names.h"

#include <cstring>

#include "core/text.h"
#include "modelname/amd_brand_fields.h"
#include "modelname/amd_name_tables.h"
#include "modelname/cpuid_query.h"

namespace quarnex {

namespace {

// At least two digits: 5 reads "05", 255 reads "255".
void modelNumberText(char (&out)[8], AmdModelNumber rule, uint32_t partialModel) {
    uint32_t number = partialModel;
    switch (rule) {
    case AmdModelNumber::partialModel: break;
    case AmdModelNumber::partialModelLessOne: number = partialModel == 0 ? 0 : partialModel - 1; break;
    case AmdModelNumber::partialModelLessOneWrap: number = (partialModel + 255) % 256; break;
    }
    formatText(out, sizeof out, "%02u", static_cast<unsigned>(number));
}

const char* setNameAndPrefix(ModelNameState& state, const char* text) {
    copyText(state.amdPrefixWork, text);
    copyText(state.amdNameBuffer, text);
    return state.amdNameBuffer;
}

const char* buildFromBrandId(ModelNameState& state, const AmdFamilyNames& family) {
    const AmdBrandFields fields = readAmdBrandFields();
    if (family.partialModelOneIsSample && fields.partialModel == 1)
        return setNameAndPrefix(state, fields.pgFlag ? "AMD Thermal Test Kit" : "AMD Engineering Sample");

    char number[8];
    modelNumberText(number, family.number, fields.partialModel);
    copyText(state.nameWork, "");

    // A package type the family has no tables for leaves the last name.
    const AmdPackageTables* tables = amdTablesForPackage(family.packages, fields.packageType);
    if (!tables) return state.amdNameBuffer;

    const AmdPrefixRow* prefix = findAmdPrefix(*tables, fields);
    if (!prefix) return setNameAndPrefix(state, "AMD Processor Model Unknown ");
    const AmdSuffixRow* suffix = findAmdSuffix(*tables, fields);

    copyText(state.amdPrefixWork, prefix->name);
    copyText(state.amdNameBuffer, prefix->name);
    appendText(state.amdNameBuffer, number);
    copyText(state.nameWork, prefix->designation);
    appendText(state.nameWork, number);
    if (suffix) {
        appendText(state.amdNameBuffer, suffix->name);
        appendText(state.nameWork, suffix->designation);
    }
    // A marked prefix names a part that carries no suffix.
    if (prefix->marked && suffix) copyText(state.amdNameBuffer, "AMD Unknow");
    return state.amdNameBuffer;
}

}  // namespace

const char* buildAmdNameFamily15(ModelNameState& state) {
    char brand[49] = {};
    for (uint32_t k = 0; k < 3; ++k) {
        uint32_t regs[4] = {};
        cpuidQuery(0x80000002 + k, &regs[0], &regs[1], &regs[2], &regs[3]);
        std::memcpy(brand + 16 * k, regs, sizeof regs);
    }
    const char* text = brand;
    while (*text == ' ') ++text;
    copyText(state.amdBrandBuffer, text);
    return state.amdBrandBuffer;
}

const char* buildAmdNameFamily10(ModelNameState& state) { return buildFromBrandId(state, amdFamily10Names); }
const char* buildAmdNameFamily12(ModelNameState& state) { return buildFromBrandId(state, amdFamily12Names); }
const char* buildAmdNameFamily14(ModelNameState& state) { return buildFromBrandId(state, amdFamily14Names); }

}  // namespace quarnex
