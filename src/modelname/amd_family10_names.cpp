// Family 10h brand names (Phenom, Athlon II, Sempron, Opteron): package
// type 0 (server sockets) and package type 1 (desktop AM2+/AM3). The model
// number is partialModel itself. The texts are the maker's, misspellings
// ("Operon", "Duad-Core") and blanks included.
#include "modelname/amd_name_tables.h"

namespace quarnex {

namespace {

// Package type 0.
constexpr AmdPrefixRow package0Prefixes[] = {
    {.pgFlag = 0, .coresMinusOne = 1, .nameString1 = 0, .name = "AMD Opteron(tm) Processor X2 83", .designation = "83"},
    {.pgFlag = 0, .coresMinusOne = 1, .nameString1 = 1, .name = "AMD Opteron(tm) Processor X2 23", .designation = "23"},
    {.pgFlag = 0, .coresMinusOne = 2, .nameString1 = 0, .name = "Embedded AMD Opteron(tm) Processor", .designation = " "},
    {.pgFlag = 0, .coresMinusOne = 3, .nameString1 = 0, .name = "AMD Opteron(tm) Processor X4 83", .designation = "83"},
    {.pgFlag = 0, .coresMinusOne = 3, .nameString1 = 1, .name = "AMD Opteron(tm) Processor X4 23", .designation = "23"},
    {.pgFlag = 0, .coresMinusOne = 3, .nameString1 = 2, .name = "Embedded AMD Opteron(tm) Processor 83", .designation = "83"},
    {.pgFlag = 0, .coresMinusOne = 3, .nameString1 = 3, .name = "Embedded AMD Opteron(tm) Processor 23", .designation = "23"},
    {.pgFlag = 0, .coresMinusOne = 3, .nameString1 = 4, .name = "Embedded AMD Opteron(tm) Processor 13", .designation = "13"},
    {.pgFlag = 0, .coresMinusOne = 3, .nameString1 = 5, .name = "AMD Phenom(tm) FX-", .designation = "FX-"},
    {.pgFlag = 0, .coresMinusOne = 5, .nameString1 = 0, .name = "Six-Core AMD Operon(tm) Processor 84", .designation = "84"},
    {.pgFlag = 0, .coresMinusOne = 5, .nameString1 = 1, .name = "Six-Core AMD Operon(tm) Processor 24", .designation = "24"},
    {.pgFlag = 1, .coresMinusOne = 3, .nameString1 = 1, .name = "Embedded AMD Opteron(tm) Processor ", .designation = ""},
    {.pgFlag = 1, .coresMinusOne = 5, .nameString1 = 1, .name = "Embedded AMD Opteron(tm) Processor ", .designation = ""},
};

constexpr AmdSuffixRow package0Suffixes[] = {
    {.pgFlag = 0, .coresMinusOne = 1, .nameString2 = 10, .name = " SE", .designation = " SE"},
    {.pgFlag = 0, .coresMinusOne = 1, .nameString2 = 11, .name = " HE", .designation = " HE"},
    {.pgFlag = 0, .coresMinusOne = 1, .nameString2 = 12, .name = " EE", .designation = " EE"},
    {.pgFlag = 0, .coresMinusOne = 2, .nameString2 = 0, .name = "NP HE", .designation = "NP HE"},
    {.pgFlag = 0, .coresMinusOne = 3, .nameString2 = 10, .name = " SE", .designation = " SE"},
    {.pgFlag = 0, .coresMinusOne = 3, .nameString2 = 11, .name = " HE", .designation = " HE"},
    {.pgFlag = 0, .coresMinusOne = 3, .nameString2 = 12, .name = " EE", .designation = " EE"},
    {.pgFlag = 0, .coresMinusOne = 3, .nameString2 = 13, .name = " Quad-Core Processor", .designation = " Quad-Core Processor"},
    {.pgFlag = 0, .coresMinusOne = 5, .nameString2 = 0, .name = " SE", .designation = " SE"},
    {.pgFlag = 0, .coresMinusOne = 5, .nameString2 = 1, .name = " HE", .designation = " HE"},
    {.pgFlag = 0, .coresMinusOne = 5, .nameString2 = 2, .name = " EE", .designation = " EE"},
};

// Package type 1.
constexpr AmdPrefixRow package1Prefixes[] = {
    {.pgFlag = 0, .coresMinusOne = 0, .nameString1 = 0, .name = "AMD Athlon(tm) LE- ", .designation = " "},
    {.pgFlag = 0, .coresMinusOne = 0, .nameString1 = 1, .name = "AMD Sempron(tm) LE- ", .designation = " "},
    {.pgFlag = 0, .coresMinusOne = 0, .nameString1 = 2, .name = "AMD Sempron(tm) 1", .designation = " "},
    {.pgFlag = 0, .coresMinusOne = 0, .nameString1 = 3, .name = "AMD Athlon(tm) II 1", .designation = " "},
    {.pgFlag = 0, .coresMinusOne = 1, .nameString1 = 0, .name = "Duad-Core AMD Opteron(tm) Processor 13", .designation = "13", .marked = true},
    {.pgFlag = 0, .coresMinusOne = 1, .nameString1 = 1, .name = "AMD Athlon(tm) ", .designation = " "},
    {.pgFlag = 0, .coresMinusOne = 1, .nameString1 = 2, .name = "AMD Athlon(tm) II X2 4", .designation = "4 "},
    {.pgFlag = 0, .coresMinusOne = 1, .nameString1 = 3, .name = "AMD Athlon(tm) II X2 2", .designation = "2"},
    {.pgFlag = 0, .coresMinusOne = 1, .nameString1 = 4, .name = "AMD Athlon(tm) II X2 B", .designation = "B"},
    {.pgFlag = 0, .coresMinusOne = 1, .nameString1 = 5, .name = "AMD Athlon(tm) II X2 ", .designation = " "},
    {.pgFlag = 0, .coresMinusOne = 1, .nameString1 = 6, .name = "AMD Athlon(tm) II Neo X2 ", .designation = " "},
    {.pgFlag = 0, .coresMinusOne = 1, .nameString1 = 7, .name = "AMD Phenom(tm) II X2 5", .designation = "5"},
    {.pgFlag = 0, .coresMinusOne = 1, .nameString1 = 8, .name = "AMD Athlon(tm) II X2 5", .designation = "5"},
    {.pgFlag = 0, .coresMinusOne = 1, .nameString1 = 9, .name = "AMD Athlon(tm) II X2 3", .designation = "3"},
    {.pgFlag = 0, .coresMinusOne = 1, .nameString1 = 10, .name = "AMD Phenom(tm) II X2 ", .designation = " "},
    {.pgFlag = 0, .coresMinusOne = 1, .nameString1 = 11, .name = "AMD Phenom(tm) II X2 B", .designation = " "},
    {.pgFlag = 0, .coresMinusOne = 1, .nameString1 = 12, .name = "AMD Sempron(tm) X2 1", .designation = " "},
    {.pgFlag = 0, .coresMinusOne = 2, .nameString1 = 0, .name = "AMD Phenom(tm) ", .designation = " "},
    {.pgFlag = 0, .coresMinusOne = 2, .nameString1 = 1, .name = "AMD Phenom(tm) II X3 5", .designation = "5"},
    {.pgFlag = 0, .coresMinusOne = 2, .nameString1 = 2, .name = "AMD Phenom(tm) II X3 4", .designation = "4"},
    {.pgFlag = 0, .coresMinusOne = 2, .nameString1 = 3, .name = "AMD Phenom(tm) II X3 B", .designation = "B"},
    {.pgFlag = 0, .coresMinusOne = 2, .nameString1 = 4, .name = "AMD Phenom(tm) II X3 ", .designation = " "},
    {.pgFlag = 0, .coresMinusOne = 2, .nameString1 = 5, .name = "AMD Athlon(tm) II X3 3", .designation = "3"},
    {.pgFlag = 0, .coresMinusOne = 2, .nameString1 = 6, .name = "AMD Athlon(tm) II Neo X3 ", .designation = " "},
    {.pgFlag = 0, .coresMinusOne = 2, .nameString1 = 7, .name = "AMD Athlon(tm) II X3 4", .designation = "4"},
    {.pgFlag = 0, .coresMinusOne = 2, .nameString1 = 8, .name = "AMD Phenom(tm) II X3 7", .designation = "7"},
    {.pgFlag = 0, .coresMinusOne = 2, .nameString1 = 9, .name = "AMD Athlon(tm) II X3 B", .designation = "B"},
    {.pgFlag = 0, .coresMinusOne = 2, .nameString1 = 10, .name = "AMD Athlon(tm) II X3 ", .designation = " "},
    {.pgFlag = 0, .coresMinusOne = 3, .nameString1 = 0, .name = "Quad-Core AMD Opteron(tm) Processor 13", .designation = "13", .marked = true},
    {.pgFlag = 0, .coresMinusOne = 3, .nameString1 = 1, .name = "AMD Phenom(tm) FX-", .designation = " "},
    {.pgFlag = 0, .coresMinusOne = 3, .nameString1 = 2, .name = "AMD Phenom(tm) ", .designation = " "},
    {.pgFlag = 0, .coresMinusOne = 3, .nameString1 = 3, .name = "AMD Phenom(tm) II X4 9", .designation = "9"},
    {.pgFlag = 0, .coresMinusOne = 3, .nameString1 = 4, .name = "AMD Phenom(tm) II X4 8", .designation = "8"},
    {.pgFlag = 0, .coresMinusOne = 3, .nameString1 = 5, .name = "AMD Phenom(tm) II X4 7", .designation = "7"},
    {.pgFlag = 0, .coresMinusOne = 3, .nameString1 = 6, .name = "AMD Phenom(tm) II X4 6", .designation = "6"},
    {.pgFlag = 0, .coresMinusOne = 3, .nameString1 = 7, .name = "AMD Phenom(tm) II X4 B", .designation = "B"},
    {.pgFlag = 0, .coresMinusOne = 3, .nameString1 = 8, .name = "AMD Phenom(tm) II X4 ", .designation = " "},
    {.pgFlag = 0, .coresMinusOne = 3, .nameString1 = 9, .name = "AMD Phenom(tm) II Neo X4 ", .designation = " "},
    {.pgFlag = 0, .coresMinusOne = 3, .nameString1 = 10, .name = "AMD Athlon(tm) II X4 6", .designation = "6"},
    {.pgFlag = 0, .coresMinusOne = 3, .nameString1 = 11, .name = "AMD Athlon(tm) II X4 5", .designation = "5"},
    {.pgFlag = 0, .coresMinusOne = 3, .nameString1 = 12, .name = "AMD Athlon(tm) II Neo X4 ", .designation = " "},
    {.pgFlag = 0, .coresMinusOne = 3, .nameString1 = 13, .name = "AMD Athlon(tm) II X4 B", .designation = "B"},
    {.pgFlag = 0, .coresMinusOne = 3, .nameString1 = 14, .name = "AMD Phenom(tm) II FX-", .designation = " "},
    {.pgFlag = 0, .coresMinusOne = 3, .nameString1 = 15, .name = "AMD Athlon(tm) II X4 ", .designation = " "},
    {.pgFlag = 0, .coresMinusOne = 5, .nameString1 = 0, .name = "AMD Phenom(tm) II X6 1", .designation = "1"},
    {.pgFlag = 1, .coresMinusOne = 1, .nameString1 = 1, .name = "AMD Athlon(tm) II XLT V", .designation = " "},
    {.pgFlag = 1, .coresMinusOne = 1, .nameString1 = 2, .name = "AMD Athlon(tm) II XL V", .designation = " "},
    {.pgFlag = 1, .coresMinusOne = 3, .nameString1 = 0, .name = "AMD Phenom(tm) II ", .designation = " "},
    {.pgFlag = 1, .coresMinusOne = 3, .nameString1 = 1, .name = "AMD Phenom(tm) II XLT Q", .designation = " "},
    {.pgFlag = 1, .coresMinusOne = 3, .nameString1 = 2, .name = "AMD Phenom(tm) II X4 9", .designation = "9"},
    {.pgFlag = 1, .coresMinusOne = 3, .nameString1 = 3, .name = "AMD Phenom(tm) II X4 8", .designation = "8"},
};

constexpr AmdSuffixRow package1Suffixes[] = {
    {.pgFlag = 0, .coresMinusOne = 0, .nameString2 = 0, .name = "00", .designation = "00"},
    {.pgFlag = 0, .coresMinusOne = 0, .nameString2 = 1, .name = "10", .designation = "10"},
    {.pgFlag = 0, .coresMinusOne = 0, .nameString2 = 2, .name = "20", .designation = "20"},
    {.pgFlag = 0, .coresMinusOne = 0, .nameString2 = 3, .name = "30", .designation = "30"},
    {.pgFlag = 0, .coresMinusOne = 0, .nameString2 = 4, .name = "40", .designation = "40"},
    {.pgFlag = 0, .coresMinusOne = 0, .nameString2 = 5, .name = "50", .designation = "50"},
    {.pgFlag = 0, .coresMinusOne = 0, .nameString2 = 6, .name = "60", .designation = "60"},
    {.pgFlag = 0, .coresMinusOne = 0, .nameString2 = 7, .name = "70", .designation = "70"},
    {.pgFlag = 0, .coresMinusOne = 0, .nameString2 = 8, .name = "80", .designation = "80"},
    {.pgFlag = 0, .coresMinusOne = 0, .nameString2 = 9, .name = "90", .designation = "90"},
    {.pgFlag = 0, .coresMinusOne = 0, .nameString2 = 10, .name = " Processor", .designation = " "},
    {.pgFlag = 0, .coresMinusOne = 0, .nameString2 = 11, .name = "u  Processor", .designation = "u"},
    {.pgFlag = 0, .coresMinusOne = 1, .nameString2 = 0, .name = "00 Dual-Core Processor", .designation = "00"},
    {.pgFlag = 0, .coresMinusOne = 1, .nameString2 = 1, .name = "00e Dual-Core Processor", .designation = "00e"},
    {.pgFlag = 0, .coresMinusOne = 1, .nameString2 = 2, .name = "00B Dual-Core Processor", .designation = "00B"},
    {.pgFlag = 0, .coresMinusOne = 1, .nameString2 = 3, .name = "50 Dual-Core Processor", .designation = "50"},
    {.pgFlag = 0, .coresMinusOne = 1, .nameString2 = 4, .name = "50e Dual-Core Processor", .designation = "50e"},
    {.pgFlag = 0, .coresMinusOne = 1, .nameString2 = 5, .name = "50B Dual-Core Processor", .designation = "50B"},
    {.pgFlag = 0, .coresMinusOne = 1, .nameString2 = 6, .name = " Processor", .designation = " "},
    {.pgFlag = 0, .coresMinusOne = 1, .nameString2 = 7, .name = "e Processor", .designation = "e"},
    {.pgFlag = 0, .coresMinusOne = 1, .nameString2 = 8, .name = "B Processor", .designation = "B"},
    {.pgFlag = 0, .coresMinusOne = 1, .nameString2 = 9, .name = "0 Processor", .designation = "0"},
    {.pgFlag = 0, .coresMinusOne = 1, .nameString2 = 10, .name = "0e Processor", .designation = "0e"},
    {.pgFlag = 0, .coresMinusOne = 1, .nameString2 = 11, .name = "u Processor", .designation = "u"},
    {.pgFlag = 0, .coresMinusOne = 2, .nameString2 = 0, .name = "00 X3 Processor", .designation = "00"},
    {.pgFlag = 0, .coresMinusOne = 2, .nameString2 = 1, .name = "00e X3 Processor", .designation = "00e"},
    {.pgFlag = 0, .coresMinusOne = 2, .nameString2 = 2, .name = "00B X3 Processor", .designation = "00B"},
    {.pgFlag = 0, .coresMinusOne = 2, .nameString2 = 3, .name = "50 X3 Processor", .designation = "50"},
    {.pgFlag = 0, .coresMinusOne = 2, .nameString2 = 4, .name = "50e X3 Processor", .designation = "50e"},
    {.pgFlag = 0, .coresMinusOne = 2, .nameString2 = 5, .name = "50B X3 Processor", .designation = "50B"},
    {.pgFlag = 0, .coresMinusOne = 2, .nameString2 = 6, .name = " Processor", .designation = " "},
    {.pgFlag = 0, .coresMinusOne = 2, .nameString2 = 7, .name = "e Processor", .designation = "e"},
    {.pgFlag = 0, .coresMinusOne = 2, .nameString2 = 8, .name = "B Processor", .designation = "B"},
    {.pgFlag = 0, .coresMinusOne = 2, .nameString2 = 9, .name = "0e Processor", .designation = "0e"},
    {.pgFlag = 0, .coresMinusOne = 2, .nameString2 = 10, .name = "0 Processor", .designation = "0"},
    {.pgFlag = 0, .coresMinusOne = 3, .nameString2 = 0, .name = "00 X4 Processor", .designation = "00"},
    {.pgFlag = 0, .coresMinusOne = 3, .nameString2 = 1, .name = "00e X4 Processor", .designation = "00e"},
    {.pgFlag = 0, .coresMinusOne = 3, .nameString2 = 2, .name = "00B X4 Processor", .designation = "00B"},
    {.pgFlag = 0, .coresMinusOne = 3, .nameString2 = 3, .name = "50 X4 Processor", .designation = "50"},
    {.pgFlag = 0, .coresMinusOne = 3, .nameString2 = 4, .name = "50e X4 Processor", .designation = "50e"},
    {.pgFlag = 0, .coresMinusOne = 3, .nameString2 = 5, .name = "50B X4 Processor", .designation = "50B"},
    {.pgFlag = 0, .coresMinusOne = 3, .nameString2 = 6, .name = " Processor", .designation = " "},
    {.pgFlag = 0, .coresMinusOne = 3, .nameString2 = 7, .name = "e Processor", .designation = "e"},
    {.pgFlag = 0, .coresMinusOne = 3, .nameString2 = 8, .name = "B Processor", .designation = "B"},
    {.pgFlag = 0, .coresMinusOne = 3, .nameString2 = 9, .name = "0e Processor", .designation = "0e"},
    {.pgFlag = 0, .coresMinusOne = 3, .nameString2 = 10, .name = " SE", .designation = " "},
    {.pgFlag = 0, .coresMinusOne = 3, .nameString2 = 11, .name = " HE", .designation = " "},
    {.pgFlag = 0, .coresMinusOne = 3, .nameString2 = 12, .name = " EE", .designation = " "},
    {.pgFlag = 0, .coresMinusOne = 3, .nameString2 = 13, .name = " X4 Processor", .designation = " "},
    {.pgFlag = 0, .coresMinusOne = 3, .nameString2 = 14, .name = "0 Processor", .designation = "0"},
    {.pgFlag = 0, .coresMinusOne = 5, .nameString2 = 0, .name = "5T Processor", .designation = "5T"},
    {.pgFlag = 0, .coresMinusOne = 5, .nameString2 = 1, .name = "0T Processor", .designation = "0T"},
    {.pgFlag = 1, .coresMinusOne = 1, .nameString2 = 1, .name = "L Processor", .designation = "L"},
    {.pgFlag = 1, .coresMinusOne = 1, .nameString2 = 2, .name = "C Processor", .designation = "C"},
    {.pgFlag = 1, .coresMinusOne = 3, .nameString2 = 0, .name = " TWKRBlack Edition", .designation = " "},
    {.pgFlag = 1, .coresMinusOne = 3, .nameString2 = 1, .name = "L Processor", .designation = "L"},
    {.pgFlag = 1, .coresMinusOne = 3, .nameString2 = 4, .name = "T Processor", .designation = "T"},
};

constexpr AmdPackageTables packages[] = {
    {.packageType = 0, .prefixes = package0Prefixes, .suffixes = package0Suffixes},
    {.packageType = 1, .prefixes = package1Prefixes, .suffixes = package1Suffixes},
};

}  // namespace

constexpr AmdFamilyNames amdFamily10Names = {
    .number = AmdModelNumber::partialModel, .partialModelOneIsSample = false, .packages = packages};

}  // namespace quarnex
