// AMD family 0Fh (K8) model names. Parts before revision F carry an 8-bit or
// 16-bit brand ID that picks a slot of the brand table; revision F and later
// pick a template by package type, cores and two string indexes. A template
// placeholder (two equal capitals) stands for a two-digit number from the
// model number NN; a placeholder that cannot be filled hands the name to
// the generic builder.
#include <cstring>

#include "core/text.h"
#include "modelname/amd_brand_fields.h"
#include "modelname/amd_k8_tables.h"
#include "modelname/amd_model_names.h"
#include "modelname/cpuid_query.h"

namespace quarnex {

namespace {

constexpr const char* modelUnknown = "AMD Processor model unknown";
constexpr const char* engineeringSample = "AMD Engineering Sample";
// The generic builder keeps at most this many characters of a name.
constexpr size_t builderNameLength = 47;

bool holdsBuilderPlaceholder(const char* name) {
    for (const char* pair : {"XX", "YY", "VV", "TT", "RR"}) {
        if (contains(name, pair)) return true;
    }
    return false;
}

const AmdPlaceholderRule* ruleFor(std::span<const AmdPlaceholderRule> rules, char letter) {
    for (const AmdPlaceholderRule& rule : rules) {
        if (rule.letter == letter) return &rule;
    }
    return nullptr;
}

// Fills the first placeholder whose number is 1 to 99, in the name and in the
// designation alike; placeholders whose number falls outside stay.
void fillPlaceholder(ModelNameState& state, std::span<const AmdPlaceholderRule> rules, int32_t nn,
                     int32_t coresField) {
    char* name = state.amdNameBuffer;
    for (size_t i = 0; name[i] != '\0' && name[i + 1] != '\0'; ++i) {
        if (name[i] != name[i + 1]) continue;
        const AmdPlaceholderRule* rule = ruleFor(rules, name[i]);
        if (!rule) continue;
        const int32_t n = rule->nnFactor * nn + rule->coresFactor * coresField + rule->offset;
        if (n <= 0 || n >= 100) continue;
        const char pair[3] = {name[i], name[i], '\0'};
        const char digits[2] = {char('0' + n / 10), char('0' + n % 10)};
        if (char* inDesignation = std::strstr(state.nameWork, pair)) std::memcpy(inDesignation, digits, 2);
        std::memcpy(name + i, digits, 2);
        return;
    }
}

// A name that still holds a placeholder the tables define is built anew.
const char* finishName(ModelNameState& state) {
    if (holdsBuilderPlaceholder(state.amdNameBuffer)) buildAmdNameFromTables(state);
    return state.amdNameBuffer;
}

// The name from the template in amdPrefixWork.
const char* nameFromTemplate(ModelNameState& state, std::span<const AmdPlaceholderRule> rules, int32_t nn,
                             int32_t coresField, bool revisionF) {
    copyText(state.amdNameBuffer, state.amdPrefixWork);
    fillPlaceholder(state, rules, nn, coresField);
    if (revisionF && contains(state.amdNameBuffer, "unknown")) copyText(state.amdNameBuffer, modelUnknown);
    return finishName(state);
}

const char* nameBeforeRevisionF(ModelNameState& state) {
    uint32_t eax = 0, ebx = 0, ecx = 0, edx = 0;
    cpuidQuery(1, &eax, &ebx, &ecx, &edx);
    const uint32_t brand8 = ebx & 0xFF;
    cpuidQuery(0x80000001, &eax, &ebx, &ecx, &edx);
    const uint32_t brand16 = ebx & 0xFFFF;

    uint32_t slot = 0;
    int32_t nn = 0;
    if (brand8 != 0) {
        slot = (brand8 >> 5) * 4;
        nn = int32_t(brand8 & 0x1F);
    } else if (brand16 != 0) {
        slot = (brand16 >> 6) & 0x3F;
        nn = int32_t(brand16 & 0x3F);
    }

    // The 16-bit ID reaches slot 63: a slot past the table reads as empty.
    const char* brandTemplate = slot < amdK8BrandSlots ? amdK8BrandTable[slot].get() : nullptr;
    if (!brandTemplate) {
        // An empty slot reuses the template that an earlier construction chose.
        if (state.amdPrefixWork[0] != '\0') return nameFromTemplate(state, amdK8BrandTableRules, nn, 0, false);
        buildAmdNameFromTables(state);
        return state.amdNameBuffer;
    }
    copyText(state.amdNameBuffer, brandTemplate);
    return finishName(state);
}

const char* nameFromRevisionF(ModelNameState& state) {
    uint32_t eax = 0, ebx = 0, ecx = 0, edx = 0;
    cpuidQuery(0x80000001, &eax, &ebx, &ecx, &edx);
    const uint32_t brand16 = ebx & 0xFFFF;
    const uint32_t packageType = (eax >> 4) & 0x3;
    cpuidQuery(0x80000008, &eax, &ebx, &ecx, &edx);
    const uint32_t coresField = ecx & 0x3;

    const uint32_t string1 = (brand16 >> 9) & 0x1F;
    const uint32_t string2 = ((brand16 >> 6) & 0x7) * 2 + ((brand16 >> 14) & 0x1);
    const uint32_t nn = (brand16 & 0x3F) | ((brand16 >> 15) & 0x1);
    if ((string1 == 0 && string2 == 0) || nn == 0) return engineeringSample;

    const AmdK8Row* found = nullptr;
    for (const AmdK8Row& row : amdK8Rows) {
        if (row.packageType == packageType && row.coresField == coresField && row.string1 == string1 &&
            row.string2 == string2) {
            found = &row;
            break;
        }
    }
    if (found) {
        copyText(state.amdPrefixWork, found->name);
        copyText(state.nameWork, found->designation);
    } else {
        copyText(state.amdPrefixWork, modelUnknown);
    }
    return nameFromTemplate(state, amdK8RevisionFRules, int32_t(nn), int32_t(coresField), true);
}

}  // namespace

const char* buildAmdNameK8(ModelNameState& state) {
    copyText(state.nameWork, "");
    return state.amdK8RevisionFlag == 0 ? nameBeforeRevisionF(state) : nameFromRevisionF(state);
}

void buildAmdNameFromTables(ModelNameState& state) {
    const AmdBrandFields fields = readAmdBrandFields();
    char name[builderNameLength + 1] = {};
    size_t length = 0;
    const char* text = modelUnknown;
    if (fields.partialModel == 0) {
        text = fields.pgFlag ? engineeringSample : "AMD Thermal Test Kit";
    } else if (const AmdPackageTables* tables = amdTablesForPackage(amdK8BuilderTables, fields.packageType)) {
        if (const AmdPrefixRow* prefix = findAmdPrefix(*tables, fields)) {
            copyText(name, prefix->name);
            length = std::strlen(name);
            if (fields.partialModel < 100 && length < builderNameLength - 1) {
                formatText(name + length, sizeof name - length, "%02u", static_cast<unsigned>(fields.partialModel));
                length += 2;
            }
            const AmdSuffixRow* suffix = findAmdSuffix(*tables, fields);
            text = suffix ? suffix->name.get() : " type unknown";
        }
    }
    copyText(name + length, sizeof name - length, text);
    copyText(state.amdNameBuffer, name);

    if (const char* processor = std::strstr(state.amdNameBuffer, "Processor")) {
        copyText(state.nameWork, processor);
    } else if (const char* tm = std::strstr(state.amdNameBuffer, "(tm)")) {
        copyText(state.nameWork, tm + 4);
    }
}

}  // namespace quarnex
