// The K8 generation (family 15, no extended family): Athlon 64, Athlon 64 X2
// and FX, Opteron, Sempron, Turion 64 and Mobile Athlon 64. The name is the
// product word, the model-number suffix, power or voltage marks and the code
// name.
#include "core/table_text.h"
#include "core/text.h"
#include "identify/amd_identification.h"
#include "identify/amd_model_numbers.h"

namespace quarnex {

namespace {

constexpr int kKeepLogo = -1;
constexpr int kAnyL2 = -1;

enum class K8Name : uint8_t {
    write,              // product, suffix and code name
    engineeringSample,  // "Engineering Sample"; model key and logo stay
    unchanged,          // `cpuName` keeps what the earlier run left
};

// Extended model 4 and up (revision F and the 65 nm parts), by package bits:
// 0 mobile, 1 server, 2 and 3 desktop.
struct K8LateRow {
    ValueSet extModels;
    ValueSet packageBits = ValueSet::all();
    ValueSet brands = ValueSet::all();
    int cores = 0;  // required `coreCount`; 0 for any
    int l2 = kAnyL2;
    K8Name action = K8Name::write;
    TableText<16> product = "";  // "Mobile Sempron"
    bool withNumber = true;
    TableText<16> codeName = "";       // " (Santa Rosa)"
    TableText<20> modelKey = {};  // nullptr keeps the model key; "AMD Mobile Sempron"
    int logo = kKeepLogo;
};

constexpr K8LateRow kK8Late[] = {
    {.extModels = ValueSet::range(8, 15), .product = "Hammer Family", .withNumber = false, .modelKey = "AMD Hammer Family"},
    {.extModels = {7}, .product = "Sempron", .codeName = " (Sparta)", .modelKey = "AMD Sempron"},
    // Extended model 6.
    {.extModels = {6}, .packageBits = {0}, .brands = {2}, .product = "Turion 64 X2", .codeName = " (Tyler)", .modelKey = "AMD Turion 64 X2", .logo = 17},
    {.extModels = {6}, .packageBits = {0}, .brands = {3}, .product = "Athlon 64 X2", .codeName = " (Tyler)", .modelKey = "AMD Athlon 64 X2", .logo = 14},
    {.extModels = {6}, .packageBits = {0}, .product = "Unknown", .withNumber = false, .modelKey = "Umknown"},
    {.extModels = {6}, .packageBits = {1}, .brands = {1, 4}, .product = "Opteron", .codeName = " (Hound)", .modelKey = "AMD Opteron", .logo = 18},
    {.extModels = {6}, .packageBits = {1}, .action = K8Name::engineeringSample},
    {.extModels = {6}, .packageBits = {2, 3}, .brands = {1}, .product = "Opteron", .codeName = " (Hound)", .modelKey = "AMD Opteron", .logo = 8},
    {.extModels = {6}, .packageBits = {2, 3}, .brands = {3}, .cores = 2, .product = "Athlon X2", .withNumber = false, .codeName = " (Brisbane)", .modelKey = "AMD Athlon X2", .logo = 14},
    {.extModels = {6}, .packageBits = {2, 3}, .brands = {3}, .action = K8Name::unchanged},
    {.extModels = {6}, .packageBits = {2, 3}, .brands = {4}, .cores = 2, .product = "Athlon 64 X2", .codeName = " (Brisbane)", .modelKey = "AMD Athlon 64 X2", .logo = 14},
    {.extModels = {6}, .packageBits = {2, 3}, .brands = {4}, .cores = 1, .product = "Athlon 64", .codeName = " (Lima)", .modelKey = "AMD Athlon 64", .logo = 7},
    {.extModels = {6}, .packageBits = {2, 3}, .brands = {4}, .action = K8Name::unchanged},
    {.extModels = {6}, .packageBits = {2, 3}, .brands = {5}, .product = "Athlon 64 FX", .codeName = " (Brisbane)", .modelKey = "AMD Athlon 64 FX", .logo = 9},
    {.extModels = {6}, .packageBits = {2, 3}, .brands = {6}, .product = "Sempron", .codeName = " (Sparta)", .modelKey = "AMD Sempron", .logo = 11},
    {.extModels = {6}, .packageBits = {2, 3}, .action = K8Name::engineeringSample},
    // Extended models 4 and 5. The dual-core Turion is one entry with two
    // code names by L2 size, written as the next two rows: Trinidad with
    // 512 KB first, Taylor for any other size.
    {.extModels = {4, 5}, .packageBits = {0}, .brands = {2}, .cores = 2, .l2 = 512, .product = "Turion 64 X2", .codeName = " (Trinidad)", .modelKey = "AMD Turion 64 X2", .logo = 17},
    {.extModels = {4, 5}, .packageBits = {0}, .brands = {2}, .cores = 2, .product = "Turion 64 X2", .codeName = " (Taylor)", .modelKey = "AMD Turion 64 X2", .logo = 17},
    {.extModels = {4, 5}, .packageBits = {0}, .brands = {2}, .product = "Turion 64", .codeName = " (Richmond)", .modelKey = "AMD Turion 64", .logo = 13},
    {.extModels = {4, 5}, .packageBits = {0}, .brands = {3}, .product = "Mobile Sempron", .codeName = " (Keene)", .modelKey = "AMD Mobile Sempron", .logo = 12},
    {.extModels = {4, 5}, .packageBits = {0}, .action = K8Name::engineeringSample},
    {.extModels = {4, 5}, .packageBits = {1}, .brands = {1, 4}, .product = "Opteron", .codeName = " (Santa Rosa)", .modelKey = "AMD Opteron", .logo = 18},
    {.extModels = {4, 5}, .packageBits = {1}, .action = K8Name::engineeringSample},
    {.extModels = {4, 5}, .packageBits = {2, 3}, .brands = {1}, .product = "Opteron", .codeName = " (Santa Ana)", .modelKey = "AMD Opteron", .logo = 8},
    {.extModels = {4, 5}, .packageBits = {2, 3}, .brands = {4}, .cores = 2, .product = "Athlon 64 X2", .codeName = " (Windsor)", .modelKey = "AMD Athlon 64 X2", .logo = 14},
    {.extModels = {4, 5}, .packageBits = {2, 3}, .brands = {4}, .cores = 1, .product = "Athlon 64", .codeName = " (Orleans)", .modelKey = "AMD Athlon 64", .logo = 7},
    {.extModels = {4, 5}, .packageBits = {2, 3}, .brands = {4}, .action = K8Name::unchanged},
    {.extModels = {4, 5}, .packageBits = {2, 3}, .brands = {5}, .product = "Athlon 64 FX", .codeName = " (Windsor)", .modelKey = "AMD Athlon 64 FX", .logo = 9},
    {.extModels = {4, 5}, .packageBits = {2, 3}, .brands = {6}, .product = "Sempron", .codeName = " (Manila)", .modelKey = "AMD Sempron", .logo = 11},
    {.extModels = {4, 5}, .packageBits = {2, 3}, .action = K8Name::engineeringSample},
};

// Code names of the 130 nm and 90 nm parts that follow from more than the
// extended model; a row names its rule and `ruleCodeName` runs it.
enum class CodeNameRule : uint8_t {
    none,
    athlon64,
    athlon64X2,
    mobileAthlon64,
    lowVoltageMobileAthlon64,
    turion64,
    sempronByDisplayModel,
    sempronByFeatures,
};

bool modelIn(uint32_t model, ValueSet models) { return models.contains(model); }

// Athlon 64, brand indexes 4 and 24.
const char* athlon64CodeName(const ProcessorRecord& r) {
    if (r.cacheL2 == 512) {
        switch (r.extModel) {
            case 3: return "";
            case 2: return " (Venice)";
            case 1: return " (Winchester)";
            default: break;
        }
        if (modelIn(r.model, {4, 7})) return " (ClawHammer)";
        if (modelIn(r.model, {8, 11, 12, 14, 15})) return " (NewCastle)";
        return "";
    }
    if (r.extModel >= 1) return " (San Diego)";
    return modelIn(r.model, {4, 12, 14}) ? " (ClawHammer)" : " (SledgeHammer)";
}

const char* athlon64X2CodeName(const ProcessorRecord& r) {
    if (r.cacheL2 != 512) return " (Toledo)";
    return r.displayModel == 35 ? " (Toledo-512K)" : " (Manchester)";
}

const char* firstMobileCodeName(const ProcessorRecord& r) {
    return r.model == 4 ? " (ClawHammer)" : " (Odessa)";
}

const char* mobileAthlon64CodeName(const ProcessorRecord& r) {
    return r.extModel >= 1 ? " (Newark)" : firstMobileCodeName(r);
}

const char* lowVoltageMobileAthlon64CodeName(const ProcessorRecord& r) {
    if (r.extModel == 0) return firstMobileCodeName(r);
    return r.cacheL2 == 1024 ? " (Lancaster)" : " (Oakville)";
}

const char* turion64CodeName(const ProcessorRecord& r) { return r.hasSvm ? " (Richmond)" : " (Lancaster)"; }

const char* sempronByDisplayModel(const ProcessorRecord& r) {
    switch (r.displayModel) {
        case 12: return " (Paris)";
        case 28:
        case 44: return " (Palermo)";
        case 31:
            if (r.cacheL2 == 128) return " (Winchester-128K)";
            if (r.cacheL2 == 256) return " (Winchester-256K)";
            return " (Winchester)";
        default: return "";
    }
}

const char* sempronByFeatures(const ProcessorRecord& r) {
    if (r.extModel == 0) return " (Paris)";
    return (r.hasAmd64 || r.hasSse3) ? " (Palermo)" : " (Victoria)";
}

const char* ruleCodeName(CodeNameRule rule, const ProcessorRecord& r) {
    switch (rule) {
        case CodeNameRule::athlon64: return athlon64CodeName(r);
        case CodeNameRule::athlon64X2: return athlon64X2CodeName(r);
        case CodeNameRule::mobileAthlon64: return mobileAthlon64CodeName(r);
        case CodeNameRule::lowVoltageMobileAthlon64: return lowVoltageMobileAthlon64CodeName(r);
        case CodeNameRule::turion64: return turion64CodeName(r);
        case CodeNameRule::sempronByDisplayModel: return sempronByDisplayModel(r);
        case CodeNameRule::sempronByFeatures: return sempronByFeatures(r);
        case CodeNameRule::none: break;
    }
    return nullptr;
}

struct Mark {
    uint32_t brand = 0;
    TableText<8> text = {};  // " [LV]"
};

// Extended model 0 to 3 (the 130 nm and 90 nm revisions), by brand index.
// The code name is the entry for the extended model unless a rule gives it.
struct K8EarlyRow {
    ValueSet brands;
    TableText<28> product;  // "Hammer Engineering Sample"
    bool withNumber = true;
    Mark marks[3] = {};  // appended after the suffix for their brand index
    TableText<24> modelKey = {};  // nullptr keeps the model key
    int logo = kKeepLogo;
    TableText<16> codeNameByExtModel[4] = {};  // " (SledgeHammer)"
    CodeNameRule codeNameRule = CodeNameRule::none;
};

constexpr K8EarlyRow kK8Early[] = {
    {.brands = {0}, .product = "Hammer Engineering Sample", .withNumber = false},
    {.brands = {4, 24}, .product = "Athlon 64", .modelKey = "AMD Athlon 64", .logo = 7, .codeNameRule = CodeNameRule::athlon64},
    {.brands = {5}, .product = "Athlon 64 X2", .modelKey = "AMD Athlon 64 X2", .logo = 14, .codeNameRule = CodeNameRule::athlon64X2},
    {.brands = {6}, .product = "Athlon 64 FX", .modelKey = "AMD Athlon 64 FX", .logo = 9,
     .codeNameByExtModel = {" (Toledo)", " (Toledo)", " (Toledo)", " (Toledo)"}},
    // Brand indexes 8 to 11, the mobile Athlon 64 and its Turion forms.
    {.brands = {8}, .product = "Mobile Athlon 64", .modelKey = "AMD Mobile Athlon 64", .logo = 10, .codeNameRule = CodeNameRule::mobileAthlon64},
    {.brands = {9}, .product = "Mobile Athlon 64", .marks = {{9, " [LV]"}}, .modelKey = "AMD Mobile Athlon 64", .logo = 10,
     .codeNameRule = CodeNameRule::lowVoltageMobileAthlon64},
    {.brands = {10}, .product = "Turion 64 ML", .modelKey = "AMD Mobile Athlon 64", .logo = 13, .codeNameRule = CodeNameRule::turion64},
    {.brands = {11}, .product = "Turion 64 MT", .modelKey = "AMD Mobile Athlon 64", .logo = 13, .codeNameRule = CodeNameRule::turion64},
    {.brands = {12, 13, 14, 15}, .product = "Opteron UP", .marks = {{14, " HE"}, {15, " EE"}}, .modelKey = "AMD Opteron UP", .logo = 8,
     .codeNameByExtModel = {" (SledgeHammer)", " (Venus)", " (Venus)", " (Venus)"}},
    {.brands = {16, 17, 18, 19}, .product = "Opteron DP", .marks = {{18, " HE"}, {19, " EE"}}, .modelKey = "AMD Opteron DP", .logo = 8,
     .codeNameByExtModel = {" (SledgeHammer)", " (Troy)", " (Troy)", " (Troy)"}},
    {.brands = {20, 21, 22, 23}, .product = "Opteron MP", .marks = {{22, " HE"}, {23, " EE"}}, .modelKey = "AMD Opteron MP", .logo = 8,
     .codeNameByExtModel = {" (SledgeHammer)", " (Athens)", " (Athens)", " (Athens)"}},
    {.brands = {29, 30}, .product = "Mobile Athlon XP-M", .marks = {{30, " [LV]"}}, .modelKey = "AMD Mobile Athlon XP-M", .logo = 5,
     .codeNameByExtModel = {" (Dublin)", " (Dublin)", " (Dublin)", " (Dublin)"}},
    {.brands = {32}, .product = "Athlon XP", .modelKey = "AMD Athlon XP", .logo = 5,
     .codeNameByExtModel = {" (Paris)", " (Palermo)", " (Palermo)", " (Palermo)"}},
    {.brands = {33}, .product = "Mobile Sempron", .modelKey = "AMD Mobile Sempron", .logo = 12,
     .codeNameByExtModel = {" (Dublin)", " (Georgetown)", " (Albany)", " (Dublin)"}},
    {.brands = {34}, .product = "Sempron", .modelKey = "AMD Sempron", .logo = 11, .codeNameRule = CodeNameRule::sempronByDisplayModel},
    {.brands = {35}, .product = "Mobile Sempron", .marks = {{35, " [LV]"}}, .modelKey = "AMD Mobile Sempron", .logo = 12,
     .codeNameByExtModel = {" (Dublin)", " (Sonora)", " (Roma)", " (Dublin)"}},
    {.brands = {36}, .product = "Athlon 64 FX", .modelKey = "AMD Athlon 64 FX", .logo = 9,
     .codeNameByExtModel = {" (SledgeHammer)", " (San Diego)", " (San Diego)", " (San Diego)"}},
    {.brands = {38}, .product = "Sempron", .modelKey = "AMD Sempron", .logo = 11, .codeNameRule = CodeNameRule::sempronByFeatures},
    {.brands = {41, 44, 45, 46, 47, 56}, .product = "Dual Core Opteron", .marks = {{41, " SE"}, {46, " HE"}, {47, " EE"}},
     .modelKey = "AMD Dual Core Opteron", .logo = 8,
     .codeNameByExtModel = {" (Denmark)", " (Denmark)", " (Denmark)", " (Denmark)"}},
    {.brands = {42, 48, 49, 50, 51, 57}, .product = "Dual Core Opteron", .marks = {{42, " SE"}, {50, " HE"}, {51, " EE"}},
     .modelKey = "AMD Dual Core Opteron", .logo = 8,
     .codeNameByExtModel = {" (Italy)", " (Italy)", " (Italy)", " (Italy)"}},
    {.brands = {43, 52, 53, 54, 55, 58}, .product = "Dual Core Opteron", .marks = {{43, " SE"}, {54, " HE"}, {55, " EE"}},
     .modelKey = "AMD Dual Core Opteron", .logo = 8,
     .codeNameByExtModel = {" (Egypt)", " (Egypt)", " (Egypt)", " (Egypt)"}},
    {.brands = ValueSet::all(), .product = "Hammer (K8)", .withNumber = false, .modelKey = "AMD Hammer"},
};

// `cpuName` := product, then the model-number suffix, then the marks, then
// the code name.
void writeName(ProcessorRecord& record, const char* product, bool withNumber, const char* mark,
               const char* codeName) {
    copyText(record.cpuName, product);
    if (withNumber) appendText(record.cpuName, record.modelNumberText);
    if (mark) appendText(record.cpuName, mark);
    if (codeName) appendText(record.cpuName, codeName);
}

void applyNaming(ProcessorRecord& record, AmdWork& work, const char* modelKey, int logo) {
    if (modelKey) copyText(record.modelKey, modelKey);
    if (logo != kKeepLogo) work.logo = uint32_t(logo);
}

void identifyLate(ProcessorRecord& record, AmdWork& work) {
    for (const K8LateRow& row : kK8Late) {
        if (!row.extModels.contains(record.extModel) || !row.packageBits.contains(record.amdExtModelBits) ||
            !row.brands.contains(record.brandIndex)) {
            continue;
        }
        if ((row.cores != 0 && record.coreCount != row.cores) || (row.l2 != kAnyL2 && int64_t(record.cacheL2) != row.l2)) {
            continue;
        }
        if (row.action == K8Name::unchanged) return;
        if (row.action == K8Name::engineeringSample) {
            copyText(record.cpuName, "Engineering Sample");
            return;
        }
        writeName(record, row.product, row.withNumber, nullptr, row.codeName);
        applyNaming(record, work, row.modelKey, row.logo);
        return;
    }
}

void identifyEarly(ProcessorRecord& record, AmdWork& work) {
    for (const K8EarlyRow& row : kK8Early) {
        if (!row.brands.contains(record.brandIndex)) continue;
        const char* mark = nullptr;
        for (const Mark& m : row.marks) {
            if (m.text && m.brand == record.brandIndex) mark = m.text;
        }
        const char* codeName = row.codeNameRule != CodeNameRule::none
                                   ? ruleCodeName(row.codeNameRule, record)
                                   : row.codeNameByExtModel[record.extModel < 4 ? record.extModel : 3].get();
        writeName(record, row.product, row.withNumber, mark, codeName);
        applyNaming(record, work, row.modelKey, row.logo);
        return;
    }
}

}  // namespace

void identifyAmdK8(ProcessorRecord& record, AmdWork& work) {
    buildModelNumberText(record);
    buildSocketText(record);

    if (record.extModel >= 6) {
        copyText(work.texts.technology, "0.065");
    } else if (record.extModel >= 1) {
        copyText(work.texts.technology, "0.09");
    } else {
        copyText(work.texts.technology, "0.13");
    }

    if (record.fidVidControl != 0) {
        work.logo = 10;
        record.clockMethod = 14;
    } else {
        work.logo = 7;
        record.clockMethod = 13;
    }

    if (record.extModel >= 4) {
        identifyLate(record, work);
    } else {
        identifyEarly(record, work);
    }
}

}  // namespace quarnex
