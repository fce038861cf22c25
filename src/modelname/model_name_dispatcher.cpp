#include "modelname/model_name_dispatcher.h"

#include <cstring>

#include "core/module_state.h"
#include "core/table_text.h"
#include "core/text.h"
#include "modelname/amd_model_names.h"
#include "modelname/cpuid_query.h"
#include "modelname/intel_model_tables.h"

namespace quarnex {

namespace {

// Nominal clocks searched in the brand text, in this order: the first that
// occurs anywhere in it picks the table. "1.86" comes before "1.8", and
// "2.67" before "2.66"; 2.90 and 2.93 GHz parts share one table.
struct FrequencyKey {
    TableText<4> key;
    const ModelTable* table;
};

constexpr FrequencyKey frequencyKeys[] = {
    {"1.60", &intelModels1_60}, {"1.66", &intelModels1_66}, {"1.86", &intelModels1_86},
    {"1.8", &intelModels1_8},   {"2.0", &intelModels2_0},   {"2.13", &intelModels2_13},
    {"2.20", &intelModels2_20}, {"2.26", &intelModels2_26}, {"2.30", &intelModels2_30},
    {"2.33", &intelModels2_33}, {"2.4", &intelModels2_4},   {"2.50", &intelModels2_50},
    {"2.53", &intelModels2_53}, {"2.60", &intelModels2_60}, {"2.67", &intelModels2_67},
    {"2.66", &intelModels2_66}, {"2.70", &intelModels2_70}, {"2.80", &intelModels2_80},
    {"2.83", &intelModels2_83}, {"2.90", &intelModels2_90}, {"2.93", &intelModels2_90},
    {"3.00", &intelModels3_00}, {"3.06", &intelModels3_06}, {"3.07", &intelModels3_07},
    {"3.10", &intelModels3_10}, {"3.16", &intelModels3_16}, {"3.20", &intelModels3_20},
    {"3.30", &intelModels3_30}, {"3.33", &intelModels3_33}, {"3.40", &intelModels3_40},
    {"3.46", &intelModels3_46}, {"3.47", &intelModels3_47}, {"3.5", &intelModels3_5},
    {"3.60", &intelModels3_60}, {"3.73", &intelModels3_73}, {"3.80", &intelModels3_80},
};

void copyInputs(ModelNameInputs& in, const char* brand, const char* l3, const char* l2, const char* technology,
                int32_t maxMultiplier, int32_t threadCount, uint32_t unlockedRatio, uint32_t tdpClass,
                const char* package, uint32_t perfStatusBit31Clear, int32_t coreCount, uint32_t graphicsDeviceId) {
    copyText(in.brandText, brand);
    copyText(in.l3Text, l3);
    copyText(in.l2Text, l2);
    copyText(in.technologyText, technology);
    in.maxMultiplier = maxMultiplier;
    in.threadCount = threadCount;
    in.unlockedRatio = unlockedRatio;
    in.tdpClass = tdpClass;
    copyText(in.packageText, package);
    in.perfStatusBit31Clear = perfStatusBit31Clear;
    in.coreCount = coreCount;
    in.graphicsDeviceId = graphicsDeviceId;
}

bool isVendor(const uint32_t (&words)[3], const char* vendor) { return std::memcmp(words, vendor, 12) == 0; }

uint32_t baseFamily(uint32_t leaf1Eax) { return (leaf1Eax >> 8) & 0xF; }

const char* resolveAmd(ModelNameState& state) {
    uint32_t eax = 0, ebx = 0, ecx = 0, edx = 0;
    cpuidQuery(0x80000001, &eax, &ebx, &ecx, &edx);
    switch ((eax >> 20) & 0xF) {
    case 6: return buildAmdNameFamily15(state);
    case 5: return buildAmdNameFamily14(state);
    case 1: return buildAmdNameFamily10(state);
    case 3: return buildAmdNameFamily12(state);
    default: break;
    }
    copyText(state.nameWork, " ");
    cpuidQuery(1, &eax, &ebx, &ecx, &edx);
    const uint32_t byte = (eax >> 16) & 0xFF;
    const bool revisionF = byte == 4 || byte == 5 || byte == 6 || byte == 7 || byte == 12;
    state.amdK8RevisionFlag = (baseFamily(eax) == 0xF && revisionF) ? 1 : 0;
    return buildAmdNameK8(state);
}

}  // namespace

const ModelTable* intelModelTableFor(const char* brandText) {
    for (const FrequencyKey& key : frequencyKeys) {
        if (contains(brandText, key.key)) return key.table;
    }
    return nullptr;
}

const char* resolveModelName(ModelNameState& state) {
    uint32_t eax = 0;
    uint32_t vendor[3] = {};
    cpuidQuery(0, &eax, &vendor[0], &vendor[2], &vendor[1]);  // EBX, EDX, ECX spell the vendor
    if (isVendor(vendor, "AuthenticAMD")) {
        uint32_t ebx = 0, ecx = 0, edx = 0;
        cpuidQuery(1, &eax, &ebx, &ecx, &edx);
        if (baseFamily(eax) == 0xF) return resolveAmd(state);
    } else if (isVendor(vendor, "GenuineIntel")) {
        copyText(state.nameWork, "Unknow ");
        const ModelTable* table = intelModelTableFor(state.inputs.brandText);
        return table ? runModelTable(*table, state) : "Unknow CPU";
    }
    return "Unknow CPU";
}

const char* resolveModelName(const char* brand, const char* l3, const char* l2, const char* technology,
                             int32_t maxMultiplier, int32_t threadCount, uint32_t unlockedRatio,
                             uint32_t tdpClass, const char* package, uint32_t perfStatusBit31Clear,
                             int32_t coreCount, uint32_t graphicsDeviceId) {
    ModelNameState& state = moduleState().modelName;
    copyInputs(state.inputs, brand, l3, l2, technology, maxMultiplier, threadCount, unlockedRatio, tdpClass,
               package, perfStatusBit31Clear, coreCount, graphicsDeviceId);
    return resolveModelName(state);
}

const char* resolveModelNameFromSnapshot(ModuleState& m) {
    const DetectionSnapshot& s = m.snapshot;
    copyInputs(m.modelName.inputs, s.snapBrand, s.textL3, s.textL2, s.snapTechnology, s.snapMaxMultiplier,
               s.snapThreadCount, s.snapUnlockedRatio, s.snapTdpClass, s.snapPackage, s.snapPerfStatusBit31Clear,
               s.snapCoreCount, s.snapGraphicsDeviceId);
    return resolveModelName(m.modelName);
}

}  // namespace quarnex
