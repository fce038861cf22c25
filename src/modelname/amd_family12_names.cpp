// Family 12h brand names (Llano A-series, E2, Sempron and Athlon II):
// package type 1 (FS1, notebooks) and package type 2 (FM1, desktops). The
// model number is partialModel - 1. The texts are the maker's, misspellings
// ("Triple-Coe Proessor") included.
#include "modelname/amd_name_tables.h"

namespace quarnex {

namespace {

// Package type 1.
constexpr AmdPrefixRow package1Prefixes[] = {
    {.pgFlag = 0, .coresMinusOne = 0, .nameString1 = 1, .name = "AMD A4-35", .designation = " "},
    {.pgFlag = 0, .coresMinusOne = 0, .nameString1 = 2, .name = "AMD A4-34", .designation = " "},
    {.pgFlag = 0, .coresMinusOne = 0, .nameString1 = 3, .name = "AMD A4-33", .designation = " "},
    {.pgFlag = 0, .coresMinusOne = 0, .nameString1 = 4, .name = "AMD A4-32", .designation = " "},
    {.pgFlag = 0, .coresMinusOne = 0, .nameString1 = 5, .name = "AMD E2-30", .designation = " "},
    {.pgFlag = 0, .coresMinusOne = 0, .nameString1 = 6, .name = "AMD E2-20", .designation = " "},
    {.pgFlag = 0, .coresMinusOne = 0, .nameString1 = 7, .name = "AMD E2-10", .designation = " "},
    {.pgFlag = 0, .coresMinusOne = 1, .nameString1 = 1, .name = "AMD A4-35", .designation = " "},
    {.pgFlag = 0, .coresMinusOne = 1, .nameString1 = 2, .name = "AMD A4-34", .designation = " "},
    {.pgFlag = 0, .coresMinusOne = 1, .nameString1 = 3, .name = "AMD A4-33", .designation = " "},
    {.pgFlag = 0, .coresMinusOne = 1, .nameString1 = 4, .name = "AMD A4-32", .designation = " "},
    {.pgFlag = 0, .coresMinusOne = 1, .nameString1 = 5, .name = "AMD E2-30", .designation = " "},
    {.pgFlag = 0, .coresMinusOne = 1, .nameString1 = 6, .name = "AMD E2-20", .designation = " "},
    {.pgFlag = 0, .coresMinusOne = 1, .nameString1 = 7, .name = "AMD E2-10", .designation = " "},
    {.pgFlag = 0, .coresMinusOne = 2, .nameString1 = 1, .name = "AMD A8-35", .designation = " "},
    {.pgFlag = 0, .coresMinusOne = 2, .nameString1 = 2, .name = "AMD A8-34", .designation = " "},
    {.pgFlag = 0, .coresMinusOne = 2, .nameString1 = 3, .name = "AMD A6-34", .designation = " "},
    {.pgFlag = 0, .coresMinusOne = 2, .nameString1 = 4, .name = "AMD A6-33", .designation = " "},
    {.pgFlag = 0, .coresMinusOne = 3, .nameString1 = 1, .name = "AMD A8-35", .designation = " "},
    {.pgFlag = 0, .coresMinusOne = 3, .nameString1 = 2, .name = "AMD A8-34", .designation = " "},
    {.pgFlag = 0, .coresMinusOne = 3, .nameString1 = 3, .name = "AMD A6-34", .designation = " "},
    {.pgFlag = 0, .coresMinusOne = 3, .nameString1 = 4, .name = "AMD A6-33", .designation = " "},
};

constexpr AmdSuffixRow package1Suffixes[] = {
    {.pgFlag = 0, .coresMinusOne = 0, .nameString2 = 1, .name = "M APU with Radeon(tm) HD Graphics", .designation = "M"},
    {.pgFlag = 0, .coresMinusOne = 0, .nameString2 = 2, .name = "MX APU with Radeon(tm) HD Graphics", .designation = "MX"},
    {.pgFlag = 0, .coresMinusOne = 0, .nameString2 = 3, .name = "ML APU with Radeon(tm) HD Graphics", .designation = "ML"},
    {.pgFlag = 0, .coresMinusOne = 0, .nameString2 = 4, .name = "MZ APU with Radeon(tm) HD Graphics", .designation = "MZ"},
    {.pgFlag = 0, .coresMinusOne = 0, .nameString2 = 5, .name = "MC APU with Radeon(tm) HD Graphics", .designation = "MC"},
    {.pgFlag = 0, .coresMinusOne = 0, .nameString2 = 6, .name = "MF Processor", .designation = "MF"},
    {.pgFlag = 0, .coresMinusOne = 0, .nameString2 = 7, .name = "MG Processor", .designation = "MG"},
    {.pgFlag = 0, .coresMinusOne = 1, .nameString2 = 1, .name = "M APU with Radeon(tm) HD Graphics", .designation = "M"},
    {.pgFlag = 0, .coresMinusOne = 1, .nameString2 = 2, .name = "MX APU with Radeon(tm) HD Graphics", .designation = "MX"},
    {.pgFlag = 0, .coresMinusOne = 1, .nameString2 = 3, .name = "ML APU with Radeon(tm) HD Graphics", .designation = "ML"},
    {.pgFlag = 0, .coresMinusOne = 1, .nameString2 = 4, .name = "MZ APU with Radeon(tm) HD Graphics", .designation = "MZ"},
    {.pgFlag = 0, .coresMinusOne = 1, .nameString2 = 5, .name = "MC APU with Radeon(tm) HD Graphics", .designation = "MC"},
    {.pgFlag = 0, .coresMinusOne = 1, .nameString2 = 6, .name = "MF Dual-Core Processor", .designation = "MF"},
    {.pgFlag = 0, .coresMinusOne = 1, .nameString2 = 7, .name = "MG Dual-Core Processor", .designation = "MG"},
    {.pgFlag = 0, .coresMinusOne = 2, .nameString2 = 1, .name = "M APU with Radeon(tm) HD Graphics", .designation = "M"},
    {.pgFlag = 0, .coresMinusOne = 2, .nameString2 = 2, .name = "MX APU with Radeon(tm) HD Graphics", .designation = "MX"},
    {.pgFlag = 0, .coresMinusOne = 2, .nameString2 = 3, .name = "ML APU with Radeon(tm) HD Graphics", .designation = "ML"},
    {.pgFlag = 0, .coresMinusOne = 2, .nameString2 = 4, .name = "MZ APU with Radeon(tm) HD Graphics", .designation = "MZ"},
    {.pgFlag = 0, .coresMinusOne = 2, .nameString2 = 5, .name = "MC APU with Radeon(tm) HD Graphics", .designation = "MC"},
    {.pgFlag = 0, .coresMinusOne = 2, .nameString2 = 6, .name = "MF Triple-Core Processor", .designation = "MF"},
    {.pgFlag = 0, .coresMinusOne = 2, .nameString2 = 7, .name = "MG Triple-Core Processor", .designation = "MG"},
    {.pgFlag = 0, .coresMinusOne = 3, .nameString2 = 1, .name = "M APU with Radeon(tm) HD Graphics", .designation = "M"},
    {.pgFlag = 0, .coresMinusOne = 3, .nameString2 = 2, .name = "MX APU with Radeon(tm) HD Graphics", .designation = "MX"},
    {.pgFlag = 0, .coresMinusOne = 3, .nameString2 = 3, .name = "ML APU with Radeon(tm) HD Graphics", .designation = "ML"},
    {.pgFlag = 0, .coresMinusOne = 3, .nameString2 = 4, .name = "MZ APU with Radeon(tm) HD Graphics", .designation = "MZ"},
    {.pgFlag = 0, .coresMinusOne = 3, .nameString2 = 5, .name = "MC APU with Radeon(tm) HD Graphics", .designation = "MC"},
    {.pgFlag = 0, .coresMinusOne = 3, .nameString2 = 6, .name = "MF Quad-Core Processor", .designation = "MF"},
    {.pgFlag = 0, .coresMinusOne = 3, .nameString2 = 7, .name = "MG Quad-Core Processor", .designation = "MG"},
};

// Package type 2.
constexpr AmdPrefixRow package2Prefixes[] = {
    {.pgFlag = 0, .coresMinusOne = 0, .nameString1 = 1, .name = "AMD E2-12", .designation = " "},
    {.pgFlag = 0, .coresMinusOne = 0, .nameString1 = 2, .name = "AMD Sempron(tm) II 1", .designation = " "},
    {.pgFlag = 0, .coresMinusOne = 0, .nameString1 = 3, .name = "AMD Athlon(tm) II 1", .designation = " "},
    {.pgFlag = 0, .coresMinusOne = 0, .nameString1 = 4, .name = "AMD E2-1", .designation = " "},
    {.pgFlag = 0, .coresMinusOne = 0, .nameString1 = 5, .name = "AMD Sempron(tm) II", .designation = " "},
    {.pgFlag = 0, .coresMinusOne = 0, .nameString1 = 6, .name = "AMD Athlon(tm) II", .designation = " "},
    {.pgFlag = 0, .coresMinusOne = 0, .nameString1 = 7, .name = "AMD Sempron(tm) FM1", .designation = " "},
    {.pgFlag = 0, .coresMinusOne = 0, .nameString1 = 8, .name = "AMD Athlon(tm) FM1", .designation = " "},
    {.pgFlag = 0, .coresMinusOne = 1, .nameString1 = 1, .name = "AMD A4-33", .designation = " "},
    {.pgFlag = 0, .coresMinusOne = 1, .nameString1 = 2, .name = "AMD E2-32", .designation = " "},
    {.pgFlag = 0, .coresMinusOne = 1, .nameString1 = 3, .name = "AMD Sempron(tm) II X2 2", .designation = " "},
    {.pgFlag = 0, .coresMinusOne = 1, .nameString1 = 4, .name = "AMD Athlon(tm) II X2 2", .designation = " "},
    {.pgFlag = 0, .coresMinusOne = 1, .nameString1 = 5, .name = "AMD A4-34", .designation = " "},
    {.pgFlag = 0, .coresMinusOne = 1, .nameString1 = 6, .name = "AMD A4-3", .designation = " "},
    {.pgFlag = 0, .coresMinusOne = 1, .nameString1 = 7, .name = "AMD E2-3", .designation = " "},
    {.pgFlag = 0, .coresMinusOne = 1, .nameString1 = 8, .name = "AMD Sempron(tm) II X2", .designation = " "},
    {.pgFlag = 0, .coresMinusOne = 1, .nameString1 = 9, .name = "AMD Athlon(tm) II X2", .designation = " "},
    {.pgFlag = 0, .coresMinusOne = 1, .nameString1 = 10, .name = "AMD Sempron(tm) II FM1 X2", .designation = " "},
    {.pgFlag = 0, .coresMinusOne = 1, .nameString1 = 11, .name = "AMD Athlon(tm) II FM1 X2", .designation = " "},
    {.pgFlag = 0, .coresMinusOne = 2, .nameString1 = 1, .name = "AMD A6-34", .designation = " "},
    {.pgFlag = 0, .coresMinusOne = 2, .nameString1 = 2, .name = "AMD Sempron(tm) II X3 3", .designation = " "},
    {.pgFlag = 0, .coresMinusOne = 2, .nameString1 = 3, .name = "AMD Athlon(tm) II X3 3", .designation = " "},
    {.pgFlag = 0, .coresMinusOne = 2, .nameString1 = 4, .name = "AMD A6-36", .designation = " "},
    {.pgFlag = 0, .coresMinusOne = 2, .nameString1 = 5, .name = "AMD A6-35", .designation = " "},
    {.pgFlag = 0, .coresMinusOne = 2, .nameString1 = 6, .name = "AMD A6-3", .designation = " "},
    {.pgFlag = 0, .coresMinusOne = 2, .nameString1 = 7, .name = "AMD Sempron(tm) II X3", .designation = " "},
    {.pgFlag = 0, .coresMinusOne = 2, .nameString1 = 8, .name = "AMD Athlon(tm) II X3", .designation = " "},
    {.pgFlag = 0, .coresMinusOne = 2, .nameString1 = 9, .name = "AMD Sempron(tm) II FM1 X3", .designation = " "},
    {.pgFlag = 0, .coresMinusOne = 2, .nameString1 = 10, .name = "AMD Athlon(tm) II FM1 X3", .designation = " "},
    {.pgFlag = 0, .coresMinusOne = 3, .nameString1 = 1, .name = "AMD A8-35", .designation = " "},
    {.pgFlag = 0, .coresMinusOne = 3, .nameString1 = 2, .name = "AMD A6-34", .designation = " "},
    {.pgFlag = 0, .coresMinusOne = 3, .nameString1 = 3, .name = "AMD Sempron(tm) II X4 4", .designation = " "},
    {.pgFlag = 0, .coresMinusOne = 3, .nameString1 = 4, .name = "AMD Athlon(tm) II X4 4", .designation = " "},
    {.pgFlag = 0, .coresMinusOne = 3, .nameString1 = 5, .name = "AMD A8-38", .designation = " "},
    {.pgFlag = 0, .coresMinusOne = 3, .nameString1 = 6, .name = "AMD A6-36", .designation = " "},
    {.pgFlag = 0, .coresMinusOne = 3, .nameString1 = 7, .name = "AMD A8-3", .designation = " "},
    {.pgFlag = 0, .coresMinusOne = 3, .nameString1 = 8, .name = "AMD A6-3", .designation = " "},
    {.pgFlag = 0, .coresMinusOne = 3, .nameString1 = 9, .name = "AMD Sempron(tm) II X4", .designation = " "},
    {.pgFlag = 0, .coresMinusOne = 3, .nameString1 = 10, .name = "AMD Athlon(tm) II X4", .designation = " "},
    {.pgFlag = 0, .coresMinusOne = 3, .nameString1 = 11, .name = "AMD Sempron(tm) FM1 X4", .designation = " "},
    {.pgFlag = 0, .coresMinusOne = 3, .nameString1 = 12, .name = "AMD Athlon(tm) FM1 X4", .designation = " "},
    {.pgFlag = 0, .coresMinusOne = 3, .nameString1 = 13, .name = "AMD Athlon(tm) II X4 6", .designation = " "},
};

constexpr AmdSuffixRow package2Suffixes[] = {
    {.pgFlag = 0, .coresMinusOne = 0, .nameString2 = 1, .name = " APU with Radeon(tm) HD Graphics", .designation = ""},
    {.pgFlag = 0, .coresMinusOne = 0, .nameString2 = 2, .name = " Processor", .designation = ""},
    {.pgFlag = 0, .coresMinusOne = 0, .nameString2 = 3, .name = "P APU with Radeon(tm) HD Graphics", .designation = ""},
    {.pgFlag = 0, .coresMinusOne = 0, .nameString2 = 4, .name = "0 APU with Radeon(tm) HD Graphics", .designation = ""},
    {.pgFlag = 0, .coresMinusOne = 0, .nameString2 = 5, .name = "0P APU with Radeon(tm) HD Graphics", .designation = ""},
    {.pgFlag = 0, .coresMinusOne = 0, .nameString2 = 6, .name = "0 Processor", .designation = ""},
    {.pgFlag = 0, .coresMinusOne = 0, .nameString2 = 7, .name = "MG Processor", .designation = "MG"},
    {.pgFlag = 0, .coresMinusOne = 1, .nameString2 = 1, .name = " APU with Radeon(tm) HD Graphics", .designation = ""},
    {.pgFlag = 0, .coresMinusOne = 1, .nameString2 = 2, .name = " Dual-Core Processor", .designation = ""},
    {.pgFlag = 0, .coresMinusOne = 1, .nameString2 = 3, .name = "P APU with Radeon(tm) HD Graphics", .designation = ""},
    {.pgFlag = 0, .coresMinusOne = 1, .nameString2 = 4, .name = "0 APU with Radeon(tm) HD Graphics", .designation = ""},
    {.pgFlag = 0, .coresMinusOne = 1, .nameString2 = 5, .name = "0P APU with Radeon(tm) HD Graphics", .designation = ""},
    {.pgFlag = 0, .coresMinusOne = 1, .nameString2 = 6, .name = "0 Dual-Core Processor", .designation = ""},
    {.pgFlag = 0, .coresMinusOne = 2, .nameString2 = 1, .name = " APU with Radeon(tm) HD Graphics", .designation = ""},
    {.pgFlag = 0, .coresMinusOne = 2, .nameString2 = 2, .name = "P APU with Radeon(tm) HD Graphics", .designation = ""},
    {.pgFlag = 0, .coresMinusOne = 2, .nameString2 = 3, .name = " Triple-Coe Proessor", .designation = ""},
    {.pgFlag = 0, .coresMinusOne = 2, .nameString2 = 4, .name = "0 APU with Radeon(tm) HD Graphics", .designation = ""},
    {.pgFlag = 0, .coresMinusOne = 2, .nameString2 = 5, .name = "0P APU with Radeon(tm) HD Graphics", .designation = ""},
    {.pgFlag = 0, .coresMinusOne = 2, .nameString2 = 6, .name = "0 Triple-Core Processor", .designation = ""},
    {.pgFlag = 0, .coresMinusOne = 3, .nameString2 = 1, .name = " APU with Radeon(tm) HD Graphics", .designation = ""},
    {.pgFlag = 0, .coresMinusOne = 3, .nameString2 = 2, .name = "P APU with Radeon(tm) HD Graphics", .designation = ""},
    {.pgFlag = 0, .coresMinusOne = 3, .nameString2 = 3, .name = " Quad-Core Processor", .designation = ""},
    {.pgFlag = 0, .coresMinusOne = 3, .nameString2 = 4, .name = "0 APU with Radeon(tm) HD Graphics", .designation = ""},
    {.pgFlag = 0, .coresMinusOne = 3, .nameString2 = 5, .name = "0P APU with Radeon(tm) HD Graphics", .designation = ""},
    {.pgFlag = 0, .coresMinusOne = 3, .nameString2 = 6, .name = "0 Quad-Core Processor", .designation = ""},
};

constexpr AmdPackageTables packages[] = {
    {.packageType = 1, .prefixes = package1Prefixes, .suffixes = package1Suffixes},
    {.packageType = 2, .prefixes = package2Prefixes, .suffixes = package2Suffixes},
};

}  // namespace

constexpr AmdFamilyNames amdFamily12Names = {
    .number = AmdModelNumber::partialModelLessOne, .partialModelOneIsSample = false, .packages = packages};

}  // namespace quarnex
