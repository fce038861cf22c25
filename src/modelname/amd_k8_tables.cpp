// AMD family 0Fh name tables.
#include "modelname/amd_k8_tables.h"

namespace quarnex {

namespace {

// Revision F and later, 51 rows.
constexpr AmdK8Row revisionFRows[] = {
    {.packageType = 0, .coresField = 1, .string1 = 2, .string2 = 12, .name = "AMD Turion(tm) 64 X2 Mobile Technology TL-YY", .designation = "TL-YY"},
    {.packageType = 1, .coresField = 0, .string1 = 1, .string2 = 2, .name = "AMD Opteron(tm) Processor 22RR EE", .designation = "22RR EE"},
    {.packageType = 1, .coresField = 1, .string1 = 0, .string2 = 2, .name = "Dual-Core AMD Opteron(tm) Processor 12RR EE", .designation = "12RR EE"},
    {.packageType = 1, .coresField = 1, .string1 = 0, .string2 = 6, .name = "Dual-Core AMD Opteron(tm) Processor 12RR HE", .designation = "12RR HE"},
    {.packageType = 1, .coresField = 1, .string1 = 1, .string2 = 2, .name = "Dual-Core AMD Opteron(tm) Processor 22RR EE", .designation = "22RR EE"},
    {.packageType = 1, .coresField = 1, .string1 = 1, .string2 = 6, .name = "Dual-Core AMD Opteron(tm) Processor 22RR HE", .designation = "22RR HE"},
    {.packageType = 1, .coresField = 1, .string1 = 1, .string2 = 10, .name = "Dual-Core AMD Opteron(tm) Processor 22RR", .designation = "22RR"},
    {.packageType = 1, .coresField = 1, .string1 = 1, .string2 = 12, .name = "Dual-Core AMD Opteron(tm) Processor 22RR SE", .designation = "22RR SE"},
    {.packageType = 1, .coresField = 1, .string1 = 4, .string2 = 2, .name = "Dual-Core AMD Opteron(tm) Processor 82RR EE", .designation = "82RR EE"},
    {.packageType = 1, .coresField = 1, .string1 = 4, .string2 = 6, .name = "Dual-Core AMD Opteron(tm) Processor 82RR HE", .designation = "82RR HE"},
    {.packageType = 1, .coresField = 1, .string1 = 4, .string2 = 10, .name = "Dual-Core AMD Opteron(tm) Processor 82RR", .designation = "82RR"},
    {.packageType = 1, .coresField = 1, .string1 = 4, .string2 = 12, .name = "Dual-Core AMD Opteron(tm) Processor 82RR SE", .designation = "82RR SE"},
    {.packageType = 1, .coresField = 1, .string1 = 6, .string2 = 14, .name = "AMD Athlon(tm) 64 FX-ZZ Processor", .designation = "FX-ZZ"},
    {.packageType = 3, .coresField = 0, .string1 = 1, .string2 = 5, .name = "AMD Sempron(tm) LE-1RR0", .designation = "LE-1RR0"},
    {.packageType = 3, .coresField = 0, .string1 = 2, .string2 = 6, .name = "AMD Athlon(tm) LE-1ZZ0", .designation = "LE-1ZZ0"},
    {.packageType = 3, .coresField = 0, .string1 = 3, .string2 = 6, .name = "AMD Athlon(tm) LE-1ZZ0B", .designation = "LE-1ZZ0B"},
    {.packageType = 3, .coresField = 0, .string1 = 4, .string2 = 1, .name = "AMD Athlon(tm) 64 TT00+", .designation = "TT00+"},
    {.packageType = 3, .coresField = 0, .string1 = 4, .string2 = 2, .name = "AMD Athlon(tm) 64 TT00+", .designation = "TT00+"},
    {.packageType = 3, .coresField = 0, .string1 = 4, .string2 = 3, .name = "AMD Athlon(tm) 64 TT00+", .designation = "TT00+"},
    {.packageType = 3, .coresField = 0, .string1 = 4, .string2 = 4, .name = "AMD Athlon(tm) 64 TT00+", .designation = "TT00+"},
    {.packageType = 3, .coresField = 0, .string1 = 4, .string2 = 5, .name = "AMD Athlon(tm) 64 TT00+", .designation = "TT00+"},
    {.packageType = 3, .coresField = 0, .string1 = 4, .string2 = 8, .name = "AMD Athlon(tm) 64 TT00+", .designation = "TT00+"},
    {.packageType = 3, .coresField = 0, .string1 = 5, .string2 = 2, .name = "AMD Sempron(tm) RR50p", .designation = "RR50p"},
    {.packageType = 3, .coresField = 0, .string1 = 5, .string2 = 6, .name = "AMD Sempron(tm) 1RR0B", .designation = "1RR0B"},
    {.packageType = 3, .coresField = 0, .string1 = 6, .string2 = 4, .name = "AMD Sempron(tm) TT00+", .designation = "TT00+"},
    {.packageType = 3, .coresField = 0, .string1 = 6, .string2 = 5, .name = "AMD Sempron(tm) TT00+", .designation = "TT00+"},
    {.packageType = 3, .coresField = 0, .string1 = 6, .string2 = 8, .name = "AMD Sempron(tm) TT00+", .designation = "TT00+"},
    {.packageType = 3, .coresField = 0, .string1 = 7, .string2 = 1, .name = "AMD Sempron(tm) TT0U", .designation = "TT0U"},
    {.packageType = 3, .coresField = 0, .string1 = 7, .string2 = 2, .name = "AMD Sempron(tm) TT0U", .designation = "TT0U"},
    {.packageType = 3, .coresField = 0, .string1 = 8, .string2 = 2, .name = "AMD Athlon(tm) TT50e", .designation = "TT50e"},
    {.packageType = 3, .coresField = 0, .string1 = 9, .string2 = 2, .name = "AMD Athlon(tm) Neo MV-TT", .designation = "MV-TT"},
    {.packageType = 3, .coresField = 1, .string1 = 1, .string2 = 6, .name = "Dual-Core AMD Opteron(tm) Processor 12RR HE", .designation = "12RR HE"},
    {.packageType = 3, .coresField = 1, .string1 = 1, .string2 = 10, .name = "Dual-Core AMD Opteron(tm) Processor 12RR", .designation = "12RR"},
    {.packageType = 3, .coresField = 1, .string1 = 1, .string2 = 12, .name = "Dual-Core AMD Opteron(tm) Processor 12RR SE", .designation = "12RR SE"},
    {.packageType = 3, .coresField = 1, .string1 = 2, .string2 = 4, .name = "AMD Athlon(tm) 64 X2 PP00+", .designation = "PP00+"},
    {.packageType = 3, .coresField = 1, .string1 = 3, .string2 = 3, .name = "AMD Athlon(tm) X2 Dual Core Processor BE-2TT0", .designation = "BE-2TT0"},
    {.packageType = 3, .coresField = 1, .string1 = 4, .string2 = 1, .name = "AMD Athlon(tm) 64 X2 Dual Core Processor TT00+", .designation = "TT00+"},
    {.packageType = 3, .coresField = 1, .string1 = 4, .string2 = 2, .name = "AMD Athlon(tm) 64 X2 Dual Core Processor TT00+", .designation = "TT00+"},
    {.packageType = 3, .coresField = 1, .string1 = 4, .string2 = 6, .name = "AMD Athlon(tm) 64 X2 Dual Core Processor TT00+", .designation = "TT00+"},
    {.packageType = 3, .coresField = 1, .string1 = 4, .string2 = 7, .name = "AMD Athlon(tm) 64 X2 Dual Core Processor TT00+", .designation = "TT00+"},
    {.packageType = 3, .coresField = 1, .string1 = 4, .string2 = 8, .name = "AMD Athlon(tm) 64 X2 Dual Core Processor TT00+", .designation = "TT00+"},
    {.packageType = 3, .coresField = 1, .string1 = 4, .string2 = 12, .name = "AMD Athlon(tm) 64 X2 Dual Core Processor TT00+", .designation = "TT00+"},
    {.packageType = 3, .coresField = 1, .string1 = 5, .string2 = 12, .name = "AMD Athlon(tm) 64 FX-ZZ Dual Core Processor", .designation = "FX-ZZ"},
    {.packageType = 3, .coresField = 1, .string1 = 6, .string2 = 6, .name = "AMD Sempron(tm) Dual Core Processor RR00", .designation = "RR00"},
    {.packageType = 3, .coresField = 1, .string1 = 7, .string2 = 3, .name = "AMD Athlon(tm) Dual Core Processor TT50e", .designation = "TT50e"},
    {.packageType = 3, .coresField = 1, .string1 = 7, .string2 = 6, .name = "AMD Athlon(tm) Dual Core Processor TT00B", .designation = "TT00B"},
    {.packageType = 3, .coresField = 1, .string1 = 7, .string2 = 7, .name = "AMD Athlon(tm) Dual Core Processor TT00B", .designation = "TT00B"},
    {.packageType = 3, .coresField = 1, .string1 = 8, .string2 = 3, .name = "AMD Athlon(tm) Dual Core Processor TT50B", .designation = "TT50B"},
    {.packageType = 3, .coresField = 1, .string1 = 9, .string2 = 1, .name = "AMD Athlon(tm) X2 Dual Core Processor TT50e", .designation = "TT50e"},
    {.packageType = 3, .coresField = 1, .string1 = 10, .string2 = 1, .name = "AMD Athlon(tm) Neo X2 Dual Core Processor TT50e", .designation = "TT50e"},
    {.packageType = 3, .coresField = 1, .string1 = 10, .string2 = 2, .name = "AMD Athlon(tm) Neo X2 Dual Core Processor TT50e", .designation = "TT50e"},
};

// Two-digit numbers from the model number NN (and, in revision F parts, the
// cores field). A letter without a rule is not a placeholder.
constexpr AmdPlaceholderRule brandTableRules[] = {
    {.letter = 'R', .nnFactor = 5, .coresFactor = 0, .offset = 45},
    {.letter = 'T', .nnFactor = 1, .coresFactor = 0, .offset = 24},
    {.letter = 'V', .nnFactor = 1, .coresFactor = 0, .offset = 9},
    {.letter = 'X', .nnFactor = 1, .coresFactor = 0, .offset = 22},
    {.letter = 'Y', .nnFactor = 2, .coresFactor = 0, .offset = 38},
    {.letter = 'Z', .nnFactor = 1, .coresFactor = 0, .offset = 24},
};

constexpr AmdPlaceholderRule revisionFRules[] = {
    {.letter = 'P', .nnFactor = 1, .coresFactor = 0, .offset = 26},
    {.letter = 'R', .nnFactor = 1, .coresFactor = 0, .offset = -1},
    {.letter = 'T', .nnFactor = 1, .coresFactor = 10, .offset = 15},
    {.letter = 'Y', .nnFactor = 1, .coresFactor = 0, .offset = 29},
    {.letter = 'Z', .nnFactor = 1, .coresFactor = 0, .offset = 57},
};

// Generic builder, package type 0.
constexpr AmdPrefixRow builderPackage0Prefixes[] = {
    {.pgFlag = 0, .coresMinusOne = 1, .nameString1 = 0, .name = "Dual-Core AMD Opteron(tm) Processor 83"},
    {.pgFlag = 0, .coresMinusOne = 1, .nameString1 = 1, .name = "Dual-Core AMD Opteron(tm) Processor 23"},
    {.pgFlag = 0, .coresMinusOne = 3, .nameString1 = 0, .name = "Quad-Core AMD Opteron(tm) Processor 83"},
    {.pgFlag = 0, .coresMinusOne = 3, .nameString1 = 1, .name = "Quad-Core AMD Opteron(tm) Processor 23"},
    {.pgFlag = 0, .coresMinusOne = 3, .nameString1 = 2, .name = "Embedded AMD Opteron(tm) Processor 83"},
    {.pgFlag = 0, .coresMinusOne = 3, .nameString1 = 3, .name = "Embedded AMD Opteron(tm) Processor 23"},
    {.pgFlag = 0, .coresMinusOne = 3, .nameString1 = 4, .name = "Embedded AMD Opteron(tm) Processor 13"},
    {.pgFlag = 0, .coresMinusOne = 3, .nameString1 = 5, .name = "AMD Phenom(tm) FX-"},
    {.pgFlag = 1, .coresMinusOne = 1, .nameString1 = 1, .name = "Embedded AMD Opteron(tm) Processor"},
};

constexpr AmdSuffixRow builderPackage0Suffixes[] = {
    {.pgFlag = 0, .coresMinusOne = 255, .nameString2 = 10, .name = " SE"},
    {.pgFlag = 0, .coresMinusOne = 255, .nameString2 = 11, .name = " HE"},
    {.pgFlag = 0, .coresMinusOne = 255, .nameString2 = 12, .name = " EE"},
    {.pgFlag = 0, .coresMinusOne = 255, .nameString2 = 13, .name = " Quad-Core Processor"},
    {.pgFlag = 0, .coresMinusOne = 255, .nameString2 = 15, .name = ""},
    {.pgFlag = 1, .coresMinusOne = 1, .nameString2 = 1, .name = "GF HE"},
};

// Generic builder, package type 1.
constexpr AmdPrefixRow builderPackage1Prefixes[] = {
    {.pgFlag = 0, .coresMinusOne = 0, .nameString1 = 0, .name = "AMD Athlon(tm) Processor LE-"},
    {.pgFlag = 0, .coresMinusOne = 0, .nameString1 = 1, .name = "AMD Sempron(tm) Processor LE-"},
    {.pgFlag = 0, .coresMinusOne = 1, .nameString1 = 0, .name = "Dual-Core AMD Opteron(tm) Processor 13"},
    {.pgFlag = 0, .coresMinusOne = 1, .nameString1 = 1, .name = "AMD Athlon(tm)"},
    {.pgFlag = 0, .coresMinusOne = 2, .nameString1 = 0, .name = "AMD Phenom(tm)"},
    {.pgFlag = 0, .coresMinusOne = 3, .nameString1 = 0, .name = "Quad-Core AMD Opteron(tm) Processor 13"},
    {.pgFlag = 0, .coresMinusOne = 3, .nameString1 = 1, .name = "AMD Phenom(tm) FX-"},
    {.pgFlag = 0, .coresMinusOne = 3, .nameString1 = 2, .name = "AMD Phenom(tm)"},
};

constexpr AmdSuffixRow builderPackage1Suffixes[] = {
    {.pgFlag = 0, .coresMinusOne = 0, .nameString2 = 0, .name = "00"},
    {.pgFlag = 0, .coresMinusOne = 0, .nameString2 = 1, .name = "10"},
    {.pgFlag = 0, .coresMinusOne = 0, .nameString2 = 2, .name = "20"},
    {.pgFlag = 0, .coresMinusOne = 0, .nameString2 = 3, .name = "30"},
    {.pgFlag = 0, .coresMinusOne = 0, .nameString2 = 4, .name = "40"},
    {.pgFlag = 0, .coresMinusOne = 0, .nameString2 = 5, .name = "50"},
    {.pgFlag = 0, .coresMinusOne = 0, .nameString2 = 6, .name = "60"},
    {.pgFlag = 0, .coresMinusOne = 0, .nameString2 = 7, .name = "70"},
    {.pgFlag = 0, .coresMinusOne = 0, .nameString2 = 8, .name = "80"},
    {.pgFlag = 0, .coresMinusOne = 0, .nameString2 = 9, .name = "90"},
    {.pgFlag = 0, .coresMinusOne = 1, .nameString2 = 0, .name = "00 Dual-Core "},
    {.pgFlag = 0, .coresMinusOne = 1, .nameString2 = 1, .name = "00e Dual-Core "},
    {.pgFlag = 0, .coresMinusOne = 1, .nameString2 = 2, .name = "00B Dual-Core "},
    {.pgFlag = 0, .coresMinusOne = 1, .nameString2 = 3, .name = "50 Dual-Core "},
    {.pgFlag = 0, .coresMinusOne = 1, .nameString2 = 4, .name = "50e Dual-Core "},
    {.pgFlag = 0, .coresMinusOne = 1, .nameString2 = 5, .name = "50B Dual-Core "},
    {.pgFlag = 0, .coresMinusOne = 2, .nameString2 = 0, .name = "00 X3 "},
    {.pgFlag = 0, .coresMinusOne = 2, .nameString2 = 1, .name = "00e X3 "},
    {.pgFlag = 0, .coresMinusOne = 2, .nameString2 = 2, .name = "00B X3 "},
    {.pgFlag = 0, .coresMinusOne = 2, .nameString2 = 3, .name = "50 X3 "},
    {.pgFlag = 0, .coresMinusOne = 2, .nameString2 = 4, .name = "50e X3 "},
    {.pgFlag = 0, .coresMinusOne = 2, .nameString2 = 5, .name = "50B X3 "},
    {.pgFlag = 0, .coresMinusOne = 3, .nameString2 = 0, .name = "00 Quad-Core "},
    {.pgFlag = 0, .coresMinusOne = 3, .nameString2 = 1, .name = "00e Quad-Core "},
    {.pgFlag = 0, .coresMinusOne = 3, .nameString2 = 2, .name = "00B Quad-Core "},
    {.pgFlag = 0, .coresMinusOne = 3, .nameString2 = 3, .name = "50 Quad-Core "},
    {.pgFlag = 0, .coresMinusOne = 3, .nameString2 = 4, .name = "50e Quad-Core "},
    {.pgFlag = 0, .coresMinusOne = 3, .nameString2 = 5, .name = "50B Quad-Core "},
    {.pgFlag = 0, .coresMinusOne = 3, .nameString2 = 10, .name = " SE"},
    {.pgFlag = 0, .coresMinusOne = 3, .nameString2 = 11, .name = " HE"},
    {.pgFlag = 0, .coresMinusOne = 3, .nameString2 = 12, .name = " EE"},
    {.pgFlag = 0, .coresMinusOne = 3, .nameString2 = 13, .name = " Quad-Core Processor"},
    {.pgFlag = 0, .coresMinusOne = 255, .nameString2 = 15, .name = ""},
};

constexpr AmdPackageTables builderPackages[] = {
    {.packageType = 0, .prefixes = builderPackage0Prefixes, .suffixes = builderPackage0Suffixes, .suffixIgnoresCores = true},
    {.packageType = 1, .prefixes = builderPackage1Prefixes, .suffixes = builderPackage1Suffixes},
};

}  // namespace

constexpr TableText<48> amdK8BrandTable[amdK8BrandSlots] = {
    "AMD Engineering Sample",  // 0
    {},  // 1
    {},  // 2
    {},  // 3
    "AMD Athlon(tm) 64 Processor XX00+",  // 4
    "AMD Athlon(tm) 64 X2 Dual Core Processor XX00+",  // 5
    {},  // 6
    {},  // 7
    "Mobile AMD Athlon(tm) 64 Processor XX00+",  // 8
    "Mobile AMD Athlon(tm) 64 Processor XX00+",  // 9
    "AMD Turion(tm) 64 Mobile Technology ML-XX",  // 10
    "AMD Turion(tm) 64 Mobile Technology MT-XX",  // 11
    "AMD Opteron(tm) Processor 1YY",  // 12
    "AMD Opteron(tm) Processor 1YY",  // 13
    "AMD Opteron(tm) Processor 1YY HE",  // 14
    "AMD Opteron(tm) Processor 1YY EE",  // 15
    "AMD Opteron(tm) Processor 2YY",  // 16
    "AMD Opteron(tm) Processor 2YY",  // 17
    "AMD Opteron(tm) Processor 2YY HE",  // 18
    "AMD Opteron(tm) Processor 2YY EE",  // 19
    "AMD Opteron(tm) Processor 8YY",  // 20
    "AMD Opteron(tm) Processor 8YY",  // 21
    "AMD Opteron(tm) Processor 8YY HE",  // 22
    "AMD Opteron(tm) Processor 8YY EE",  // 23
    "AMD Athlon(tm) 64 Processor VV00+",  // 24
    {},  // 25
    {},  // 26
    {},  // 27
    {},  // 28
    "Mobile AMD Athlon(tm) XP-M Processor XX00+",  // 29
    "Mobile AMD Athlon(tm) XP-M Processor XX00+",  // 30
    {},  // 31
    "AMD Athlon(tm) XP Processor XX00+",  // 32
    "Mobile AMD Sempron(tm) Processor TT00+",  // 33
    "AMD Sempron(tm) Processor TT00+",  // 34
    "Mobile AMD Sempron(tm) Processor TT00+",  // 35
    "AMD Athlon(tm) 64 FX-ZZ Processor",  // 36
    {},  // 37
    "AMD Sempron(tm) Processor TT00+",  // 38
    {},  // 39
    {},  // 40
    "Dual Core AMD Opteron(tm) Processor 1RR SE",  // 41
    "Dual Core AMD Opteron(tm) Processor 2RR SE",  // 42
    "Dual Core AMD Opteron(tm) Processor 8RR SE",  // 43
    "Dual Core AMD Opteron(tm) Processor 1RR",  // 44
    "Dual Core AMD Opteron(tm) Processor 1RR",  // 45
    "Dual Core AMD Opteron(tm) Processor 1RR HE",  // 46
    "Dual Core AMD Opteron(tm) Processor 1RR EE",  // 47
    "Dual Core AMD Opteron(tm) Processor 2RR",  // 48
    "Dual Core AMD Opteron(tm) Processor 2RR",  // 49
    "Dual Core AMD Opteron(tm) Processor 2RR HE",  // 50
    "Dual Core AMD Opteron(tm) Processor 2RR EE",  // 51
    "Dual Core AMD Opteron(tm) Processor 8RR",  // 52
    "Dual Core AMD Opteron(tm) Processor 8RR",  // 53
    "Dual Core AMD Opteron(tm) Processor 8RR HE",  // 54
    "Dual Core AMD Opteron(tm) Processor 8RR EE",  // 55
    "Dual Core AMD Opteron(tm) Processor 1RR",  // 56
    "Dual Core AMD Opteron(tm) Processor 2RR",  // 57
    "Dual Core AMD Opteron(tm) Processor 8RR",  // 58
};

constexpr std::span<const AmdK8Row> amdK8Rows = revisionFRows;
constexpr std::span<const AmdPlaceholderRule> amdK8BrandTableRules = brandTableRules;
constexpr std::span<const AmdPlaceholderRule> amdK8RevisionFRules = revisionFRules;
constexpr std::span<const AmdPackageTables> amdK8BuilderTables = builderPackages;

}  // namespace quarnex
