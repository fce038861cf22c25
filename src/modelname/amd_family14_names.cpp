// Family 14h brand names (Bobcat C-, E- and G-T series), package type 0
// (FT1). The model number is partialModel - 1 modulo 256, so partialModel 0
// reads 255; partialModel 1 is a test part and has no table name.
#include "modelname/amd_name_tables.h"

namespace quarnex {

namespace {

// Package type 0.
constexpr AmdPrefixRow package0Prefixes[] = {
    {.pgFlag = 0, .coresMinusOne = 0, .nameString1 = 1, .name = "AMD C-", .designation = "C-"},
    {.pgFlag = 0, .coresMinusOne = 0, .nameString1 = 2, .name = "AMD E-", .designation = "E-"},
    {.pgFlag = 0, .coresMinusOne = 0, .nameString1 = 4, .name = "AMD G-T", .designation = "G-T"},
    {.pgFlag = 0, .coresMinusOne = 1, .nameString1 = 1, .name = "AMD C-", .designation = "C-"},
    {.pgFlag = 0, .coresMinusOne = 1, .nameString1 = 2, .name = "AMD E-", .designation = "E-"},
    {.pgFlag = 0, .coresMinusOne = 1, .nameString1 = 4, .name = "AMD G-T", .designation = "G-T"},
};

constexpr AmdSuffixRow package0Suffixes[] = {
    {.pgFlag = 0, .coresMinusOne = 0, .nameString2 = 1, .name = " Processor", .designation = " Processor"},
    {.pgFlag = 0, .coresMinusOne = 0, .nameString2 = 2, .name = "0 Processor", .designation = "0 Processor"},
    {.pgFlag = 0, .coresMinusOne = 0, .nameString2 = 3, .name = "5 Processor", .designation = "5 Processor"},
    {.pgFlag = 0, .coresMinusOne = 0, .nameString2 = 4, .name = "0x Processor", .designation = "0x Processor"},
    {.pgFlag = 0, .coresMinusOne = 0, .nameString2 = 5, .name = "5x Processor", .designation = "5x Processor"},
    {.pgFlag = 0, .coresMinusOne = 0, .nameString2 = 6, .name = "x Processor", .designation = "x Processor"},
    {.pgFlag = 0, .coresMinusOne = 0, .nameString2 = 7, .name = "L Processor", .designation = "L Processor"},
    {.pgFlag = 0, .coresMinusOne = 0, .nameString2 = 8, .name = "N Processor", .designation = "N Processor"},
    {.pgFlag = 0, .coresMinusOne = 0, .nameString2 = 9, .name = "R Processor", .designation = "R Processor"},
    {.pgFlag = 0, .coresMinusOne = 1, .nameString2 = 1, .name = " Processor", .designation = " Processor"},
    {.pgFlag = 0, .coresMinusOne = 1, .nameString2 = 2, .name = "0 Processor", .designation = "0 Processor"},
    {.pgFlag = 0, .coresMinusOne = 1, .nameString2 = 3, .name = "5 Processor", .designation = "5 Processor"},
    {.pgFlag = 0, .coresMinusOne = 1, .nameString2 = 4, .name = "0x Processor", .designation = "0x Processor"},
    {.pgFlag = 0, .coresMinusOne = 1, .nameString2 = 5, .name = "5x Processor", .designation = "5x Processor"},
    {.pgFlag = 0, .coresMinusOne = 1, .nameString2 = 6, .name = "x Processor", .designation = "x Processor"},
    {.pgFlag = 0, .coresMinusOne = 1, .nameString2 = 7, .name = "L Processor", .designation = "L Processor"},
    {.pgFlag = 0, .coresMinusOne = 1, .nameString2 = 8, .name = "N Processor", .designation = "N Processor"},
};

constexpr AmdPackageTables packages[] = {
    {.packageType = 0, .prefixes = package0Prefixes, .suffixes = package0Suffixes},
};

}  // namespace

constexpr AmdFamilyNames amdFamily14Names = {
    .number = AmdModelNumber::partialModelLessOneWrap, .partialModelOneIsSample = true, .packages = packages};

}  // namespace quarnex
